"""Level 4: a freezing room. An air conditioner high on the right wall (its vent at about
(800, 540) on the canvas) blows icy air down at the player, who stands shivering at x 420 on
the tiled floor (the wall meets it at y 1262). A sprinkler hangs from the ceiling above him and
a waste bin stands at his right; a thought bubble shows the remote in his pocket, with a blue
(cold) and a red (warm) button."""
import math

from draw.palette import *  # noqa: F401,F403
from draw.svg import Sprite, g, path, rect, circle, ellipse, polygon, translate
from props.cutout import WIDE, arm, icon
from characters.clips import celebrate
from levels.level_clips import Act, repeat
from props import everyday
from scenery import room

FLOOR_Y = 1262
FROST = "#d8eef8"
ICE = "#bfe7f7"


def backdrop():
    s = Sprite(1080, 1920)
    room.interior(s, floor_y=FLOOR_Y, wallpaper="#cfe0ea", pattern="#bcd2df", kind="diamonds",
                  floor="tiles")
    room.window(s, (80, 560, 330, 900), outside="night", curtains="#5f86a8", seed=6)
    # Frost creeping in from the window's corners, snow on its sill.
    s.add(path("M102 582 Q160 590 150 640 Q124 620 102 660 Z M308 582 Q250 592 262 646 "
               "Q286 622 308 664 Z", fill=FROST, opacity=0.9),
          path("M70 902 Q120 880 200 892 Q280 878 340 902 L340 916 L70 916 Z", fill=WHITE,
               stroke=OUTLINE, stroke_width=LINE_DETAIL, stroke_linejoin="round"))
    _air_conditioner(s, 800, 470)
    _thermometer(s, 600, 700)
    # The sprinkler: a pipe along the ceiling and a head over the player.
    s.add(rect(0, 318, 1080, 26, fill=STEEL_DARK, stroke=OUTLINE, stroke_width=LINE_DETAIL),
          rect(414, 340, 22, 40, fill=STEEL, stroke=OUTLINE, stroke_width=LINE_FINE + 1),
          path("M396 392 L454 392 L440 376 L410 376 Z", fill=GOLD, stroke=OUTLINE,
               stroke_width=LINE_FINE + 1, stroke_linejoin="round"),
          circle(425, 400, 9, fill=FAILURE, stroke=OUTLINE, stroke_width=LINE_FINE))
    # The waste bin at the player's right, a crumpled page sticking out of it.
    s.add(ellipse(640, 1376, 80, 14, fill=SHADOW, opacity=0.25),
          path("M572 1236 L708 1236 L692 1370 L588 1370 Z", fill=STEEL_DARK, stroke=OUTLINE,
               stroke_width=LINE, stroke_linejoin="round"),
          *[path(f"M{x} 1250 L{x + dx} 1356", stroke=STEEL, stroke_width=6)
            for x, dx in ((600, 4), (640, 0), (680, -4))],
          path("M610 1238 Q620 1200 650 1214 Q676 1196 680 1238 Z", fill=CREAM, stroke=OUTLINE,
               stroke_width=LINE_DETAIL, stroke_linejoin="round"),
          rect(564, 1224, 152, 20, rx=8, fill=STEEL, stroke=OUTLINE, stroke_width=LINE_DETAIL))
    return s


def _air_conditioner(s, x, y):
    """The wall unit, 360 x 150 round (x, y), frosted, icicles hanging from its vent."""
    s.add(rect(x - 180, y - 75, 360, 150, rx=22, fill=WHITE, stroke=OUTLINE, stroke_width=LINE),
          rect(x - 160, y - 60, 320, 18, rx=8, fill=CREAM_DARK),
          rect(x - 150, y + 26, 300, 30, rx=10, fill=STEEL_DARK, stroke=OUTLINE,
               stroke_width=LINE_DETAIL),
          *[path(f"M{x - 140 + 40 * i} {y + 41} L{x - 116 + 40 * i} {y + 41}", stroke=IRON,
                 stroke_width=5, stroke_linecap="round") for i in range(7)],
          rect(x + 110, y - 30, 40, 22, rx=6, fill=NIGHT, stroke=OUTLINE, stroke_width=LINE_FINE),
          path(f"M{x + 118} {y - 19} L{x + 142} {y - 19}", stroke=WATER_LIGHT, stroke_width=4),
          path(f"M{x - 180} {y - 56} Q{x - 100} {y - 90} {x} {y - 70} Q{x + 90} {y - 92} "
               f"{x + 180} {y - 56} L{x + 180} {y - 62} Q{x + 90} {y - 100} {x} {y - 80} "
               f"Q{x - 100} {y - 100} {x - 180} {y - 62} Z", fill=WHITE, stroke=OUTLINE,
               stroke_width=LINE_FINE))
    for i, length in enumerate((38, 60, 30, 52, 26, 44)):
        ix = x - 130 + 50 * i
        s.add(polygon([(ix - 10, y + 60), (ix + 10, y + 60), (ix, y + 60 + length)], fill=ICE,
                      stroke=OUTLINE, stroke_width=LINE_FINE + 1, stroke_linejoin="round"))


def _thermometer(s, x, y):
    """A wall thermometer, its red column nearly at the bottom, a snowflake beside it."""
    s.add(rect(x - 28, y - 150, 56, 300, rx=28, fill=WHITE, stroke=OUTLINE, stroke_width=LINE),
          circle(x, y + 120, 24, fill=FAILURE, stroke=OUTLINE, stroke_width=LINE_DETAIL),
          rect(x - 8, y + 70, 16, 40, fill=FAILURE),
          *[path(f"M{x - 20} {y - 120 + 30 * i} L{x - 8} {y - 120 + 30 * i}", stroke=INK_SOFT,
                 stroke_width=4) for i in range(7)],
          g(everyday.snowflake(26, WATER), transform=translate(x + 70, y + 96)))


def wind():
    """Icy air from the vent: curling streaks from the top right down to the bottom left,
    flecked with frost. 520 x 520."""
    s = Sprite(520, 520)
    for i, (dx, dy) in enumerate(((0, 0), (60, 50), (-50, 60), (20, 120))):
        d = (f"M{480 + dx} {40 + dy} Q{330 + dx} {120 + dy} {300 + dx} {230 + dy} "
             f"Q{280 + dx} {330 + dy} {120 + dx} {400 + dy}")
        s.add(path(d, fill="none", stroke=WHITE, stroke_width=16 - 2 * i, stroke_linecap="round",
                   opacity=0.75))
    return s


def warm_air():
    """Warm air from the vent: wavy orange streaks. 520 x 520."""
    s = Sprite(520, 520)
    for i in range(4):
        x0, y0 = 470 - 30 * i, 40 + 40 * i
        d = f"M{x0} {y0}" + "".join(
            f" Q{x0 - 60 * k - 30} {y0 + 60 * k + (30 if k % 2 else -30) + 30} "
            f"{x0 - 60 * (k + 1)} {y0 + 60 * (k + 1)}" for k in range(5))
        s.add(path(d, fill="none", stroke="#ff9a4a", stroke_width=12, stroke_linecap="round",
                   opacity=0.8))
    return s


def flake():
    return Sprite(70, 70).add(g(everyday.snowflake(28), transform=translate(35, 35)))


def ice_block():
    return Sprite(330, 560).add(g(everyday.ice_block(310, 540), transform=translate(165, 280)))


def snow_cap():
    """Snow settled on the player's hair, 200 x 70."""
    return Sprite(200, 70).add(path("M10 60 Q20 14 70 18 Q100 0 130 16 Q180 12 190 58 Q150 44 "
                                    "120 52 Q96 40 74 52 Q40 42 10 60 Z", fill=WHITE,
                                    stroke=OUTLINE, stroke_width=LINE_DETAIL,
                                    stroke_linejoin="round"))


def signal():
    """The remote's beam: three arcs, opening to the top right. 120 x 120."""
    s = Sprite(120, 120)
    for r in (30, 60, 90):
        s.add(path(f"M{10 + r * 0.2:.0f} {110 - r:.0f} A{r} {r} 0 0 1 {10 + r:.0f} "
                   f"{110 - r * 0.2:.0f}", fill="none", stroke=GOLD, stroke_width=9,
                   stroke_linecap="round"))
    return s


def bin_fire():
    """Flames leaping out of the bin, 200 x 200, their foot on the bottom edge."""
    return Sprite(200, 200).add(g(everyday.flame(0.9), transform=translate(70, 196, rotate=-10)),
                                g(everyday.flame(1.4), transform=translate(110, 196)),
                                g(everyday.flame(0.8), transform=translate(150, 196, rotate=12)))


def smoke():
    s = Sprite(180, 220)
    for x, y, r in ((90, 180, 36), (70, 120, 30), (110, 80, 26), (90, 36, 20)):
        s.add(circle(x, y, r, fill="#9aa3ad", stroke=OUTLINE, stroke_width=LINE_FINE,
                     opacity=0.8))
    return s


def drop():
    """One falling drop of sprinkler water, 30 x 70."""
    return Sprite(30, 70).add(path("M15 4 Q28 40 26 50 Q24 66 15 66 Q6 66 4 50 Q2 40 15 4 Z",
                                   fill=WATER_LIGHT, stroke=WATER_DARK, stroke_width=4))


def spray():
    """The sprinkler's fan of water, its tip at the top middle. 520 x 300."""
    s = Sprite(520, 300)
    return s.add(polygon([(250, 0), (270, 0), (520, 300), (0, 300)], fill=WATER_LIGHT,
                         opacity=0.3),
                 *[path(f"M260 4 L{260 + dx} 296", stroke=WATER_LIGHT, stroke_width=6,
                        stroke_dasharray="18 22", opacity=0.8) for dx in (-220, -110, 0, 110, 220)])


def button(colour, mark):
    """A round remote button with its mark (a snowflake or a sun) on it, radius 50 round
    (0, 0)."""
    return g(circle(0, 6, 50, fill=OUTLINE), circle(0, 0, 50, fill=colour, stroke=OUTLINE,
                                                       stroke_width=LINE),
             path("M-30 -20 Q-20 -36 0 -40", fill="none", stroke=WHITE, stroke_width=6,
                  stroke_linecap="round", opacity=0.6), mark)


def sun_mark(r=20):
    rays = [path(f"M{math.cos(a) * (r + 6):.1f} {math.sin(a) * (r + 6):.1f} "
                 f"L{math.cos(a) * (r + 16):.1f} {math.sin(a) * (r + 16):.1f}", stroke=WHITE,
                 stroke_width=6, stroke_linecap="round")
            for a in (math.tau * k / 8 for k in range(8))]
    return g(circle(0, 0, r, fill=WHITE), *rays)


def cold_button():
    return button(everyday.ICE_BLUE, everyday.snowflake(28))


def warm_button():
    return button(everyday.HEAT_RED, sun_mark())


def remote_face():
    """The remote seen from the front: a tall white body, the blue button above the red."""
    return g(rect(-80, -150, 160, 300, rx=40, fill=everyday.REMOTE_BODY, stroke=OUTLINE,
                  stroke_width=LINE),
             rect(-40, -136, 80, 14, rx=7, fill=IRON_LIGHT),
             g(cold_button(), transform=translate(0, -58, scale=0.9)),
             g(warm_button(), transform=translate(0, 66, scale=0.9)))


def thought():
    """The player's thought: the remote in his pocket. A bubble 420 x 420 round (200, 190),
    its puffs trailing to the bottom right, towards him."""
    bubble = g(everyday.thought_bubble("", 170), transform="scale(-1 1)")
    return Sprite(420, 420).add(g(bubble, g(remote_face(), transform="rotate(-18) scale(0.95)"),
                                  transform=translate(200, 190)))



def sprites():
    return {
        "level04/backdrop": backdrop(),
        "level04/wind": wind(),
        "level04/warm_air": warm_air(),
        "level04/flake": flake(),
        "level04/ice_block": ice_block(),
        "level04/snow_cap": snow_cap(),
        "level04/signal": signal(),
        "level04/bin_fire": bin_fire(),
        "level04/smoke": smoke(),
        "level04/drop": drop(),
        "level04/spray": spray(),
        "level04/thought": thought(),
        "level04/player_arm_remote": arm("player", everyday.remote(), 90, reach=200),
        "level04/player_arm_remote_blue": arm("player", everyday.remote("blue"), 90, reach=200),
        "level04/player_arm_remote_red": arm("player", everyday.remote("red"), 90, reach=200),
        "level04/player_arm_lighter": arm("player", g(everyday.lighter(), g(
            everyday.flame(0.5), transform=translate(66, 0, rotate=90))), 90, reach=220),
        "level04/icon_blue": icon(g(cold_button(), transform="scale(1.3)"), **WIDE),
        "level04/icon_fire": icon(g(everyday.flame(1.1), transform="translate(0 62)"), **WIDE),
        "level04/icon_red": icon(g(warm_button(), transform="scale(1.3)"), **WIDE),
    }


# -- what they do ---------------------------------------------------------------------------
# Times are seconds from the press (the sprinkler's rain runs from when it is shown, 2 s on).
LONG = 40
FLAKES = 6
VENT = (360, -560)          # the air conditioner's vent, from the player's root
AIM = -149                  # the arm turned to point the remote at it
ARM_REMOTE = "level04/player_arm_remote"


def snowing(act, start, end=None, every=1.6):
    """Flakes blown from the vent at the player from `start` on (until `end`)."""
    count = max(1, int(((end or start + LONG) - start) / every))
    for i in range(FLAKES):
        name = f"Flake{i + 1}"
        lag = every * i / FLAKES
        spread = (i - FLAKES / 2) * 40
        landing = [spread - 40, spread - 60]
        path_keys = [[start + lag, [*VENT]], [start + lag + every * 0.98, landing]]
        lead = [[0, [*VENT]]] if start + lag > 0 else []
        act.key(name, "position", lead + [repeat(count, every, path_keys)], ease=None)
        act.key(name, "rotation", [[0, 0], [start + count * every, 360 * count]], ease=None)
        shown = [(0, False)]
        if end is None or start + lag < end:
            shown += [(start + lag, True)] + ([(end, False)] if end else [])
        act.shown(name, shown)
    return act


def shivering(act, start, end, depth=1.0):
    """Teeth chattering, knees knocking, the whole body trembling."""
    count = int((end - start) / 0.12)
    act.key("Body", "rotation", [[0, 0], repeat(count, 0.12, [[start, -1.6 * depth],
                                                               [start + 0.06, 1.6 * depth]]),
                                 [start + count * 0.12, 0]], ease=None)
    act.key("LegL", "rotation", [[0, 0], repeat(count, 0.12, [[start, -4 * depth],
                                                               [start + 0.06, 0]])], ease=None)
    act.key("LegR", "rotation", [[0, 0], repeat(count, 0.12, [[start, 4 * depth],
                                                               [start + 0.06, 0]])], ease=None)
    return act


def hugging(start=0, angle=34):
    """Arms wrapped round himself, shaking."""
    return {"ArmL": [[start, -angle], repeat(LONG * 4, 0.25, [[start, -angle],
                                                              [start + 0.12, -angle - 5]])],
            "ArmR": [[start, angle], repeat(LONG * 4, 0.25, [[start, angle],
                                                             [start + 0.12, angle + 5]])]}


def cold_air(act, until=None):
    """The vent's icy blast, showing (till `until`) and gusting."""
    act.shown("Wind", [(0, True)] + ([(until, False)] if until else []))
    act.key("Wind", "opacity", [[0, 0.8], repeat(LONG // 2, 2, [[0, 0.8], [1, 0.45]])])
    return snowing(act, 0, until)


def player_wait():
    a = Act("Freezing under the air conditioner: arms wrapped round himself, teeth chattering, "
            "snow in his hair; a big shiver at 4 s.")
    cold_air(a)
    shivering(a, 0, LONG)
    for part, keys in hugging(0.3).items():
        a.key(part, "rotation", [[0, 0], *keys])
    a.key("Head", "rotation", [[0, 0], [3.9, 0], repeat(5, 0.2, [[4.0, -8], [4.1, 8]]), [5.0, 0]])
    a.key("Head", "position", [[0, [0, 0]], [0.3, [0, 10]]])
    a.shown("Head/Snow", [(0, True)])
    a.hidden("BinFire", "IceBlock", "Signal", "Smoke", "WarmAir")
    return a.faces([(0, "worried"), (4.0, "effort"), (5.0, "worried"),
                    *[(t, f) for k in range(LONG // 3) for t, f in
                      ((6 + 3 * k, "blink"), (6.12 + 3 * k, "worried"))]])


def aim_remote(a, lit):
    """The remote out of his pocket and pointed at the vent; the button pressed at 0.9 s."""
    a.sprites("ArmR", [(0, "./arm"), (0.25, ARM_REMOTE), (0.9, lit), (1.2, ARM_REMOTE)])
    a.key("ArmR", "rotation", [[0, 34], [0.25, 20], [0.6, AIM], [0.9, AIM], [0.95, AIM - 5],
                               [1.1, AIM]])
    a.key("ArmL", "rotation", [[0, -34], [0.6, -20]])
    a.shown("Signal", [(0, False), (0.9, True), (1.3, False)])
    a.key("Signal", "scale", [[0.9, [0.5, 0.5]], [1.3, [1.3, 1.3]]])
    a.key("Head", "rotation", [[0, 0], [0.6, 12]])
    a.key("Head", "position", [[0, [0, 10]]])
    a.shown("Head/Snow", [(0, True)])
    return a


def player_blue():
    a = Act("Presses the blue button: the unit beeps (1 s) and blasts colder still, a blizzard; "
            "he freezes solid in a block of ice (2 s), arm still raised.")
    aim_remote(a, "level04/player_arm_remote_blue")
    cold_air(a)
    a.key("Wind", "scale", [[0, [1, 1]], [1.0, [1, 1]], [1.6, [1.6, 1.6]]])
    a.key("Wind", "opacity", [[0, 0.8], [1.0, 0.8], [1.4, 1]])
    snowing(a, 0, every=0.8)
    shivering(a, 1.0, 2.0, depth=2)
    a.shown("IceBlock", [(0, False), (2.0, True)])
    a.key("IceBlock", "scale", [[2.0, [0.6, 0.6]], [2.15, [1.06, 1.06]], [2.3, [1, 1]]])
    a.hidden("BinFire", "Smoke", "WarmAir")
    return a.faces([(0, "worried"), (0.6, "happy"), (1.3, "surprised"), (1.6, "worried"),
                    (2.0, "surprised")])


def player_red():
    a = Act("Presses the red button: the unit beeps (1 s), the cold stops and warm air comes; "
            "the snow melts off him, he thaws, and whoops for joy (3 s).")
    aim_remote(a, "level04/player_arm_remote_red")
    cold_air(a, until=1.1)
    a.shown("WarmAir", [(0, False), (1.3, True)])
    a.key("WarmAir", "opacity", [[1.3, 0], [1.8, 0.9]])
    shivering(a, 0, 2.2)
    a.key("Head/Snow", "scale", [[0, [1, 1]], [1.8, [1, 1]], [2.4, [1, 0.2]]])
    a.shown("Head/Snow", [(0, True), (2.4, False)])
    a.more("ArmR", "rotation", [[1.6, AIM], [2.2, 0]])
    a.more("ArmL", "rotation", [[2.2, 0]])
    a.more("Head", "rotation", [[2.2, 0]])
    a.faces([(0, "worried"), (0.6, "happy"), (1.5, "blink"), (1.62, "happy"), (2.5, "laugh")])
    a.then(3.0, celebrate(), rest={("Head/Snow", "scale"): [1, 0.2]})
    a.hidden("BinFire", "IceBlock", "Smoke")
    return a


def player_fire():
    a = Act("Lights a fire in the bin to warm up (0.7 s) and holds his hands to it, happy; the "
            "sprinkler above goes off (2 s), douses it and soaks him: colder than ever.")
    cold_air(a)
    a.sprites("ArmR", [(0, "./arm"), (0.15, "level04/player_arm_lighter"), (0.8, "./arm")])
    a.key("ArmR", "rotation", [[0, 34], [0.2, 10], [0.45, -40], [0.7, -30], [0.8, -50],
                               repeat(2, 0.4, [[1.4, -64], [1.6, -56]]), [2.3, -64],
                               [2.6, 34], *hugging(2.8)["ArmR"][1:]])
    a.key("ArmL", "rotation", [[0, -34], [0.6, -20], [1.1, -20], 
                               repeat(2, 0.4, [[1.4, -60], [1.6, -52]]), [2.3, -60], [2.6, -34],
                               *hugging(2.8)["ArmL"][1:]])
    a.key("Body", "rotation", [[0, 0], [0.6, 6], [2.2, 6], [2.4, 0],
                               repeat(int(4 / 0.1), 0.1, [[3.0, -2.5], [3.05, 2.5]])], ease=None)
    a.key("Head", "rotation", [[0, 0], [0.6, 10], [2.0, 10], [2.3, -14], [2.8, -14], [3.2, 0]])
    a.key("Head", "position", [[0, [0, 10]]])
    a.shown("Head/Snow", [(0, True)])
    a.shown("BinFire", [(0, False), (0.7, True), (2.6, False)])
    a.key("BinFire", "scale", [[0.7, [0.3, 0.3]], [0.9, [1, 1]],
                               repeat(7, 0.2, [[1.2, [1, 1]], [1.3, [0.94, 1.1]]])])
    a.shown("Smoke", [(0, False), (2.6, True), (4.4, False)])
    a.key("Smoke", "position", [[2.6, [0, 0]], [4.4, [20, -240]]])
    a.key("Smoke", "opacity", [[2.6, 1], [4.4, 0]])
    a.key("LegL", "rotation", [[0, 0], [3.0, 0], repeat(40, 0.1, [[3.0, -6], [3.05, 0]])],
          ease=None)
    a.key("LegR", "rotation", [[0, 0], [3.0, 0], repeat(40, 0.1, [[3.0, 6], [3.05, 0]])],
          ease=None)
    a.hidden("IceBlock", "Signal", "WarmAir")
    return a.faces([(0, "worried"), (0.5, "happy"), (1.2, "laugh"), (2.2, "surprised"),
                    (2.8, "worried"), (3.6, "ko"), (3.9, "worried")])


def rain_fall():
    a = Act("The sprinkler's drops falling, over and over.", loop=True)
    length = 0.6
    for i in range(14):
        phase = (i * 0.37) % 1
        x = -250 + 36 * i
        top, bottom = [x * 0.2, 40], [x, 900]
        at = [top[0] + (bottom[0] - top[0]) * phase, top[1] + (bottom[1] - top[1]) * phase]
        turn = (1 - phase) * length
        keys = [[0, at], [turn, bottom], [turn + 0.001, top], [length, at]] if phase else \
            [[0, top], [length, bottom]]
        a.key(f"Drop{i + 1}", "position", keys, ease=None)
    return a


def level_clips():
    return {
        "player": {"player_wait": player_wait(), "player_blue": player_blue(),
                   "player_fire": player_fire(), "player_red": player_red()},
        "rain": {"rain_fall": rain_fall()},
    }

"""Level 3: the prison yard. A high wall with wire along its top (y 470..1150 on the canvas)
shuts the player in; a security camera on the wall at (880, 600) sweeps the yard; the cell
block's door is on the left. The player stands at x 330, his feet at about y 1345."""
import math

from characters.skins import skin
from draw.palette import *  # noqa: F401,F403
from draw.svg import Sprite, g, path, rect, circle, ellipse, polygon, translate
from props.cutout import WIDE, arm, flipped, icon
from levels.level_clips import Act, FACE, face, repeat
from props import everyday, hand
from scenery import floors, room, sky, walls

WALL_TOP, WALL_BOTTOM = 520, 1150
CAMERA_AT = (880, 600)


def backdrop():
    s = Sprite(1080, 1920)
    sky.day(s, (0, 0, 1080, WALL_TOP), sun=(200, 260), clouds=2, seed=3)
    # Far hills beyond the wall: where the way out leads.
    s.add(path("M0 470 Q180 380 360 440 Q560 360 760 430 Q920 380 1080 420 L1080 520 L0 520 Z",
               fill=GRASS, stroke=OUTLINE, stroke_width=LINE_DETAIL, stroke_linejoin="round"))
    walls.stone(s, (0, WALL_TOP, 1080, WALL_BOTTOM), seed=7, row=80, width=170)
    s.add(rect(0, WALL_TOP - 16, 1080, 30, fill=STONE_DARK, stroke=OUTLINE, stroke_width=LINE))
    _wire(s, WALL_TOP - 18)
    # The cell block's door, a lamp over it and a number plate.
    room.door(s, (50, 860, 270, WALL_BOTTOM), colour=IRON_LIGHT, shade=IRON)
    s.add(rect(120, 800, 80, 40, rx=8, fill=GOLD, stroke=OUTLINE, stroke_width=LINE_DETAIL),
          path("M142 820 L178 820", stroke=OUTLINE, stroke_width=7, stroke_linecap="round"))
    # The yard: stone slabs, a drain, a line painted along the foot of the wall.
    floors.flagstones(s, (0, WALL_BOTTOM, 1080, 1920), face="#b7ad9d", light="#c8bfae",
                      mortar="#8f8676", seed=4)
    s.add(rect(0, WALL_BOTTOM, 1080, 12, fill=GOLD, opacity=0.9),
          rect(0, WALL_BOTTOM - 6, 1080, 8, fill=OUTLINE))
    return s


def _wire(s, y):
    """Coiled barbed wire along the wall's top: loops with little barbs."""
    loops = []
    for x in range(-20, 1100, 60):
        loops.append(ellipse(x, y - 26, 38, 26, fill="none", stroke=IRON, stroke_width=6))
        barb = f"M{x - 6} {y - 58} L{x + 6} {y - 46} M{x + 6} {y - 58} L{x - 6} {y - 46}"
        loops.append(path(barb, stroke=IRON, stroke_width=4, stroke_linecap="round"))
    s.add(g(*loops))


def camera():
    """The camera's head, its pivot (the joint on the bracket) at the sprite's centre; the
    body reaches out to the left, the lens at its left end. 440 x 200."""
    s = Sprite(440, 200)
    s.add(rect(40, 64, 180, 76, rx=18, fill=WHITE, stroke=OUTLINE, stroke_width=LINE),
          rect(28, 54, 150, 18, rx=8, fill=STONE_LIGHT, stroke=OUTLINE, stroke_width=LINE_DETAIL),
          rect(12, 78, 36, 50, rx=10, fill=IRON, stroke=OUTLINE, stroke_width=LINE_DETAIL),
          circle(16, 103, 16, fill=NIGHT, stroke=OUTLINE, stroke_width=LINE_DETAIL),
          circle(12, 98, 5, fill=WHITE, opacity=0.8),
          rect(60, 120, 150, 8, rx=4, fill=STONE, opacity=0.6),
          circle(220, 100, 22, fill=IRON_LIGHT, stroke=OUTLINE, stroke_width=LINE_DETAIL))
    return s


def view_cone():
    """What the camera sees: a pale wedge from the lens, its tip at the sprite's right-middle
    edge so that, set at the lens, it turns with the head. 720 x 420."""
    s = Sprite(720, 420)
    return s.add(polygon([(720, 200), (720, 220), (0, 420), (0, 0)], fill="#fff3b0",
                         opacity=0.22),
                 path("M720 210 L0 0 M720 210 L0 420", stroke="#fff3b0", stroke_width=4,
                      opacity=0.45))


def camera_mount():
    """The bracket bolted to the wall, holding the head's joint at its left end. 140 x 120."""
    s = Sprite(140, 120)
    return s.add(rect(80, 10, 50, 100, rx=10, fill=IRON_LIGHT, stroke=OUTLINE, stroke_width=LINE),
                 path("M20 60 L90 60", stroke=OUTLINE, stroke_width=26, stroke_linecap="round"),
                 path("M20 60 L90 60", stroke=IRON_LIGHT, stroke_width=14, stroke_linecap="round"),
                 *[circle(105, y, 5, fill=IRON) for y in (28, 92)])


def red_light():
    """The camera's recording light, lit. 60 x 60."""
    return Sprite(60, 60).add(circle(30, 30, 28, fill=FAILURE, opacity=0.35),
                              circle(30, 30, 12, fill=FAILURE, stroke=OUTLINE, stroke_width=4),
                              circle(26, 26, 4, fill=WHITE, opacity=0.8))


def catapult_base():
    """The catapult's wheeled frame, 360 x 240; the arm's axle is at (180, 40)."""
    s = Sprite(360, 240)
    s.add(polygon([(60, 190), (180, 40), (300, 190)], fill="none", stroke=OUTLINE,
                  stroke_width=34, stroke_linejoin="round"),
          polygon([(60, 190), (180, 40), (300, 190)], fill="none", stroke=WOOD,
                  stroke_width=22, stroke_linejoin="round"),
          rect(20, 170, 320, 34, rx=10, fill=WOOD_DARK, stroke=OUTLINE, stroke_width=LINE))
    for x in (70, 290):
        s.add(circle(x, 200, 36, fill=WOOD, stroke=OUTLINE, stroke_width=LINE),
              circle(x, 200, 10, fill=IRON, stroke=OUTLINE, stroke_width=4),
              path(f"M{x - 26} 200 L{x + 26} 200 M{x} 174 L{x} 226", stroke=WOOD_DARK,
                   stroke_width=5))
    s.add(circle(180, 40, 16, fill=IRON, stroke=OUTLINE, stroke_width=LINE_DETAIL))
    return s


def catapult_arm():
    """The throwing arm, its axle at the sprite's centre and the bucket at the top end,
    300 up. 200 x 760."""
    s = Sprite(200, 760)
    s.add(rect(84, 90, 32, 300, rx=12, fill=WOOD, stroke=OUTLINE, stroke_width=LINE),
          rect(92, 100, 8, 270, rx=4, fill=WHITE, opacity=0.2),
          path("M30 70 Q100 130 170 70 L170 58 L30 58 Z", fill=WOOD_DARK, stroke=OUTLINE,
               stroke_width=LINE, stroke_linejoin="round"),
          rect(22, 48, 156, 20, rx=8, fill=WOOD, stroke=OUTLINE, stroke_width=LINE_DETAIL),
          circle(100, 380, 12, fill=IRON, stroke=OUTLINE, stroke_width=4))
    return s


def sparkle():
    """A four-pointed twinkle of magic, 70 x 70."""
    return Sprite(70, 70).add(path("M35 2 Q39 31 68 35 Q39 39 35 68 Q31 39 2 35 Q31 31 35 2 Z",
                                   fill="#fff3b0", stroke=GOLD_SHADE, stroke_width=3,
                                   stroke_linejoin="round"))


def puff():
    """A puff of pink magic smoke, 260 x 200."""
    s = Sprite(260, 200)
    blobs = [(130, 110, 70), (70, 120, 50), (190, 120, 52), (100, 70, 46), (165, 68, 44),
             (130, 150, 50)]
    s.add(*[circle(x, y, r + 5, fill=OUTLINE) for x, y, r in blobs])
    s.add(*[circle(x, y, r, fill="#f6c6de") for x, y, r in blobs])
    s.add(*[circle(x - r * 0.3, y - r * 0.3, r * 0.3, fill=WHITE, opacity=0.6)
            for x, y, r in blobs[:3]])
    return s


def heart(x, y, r, colour=DRESS):
    """A heart round (x, y), r about half its width."""
    return path(f"M{x} {y + r} C{x - r * 2} {y - r * 0.2} {x - r * 0.9} {y - r * 1.6} {x} "
                f"{y - r * 0.5} C{x + r * 0.9} {y - r * 1.6} {x + r * 2} {y - r * 0.2} {x} "
                f"{y + r} Z",
                fill=colour, stroke=OUTLINE, stroke_width=LINE_DETAIL, stroke_linejoin="round")


def hearts():
    """Three hearts rising, 220 x 200."""
    return Sprite(220, 200).add(heart(70, 140, 34), heart(160, 90, 26, FAILURE_LIGHT),
                                heart(90, 50, 20, FAILURE))


def siren():
    """The alarm on the wall: a red dome on a bracket, lit. 180 x 170."""
    s = Sprite(180, 170)
    return s.add(rect(40, 120, 100, 40, rx=8, fill=IRON_LIGHT, stroke=OUTLINE, stroke_width=LINE),
                 path("M40 124 Q40 20 90 20 Q140 20 140 124 Z", fill=FAILURE, stroke=OUTLINE,
                      stroke_width=LINE, stroke_linejoin="round"),
                 path("M62 100 Q62 48 88 40", fill="none", stroke=WHITE, stroke_width=10,
                      stroke_linecap="round", opacity=0.6))


def siren_beams():
    """The light thrown round by the turning alarm: two opposite wedges round the sprite's
    centre, to be spun. 900 x 900."""
    s = Sprite(900, 900)
    for angle in (0, 180):
        a1, a2 = math.radians(angle - 14), math.radians(angle + 14)
        s.add(polygon([(450, 450), (450 + 450 * math.cos(a1), 450 + 450 * math.sin(a1)),
                       (450 + 450 * math.cos(a2), 450 + 450 * math.sin(a2))],
                      fill=FAILURE_LIGHT, opacity=0.35))
    return s


def icon_catapult():
    arm = g(*catapult_arm().body, transform="translate(-100 -380) scale(1)")
    base = g(*catapult_base().body, transform="translate(-180 -40)")
    return g(g(arm, transform="translate(0 0) rotate(-40)"), base,
             transform="translate(0 30) scale(0.42)")



def sprites():
    return {
        "level03/backdrop": backdrop(),
        "level03/camera": camera(),
        "level03/camera_mount": camera_mount(),
        "level03/view_cone": view_cone(),
        "level03/red_light": red_light(),
        "level03/catapult_base": catapult_base(),
        "level03/catapult_arm": catapult_arm(),
        "level03/sparkle": sparkle(),
        "level03/puff": puff(),
        "level03/hearts": hearts(),
        "level03/siren": siren(),
        "level03/siren_beams": siren_beams(),
        "level03/player_arm_wand": arm("player", everyday.magic_wand(), 90, reach=310),
        "level03/player_arm_pistol": arm("player", hand.pistol(), 90, reach=250),
        "level03/icon_magic": icon(g(everyday.magic_wand(),
                                     transform=translate(-40, 30, rotate=-35)), **WIDE),
        "level03/icon_catapult": icon(icon_catapult(), (110, 100), width=220, height=180),
        "level03/icon_shoot": icon(flipped(g(hand.pistol(), transform="scale(-1 -1)")),
                                   (120, 90), **WIDE),
    }


# -- what they do ---------------------------------------------------------------------------
# Times are seconds from the press; the camera's "cctv" starts 3.7 s after it, the girl's and
# the alarm's clips when they are shown (3.5 s), the running player's when he is (6 s).
PLAYER = skin("player")
LONG = 40
CATAPULT_AXLE = (240, 60)     # from the player's root
BUCKET_REACH = 320
SPARKLES = [f"Sparkle{i + 1}" for i in range(5)]   # the magic's, round the player


def bucket(degrees, sitting=70):
    """Where the player's root sits in the bucket with the arm turned by `degrees`."""
    a = math.radians(degrees)
    x, y = CATAPULT_AXLE
    return x + BUCKET_REACH * math.sin(a), y - BUCKET_REACH * math.cos(a) - sitting


def player_wait():
    a = Act("Stuck in the yard: looks up at the camera and blinks, then scratches his head, "
            "puzzled, glancing from the wall to the camera.")
    a.key("Head", "rotation", [[0, 0], [0.3, 10], [1.8, 10],
                               repeat(LONG // 4, 4, [[2.2, -8], [3.2, -8], [3.8, 10], [5.2, 10]])])
    a.key("ArmR", "rotation", [[0, 0], [1.8, 0], [2.2, -165],
                               repeat(6, 0.25, [[2.25, -158], [2.375, -170]]), [3.8, -165],
                               [4.2, 0]])
    a.key("ArmL", "rotation", [[0, 0], [4.2, 0], [4.5, 30], [5.0, 26], [5.4, 0]])
    a.breathe(4.4, LONG // 2, parts=("ArmL",))
    a.hidden("Bang", "Catapult", "Hit", *SPARKLES)
    return a.faces([(0, "neutral"), (0.4, "blink"), (0.55, "neutral"), (0.8, "blink"),
                    (0.95, "neutral"), (2.0, "worried"),
                    *[(t, f) for k in range(LONG // 4) for t, f in
                      ((5.8 + 4 * k, "blink"), (5.92 + 4 * k, "worried"))]])


def player_magic():
    a = Act("Tries a spell to vanish: the wand out, waved in circles in a cloud of sparkles, "
            "flickering; conjures a girl instead (3.5 s), who kisses him: he melts.")
    a.sprites("ArmR", [(0, "./arm"), (0.2, "level03/player_arm_wand"), (4.4, "./arm")])
    a.key("ArmR", "rotation", [[0, 0], [0.4, -120], repeat(6, 0.5, [[0.5, -95], [0.75, -145]]),
                               [3.5, -120], [3.8, -30], [4.4, -10]])
    a.key("ArmL", "rotation", [[0, 0], [0.5, 30], [3.5, 24], [3.8, 60], [4.4, 10]])
    a.key(".", "opacity", [[0, 1], [2.0, 1], repeat(5, 0.26, [[2.0, 0.35], [2.13, 0.9]]),
                           [3.4, 1]])
    a.key("Body", "rotation", [[0, 0], repeat(3, 1, [[0.5, -3], [1.0, 3]]), [3.5, 0], [3.8, 5],
                               [5.0, 7], [5.5, 3], [6.0, 7]])
    a.key("Head", "rotation", [[0, 0], [0.5, -6], [3.5, -6], [3.7, 12], [5.0, 16],
                               repeat(2, 0.5, [[5.0, 16], [5.25, 8]])])
    for i, (x, y) in enumerate(((280, -230), (350, -150), (220, -160), (320, -290), (390, -230))):
        name = f"Sparkle{i + 1}"
        a.shown(name, [(0, False), (0.6 + 0.1 * i, True), (3.5, False)])
        a.key(name, "scale", [[0, [0.2, 0.2]],
                              repeat(6, 0.5, [[0.6 + 0.1 * i, [0.2, 0.2]],
                                              [0.85 + 0.1 * i, [1.2, 1.2]]])])
        a.key(name, "rotation", [[0, 0], [3.5, 360]], ease=None)
    a.faces([(0, "happy"), (0.5, "effort"), (2.0, "happy"), (2.6, "effort"), (3.5, "surprised"),
             (3.9, "love")])
    a.hidden("Bang", "Catapult", "Hit")
    return a


def player_catapult():
    a = Act("Wheels out a catapult, hops into its bucket, winds it back and is flung up and "
            "away over the wall (1.5 s), out of sight.")
    a.shown("Catapult", [(0, False), (0.05, True)])
    a.key("Catapult", "scale", [[0, [0.3, 0.3]], [0.2, [1.1, 1.1]], [0.32, [1, 1]]])
    arm = [[0, -70], [0.8, -70], [1.4, -80], [1.5, -80], [1.6, -20], [1.7, 25], [1.9, 18],
           [2.1, 25]]
    a.key("Catapult/Arm", "rotation", arm, ease=None)
    seat = [(t, *bucket(d), 1) for t, d in arm[2:6]]
    hop = [(0, 0, 0, 1), (0.3, 0, 0, 1), (0.55, -60, -200, 1)]
    flight = [(2.1, 430, -640, 0.7), (2.5, 560, -1000, 0.45), (2.9, 640, -1400, 0.3)]
    a.whole(PLAYER.build, hop + [(0.8, *bucket(-70), 1)] + seat + flight)
    a.key("LegL", "rotation", [[0, 0], [0.3, 0], [0.55, 40], [0.8, 50], [1.6, 50], [1.9, 20],
                               repeat(4, 0.3, [[2.0, 30], [2.15, -10]])])
    a.key("LegR", "rotation", [[0, 0], [0.3, 0], [0.55, -40], [0.8, -50], [1.6, -50], [1.9, -20],
                               repeat(4, 0.3, [[2.0, -30], [2.15, 10]])])
    a.key("ArmL", "rotation", [[0, 0], [0.55, 60], [0.8, 30], [1.5, 30], [1.7, 160]])
    a.key("ArmR", "rotation", [[0, 0], [0.55, -60], [0.8, -150], [1.5, -150], [1.7, -160]])
    a.hidden("Bang", "Hit", *SPARKLES)
    return a.faces([(0, "surprised"), (0.2, "happy"), (0.8, "effort"), (1.0, "happy"),
                    (1.5, "laugh")])


def player_shoot():
    a = Act("Draws a pistol and shoots at the camera (0.2 s): misses, chips the wall; the "
            "camera keeps looking. The alarm (3.5 s) makes him jump; hands up when the guard "
            "comes.")
    a.sprites("ArmR", [(0, "./arm"), (0.05, "level03/player_arm_pistol")])
    a.key("ArmR", "rotation", [[0, 0], [0.15, -134], [0.2, -134], [0.26, -146], [0.45, -134],
                               [1.4, -134], [2.4, -30], [3.5, -30], [3.7, -150], [4.4, -160],
                               repeat(8, 0.3, [[4.4, -160], [4.55, -152]])])
    a.key("ArmL", "rotation", [[0, 0], [2.4, 10], [3.5, 10], [3.7, 150], [4.4, 160],
                               repeat(8, 0.3, [[4.4, 160], [4.55, 152]])])
    a.shown("Bang", [(0, False), (0.18, True), (0.3, False)])
    a.shown("Hit", [(0, False), (0.24, True), (0.38, False)])
    a.key("Head", "rotation", [[0, 0], [0.3, -8], [1.0, -12], [2.0, 6], [2.8, -6], [3.5, 0],
                               [3.7, 8], repeat(8, 0.3, [[4.4, -5], [4.55, 5]])])
    a.key(".", "position", [[0, [0, 0]], [3.5, [0, 0]], [3.62, [0, -50]], [3.8, [0, 0]]])
    a.key("Body", "rotation", [[0, 0], [4.4, 0], repeat(16, 0.15, [[4.4, -1.5], [4.475, 1.5]])],
          ease=None)
    a.hidden("Catapult", *SPARKLES)
    return a.faces([(0, "angry"), (0.6, "surprised"), (1.2, "worried"), (3.5, "surprised"),
                    (4.0, "worried")])


def camera_sweep():
    a = Act("The camera sweeping the yard, slowly, back and forth.", loop=True)
    return a.key("Head", "rotation", [[0, -22], [4, -56], [8, -22]])


def camera_search():
    a = Act("The camera turns to where the player was, finds only the catapult, and hunts "
            "about for him, to and fro.")
    return a.key("Head", "rotation", [[0, -30], [0.4, -58], [1.4, -58],
                                      repeat(8, 0.8, [[1.8, -30], [2.2, -66]])])


def light_blink():
    a = Act("The recording light, blinking.", loop=True)
    return a.shown(".", [(0, True), (0.6, False), (1.0, True)])


def girl_arrive():
    a = Act("Conjured in a puff of smoke at the player's side: kisses him, hearts rise, then "
            "runs off giggling to the left (2.5 s), back to the cell block.")
    a.shown("Puff", [(0, True), (0.7, False)])
    a.key("Puff", "scale", [[0, [0.6, 0.6]], [0.7, [1.5, 1.5]]])
    a.key("Puff", "opacity", [[0, 1], [0.3, 0.9], [0.7, 0]])
    a.key(".", "scale", [[0, [0.2, 0.2]], [0.25, [1.08, 1.08]], [0.4, [1, 1]]])
    a.key(".", "rotation", [[0, 0], [0.25, 0], [0.45, -12], [1.4, -12], [1.7, 0]])
    a.key("Head", "rotation", [[0, 0], [0.45, -14], [1.4, -14], [1.7, 0]])
    a.key("ArmL", "rotation", [[0, 0], [0.5, 70], [1.4, 70], [1.7, 10]])
    a.shown("Hearts", [(0, False), (1.5, True), (2.6, False)])
    a.key("Hearts", "position", [[1.5, [0, 0]], [2.6, [0, -180]]])
    a.faces([(0, "surprised"), (0.4, "love"), (1.8, "laugh"), (2.2, "happy")])
    run = Act("").then(0, humanoid_run_off_left())
    a.then(2.5, run, rest={(".", "rotation"): 0, ("Head", "rotation"): 0})
    a.more(FACE, "sprite", [[2.6, face("laugh")]], ease=None)
    return a


def humanoid_run_off_left():
    from characters.clips import run_off
    return run_off().mirrored("")


def player_chase():
    a = Act("Lovestruck, after the girl: off to the left at a run, and gone.")
    a.then(0, humanoid_run_off_left())
    a.faces([(0, "love")])
    return a


def siren_spin():
    a = Act("The alarm's light going round.", loop=True)
    return a.key("Beams", "rotation", [[0, 0], [1, 360]], ease=None)


def guard_arrive():
    a = Act("Called by the alarm: runs in from the right, stops and shouts at the player, "
            "pointing.")
    from characters.clips import run_in
    a.then(0, run_in())
    a.more("ArmL", "rotation", [[1.7, 80], repeat(10, 0.4, [[1.9, 74], [2.1, 86]])])
    a.shown("Shout", [(0, False), (1.6, True)])
    a.key("Shout", "scale", [[1.6, [0.5, 0.5]], [1.75, [1.1, 1.1]], [1.85, [1, 1]],
                             repeat(10, 0.4, [[1.9, [1, 1]], [2.1, [1.08, 1.08]]])])
    a.more(FACE, "sprite", [[1.7, face("angry")]], ease=None)
    return a


def level_clips():
    return {
        "player": {"player_wait": player_wait(), "player_magic": player_magic(),
                   "player_catapault": player_catapult(), "player_shoot": player_shoot()},
        "runner": {"runner_chase": player_chase()},
        "camera": {"camera_sweep": camera_sweep(), "camera_cctv": camera_search()},
        "light": {"light_blink": light_blink()},
        "girl": {"girl_arrive": girl_arrive()},
        "alarm": {"alarm_spin": siren_spin()},
        "guard": {"guard_arrive": guard_arrive()},
    }

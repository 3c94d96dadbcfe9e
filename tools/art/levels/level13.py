"""Level 13: the hospital ward. A tiled room with a bed at the back, the locked door on the right,
a smoke detector and sprinkler in the ceiling over a waste-paper bin; the player stands at the
left, the doctor on the right comes at him with a huge syringe. The wall meets the floor at
y 1150; both stand at about 1250."""
from characters import clips
from characters.skins import skin
from draw.palette import *  # noqa: F401,F403
from draw.svg import Sprite, g, path, rect, circle, ellipse, polygon, translate
from levels.level_clips import Act, alternate, delayed, repeat
from props import effects, hand
from scenery import floors, walls

FLOOR_Y = 1150
DOOR = (800, 640, 1010, FLOOR_Y)
BIN_X = 480
SPRINKLER = (480, 392)
WARD_TILE = "#d7ece3"
WARD_TILE_LIGHT = "#eef8f3"
WARD_GROUT = "#a9c9bc"
SHEET = "#eef3f7"
SHEET_BLUE = "#a7c7e7"
LOCKED = FAILURE
WATER_DROP = "#8fd3ff"


def backdrop():
    s = Sprite(1080, 1920)
    walls.tiles(s, (0, 0, 1080, FLOOR_Y), face=WARD_TILE, light=WARD_TILE_LIGHT, grout=WARD_GROUT,
                size=120, seed=13)
    s.add(rect(0, 640, 1080, 26, fill="#8fc1ad", stroke=OUTLINE, stroke_width=4),
          rect(0, 300, 1080, 80, fill="#f4f1ea", stroke=OUTLINE, stroke_width=LINE),
          rect(0, 366, 1080, 14, fill="#d9d3c6"))
    floors.tiles(s, (0, FLOOR_Y, 1080, 1920), face="#c9d6dc", lines="#a8b8c0", column=200)
    _door(s, open_=False)
    _bed(s, 190, FLOOR_Y + 10)
    _ceiling_fittings(s)
    _chart(s, 560, 560)
    return s


def _door(s, open_):
    x0, y0, x1, y1 = DOOR
    s.add(rect(x0 - 22, y0 - 22, x1 - x0 + 44, y1 - y0 + 22, rx=8, fill="#f4f1ea", stroke=OUTLINE,
               stroke_width=LINE))
    if open_:
        s.add(rect(x0, y0, x1 - x0, y1 - y0, fill="#3b4250"),
              polygon([(x0, y1), (x1, y1), (x1 - 30, y1 - 90), (x0 + 30, y1 - 90)], fill="#596170"),
              path(f"M{x1} {y0} L{x1 + 50} {y0 + 30} L{x1 + 50} {y1 + 30} L{x1} {y1} Z",
                   fill="#b9cdd6", stroke=OUTLINE, stroke_width=LINE, stroke_linejoin="round"))
        return s
    s.add(rect(x0, y0, x1 - x0, y1 - y0, fill="#b9cdd6", stroke=OUTLINE, stroke_width=LINE),
          rect(x0 + 50, y0 + 50, x1 - x0 - 100, 120, rx=10, fill=GLASS, stroke=OUTLINE,
               stroke_width=LINE_DETAIL),
          path(f"M{x0 + 66} {y0 + 70} L{x0 + 96} {y0 + 60}", stroke=WHITE, stroke_width=6,
               stroke_linecap="round"),
          rect(x0 + 20, y0 + 260, 26, 70, rx=8, fill=IRON, stroke=OUTLINE, stroke_width=4))
    return s


def _bed(s, x, floor_y):
    """A hospital bed seen end on at the back of the room."""
    s.add(rect(x - 150, floor_y - 250, 20, 250, rx=6, fill=STEEL_DARK, stroke=OUTLINE, stroke_width=4),
          rect(x + 130, floor_y - 250, 20, 250, rx=6, fill=STEEL_DARK, stroke=OUTLINE, stroke_width=4),
          rect(x - 150, floor_y - 250, 300, 20, rx=8, fill=STEEL, stroke=OUTLINE, stroke_width=4),
          rect(x - 140, floor_y - 150, 280, 60, rx=18, fill=SHEET, stroke=OUTLINE,
               stroke_width=LINE_DETAIL),
          path(f"M{x - 140} {floor_y - 120} L{x + 140} {floor_y - 120} L{x + 140} {floor_y - 96} "
               f"Q{x} {floor_y - 80} {x - 140} {floor_y - 96} Z", fill=SHEET_BLUE, stroke=OUTLINE,
               stroke_width=4),
          rect(x - 110, floor_y - 176, 90, 36, rx=16, fill=WHITE, stroke=OUTLINE, stroke_width=4),
          *[circle(x + dx, floor_y - 10, 12, fill=IRON, stroke=OUTLINE, stroke_width=3)
            for dx in (-140, 140)])


def _ceiling_fittings(s):
    x, y = SPRINKLER
    s.add(ellipse(x, y - 4, 40, 14, fill="#f7f7f2", stroke=OUTLINE, stroke_width=4),
          rect(x - 8, y, 16, 18, fill=STEEL_DARK, stroke=OUTLINE, stroke_width=3),
          path(f"M{x - 22} {y + 22} L{x + 22} {y + 22}", stroke=OUTLINE, stroke_width=6,
               stroke_linecap="round"),
          # The smoke detector beside it.
          ellipse(x + 150, y - 2, 46, 18, fill="#f7f7f2", stroke=OUTLINE, stroke_width=4),
          circle(x + 150, y + 2, 5, fill=LOCKED))
    # The bell of the fire alarm on the wall, quiet for now.
    _bell(s, 700, 470, lit=False)


def _bell(s, x, y, lit):
    s.add(circle(x, y, 44, fill=FAILURE if lit else "#c0554f", stroke=OUTLINE, stroke_width=LINE),
          circle(x, y, 26, fill="#f07a77" if lit else "#9c3f3a", stroke=OUTLINE, stroke_width=4),
          circle(x, y, 8, fill=OUTLINE))
    return s


def _chart(s, x, y):
    """A clipboard chart hanging on the wall: a fever curve."""
    s.add(rect(x - 50, y - 64, 100, 128, rx=8, fill=WOOD, stroke=OUTLINE, stroke_width=LINE_DETAIL),
          rect(x - 40, y - 50, 80, 104, rx=4, fill=WHITE, stroke=OUTLINE, stroke_width=3),
          rect(x - 20, y - 72, 40, 18, rx=5, fill=STEEL, stroke=OUTLINE, stroke_width=3),
          path(f"M{x - 30} {y + 30} L{x - 14} {y} L{x} {y + 16} L{x + 14} {y - 24} L{x + 30} {y - 10}",
               fill="none", stroke=FAILURE, stroke_width=4, stroke_linejoin="round"))


def door_open():
    """The door swung open onto the corridor, drawn over the closed one."""
    x0, y0, x1, y1 = DOOR
    s = Sprite(x1 - x0 + 100, y1 - y0 + 60)
    inner = _door(Sprite(1080, 1920), open_=True)
    return s.add(g(*inner.body, transform=translate(-(x0 - 25), -(y0 - 25))))


def bin_():
    s = Sprite(130, 150)
    return s.add(ellipse(65, 140, 54, 9, fill=SHADOW, opacity=0.25),
                 path("M14 20 L116 20 L104 140 L26 140 Z", fill="#9aa6b4", stroke=OUTLINE,
                      stroke_width=LINE_DETAIL, stroke_linejoin="round"),
                 *[path(f"M{x} 34 L{x - (x - 65) * 0.12:.0f} 128", stroke="#7d8896", stroke_width=5)
                   for x in (40, 65, 90)],
                 path("M30 22 Q40 4 54 16 Q66 0 80 14 Q94 2 102 22", fill=WHITE, stroke=OUTLINE,
                      stroke_width=4, stroke_linejoin="round"),
                 rect(8, 14, 114, 14, rx=6, fill="#b7c2cf", stroke=OUTLINE, stroke_width=4))


def fire():
    s = Sprite(200, 230)
    return s.add(g(effects.flames(150, 210, seed=13), transform=translate(100, 222)))


def bell_lit():
    s = Sprite(160, 160)
    _bell(s, 80, 80, lit=True)
    for a in (-40, 0, 40, 140, 180, 220):
        s.add(g(path("M56 0 L74 0", stroke=FAILURE, stroke_width=8, stroke_linecap="round"),
                transform=f"translate(80 80) rotate({a})"))
    return s


def spray():
    """Water falling from the sprinkler in a cone of drops and streaks."""
    s = Sprite(360, 760)
    for i, (x, y) in enumerate(((180, 40), (150, 150), (210, 170), (110, 290), (250, 300),
                                (170, 330), (70, 450), (290, 460), (140, 500), (220, 520),
                                (40, 620), (320, 630), (110, 680), (190, 690), (260, 720))):
        s.add(path(f"M{x} {y} Q{x - 8} {y + 18} {x} {y + 24} Q{x + 8} {y + 18} {x} {y} Z",
                   fill=WATER_DROP, stroke=OUTLINE, stroke_width=3),
              path(f"M{x + (x - 180) * 0.1:.0f} {y - 40} L{x} {y - 8}", stroke=WATER_DROP,
                   stroke_width=4, stroke_linecap="round", opacity=0.7) if i else "")
    return s.add(polygon([(170, 0), (190, 0), (360, 760), (0, 760)], fill=WATER_DROP, opacity=0.18))


def doctor_arm_syringe():
    return skin("doctor").limbs.arm_sprite(280, holding=hand.syringe(230), hold_angle=90)


def player_arm_lighter():
    """The player's arm holding a lit lighter: raised up and out, its flame points up."""
    return skin("player").limbs.arm_sprite(220, holding=hand.lighter(), hold_angle=150)


def zzz():
    s = Sprite(150, 130)
    for x, y, size in ((20, 110, 26), (64, 70, 34), (108, 22, 42)):
        s.add(path(f"M{x} {y - size} L{x + size} {y - size} L{x} {y} L{x + size} {y}", fill="none",
                   stroke=OUTLINE, stroke_width=11, stroke_linecap="round", stroke_linejoin="round"),
              path(f"M{x} {y - size} L{x + size} {y - size} L{x} {y} L{x + size} {y}", fill="none",
                   stroke=WHITE, stroke_width=5, stroke_linecap="round", stroke_linejoin="round"))
    return s


def icon_fire():
    s = Sprite(200, 160)
    return s.add(g(hand.lighter(), transform="translate(70 146) scale(1.25)"),
                 g(effects.flames(90, 110, seed=2), transform="translate(148 150)"))


def icon_inject():
    s = Sprite(240, 120)
    return s.add(g(hand.syringe(200), transform="translate(26 60) rotate(-12)"))


def icon_fight():
    s = Sprite(220, 150)
    return s.add(g(hand.boxing_glove(), transform="translate(40 78) rotate(-10)"),
                 g(hand.boxing_glove(), transform="translate(190 96) rotate(190) scale(0.8)"))


def sprites():
    return {
        "level13/backdrop": backdrop(),
        "level13/door_open": door_open(),
        "level13/bin": bin_(),
        "level13/fire": fire(),
        "level13/bell_lit": bell_lit(),
        "level13/spray": spray(),
        "level13/doctor_arm_syringe": doctor_arm_syringe(),
        "level13/player_arm_lighter": player_arm_lighter(),
        "level13/zzz": zzz(),
        "level13/icon_fire": icon_fire(),
        "level13/icon_inject": icon_inject(),
        "level13/icon_fight": icon_fight(),
    }


# -- clips (build_sprites.py writes them to assets/animations/level13.json) --

def _walk(c, start, count, every=0.3, swing=24):
    for leg, sign in (("LegL", 1), ("LegR", -1)):
        c.key(leg, "rotation", [[0, 0], [start, 0],
                                alternate(start, count, every, sign * swing, -sign * swing),
                                [start + count * every, 0]])


def _hidden(c, name, *shown):
    """`name` hidden, but for the (from, to) stretches in `shown`."""
    keys = [[0, False]]
    for start, end in shown:
        keys += [[start, True], [end, False]]
    c.key(name, "active", keys, ease=None)


def player_fire():
    c = Act("Flicks a lighter at the doctor, who bolts; sets the bin alight; the alarm "
                   "rings and the sprinkler soaks him; the door springs open and he waves "
                   "goodbye from it.")
    run0, run1, gone = 8.5, 9.6, 16.5
    c.key("ArmR", "sprite", [[0, "./arm"], [0.25, "level13/player_arm_lighter"],
                             [3.6, "./arm"]], ease=None)
    c.key("ArmR", "rotation", [[0, 0], [0.25, -20], [0.55, -150], [1.5, -150], [2.2, -34],
                               [3.3, -34], [3.6, 0], [6.0, 0], [6.3, -30], [run0, 0],
                               alternate(run0, 2, 0.5, 30, -30), [run1, 0], [run1 + 0.3, -160],
                               alternate(run1 + 0.5, 10, 0.6, -130, -170)])
    c.key("ArmL", "rotation", [[0, 0], [3.6, 0], [3.9, 40], alternate(3.9, 3, 0.6, 30, 45),
                               [6.0, 0], [6.3, 30], [run0, 0], alternate(run0, 2, 0.5, -30, 30),
                               [run1, 0]])
    c.key(".", "position", [[0, [0, 0]], [1.5, [0, 0]], [2.2, [20, 30]], [3.5, [20, 30]],
                            [3.7, [-40, 0]], [run0, [-40, 0]], [run1, [575, -70]],
                            repeat(10, 0.6, [[run1 + 0.5, [575, -70]],
                                                   [run1 + 0.7, [575, -100]]]),
                            [gone, [575, -70]]], ease=None)
    c.key(".", "scale", [[0, [1, 1]], [run0, [1, 1]], [run1, [0.86, 0.86]]])
    c.key(".", "opacity", [[0, 1], [gone, 1], [gone + 0.5, 0]])
    c.key("Body", "rotation", [[0, 0], [1.5, 0], [2.2, 12], [3.5, 12], [3.7, 0], [6.8, 0],
                               alternate(6.8, 3, 0.4, -3, 3), [8.0, 0]])
    c.key("Head", "rotation", [[0, 0], [1.5, 0], [2.2, 10], [3.5, 10], [3.7, 0], [6.0, 0],
                               [6.2, -8], [7.4, -8], [7.8, 8], [8.2, 0]])
    _walk(c, 1.5, 2, 0.35)
    c.key("LegL", "rotation", [[0, 0], [run0, 0], alternate(run0, 4, 0.27, 26, -26), [run1, 0]])
    c.key("LegR", "rotation", [[0, 0], [run0, 0], alternate(run0, 4, 0.27, -26, 26), [run1, 0]])
    _hidden(c, "Head/Stars")
    _hidden(c, "Head/Zzz")
    return c.faces([(0, "neutral"), (0.5, "happy"), (2.2, "effort"), (3.5, "surprised"),
                    (3.8, "laugh"), (6.0, "surprised"), (6.8, "worried"), (7.4, "surprised"),
                    (7.8, "happy"), (run1 + 0.4, "laugh"), (run1 + 2, "happy"),
                    (run1 + 3.6, "laugh")])


def player_inject():
    c = delayed(clips.fall(), 3.0)
    c.comment = ("Offers his shoulder to the needle; goes starry-eyed and sways; keels over fast "
                 "asleep.")
    c.key("Body", "rotation", [[0, 0], [0.6, 5], [1.2, 5], [1.25, -4], [1.6, 0],
                               alternate(1.6, 3, 0.45, -5, 5), [3.0, 0]])
    c.key("Head", "rotation", [[0, 0], [0.6, 8], [1.2, 8], [1.3, -8],
                               alternate(1.6, 3, 0.45, -8, 8), [3.0, 0], [4.2, 4]])
    c.key("ArmR", "rotation", [[0, 0], [1.2, 0], [1.3, -30], [1.6, 0], [3.0, 0], [3.4, -60],
                               [4.1, -10]])
    c.key("ArmL", "rotation", [[0, 0], [3.0, 0], [3.4, 60], [4.1, 30]])
    _hidden(c, "Head/Stars")
    _hidden(c, "Head/Zzz", (4.2, 30))
    # Lying on his side the head is turned a quarter: the marks are set back upright over it.
    c.key("Head/Zzz", "position", [[0, [-260, 90]], repeat(12, 1.6, [[4.2, [-260, 90]],
                                                                         [5.0, [-276, 80]]])])
    c.key("Head/Zzz", "rotation", [[0, -90]], ease=None)
    return c.faces([(0, "neutral"), (0.8, "worried"), (1.2, "surprised"), (1.6, "love"),
                    (3.0, "surprised"), (3.9, "blink")])


def player_fight():
    c = Act("Shadow-boxes, fists up, and closes in on the doctor; out of the scuffle he "
                   "comes flat on the floor, seeing stars.")
    cloud, out = 3.5, 7.0
    jab = alternate(0.3, 8, 0.4, 110, 150)
    c.key("ArmL", "rotation", [[0, 0], [0.3, 130], jab, [cloud, 60], [out, 60]])
    c.key("ArmR", "rotation", [[0, 0], [0.3, -130], alternate(0.3, 8, 0.4, -150, -110),
                               [cloud, -60], [out, -60]])
    c.key(".", "position", [[0, [0, 0]], alternate(0.3, 3, 0.4, [0, -12], [0, 0]), [1.5, [0, 0]],
                            [cloud, [200, 0]], [out, [200, 0]], [out + 0.01, [160, 140]]],
          ease=None)
    c.key(".", "rotation", [[0, 0], [out, 0], [out + 0.01, 90]], ease=None)
    c.key(".", "opacity", [[0, 1], [cloud, 1], [cloud + 0.1, 0], [out, 0], [out + 0.01, 1]],
          ease=None)
    _walk(c, 1.5, 6, 0.33)
    _hidden(c, "Head/Stars", (out, 30))
    c.key("Head/Stars", "rotation", [[0, 0], [out, 0], repeat(12, 1, [[out + 1, 360]])],
          ease=None)
    _hidden(c, "Head/Zzz")
    return c.faces([(0, "angry"), (1.2, "effort"), (1.6, "angry"), (out, "ko")])


def doctor_menace():
    c = Act("The doctor comes at the player with the syringe held out, cackling, giving "
                   "it a flick now and then.", loop=True)
    c.key("ArmL", "rotation", [[0, 70], [0.8, 78], [1.6, 70], [1.8, 62], [1.9, 72], [3.2, 70]])
    c.key("ArmR", "rotation", [[0, 0], [1.6, 0], [1.8, 30], [1.9, 20], [2.2, 0], [3.2, 0]])
    c.key("Head", "rotation", [[0, 0], [0.8, -6], [1.6, 0], [2.4, 4], [3.2, 0]])
    c.key("Body", "scale", [repeat(4, 0.8, [[0, [1, 1]], [0.4, [1.02, 0.98]]]),
                            [3.2, [1, 1]]])
    return c.faces([(0, "laugh"), (1.6, "happy"), (2.4, "laugh")])


def doctor_run():
    c = Act("Sees the flame, jumps, and runs for it out of the room to the right.")
    go, gone = 0.9, 2.3
    c.key(".", "position", [[0, [0, 0]], [0.6, [0, 0]], [0.75, [0, -30]], [go, [0, 0]],
                            [gone, [1300, 0]]], ease=None)
    c.key("ArmL", "rotation", [[0, 70], [0.6, 70], [0.75, 150], [go, 150],
                               alternate(go, 5, 0.28, 170, 130)])
    c.key("ArmR", "rotation", [[0, 0], [0.6, 0], [0.75, -150], [go, -150],
                               alternate(go, 5, 0.28, -130, -170)])
    c.key("Body", "rotation", [[0, 0], [go, 0], [go + 0.1, 10]])
    _walk(c, go, 5, 0.28, 30)
    return c.faces([(0, "laugh"), (0.6, "surprised"), (go, "worried")])


def doctor_inject():
    c = Act("Jabs the needle home, then stands back laughing at his patient.")
    jab = 1.2
    c.key("ArmL", "rotation", [[0, 70], [0.6, 90], [jab + 0.8, 90], [jab + 1.4, 6]])
    c.key("ArmL", "position", [[0, [0, 0]], [0.8, [0, 0]], [jab, [-34, 0]], [jab + 0.6, [-34, 0]],
                               [jab + 0.8, [0, 0]]])
    c.key("Body", "rotation", [[0, 0], [jab, -6], [jab + 0.8, 0]])
    c.key("ArmR", "rotation", [[0, 0], [jab + 1.2, 0], [jab + 1.5, 40],
                               alternate(jab + 1.5, 12, 0.5, 30, 45)])
    c.key(".", "position", [[0, [0, 0]], [jab + 1.2, [0, 0]], [jab + 1.8, [110, 0]],
                            alternate(jab + 1.8, 16, 0.4, [110, -8], [110, 0])])
    return c.faces([(0, "happy"), (jab, "angry"), (jab + 0.8, "laugh")])


def doctor_fight():
    c = Act("Laughs at the player's boxing, holding his sides; wins the scuffle and "
                   "raises the syringe in triumph.")
    cloud, out = 3.5, 7.0
    c.key("ArmL", "rotation", [[0, 70], [0.3, -30], [cloud, -30], [out, 150],
                               alternate(out + 0.2, 8, 0.6, 140, 160)])
    c.key("ArmR", "rotation", [[0, 0], [0.3, 30], [cloud, 30], [out, 0], [out + 0.4, 30]])
    c.key(".", "position", [[0, [0, 0]], alternate(0.3, 8, 0.4, [0, -10], [0, 0]),
                            [cloud, [0, 0]], [out, [-60, 0]]], ease=None)
    c.key(".", "opacity", [[0, 1], [cloud, 1], [cloud + 0.1, 0], [out, 0], [out + 0.01, 1]],
          ease=None)
    c.key("Body", "rotation", [[0, 0], alternate(0.3, 8, 0.4, 4, -2), [cloud, 0]])
    return c.faces([(0, "laugh"), (out, "happy"), (out + 0.6, "laugh")])


def camera(comment, keys):
    c = Act(comment)
    c.key(".", "position", [[t, [x, y]] for t, x, y, _z in keys])
    c.key(".", "scale", [[t, [z, z]] for t, _x, _y, z in keys])
    return c


def alarm_ring():
    c = Act("The alarm bell flashing.", loop=True)
    c.key("Bell", "active", [[0, True], [0.3, False], [0.6, True]], ease=None)
    c.key("Bell", "rotation", [[0, -6], [0.15, 6], [0.3, -6], [0.45, 6], [0.6, -6]], ease=None)
    return c


def shown_after(comment, target, seconds):
    """Shows `target` (a child: an animator's own object does not run while hidden)."""
    c = Act(comment)
    c.key(target, "active", [[0, False], [seconds, True]], ease=None)
    return c


def fire_flicker():
    c = Act("Flames licking.", loop=True)
    c.key(".", "scale", [[0, [1, 1]], [0.2, [1.08, 0.92]], [0.4, [0.94, 1.08]], [0.6, [1, 1]]])
    c.key(".", "rotation", [[0, 0], [0.3, 3], [0.6, 0]])
    return c


def level_clips():
    return {
        "humanoid": {"player_fire": player_fire(), "player_inject": player_inject(),
                     "player_fight": player_fight()},
        "humanoid doctor": {"doctor_menace": doctor_menace(), "doctor_run": doctor_run(),
                            "doctor_inject": doctor_inject(), "doctor_fight": doctor_fight()},
        "camera": {
            "camera_fight": camera("Edges closer to the two of them.",
                                   [(0, 0, 0, 1), (2.0, 20, 60, 1.2)]),
            "camera_fire": camera("In on the player and the bin; out again for the alarm.",
                                  [(0, 0, 0, 1), (1.2, -100, 120, 1.3), (5.6, -100, 120, 1.3),
                                   (6.4, 0, 0, 1)]),
            "camera_inject": camera("In on the player's face at the jab; down with him as he "
                                    "drops.", [(0, 0, 0, 1), (1.3, -150, -60, 1.45),
                                               (3.0, -150, -60, 1.45), (4.2, -20, 170, 1.45)])},
        "alarm": {"alarm_ring": alarm_ring()},
        "sprinkler": {"spray_on": shown_after("The sprinkler starts after the bell.", "Water", 0.8)},
        "exit": {"door_opens": shown_after("The door's lock lets go after the bell.", "Open", 1.0)},
        "fire": {"fire_flicker": fire_flicker()},
    }

"""Level 11: the button room. A bare steel room with a sliding exit door on the right, a
pedestal of three push buttons (blue, green, red, top to bottom) on the left, the player between
them over a trapdoor he cannot see, a cage waiting in the ceiling and a cop watching it all on
a monitor. The back wall meets the floor at y 1150; the player's soles are at about 1250."""
from draw.palette import *  # noqa: F401,F403
from draw.svg import Sprite, g, path, rect, circle, ellipse, polygon, vertical, translate
from levels.level_clips import Act, FACE, alternate, repeat
from scenery import floors, sky, walls

FLOOR_Y = 1150
FRONT_Y = 1320                      # the trapdoor's front edge: the floor in front starts here
DOORWAY = (680, 640, 960, FLOOR_Y)  # the exit's opening: left, top, right, bottom
TRAPDOOR = [(360, 1212), (620, 1212), (646, FRONT_Y), (334, FRONT_Y)]
# The three buttons on the pedestal's face, where the player's left hand reaches them.
BUTTONS = (("blue", ACCENT, "#2f7fb8", 915), ("green", SUCCESS, "#2e7d32", 971),
           ("red", FAILURE, "#b71c1c", 1027))
BUTTON_X = 272
PEDESTAL = (200, 860, 336)          # left, top, right; it stands on the floor at 1250
STEEL_WALL = "#95a3b6"
STEEL_WALL_LIGHT = "#b2bfcf"
STEEL_SEAM = "#6d7b90"
HAZARD = "#ffc93c"


def _floor(s):
    """The room's floor, the closed trapdoor's seams drawn in it."""
    floors.tiles(s, (0, FLOOR_Y, 1080, 1920), face="#7a8496", lines="#626c7e", column=200)
    seams = " L".join(f"{x} {y}" for x, y in TRAPDOOR)
    s.add(path(f"M{seams} Z", fill="#727c8e", stroke="#545d6e", stroke_width=5,
               stroke_linejoin="round"),
          path(f"M490 1212 L490 {FRONT_Y}", stroke="#545d6e", stroke_width=4),
          *[circle(x, y, 5, fill="#545d6e") for x, y in ((372, 1222), (608, 1222),
                                                          (352, 1308), (628, 1308))])
    return s


def backdrop():
    s = Sprite(1080, 1920)
    walls.tiles(s, (0, 0, 1080, FLOOR_Y), face=STEEL_WALL, light=STEEL_WALL_LIGHT,
                grout=STEEL_SEAM, size=180, seed=11)
    # Rivets along every panel seam, the ceiling's girder and a pipe.
    s.add(*[circle(x, y, 5, fill=STEEL_SEAM) for x in range(20, 1080, 180)
            for y in range(380, FLOOR_Y, 180)])
    s.add(rect(0, 300, 1080, 70, fill="#5d6a7e", stroke=OUTLINE, stroke_width=LINE),
          rect(0, 312, 1080, 12, fill="#7f8da2"),
          *[rect(x, 306, 16, 58, rx=4, fill=IRON_LIGHT, stroke=OUTLINE, stroke_width=4)
            for x in (100, 460, 820)])
    # The hatch the cage hides behind, right over the player.
    s.add(rect(300, 366, 280, 34, rx=6, fill="#4b566a", stroke=OUTLINE, stroke_width=LINE_DETAIL),
          path("M316 383 L564 383", stroke=HAZARD, stroke_width=10, stroke_dasharray="26 18"))
    _doorway(s)
    _exit_sign(s, 820, 560)
    s.add(rect(0, FLOOR_Y - 30, 1080, 30, fill="#5d6a7e", stroke=OUTLINE, stroke_width=LINE_DETAIL))
    _floor(s)
    return s


def _doorway(s):
    """Daylight through the exit: sky, a hill, a path leading away."""
    x0, y0, x1, y1 = DOORWAY
    sky.gradient(s, (x0, y0, x1, y1), [(0, SKY_DAY_TOP), (1, SKY_DAY_BOTTOM)])
    s.add(circle(900, 720, 34, fill=SUN, stroke="#f0b52e", stroke_width=4),
          sky.cloud(760, 730, 110),
          path(f"M{x0} 1010 Q{x0 + 120} 930 {x1} 990 L{x1} {y1} L{x0} {y1} Z", fill=GRASS),
          path(f"M{x0} 1060 Q{x0 + 150} 1010 {x1} 1050 L{x1} {y1} L{x0} {y1} Z", fill=GRASS_DARK),
          path(f"M790 1005 Q770 1080 740 {y1} L880 {y1} Q840 1080 812 1005 Z", fill=SAND))


def _exit_sign(s, x, y):
    """A green exit sign: a running figure and an arrow, no words."""
    s.add(rect(x - 110, y - 42, 220, 84, rx=14, fill=SUCCESS, stroke=OUTLINE, stroke_width=LINE),
          rect(x - 98, y - 32, 196, 12, rx=6, fill=SUCCESS_LIGHT, opacity=0.7))
    ink = dict(fill="none", stroke=WHITE, stroke_width=9, stroke_linecap="round",
               stroke_linejoin="round")
    s.add(circle(x - 58, y - 18, 9, fill=WHITE),
          path(f"M{x - 62} {y - 6} L{x - 70} {y + 14} L{x - 84} {y + 28}", **ink),
          path(f"M{x - 70} {y + 14} L{x - 54} {y + 22} L{x - 50} {y + 32}", **ink),
          path(f"M{x - 80} {y} L{x - 62} {y - 6} L{x - 46} {y + 4}", **ink),
          path(f"M{x - 16} {y} L{x + 70} {y} M{x + 46} {y - 22} L{x + 72} {y} L{x + 46} {y + 22}",
               **ink))


def door_frame():
    """The heavy frame round the exit, drawn over the door's halves, which slide in behind
    it. The sprite spans x 520..1080, y 600..1150."""
    s = Sprite(560, 550)
    x0, x1 = DOORWAY[0] - 520, DOORWAY[2] - 520   # the opening, in the sprite
    for left, right in ((0, x0), (x1, 560)):
        s.add(rect(left, 0, right - left, 550, fill="#6d7b90", stroke=OUTLINE, stroke_width=LINE),
              rect(left + 14, 50, right - left - 28, 16, rx=6, fill="#8795aa"))
        # Hazard stripes down the inner edge of each jamb.
        edge = right - 26 if left == 0 else left + 4
        s.add(rect(edge, 40, 22, 510, fill=HAZARD, stroke=OUTLINE, stroke_width=4),
              *[path(f"M{edge} {y + 22} L{edge + 22} {y}", stroke=OUTLINE, stroke_width=7)
                for y in range(50, 530, 40)])
    s.add(rect(x0 - 12, 0, x1 - x0 + 24, 44, rx=8, fill="#6d7b90", stroke=OUTLINE,
               stroke_width=LINE),
          rect(x0, 10, x1 - x0, 10, rx=5, fill="#8795aa"))
    return s


def door_half(side):
    """One half of the sliding exit door, 140 x 510: steel, a window, a stripe."""
    s = Sprite(150, 510)
    s.add(rect(4, 4, 142, 502, rx=6, fill="#a9b5c6", stroke=OUTLINE, stroke_width=LINE),
          rect(18, 300, 114, 30, fill=HAZARD, stroke=OUTLINE, stroke_width=4),
          *[path(f"M{x} 330 L{x + 30} 300", stroke=OUTLINE, stroke_width=7)
            for x in range(20, 130, 30)],
          rect(34, 90, 82, 140, rx=12, fill=GLASS, stroke=OUTLINE, stroke_width=LINE_DETAIL),
          path("M50 110 L66 100 M50 140 L86 112", stroke=WHITE, stroke_width=6,
               stroke_linecap="round", opacity=0.8))
    handle_x = 126 if side == "left" else 24
    s.add(rect(handle_x - 7, 220, 14, 70, rx=7, fill=IRON, stroke=OUTLINE, stroke_width=4))
    return s


def door_lamp(colour, light):
    s = Sprite(70, 70)
    return s.add(circle(35, 35, 28, fill=IRON, stroke=OUTLINE, stroke_width=LINE_DETAIL),
                 circle(35, 35, 18, fill=colour, stroke=OUTLINE, stroke_width=4),
                 circle(30, 30, 6, fill=light, opacity=0.9))


def pedestal():
    """The button pedestal, standing on the floor, three big buttons down its face."""
    x0, top, x1 = PEDESTAL
    s = Sprite(x1 - x0 + 40, 1260 - top)
    w = x1 - x0

    def at(x, y):
        return x - x0 + 20, y - top

    (lx, ty), (rx, by) = at(x0, top), at(x1, 1250)
    s.add(ellipse((lx + rx) / 2, by, w / 2 + 16, 14, fill=SHADOW, opacity=0.3),
          path(f"M{lx + 30} {ty + 220} L{rx - 30} {ty + 220} L{rx - 10} {by} L{lx + 10} {by} Z",
               fill="#5d6a7e", stroke=OUTLINE, stroke_width=LINE, stroke_linejoin="round"),
          rect(lx, ty, w, 230, rx=22, fill="#d5dce6", stroke=OUTLINE, stroke_width=LINE),
          rect(lx + 14, ty + 12, w - 28, 14, rx=7, fill=WHITE, opacity=0.7),
          rect(lx + 26, by - 60, w - 52, 16, rx=6, fill=HAZARD, stroke=OUTLINE, stroke_width=3))
    for _name, face, lip, y in BUTTONS:
        bx, cy = at(BUTTON_X, y)
        s.add(circle(bx, cy + 5, 27, fill=lip, stroke=OUTLINE, stroke_width=LINE_DETAIL),
              circle(bx, cy, 24, fill=face, stroke=OUTLINE, stroke_width=LINE_DETAIL),
              path(f"M{bx - 12} {cy - 9} Q{bx} {cy - 17} {bx + 12} {cy - 9}", fill="none",
                   stroke=WHITE, stroke_width=5, stroke_linecap="round", opacity=0.8))
    return s


def pedestal_lit():
    """The pedestal's buttons lit up, ready to press: a glow round each."""
    x0, top, x1 = PEDESTAL
    s = Sprite(x1 - x0 + 40, 1260 - top)
    for _name, face, _lip, y in BUTTONS:
        bx, cy = BUTTON_X - x0 + 20, y - top
        s.add(circle(bx, cy, 40, fill=face, opacity=0.3), circle(bx, cy, 32, fill=face, opacity=0.35),
              circle(bx - 6, cy - 6, 7, fill=WHITE, opacity=0.9))
    return s


def monitor():
    """A security monitor on a bracket; the cop watching is drawn over its screen."""
    s = Sprite(280, 260)
    s.add(rect(126, 0, 28, 40, fill=IRON, stroke=OUTLINE, stroke_width=4),
          rect(10, 30, 260, 200, rx=22, fill="#3f4756", stroke=OUTLINE, stroke_width=LINE),
          rect(30, 48, 220, 162, rx=12, fill="#7fb5c9", stroke=OUTLINE, stroke_width=LINE_DETAIL),
          # The cop's shoulders on screen; his head is a part of its own above them.
          path("M62 210 Q66 170 110 164 L170 164 Q214 170 218 210 Z", fill=UNIFORM,
               stroke=OUTLINE, stroke_width=LINE_DETAIL, stroke_linejoin="round"),
          path("M128 164 L140 186 L152 164", fill="none", stroke=OUTLINE, stroke_width=4),
          circle(236, 218, 6, fill=FAILURE),
          # Scan lines.
          *[rect(34, y, 212, 3, fill=WHITE, opacity=0.12) for y in range(60, 206, 14)])
    return s


def monitor_glass():
    """The screen's glare, over the cop."""
    s = Sprite(220, 162)
    return s.add(path("M14 40 Q30 14 70 10", fill="none", stroke=WHITE, stroke_width=10,
                      stroke_linecap="round", opacity=0.35),
                 rect(0, 0, 220, 162, rx=12, fill="#bfe3f2", opacity=0.12))


def trapdoor_open():
    """The trapdoor fallen open: a dark shaft, the two flaps hanging down into it."""
    s = Sprite(1080, 200)
    top = TRAPDOOR[0][1] - 10
    shaft = [(x, y - top) for x, y in TRAPDOOR]
    s.gradient(vertical("shaft", 0, FRONT_Y - top, [(0, "#0e0c14"), (1, "#2a2533")]))
    s.add(polygon(shaft, fill="url(#shaft)", stroke=OUTLINE, stroke_width=LINE,
                  stroke_linejoin="round"))
    # The flaps hang from the side edges, seen almost end on.
    (ax, ay), (bx, by), (cx, cy), (dx, dy) = shaft
    s.add(polygon([(ax, ay), (ax + 26, ay + 16), (dx + 30, dy + 30), (dx, dy)], fill="#727c8e",
                  stroke=OUTLINE, stroke_width=LINE_DETAIL, stroke_linejoin="round"),
          polygon([(bx, by), (bx - 26, by + 16), (cx - 30, cy + 30), (cx, cy)], fill="#727c8e",
                  stroke=OUTLINE, stroke_width=LINE_DETAIL, stroke_linejoin="round"))
    return s


def floor_front():
    """The floor from the trapdoor's front edge down: drawn over the player, so that falling
    through he goes behind it. The same floor as the backdrop's, cut at FRONT_Y."""
    whole = _floor(Sprite(1080, 1920))
    s = Sprite(1080, 1920 - FRONT_Y)
    s.defs.extend(whole.defs)
    s.add(g(*whole.body, transform=translate(0, -FRONT_Y)),
          path(f"M{TRAPDOOR[3][0]} 2 L{TRAPDOOR[2][0]} 2", stroke=OUTLINE, stroke_width=LINE))
    return s


def cage():
    """The cage that drops over the player: a domed top with a ring to hang by, bars, a foot
    ring. 340 x 560, its middle over the player's middle."""
    s = Sprite(340, 580)
    bars = range(30, 320, 40)
    for x in bars:
        s.add(rect(x - 8, 80, 16, 470, rx=6, fill=IRON, stroke=OUTLINE, stroke_width=4),
              rect(x - 4, 90, 4, 440, rx=2, fill=IRON_LIGHT))
    s.add(path("M10 100 Q10 40 170 34 Q330 40 330 100 Z", fill=IRON_LIGHT, stroke=OUTLINE,
               stroke_width=LINE, stroke_linejoin="round"),
          circle(170, 22, 18, fill="none", stroke=OUTLINE, stroke_width=14),
          circle(170, 22, 18, fill="none", stroke=IRON_LIGHT, stroke_width=6),
          rect(4, 96, 332, 30, rx=12, fill=IRON, stroke=OUTLINE, stroke_width=LINE_DETAIL),
          rect(4, 530, 332, 40, rx=14, fill=IRON, stroke=OUTLINE, stroke_width=LINE_DETAIL),
          rect(20, 538, 300, 8, rx=4, fill=IRON_LIGHT))
    return s


def dust():
    """A puff of dust where something heavy lands."""
    s = Sprite(420, 120)
    for x, y, r in ((60, 80, 34), (120, 66, 42), (210, 60, 48), (300, 66, 42), (360, 80, 34)):
        s.add(circle(x, y, r, fill="#e8e2d6", stroke=OUTLINE, stroke_width=LINE_DETAIL,
                     opacity=0.95))
    return s


def icon(face, lip):
    """An answer's icon: a big round push button in its colour."""
    s = Sprite(200, 150)
    s.add(ellipse(100, 112, 90, 30, fill=IRON, stroke=OUTLINE, stroke_width=LINE),
          path("M30 96 L30 76 Q100 40 170 76 L170 96 Q100 132 30 96 Z", fill=lip, stroke=OUTLINE,
               stroke_width=LINE, stroke_linejoin="round"),
          ellipse(100, 74, 70, 30, fill=face, stroke=OUTLINE, stroke_width=LINE),
          path("M62 66 Q90 52 122 58", fill="none", stroke=WHITE, stroke_width=8,
               stroke_linecap="round", opacity=0.8))
    return s


def sprites():
    out = {
        "level11/backdrop": backdrop(),
        "level11/door_frame": door_frame(),
        "level11/door_left": door_half("left"),
        "level11/door_right": door_half("right"),
        "level11/lamp_red": door_lamp(FAILURE, FAILURE_LIGHT),
        "level11/lamp_green": door_lamp(SUCCESS, SUCCESS_LIGHT),
        "level11/pedestal": pedestal(),
        "level11/pedestal_lit": pedestal_lit(),
        "level11/monitor": monitor(),
        "level11/monitor_glass": monitor_glass(),
        "level11/trapdoor_open": trapdoor_open(),
        "level11/floor_front": floor_front(),
        "level11/cage": cage(),
        "level11/dust": dust(),
    }
    for name, face, lip, _y in BUTTONS:
        out[f"level11/icon_{name}"] = icon(face, lip)
    return out


# -- clips (build_sprites.py writes them to assets/animations/level11.json) --

PRESS = {"blue": 120, "green": 90, "red": 60}   # the left arm's turn that reaches each button


def _press(c, colour):
    """Looks at the pedestal, reaches out and pushes the button, and lets the arm fall back:
    the keys of the first 1.4 s, returned for the clip to go on from."""
    a = PRESS[colour]
    arm = [[0, 0], [0.45, a - 6], [0.6, a], [0.72, a], [0.82, a - 2], [1.1, a], [1.4, 0]]
    reach = [[0, [0, 0]], [0.6, [0, 0]], [0.72, [-8, 0]], [0.82, [0, 0]]]
    look = [[0, 0], [0.35, -8], [1.2, -8], [1.4, 0]]
    lean = [[0, 0], [0.45, -4], [0.72, -6], [1.1, -4], [1.4, 0]]
    return arm, reach, look, lean


def player_blue():
    c = Act("Presses the blue button; the door slides open; runs into the doorway and "
                   "cheers there.")
    arm, reach, look, lean = _press(c, "blue")
    run0, run1, hops = 2.9, 3.8, 12
    c.key("ArmL", "rotation", arm + [[run0, 0], alternate(run0, 3, 0.3, -32, 32),
                                     [run1, 0], [run1 + 0.3, 160],
                                     alternate(run1 + 0.5, hops, 0.6, 145, 165)])
    c.key("ArmR", "rotation", [[0, 0], [run0, 0], alternate(run0, 3, 0.3, 32, -32),
                               [run1, 0], [run1 + 0.3, -160],
                               alternate(run1 + 0.5, hops, 0.6, -145, -165)])
    c.key("ArmL", "position", reach)
    c.key("Head", "rotation", look + [[1.6, 10], [2.4, 10], [2.7, 0]])
    c.key("Body", "rotation", lean + [[run0, 0], [run0 + 0.1, 8], [run1, 8], [run1 + 0.2, 0]])
    c.key("LegL", "rotation", [[0, 0], [run0, 0], alternate(run0, 3, 0.3, 28, -28), [run1, 0]])
    c.key("LegR", "rotation", [[0, 0], [run0, 0], alternate(run0, 3, 0.3, -28, 28), [run1, 0]])
    # A hop on the spot when the door opens, the run across, then hops in the doorway, a
    # little smaller there, farther away.
    c.key(".", "position", [[0, [0, 0]], [2.2, [0, 0]], [2.4, [0, -40]], [2.6, [0, 0]],
                            [run0, [0, 0]], [run1, [380, -70]],
                            repeat(hops, 0.6, [[run1 + 0.5, [380, -70]],
                                                     [run1 + 0.75, [380, -120]]]),
                            [run1 + 0.5 + hops * 0.6, [380, -70]]], ease=None)
    c.key(".", "scale", [[0, [1, 1]], [run0, [1, 1]], [run1, [0.84, 0.84]]])
    return c.faces([(0, "neutral"), (0.6, "effort"), (1.0, "neutral"), (1.6, "surprised"),
                    (2.2, "happy"), (run1 + 0.4, "laugh"), (run1 + 1.6, "happy"),
                    (run1 + 2.4, "laugh")])


def player_green():
    c = Act("Presses the green button; the floor shudders; the trapdoor drops him into "
                   "the dark.")
    arm, reach, look, lean = _press(c, "green")
    drop = 2.0
    c.key("ArmL", "rotation", arm + [[drop, 0], [drop + 0.15, 150], [drop + 0.6, 170]])
    c.key("ArmR", "rotation", [[0, 0], [drop, 0], [drop + 0.15, -150], [drop + 0.6, -170]])
    c.key("ArmL", "position", reach)
    c.key("Head", "rotation", look + [[1.6, 0], [1.8, 6]])
    c.key("Head", "position", [[0, [0, 0]], [1.5, [0, 0]], [1.7, [0, 10]]])
    c.key("Body", "rotation", lean + [alternate(1.5, 3, 0.16, -2, 2), [drop, 0]], ease=None)
    c.key("LegL", "rotation", [[0, 0], [drop, 0], [drop + 0.2, 20]])
    c.key("LegR", "rotation", [[0, 0], [drop, 0], [drop + 0.2, -20]])
    c.key(".", "position", [[0, [0, 0]], [drop, [0, 0]], [drop + 0.12, [0, -26]],
                            [drop + 0.6, [0, 640]]], ease="in")
    c.key(".", "rotation", [[0, 0], [drop + 0.12, 0], [drop + 0.6, -12]])
    return c.faces([(0, "neutral"), (0.6, "effort"), (1.0, "neutral"), (1.5, "worried"),
                    (drop, "surprised")])


def player_red():
    c = Act("Presses the red button; looks up at a rattle; the cage comes down over "
                   "him and he shakes its bars.")
    arm, reach, look, lean = _press(c, "red")
    land, grab = 2.3, 2.9
    shake = alternate(grab + 0.3, 16, 0.4, [-8, 0], [8, 0])
    c.key("ArmL", "rotation", arm + [[land, 0], [land + 0.1, 30], [grab, 30], [grab + 0.3, 140]])
    c.key("ArmR", "rotation", [[0, 0], [land, 0], [land + 0.1, -30], [grab, -30],
                               [grab + 0.3, -140]])
    c.key("ArmL", "position", reach)
    c.key("Head", "rotation", look + [[1.6, 0], [land, 0], alternate(grab + 0.3, 16, 0.4, -5, 5)])
    c.key("Head", "position", [[0, [0, 0]], [1.5, [0, 0]], [1.7, [0, -10]], [land, [0, -10]],
                               [land + 0.1, [0, 12]], [grab, [0, 4]]])
    c.key("Body", "scale", [[0, [1, 1]], [land, [1, 1]], [land + 0.08, [1.06, 0.93]],
                            [land + 0.3, [1, 1]]])
    c.key(".", "position", [[0, [0, 0]], [grab + 0.3, [0, 0]], shake], ease=None)
    return c.faces([(0, "neutral"), (0.6, "effort"), (1.0, "neutral"), (1.6, "surprised"),
                    (land, "worried"), (grab + 0.3, "angry")])


def door():
    c = Act("The exit unlocks, its lamp turns green and its halves slide apart.")
    c.key("Left", "position", [[0, [0, 0]], [0.15, [6, 0]], [0.3, [0, 0]], [1.4, [-150, 0]]])
    c.key("Right", "position", [[0, [0, 0]], [0.15, [-6, 0]], [0.3, [0, 0]], [1.4, [150, 0]]])
    c.key("Lamp", "sprite", [[0, "level11/lamp_red"], [0.1, "level11/lamp_green"]], ease=None)
    return c


def cage_drop():
    c = Act("Plays when the cage is shown: it falls from the ceiling, bounces once and "
                   "raises a puff of dust.")
    c.key(".", "position", [[0, [0, -820]], [0.3, [0, 0]], [0.38, [0, -22]], [0.46, [0, 0]]],
          ease="in")
    c.key("Dust", "active", [[0, False], [0.3, True], [1.1, False]], ease=None)
    c.key("Dust", "scale", [[0.3, [0.6, 0.6]], [1.0, [1.25, 1.1]]], ease="out")
    c.key("Dust", "opacity", [[0.3, 1], [1.1, 0]])
    return c


def cop_watch():
    c = Act("The cop on the monitor: watching, chuckling, talking at the screen.",
                   loop=True)
    c.key("Head", "rotation", [[0, 0], [1, -6], [2, 0], [3, 5], [4, 0]])
    c.key("Head", "position", [[0, [0, 0]], repeat(8, 0.5, [[0, [0, 0]], [0.25, [0, -4]]]),
                               [4, [0, 0]]])
    c.key(FACE, "sprite", [[0, "./face_happy"], [1.2, "./face_laugh"], [2.2, "./face_talk"],
                                 [2.4, "./face_happy"], [2.6, "./face_talk"], [2.8, "./face_laugh"],
                                 [3.6, "./face_happy"]], ease=None)
    return c


def level_clips():
    return {"humanoid": {"player_blue": player_blue(), "player_green": player_green(),
                         "player_red": player_red()},
            "door": {"door": door()}, "cage": {"cage_drop": cage_drop()},
            "monitor": {"cop_watch": cop_watch()}}

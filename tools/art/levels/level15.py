"""Level 15: deep in an old temple. The passage runs right to a doorway full of daylight and
jungle; over the way a great round stone has slipped half out of a crack in the ceiling and
hangs there, crumbling. Canvas points: the floor from FLOOR_Y down, the stone's middle at
STONE_AT, the doorway in EXIT."""
import random

from characters.skins import skin
from draw.palette import *  # noqa: F401,F403
from draw.svg import Sprite, g, path, rect, circle, ellipse, polygon, translate
from props import hand
from scenery import floors, jungle, sky, walls
from props.cutout import prop

FLOOR_Y = 1290                      # where the wall meets the floor: the player's soles
CEILING_Y = 420                     # the underside of the ceiling slabs
STONE_AT = (700, 590)               # the stone's middle, as it hangs
STONE_R = 170
EXIT = (850, 760, 1080, FLOOR_Y)    # the doorway out: left, top, right (past the edge), bottom

SANDSTONE = "#d6ae7b"
SANDSTONE_LIGHT = "#e4c394"
SANDSTONE_DARK = "#a9835a"
TEMPLE_SHADOW = "#5a4331"
BOULDER = "#9a8f83"
BOULDER_LIGHT = "#b5aa9d"
BOULDER_DARK = "#766c62"
FLAME = "#ffb13b"
FLAME_CORE = "#fff3b0"

PLAYER = skin("player")


def backdrop():
    """The temple passage: carved sandstone walls, a ceiling of slabs with the crack the stone
    hangs from, two torches, the doorway out at the right and the flagstone floor."""
    s = Sprite(1080, 1920)
    x0, y0, _, _ = EXIT
    # The view out first: the walls, laid round the doorway, hide whatever of it spills over.
    _view_out(s)
    for box in ((0, 0, x0, FLOOR_Y), (x0, 0, 1080, y0)):
        walls.stone(s, box, SANDSTONE, SANDSTONE_LIGHT, SANDSTONE_DARK, seed=15, row=96,
                    width=200)
    # Shade towards the ceiling and the floor, so the passage feels deep and close.
    sky.gradient(s, (0, 0, 1080, FLOOR_Y), [(0, TEMPLE_SHADOW, 0.65), (0.35, TEMPLE_SHADOW, 0.1),
                                            (0.8, TEMPLE_SHADOW, 0), (1, TEMPLE_SHADOW, 0.3)])
    _doorway(s)
    # A carved frieze along the wall: a band of squares and a zigzag.
    s.add(rect(0, 640, 850, 56, fill=SANDSTONE_DARK, stroke=OUTLINE, stroke_width=LINE_DETAIL),
          path("M0 690 " + " ".join(f"L{x + 25} 648 L{x + 50} 690" for x in range(0, 850, 50)),
               fill="none", stroke=SANDSTONE_LIGHT, stroke_width=7, stroke_linejoin="round"))
    # The ceiling: heavy slabs, and the crack the stone has slipped through.
    x, _ = STONE_AT
    s.add(rect(-10, 260, 1100, CEILING_Y - 260, fill=SANDSTONE_DARK, stroke=OUTLINE,
               stroke_width=LINE_HEAVY),
          *[path(f"M{sx} 262 L{sx} {CEILING_Y}", stroke=OUTLINE, stroke_width=LINE_DETAIL)
            for sx in (180, 430, 1000)],
          rect(0, CEILING_Y - 22, 1080, 16, fill=TEMPLE_SHADOW, opacity=0.4),
          path(f"M{x - STONE_R - 30} {CEILING_Y + 6} L{x - 150} 330 L{x - 90} 300 L{x - 20} 262 "
               f"L{x + 60} 262 L{x + 120} 310 L{x + 160} 340 L{x + STONE_R + 34} {CEILING_Y + 6} Z",
               fill="#2c2118", stroke=OUTLINE, stroke_width=LINE, stroke_linejoin="round"),
          path(f"M{x - 220} {CEILING_Y} L{x - 190} 380 L{x - 240} 350 M{x + 220} {CEILING_Y} "
               f"L{x + 250} 372 L{x + 300} 388", fill="none", stroke=OUTLINE,
               stroke_width=LINE_DETAIL, stroke_linecap="round", stroke_linejoin="round"))
    s.add(_torch(120, 860), _torch(560, 860))
    floors.flagstones(s, (0, FLOOR_Y, 1080, 1920), SANDSTONE, SANDSTONE_LIGHT, SANDSTONE_DARK,
                      seed=15)
    s.add(rect(0, FLOOR_Y - 6, 1080, 12, fill=OUTLINE))
    return s


def _view_out(s):
    """Through the doorway: the sunny jungle outside."""
    x0, y0, x1, y1 = EXIT
    box = (x0, y0, x1, y1 - 60)
    sky.gradient(s, box, [(0, "#8fd0f0"), (1, "#d8f1c8")])
    jungle.far_canopy(s, box, seed=15)
    jungle.trees(s, box, count=1, seed=15)
    jungle.ground(s, (x0, y1 - 60, x1, y1), seed=15)


def _doorway(s):
    """The way out: a stepped stone frame round the doorway, and daylight on the floor."""
    x0, y0, x1, y1 = EXIT
    s.add(path(f"M{x0 - 40} {y1} L{x0 - 40} {y0 - 40} L{x1 + 10} {y0 - 40} L{x1 + 10} {y0} "
               f"L{x0} {y0} L{x0} {y1} Z", fill=SANDSTONE_DARK, stroke=OUTLINE, stroke_width=LINE,
               stroke_linejoin="round"),
          polygon([(x0, y1), (x0 + 90, y1), (x0 + 180, 1920), (x0 - 40, 1920)], fill=SUN_LIGHT,
                  opacity=0.18))


def _torch(x, y):
    """A torch in an iron bracket, its flame and a warm glow on the wall round it."""
    return g(circle(x, y - 70, 120, fill=FLAME, opacity=0.12),
             circle(x, y - 70, 70, fill=FLAME, opacity=0.15),
             rect(x - 10, y - 40, 20, 110, rx=6, fill=WOOD_DARK, stroke=OUTLINE, stroke_width=4),
             rect(x - 26, y + 20, 52, 16, rx=5, fill=IRON, stroke=OUTLINE, stroke_width=4),
             path(f"M{x} {y - 120} Q{x + 36} {y - 70} {x + 18} {y - 42} L{x - 18} {y - 42} "
                  f"Q{x - 34} {y - 76} {x} {y - 120} Z", fill=FLAME, stroke=OUTLINE,
                  stroke_width=LINE_DETAIL, stroke_linejoin="round"),
             path(f"M{x} {y - 90} Q{x + 14} {y - 62} {x + 6} {y - 48} L{x - 6} {y - 48} "
                  f"Q{x - 14} {y - 64} {x} {y - 90} Z", fill=FLAME_CORE))


def stone():
    """The great round stone: grey, cracked, mossy on top. 380 x 380, its middle centred."""
    s = Sprite(380, 380)
    c, r = 190, STONE_R
    s.add(ellipse(c, c + 8, r + 4, r, fill=SHADOW, opacity=0.25),
          circle(c, c, r, fill=BOULDER, stroke=OUTLINE, stroke_width=LINE_HEAVY),
          path(f"M{c - r + 30} {c + 60} Q{c} {c + r + 30} {c + r - 26} {c + 70} "
               f"Q{c + 40} {c + r - 20} {c - r + 30} {c + 60} Z", fill=BOULDER_DARK, opacity=0.8),
          ellipse(c - 60, c - 70, 60, 36, fill=BOULDER_LIGHT, transform=f"rotate(-30 {c - 60} {c - 70})"),
          path(f"M{c - 40} {c - 20} L{c} {c + 20} L{c - 10} {c + 70} M{c} {c + 20} L{c + 60} {c + 30}",
               fill="none", stroke=OUTLINE, stroke_width=LINE_DETAIL, stroke_linecap="round",
               stroke_linejoin="round"),
          path(f"M{c - 110} {c - 120} Q{c - 40} {c - 180} {c + 50} {c - 165} Q{c + 20} {c - 140} "
               f"{c - 110} {c - 120} Z", fill=GRASS_DARK, stroke=OUTLINE, stroke_width=4,
               stroke_linejoin="round"),
          *[circle(x, y, rr, fill=BOULDER_DARK) for x, y, rr in ((c + 80, c - 40, 10),
                                                                (c + 30, c + 100, 8),
                                                                (c - 100, c + 20, 7))])
    return s


def pebble():
    s = Sprite(40, 36)
    return s.add(ellipse(20, 18, 15, 12, fill=BOULDER_LIGHT, stroke=OUTLINE, stroke_width=4))


def dust():
    """A cloud of dust puffed out where something heavy has landed: 520 x 200, its middle at
    the ground."""
    s = Sprite(520, 200)
    rnd = random.Random(15)
    for _ in range(14):
        x, y, r = rnd.uniform(60, 460), rnd.uniform(90, 170), rnd.uniform(30, 60)
        s.add(circle(x, y, r, fill="#e8d6b8", stroke=OUTLINE, stroke_width=4, opacity=0.9))
    return s


def prop_stick():
    """The stick wedged upright under the stone, from the floor to its underside."""
    length = FLOOR_Y - (STONE_AT[1] + STONE_R) + 60
    return prop(g(hand.stick(length - 60), transform="rotate(-86)"), 120, length + 40,
                       (50, length + 10))


def face_hat(expression):
    """The player's face in a hard hat: the face sprite on a canvas 100 units larger, so that
    the hat's dome fits above the head; centred the same."""
    s = Sprite(PLAYER.head_size + 100, PLAYER.head_size + 100)
    s.add(g(*PLAYER.face_sprite(expression).body, transform=translate(50, 50)),
          hand.hard_hat(50 + PLAYER.head_size / 2, 50 + 62, 214))
    return s


def arm_hat():
    """The right arm lifting the hard hat up over the head."""
    return PLAYER.limbs.arm_sprite(260, elbow=(40, -60), hand_at=(-36, -150),
                                   holding=hand.hard_hat(-40, 16, 200))


def arm_stick():
    """The right arm with the stick along it: raising the arm raises the stick."""
    return PLAYER.limbs.arm_sprite(400, holding=hand.stick(240), hold_angle=90)


def running_shoe():
    """A trainer at full tilt: the shoe and three speed lines behind it."""
    return g(*[path(f"M{-120 + d} {y} L{-50 + d} {y}", stroke=OUTLINE, stroke_width=10,
                    stroke_linecap="round") for d, y in ((0, -36), (-20, -6), (10, 24))],
             path("M-40 20 Q-44 -30 -10 -40 L30 -40 Q44 -10 80 0 Q120 10 118 34 L-36 34 Z",
                  fill=SECONDARY, stroke=OUTLINE, stroke_width=LINE, stroke_linejoin="round"),
             rect(-44, 28, 166, 18, rx=9, fill=WHITE, stroke=OUTLINE, stroke_width=LINE_DETAIL),
             path("M0 -30 L14 -6 M16 -32 L30 -8", stroke=WHITE, stroke_width=6,
                  stroke_linecap="round"))


def sprites():
    return {
        "level15/backdrop": backdrop(),
        "level15/stone": stone(),
        "level15/pebble": pebble(),
        "level15/dust": dust(),
        "level15/prop_stick": prop_stick(),
        "level15/branch": prop(g(hand.stick(240), transform="rotate(-76)"), 120, 320,
                                      (40, 290)),
        "level15/arm_hat": arm_hat(),
        "level15/arm_stick": arm_stick(),
        **{f"level15/face_hat_{e}": face_hat(e) for e in ("happy", "laugh", "surprised", "ko")},
        "level15/icon_stick": prop(g(hand.stick(220), transform="rotate(-30) scale(0.8)"),
                                          220, 140, (40, 110)),
        "level15/icon_hat": prop(hand.hard_hat(0, 0, 150), 170, 110, (85, 86)),
        "level15/icon_run": prop(running_shoe(), 260, 110, (136, 50)),
    }

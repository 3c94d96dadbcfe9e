"""Level 12: the park at night. The player stands on the path at the left, a cop with a torch
has caught up with him on the right, a street lamp between them. The path's middle line is at
y 1240, where both stand."""
from characters import clips
from characters.skins import skin
from draw.palette import *  # noqa: F401,F403
from draw.svg import Sprite, g, path, rect, circle, ellipse, polygon, vertical, translate
from levels.level_clips import Act, alternate, delayed, repeat
from props import effects, hand
from scenery import jungle, sky

GROUND_Y = 1090
LAMP_X = 560
NIGHT_GRASS = "#2f6a45"
NIGHT_GRASS_DARK = "#24553a"
PATH = "#b9a27e"
PATH_DARK = "#9c8562"
BUSH = "#1f4a36"
BUSH_LIGHT = "#2d6247"


def backdrop():
    s = Sprite(1080, 1920)
    sky.night(s, (0, 0, 1080, GROUND_Y), stars=50, moon=(860, 470), seed=12)
    jungle.far_canopy(s, (0, 820, 1080, GROUND_Y), colour="#1b3a3a", light="#25504c", seed=12)
    _railings(s, 880)
    for x, y, r in ((60, 1060, 90), (190, 1080, 70), (950, 1060, 100), (1060, 1080, 80)):
        _bush(s, x, y, r)
    s.add(rect(0, GROUND_Y, 1080, 1920 - GROUND_Y, fill=NIGHT_GRASS),
          rect(0, GROUND_Y, 1080, 10, fill=OUTLINE, opacity=0.4))
    # The gravel path across the park, wider towards the viewer.
    s.add(path(f"M0 1170 Q540 1150 1080 1170 L1080 1330 Q540 1310 0 1330 Z", fill=PATH,
               stroke=OUTLINE, stroke_width=LINE_DETAIL),
          *[ellipse(x, y, 8, 4, fill=PATH_DARK) for x, y in
            ((80, 1200), (240, 1280), (420, 1210), (610, 1290), (760, 1200), (930, 1270),
             (1010, 1210), (150, 1300), (520, 1250), (850, 1305))])
    for x, y in ((120, 1500), (400, 1640), (720, 1480), (980, 1700), (260, 1800), (640, 1860)):
        s.add(path(f"M{x - 14} {y} L{x - 6} {y - 26} M{x} {y} L{x + 2} {y - 34} M{x + 14} {y} "
                   f"L{x + 8} {y - 24}", stroke=NIGHT_GRASS_DARK, stroke_width=6,
                   stroke_linecap="round"))
    _bench(s, 150, 1150)
    _street_lamp(s, LAMP_X, 1160)
    return s


def _bush(s, x, y, r):
    s.add(path(f"M{x - r} {y} Q{x - r} {y - r * 0.9} {x - r * 0.3} {y - r * 0.8} "
               f"Q{x} {y - r * 1.3} {x + r * 0.4} {y - r * 0.85} Q{x + r} {y - r * 0.8} "
               f"{x + r} {y} Z", fill=BUSH, stroke=OUTLINE, stroke_width=LINE_DETAIL,
               stroke_linejoin="round"),
          path(f"M{x - r * 0.5} {y - r * 0.6} Q{x - r * 0.2} {y - r * 0.95} {x + r * 0.2} "
               f"{y - r * 0.7}", fill="none", stroke=BUSH_LIGHT, stroke_width=8,
               stroke_linecap="round"))


def _railings(s, y):
    """A park's iron railings along the back, in front of the trees."""
    s.add(rect(0, y + 20, 1080, 12, fill="#1d2330"),
          *[path(f"M{x} {GROUND_Y} L{x} {y} M{x - 8} {y + 10} L{x} {y - 8} L{x + 8} {y + 10}",
                 stroke="#1d2330", stroke_width=7, stroke_linecap="round",
                 stroke_linejoin="round", fill="none") for x in range(20, 1080, 44)])


def _bench(s, x, floor_y):
    """A park bench seen from the front, at the back of the lawn."""
    wood = dict(fill=WOOD, stroke=OUTLINE, stroke_width=LINE_DETAIL)
    s.add(rect(x - 120, floor_y - 150, 240, 26, rx=6, **wood),
          rect(x - 120, floor_y - 116, 240, 26, rx=6, **wood),
          rect(x - 130, floor_y - 74, 260, 24, rx=6, **wood),
          *[rect(x + dx - 9, floor_y - 160, 18, 160, rx=5, fill=IRON, stroke=OUTLINE,
                 stroke_width=4) for dx in (-100, 100)])


def _street_lamp(s, x, floor_y):
    top = floor_y - 560
    s.add(ellipse(x, top + 60, 210, 170, fill="#ffe9a8", opacity=0.13),
          ellipse(x, top + 60, 120, 100, fill="#ffe9a8", opacity=0.15),
          ellipse(x, floor_y + 40, 210, 50, fill="#ffe9a8", opacity=0.16),
          rect(x - 30, floor_y - 40, 60, 40, rx=8, fill=IRON, stroke=OUTLINE, stroke_width=LINE_DETAIL),
          rect(x - 10, top + 90, 20, 480, rx=6, fill=IRON, stroke=OUTLINE, stroke_width=LINE_DETAIL),
          path(f"M{x - 40} {top + 96} L{x + 40} {top + 96} L{x + 54} {top + 20} L{x - 54} {top + 20} Z",
               fill="#fff3b0", stroke=OUTLINE, stroke_width=LINE, stroke_linejoin="round"),
          path(f"M{x - 66} {top + 22} L{x} {top - 20} L{x + 66} {top + 22} Z", fill=IRON,
               stroke=OUTLINE, stroke_width=LINE_DETAIL, stroke_linejoin="round"),
          rect(x - 46, top + 92, 92, 14, rx=5, fill=IRON, stroke=OUTLINE, stroke_width=4))


def cop_arm_torch():
    """The cop's left arm with the torch along it, its lens past the hand, so turning the arm
    aims the torch."""
    return skin("cop").limbs.arm_sprite(240, holding=hand.torch(), hold_angle=90)


def beam():
    """The torch's beam: a cone of light widening from its apex at the top middle."""
    s = Sprite(320, 720)
    s.gradient(vertical("beam", 0, 720, [(0, "#fff3b0", 0.75), (1, "#fff3b0", 0.12)]))
    return s.add(polygon([(140, 0), (180, 0), (320, 720), (0, 720)], fill="url(#beam)"),
                 polygon([(150, 0), (170, 0), (220, 720), (100, 720)], fill="#fffdf8",
                         opacity=0.25))


def fight_cloud():
    s = Sprite(640, 520)
    return s.add(g(effects.fight_cloud(560, 440), transform=translate(320, 260)))


def dizzy():
    s = Sprite(160, 80)
    return s.add(g(effects.dizzy_stars(62), transform=translate(80, 40)))


def icon_dead():
    """Playing dead: the player flat on his back, eyes crossed out."""
    player = skin("player")
    figure = player.figure(300, 480, (150, 245), face="ko", rotations={"ArmL": 40, "ArmR": -40})
    s = Sprite(240, 150)
    return s.add(ellipse(120, 120, 110, 14, fill=SHADOW, opacity=0.25),
                 g(*figure.body, transform="translate(10 148) rotate(-90) scale(0.46)"))


def icon_fight():
    s = Sprite(220, 150)
    return s.add(g(hand.boxing_glove(), transform="translate(60 78) rotate(-10)"),
                 *[path(f"M{x} {y} l-34 0", stroke=OUTLINE, stroke_width=8,
                        stroke_linecap="round") for x, y in ((40, 40), (30, 80), (40, 120))])


def icon_statue():
    """A statue on its plinth: a stone figure, one arm raised."""
    s = Sprite(200, 170)
    stone = dict(fill=STONE, stroke=OUTLINE, stroke_width=LINE_DETAIL, stroke_linejoin="round")
    return s.add(rect(50, 132, 100, 32, rx=6, fill=STONE_DARK, stroke=OUTLINE,
                      stroke_width=LINE_DETAIL),
                 path("M82 132 L84 92 L116 92 L118 132 Z", **stone),
                 path("M76 96 Q74 62 100 58 Q126 62 124 96 Z", **stone),
                 path("M118 70 L150 14", stroke=OUTLINE, stroke_width=22, stroke_linecap="round"),
                 path("M118 70 L150 14", stroke=STONE, stroke_width=12, stroke_linecap="round"),
                 path("M80 70 L66 104", stroke=OUTLINE, stroke_width=22, stroke_linecap="round"),
                 path("M80 70 L66 104", stroke=STONE, stroke_width=12, stroke_linecap="round"),
                 circle(100, 40, 22, **stone),
                 path("M92 38 L98 38 M104 38 L110 38", stroke=STONE_DARK, stroke_width=4,
                      stroke_linecap="round"))


def sprites():
    return {
        "level12/backdrop": backdrop(),
        "level12/cop_arm_torch": cop_arm_torch(),
        "level12/beam": beam(),
        "level12/fight_cloud": fight_cloud(),
        "level12/dizzy": dizzy(),
        "level12/icon_dead": icon_dead(),
        "level12/icon_fight": icon_fight(),
        "level12/icon_statue": icon_statue(),
    }


# -- clips (build_sprites.py writes them to assets/animations/level12.json) --

def _steps(c, start, count, every=0.3, swing=22):
    """Legs stepping `count` times from `start`."""
    c.key("LegL", "rotation", [[0, 0], [start, 0], alternate(start, count, every, swing, -swing),
                               [start + count * every, 0]])
    c.key("LegR", "rotation", [[0, 0], [start, 0], alternate(start, count, every, -swing, swing),
                               [start + count * every, 0]])


def player_dead():
    c = delayed(clips.fall(), 0.6)
    c.comment = ("Clutches his chest, topples over and lies still, eyes crossed out; once the cop "
                 "has fled he opens them and grins.")
    c.key("ArmL", "rotation", [[0, 0], [0.3, -50], [0.6, -50], [0.8, 40], [1.4, 60]])
    c.key("ArmR", "rotation", [[0, 0], [0.3, 55], [0.6, 55], [0.8, -80], [1.4, -20]])
    c.key("Head", "rotation", [[0, 0], [0.3, -10], [0.6, -10], [1.4, 4]])
    c.key("Head/Stars", "active", [[0, False]], ease=None)
    return c.faces([(0, "surprised"), (0.3, "worried"), (1.4, "ko"), (5.0, "blink"),
                    (5.3, "neutral"), (5.8, "happy"), (6.4, "laugh")])


def player_statue():
    c = Act("Strikes a statue's pose and holds it, barely breathing, while the cop looks "
                   "him over; the torch in his face makes him sneeze, and he gives himself up.")
    sneeze = 8.2
    c.key("ArmL", "rotation", [[0, 0], [0.35, 165], [sneeze, 165], [sneeze + 0.15, 120],
                               [sneeze + 0.8, 165]])
    c.key("ArmR", "rotation", [[0, 0], [0.35, 40], [sneeze, 40], [sneeze + 0.15, 10],
                               [sneeze + 0.8, -165]])
    c.key("Head", "rotation", [[0, 0], [0.35, -6], [7.4, -6], [7.9, 4], [sneeze, -12],
                               [sneeze + 0.15, 14], [sneeze + 0.5, 0]])
    c.key("Body", "rotation", [[0, 0], [0.35, -2], [sneeze, -2], [sneeze + 0.15, 8],
                               [sneeze + 0.5, 0]])
    c.key("LegL", "rotation", [[0, 0], [0.35, 8]])
    c.key(".", "position", [[0, [0, 0]], [0.2, [0, -12]], [0.35, [0, 0]], [5, [0, 0]],
                            alternate(5, 8, 0.2, [-2, 0], [2, 0]), [sneeze, [0, 0]],
                            [sneeze + 0.15, [0, 10]], [sneeze + 0.4, [0, 0]]], ease=None)
    c.key("Head/Stars", "active", [[0, False]], ease=None)
    return c.faces([(0, "neutral"), (0.35, "blink"), (3.5, "neutral"), (4.6, "worried"),
                    (7.4, "effort"), (sneeze, "surprised"), (sneeze + 0.6, "worried")])


def player_fight():
    c = Act("Charges at the cop swinging his fists and vanishes into the scuffle; comes "
                   "out of it flat on his back, seeing stars.")
    cloud, out = 1.2, 4.2
    c.key("ArmL", "rotation", [[0, 0], [0.2, 120], alternate(0.2, 5, 0.2, 150, 90), [cloud, 60],
                               [out, 60]])
    c.key("ArmR", "rotation", [[0, 0], [0.2, -120], alternate(0.2, 5, 0.2, -90, -150),
                               [cloud, -60], [out, -60]])
    _steps(c, 0.3, 3)
    c.key(".", "position", [[0, [0, 0]], [0.3, [0, 0]], [cloud, [300, 0]], [out, [300, 0]],
                            [out + 0.01, [180, 140]]], ease=None)
    c.key(".", "rotation", [[0, 0], [out, 0], [out + 0.01, 90]], ease=None)
    c.key(".", "opacity", [[0, 1], [cloud, 1], [cloud + 0.1, 0], [out, 0], [out + 0.01, 1]],
          ease=None)
    c.key("Head/Stars", "active", [[0, False], [out, True]], ease=None)
    c.key("Head/Stars", "rotation", [[0, 0], [out, 0], repeat(10, 1, [[out + 1, 360]])],
          ease=None)
    return c.faces([(0, "angry"), (out, "ko")])


def cop_shout():
    c = Act("Torch in hand, shaking his fist and shouting at the player to stop.",
                   loop=True)
    c.key("ArmR", "rotation", [[0, 0], [0.3, -150], alternate(0.3, 6, 0.2, -135, -160),
                               [1.5, -150], [1.9, 0], [3.2, 0]])
    c.key("Head", "rotation", [[0, 0], [0.3, -5], [1.5, 5], [1.9, 0], [3.2, 0]])
    c.key(".", "position", [[0, [0, 0]], [0.15, [0, 4]], [0.3, [0, -10]], [0.45, [0, 0]],
                            [3.2, [0, 0]]])
    c.key("Shout", "active", [[0, True], [1.7, False]], ease=None)
    c.key("Shout", "scale", [[0, [0.6, 0.6]], [0.15, [1, 1]]])
    return c.faces([(0, "angry"), (1.9, "talk"), (2.1, "angry"), (2.8, "neutral")])


def cop_look():
    c = Act("Switches the torch on the fallen player, steps up, leans over him, and flees "
                   "in a panic at what he has done.")
    flee = 3.4
    c.key("ArmL", "rotation", [[0, 0], [0.4, 24], [2.6, 18], [flee, 18],
                               alternate(flee, 4, 0.3, 60, 10)])
    c.key("ArmR", "rotation", [[0, 0], [2.6, 0], [2.8, -150], [flee, -150],
                               alternate(flee, 4, 0.3, -170, -130)])
    c.key(".", "position", [[0, [0, 0]], [0.3, [0, 0]], [1.3, [-60, 0]], [2.6, [-60, 0]],
                            [2.9, [-30, 0]], [flee, [-30, 0]], [flee + 1.2, [1400, 0]]],
          ease=None)
    _steps(c, 0.3, 3)
    c.key("Body", "rotation", [[0, 0], [1.3, 0], [1.7, -9], [2.6, -9], [2.9, 4], [flee, 8]])
    c.key("Head", "rotation", [[0, 0], [1.3, 0], [1.7, -10], [2.6, -10], [2.9, 6]])
    c.key("Shout", "active", [[0, False]], ease=None)
    return c.faces([(0, "surprised"), (1.6, "worried"), (2.8, "surprised"), (flee, "worried")])


def cop_statue():
    c = Act("Runs up to the odd new statue, looks it up and down by torchlight, holds the "
                   "torch to its face; at the sneeze he grabs it and shouts.")
    sneeze = 8.2
    c.key(".", "position", [[0, [0, 0]], [0.1, [0, 0]], [0.9, [-260, 0]], [1.05, [-250, 0]],
                            [sneeze, [-250, 0]], [sneeze + 0.5, [-290, 0]]], ease=None)
    c.key("LegL", "rotation", [[0, 0], alternate(0.1, 3, 0.26, 28, -28), [0.9, 0]])
    c.key("LegR", "rotation", [[0, 0], alternate(0.1, 3, 0.26, -28, 28), [0.9, 0]])
    c.key("ArmL", "rotation", [[0, 0], [0.9, 0], [1.4, 70], [2.4, 110], [3.4, 50], [4.4, 100],
                               [5.4, 60], [6.2, 120], [sneeze, 120], [sneeze + 0.3, 30]])
    c.key("ArmR", "rotation", [[0, 0], [4.4, 0], [4.8, 100], [5.0, 90], [5.2, 100], [5.6, 0],
                               [sneeze + 0.3, 0], [sneeze + 0.6, 110],
                               alternate(sneeze + 1.2, 6, 0.4, 120, 100)])
    c.key("Body", "rotation", [[0, 0], [1.4, 0], [2, -6], [4, -6], [4.5, 0], [6.2, -8], [sneeze, -8],
                               [sneeze + 0.2, 6], [sneeze + 0.6, 0]])
    c.key("Head", "rotation", [[0, 0], [1.4, -10], [2.6, 8], [3.8, -10], [5, 6], [6.2, -6]])
    c.key("Shout", "active", [[0, False], [sneeze + 0.6, True]], ease=None)
    c.key("Shout", "scale", [[sneeze + 0.6, [0.6, 0.6]], [sneeze + 0.75, [1, 1]]])
    return c.faces([(0, "surprised"), (1.2, "neutral"), (2.2, "talk"), (2.4, "neutral"),
                    (4.4, "talk"), (4.6, "neutral"), (sneeze, "surprised"),
                    (sneeze + 0.5, "angry")])


def cop_fight():
    c = Act("Wades into the scuffle; stands over the player afterwards, dusting off his "
                   "hands, pleased with himself.")
    out = 3.0
    c.key(".", "opacity", [[0, 1], [0.1, 0], [out, 0], [out + 0.01, 1]], ease=None)
    c.key(".", "position", [[0, [0, 0]], [out, [-90, 0]]], ease=None)
    c.key("ArmR", "rotation", [[0, 0], [out, 0], [out + 0.2, 70],
                               alternate(out + 0.2, 5, 0.3, 50, 80), [out + 1.7, 0]])
    c.key("ArmL", "rotation", [[0, 0], [out, 0], [out + 0.2, -30],
                               alternate(out + 0.2, 5, 0.3, -20, -40), [out + 1.7, 0]])
    c.key("Head", "rotation", [[0, 0], [out + 1.7, 0], [out + 2, -8]])
    c.key("Shout", "active", [[0, False]], ease=None)
    return c.faces([(0, "angry"), (out, "happy"), (out + 1.7, "laugh"), (out + 2.6, "happy")])


def camera_dead():
    c = Act("Closes in on the player lying on the path.")
    c.key(".", "position", [[0, [0, 0]], [1.6, [30, 160]]])
    c.key(".", "scale", [[0, [1, 1]], [1.6, [1.55, 1.55]]])
    return c


def cloud_scuffle():
    c = Act("The fight cloud churning.", loop=True)
    c.key(".", "scale", [[0, [1, 1]], [0.15, [1.06, 0.95]], [0.3, [0.96, 1.05]], [0.45, [1, 1]]])
    c.key(".", "rotation", [[0, 0], [0.15, 3], [0.3, -3], [0.45, 0]])
    c.key(".", "position", [[0, [0, 0]], [0.1, [8, -6]], [0.2, [-6, 4]], [0.3, [6, 6]],
                            [0.45, [0, 0]]])
    return c


def level_clips():
    return {"humanoid": {"player_dead": player_dead(), "player_statue": player_statue(),
                         "player_fight": player_fight()},
            "humanoid cop": {"cop_shout": cop_shout(), "cop_look": cop_look(),
                             "cop_statue": cop_statue(), "cop_fight": cop_fight()},
            "camera": {"camera_dead": camera_dead()},
            "cloud": {"cloud_scuffle": cloud_scuffle()}}

"""Level 6: a walk-in freezer, the player frozen into a block of ice up to his waist. On a
steel table beside him stand a steaming kettle, a jug of iced water and a flask of acid;
the wall meets the floor at FLOOR_Y."""
import math

from draw.palette import *  # noqa: F401,F403
from draw.svg import Sprite, g, path, rect, circle, ellipse, vertical, translate
from characters.skins import skin
from props import household
from scenery import floors, walls

FLOOR_Y = 1160
ICE = "#bfe6f7"
ICE_LIGHT = "#e9f8ff"
ICE_DARK = "#7fc0e0"
FROST = "#f4fbff"
HOT = "#9fd8f5"
SICK = "#b9d98a"
SICK_SHADE = "#93bd64"


def backdrop():
    s = Sprite(1080, 1920)
    walls.tiles(s, (0, 0, 1080, FLOOR_Y), face="#cfe3ec", light="#e4f1f6", grout="#9db8c6",
                size=110)
    gid = s.new_id("coldShade")
    s.gradient(vertical(gid, 0, FLOOR_Y, [(0, "#23305a", 0.45), (0.4, "#23305a", 0.08),
                                           (1, "#23305a", 0.2)]))
    s.add(rect(0, 0, 1080, FLOOR_Y, fill=f"url(#{gid})"))
    floors.tiles(s, (0, FLOOR_Y, 1080, 1920), face="#a9c4d1", lines="#88a6b6", column=200)
    # Frost creeping in along the floor.
    s.add(*[ellipse(x, y, rx, ry, fill=FROST, opacity=0.55)
            for x, y, rx, ry in ((120, 1230, 140, 26), (820, 1300, 180, 30), (420, 1420, 120, 20))])
    _ceiling(s)
    _meat_rail(s)
    _thermometer(s, 640, 470)
    _freezer_door(s, (810, 560, 1060, 1164))
    return s


def _ceiling(s):
    """A cold pipe along the ceiling, frosted over, icicles hanging from it."""
    s.add(rect(0, 300, 1080, 40, fill=STEEL, stroke=OUTLINE, stroke_width=LINE),
          path("M0 300 " + " ".join(f"Q{x + 30} {322 + (x // 60) % 3 * 4} {x + 60} 300"
                                    for x in range(0, 1080, 60)) + " L1080 296 L0 296 Z",
               fill=FROST, stroke=OUTLINE, stroke_width=LINE_DETAIL, stroke_linejoin="round"))
    for i, x in enumerate(range(40, 1080, 95)):
        length = 40 + (i * 37) % 70
        s.add(path(f"M{x - 13} 338 L{x} {338 + length} L{x + 13} 338 Z", fill=ICE_LIGHT,
                   stroke=OUTLINE, stroke_width=LINE_FINE + 1, stroke_linejoin="round"))


def _meat_rail(s):
    """A rail of hooks at the left with frozen sausages hanging from it."""
    s.add(rect(40, 420, 360, 18, rx=8, fill=STEEL_DARK, stroke=OUTLINE, stroke_width=LINE_DETAIL))
    for x, n in ((90, 4), (200, 3), (310, 5)):
        s.add(path(f"M{x} 438 L{x} 470 Q{x} 486 {x + 12} 480", fill="none", stroke=OUTLINE,
                   stroke_width=5, stroke_linecap="round"))
        for k in range(n):
            y = 490 + k * 56
            s.add(ellipse(x, y, 24, 30, fill="#c9675a", stroke=OUTLINE, stroke_width=LINE_DETAIL),
                  path(f"M{x - 10} {y - 14} Q{x - 16} {y} {x - 10} {y + 12}", fill="none",
                       stroke=WHITE, stroke_width=4, opacity=0.5, stroke_linecap="round"),
                  ellipse(x, y - 22, 16, 7, fill=FROST, opacity=0.9))


def _thermometer(s, x, y):
    """A big dial reading far below freezing, a snowflake on its face."""
    s.add(circle(x, y, 70, fill=CREAM, stroke=OUTLINE, stroke_width=LINE),
          circle(x, y, 56, fill="none", stroke=CREAM_DARK, stroke_width=6),
          path(f"M{x - 40} {y + 30} A50 50 0 0 1 {x - 30} {y - 40}", fill="none",
               stroke=SECONDARY_LIP, stroke_width=12, stroke_linecap="round"),
          path(f"M{x} {y} L{x - 38} {y + 14}", stroke=FAILURE, stroke_width=7,
               stroke_linecap="round"),
          circle(x, y, 8, fill=OUTLINE))
    s.add(g(snowflake(20), transform=translate(x + 26, y - 22)))


def snowflake(r, colour=SECONDARY_LIP, width=5):
    arms = []
    for a in range(0, 360, 60):
        arms.append(path(f"M0 0 L0 {-r} M0 {-r * 0.55:.1f} L{r * 0.3:.1f} {-r * 0.8:.1f} "
                         f"M0 {-r * 0.55:.1f} L{-r * 0.3:.1f} {-r * 0.8:.1f}", fill="none",
                         stroke=colour, stroke_width=width, stroke_linecap="round",
                         transform=f"rotate({a})"))
    return g(*arms)


def _freezer_door(s, box):
    """The freezer's heavy door, shut, with its big lever handle frosted."""
    x0, y0, x1, y1 = box
    s.add(rect(x0, y0, x1 - x0, y1 - y0, rx=14, fill=STEEL_DARK, stroke=OUTLINE,
               stroke_width=LINE),
          rect(x0 + 20, y0 + 20, x1 - x0 - 40, y1 - y0 - 30, rx=10, fill=STEEL, stroke=OUTLINE,
               stroke_width=LINE_DETAIL),
          rect(x0 + 30, y0 + 30, 12, y1 - y0 - 60, rx=6, fill=WHITE, opacity=0.35),
          rect(x0 + 36, y0 + 280, 36, 150, rx=14, fill=IRON_LIGHT, stroke=OUTLINE,
               stroke_width=LINE_DETAIL),
          rect(x0 + 44, y0 + 330, 120, 30, rx=12, fill=IRON, stroke=OUTLINE, stroke_width=LINE_DETAIL),
          ellipse(x0 + 120, y0 + 26, 90, 16, fill=FROST, opacity=0.9))
    s.add(g(snowflake(34, WHITE, 8), transform=translate((x0 + x1) / 2 + 20, y0 + 130)))


def table():
    """The steel table at the player's side, where the three answers stand."""
    s = Sprite(340, 220)
    s.add(ellipse(170, 210, 160, 10, fill=SHADOW, opacity=0.3),
          rect(30, 40, 16, 170, rx=6, fill=STEEL_DARK, stroke=OUTLINE, stroke_width=LINE_DETAIL),
          rect(294, 40, 16, 170, rx=6, fill=STEEL_DARK, stroke=OUTLINE, stroke_width=LINE_DETAIL),
          rect(46, 150, 248, 12, rx=5, fill=STEEL_DARK, stroke=OUTLINE, stroke_width=LINE_FINE),
          rect(10, 20, 320, 30, rx=10, fill=STEEL, stroke=OUTLINE, stroke_width=LINE),
          rect(24, 26, 200, 6, rx=3, fill=WHITE, opacity=0.6))
    return s


def ice_block(width=330, height=300, whole=False):
    """A block of clear ice round whatever is frozen in it: pale, so the figure shows through,
    glints at its edges, frost at its foot."""
    s = Sprite(width + 20, height + 20)
    x0, y0, x1, y1 = 10, 10, width + 10, height + 10
    top = y0 + (0 if whole else 20)
    s.add(path(f"M{x0 + 16} {top} L{x1 - 24} {y0 + 6} Q{x1} {y0 + 10} {x1} {y0 + 34} "
               f"L{x1 - 6} {y1 - 16} Q{x1 - 8} {y1} {x1 - 28} {y1} L{x0 + 20} {y1} "
               f"Q{x0} {y1} {x0 + 2} {y1 - 20} L{x0} {top + 24} Q{x0} {top} {x0 + 16} {top} Z",
               fill=ICE, fill_opacity=0.55, stroke=OUTLINE, stroke_width=LINE,
               stroke_linejoin="round"),
          path(f"M{x0 + 30} {top + 30} L{x0 + 30} {y1 - 40}", stroke=WHITE, stroke_width=10,
               stroke_linecap="round", opacity=0.7),
          path(f"M{x0 + 54} {top + 30} L{x0 + 54} {top + 90}", stroke=WHITE, stroke_width=6,
               stroke_linecap="round", opacity=0.6),
          path(f"M{x1 - 40} {y1 - 60} L{x1 - 70} {y1 - 30} M{x1 - 60} {top + 50} L{x1 - 36} "
               f"{top + 80}", stroke=ICE_DARK, stroke_width=5, stroke_linecap="round"),
          path(f"M{x0 + 4} {y1 - 30} Q{(x0 + x1) / 2} {y1 - 50} {x1 - 4} {y1 - 30} L{x1 - 8} "
               f"{y1 - 4} L{x0 + 8} {y1 - 4} Z", fill=FROST, opacity=0.85))
    return s


def puddle(colour=HOT, light=ICE_LIGHT):
    s = Sprite(420, 90)
    s.add(path("M30 46 Q20 14 90 16 Q160 4 240 14 Q360 4 396 36 Q410 70 320 76 Q200 90 90 78 "
               "Q34 74 30 46 Z", fill=colour, stroke=OUTLINE, stroke_width=LINE_DETAIL,
               stroke_linejoin="round", opacity=0.9),
          ellipse(150, 36, 60, 9, fill=light, opacity=0.8),
          ellipse(300, 50, 36, 7, fill=light, opacity=0.7))
    return s


def steam(colour=WHITE, opacity=0.85, skull=False):
    """Rising wisps (of steam, or of acid's fumes): soft S-curves, outlined."""
    s = Sprite(300, 360)
    for x, sway, height in ((80, 1, 260), (150, -1, 320), (220, 1, 240)):
        d = (f"M{x} 340 Q{x + 40 * sway} {340 - height * 0.25:.0f} {x} {340 - height * 0.5:.0f} "
             f"T{x} {340 - height}")
        s.add(path(d, fill="none", stroke=OUTLINE, stroke_width=22, stroke_linecap="round",
                   opacity=opacity * 0.5),
              path(d, fill="none", stroke=colour, stroke_width=16, stroke_linecap="round",
                   opacity=opacity))
    if skull:
        s.add(g(_skull(), transform=translate(150, 70)))
    return s


def _skull():
    return g(circle(0, 0, 44, fill=household.ACID, stroke=OUTLINE, stroke_width=LINE_DETAIL),
             rect(-24, 26, 48, 26, rx=6, fill=household.ACID, stroke=OUTLINE,
                  stroke_width=LINE_DETAIL),
             circle(-16, -2, 12, fill=OUTLINE), circle(16, -2, 12, fill=OUTLINE),
             path("M0 12 L-6 22 L6 22 Z", fill=OUTLINE),
             path("M-10 34 L-10 48 M0 34 L0 48 M10 34 L10 48", stroke=OUTLINE, stroke_width=4))


def fizz():
    """Acid eating the ice: green froth and bubbles over its top."""
    s = Sprite(340, 160)
    s.add(path("M20 120 Q40 60 90 80 Q120 40 170 70 Q220 36 260 76 Q310 60 320 120 Z",
               fill=household.ACID, stroke=OUTLINE, stroke_width=LINE_DETAIL,
               stroke_linejoin="round"),
          *[circle(x, y, r, fill=FROST, stroke=household.ACID_DARK, stroke_width=4)
            for x, y, r in ((70, 60, 14), (140, 36, 10), (210, 50, 16), (280, 70, 9), (110, 96, 8),
                            (240, 100, 10), (180, 16, 7))])
    return s


def frost_glints():
    """Glints and snowflakes over a figure frozen solid."""
    s = Sprite(420, 560)
    for x, y, r in ((60, 90, 22), (360, 160, 26), (90, 400, 18), (340, 470, 20), (210, 30, 16)):
        s.add(g(snowflake(r, WHITE, 6), transform=translate(x, y)))
    return s


def sick_head():
    """The player's head gone green from the fumes."""
    head = skin("player").draw_head()
    out = Sprite(head.width, head.height)
    out.body = [part.replace(SKIN_LIGHT, SICK).replace(SKIN_LIGHT_SHADE, SICK_SHADE)
                for part in head.body]
    return out


def standing(drawing, width, height, foot, grip_x=None):
    """A prop standing on the bottom of its own sprite, its grip point `foot` above it."""
    x = width / 2 if grip_x is None else grip_x
    return Sprite(width, height).add(g(drawing, transform=translate(x, height - foot)))


# The arm raised at his side, tipping a vessel (turned to pour towards him) over the ice.
POUR = dict(reach=240, elbow=(74, 24), hand_at=(44, -58))


def _arm(prop, angle):
    return skin("player").limbs.arm_sprite(**POUR, holding=g(prop, transform="scale(-1 1)"),
                                           hold_angle=angle)


def sprites():
    kettle, jug = household.kettle(), household.jug()
    upright_acid = g(household.acid_bottle(), transform="rotate(-90)")
    return {
        "level06/backdrop": backdrop(),
        "level06/table": table(),
        "level06/ice": ice_block(),
        "level06/ice_whole": ice_block(360, 520, whole=True),
        "level06/puddle": puddle(),
        "level06/puddle_acid": puddle(household.ACID, FROST),
        "level06/steam": steam(),
        "level06/fumes": steam(household.ACID, 0.8, skull=True),
        "level06/fizz": fizz(),
        "level06/frost": frost_glints(),
        "level06/head_sick": sick_head(),
        "level06/kettle": standing(kettle, 240, 170, 116),
        "level06/jug": standing(jug, 170, 160, 70, grip_x=20),
        "level06/acid": standing(upright_acid, 160, 170, 86),
        "level06/arm_kettle": _arm(kettle, -28),
        "level06/arm_jug": _arm(jug, -34),
        "level06/arm_acid": _arm(g(household.acid_bottle()), -20),
        "level06/pour_hot": Sprite(80, 240).add(g(household.pour_stream(200, HOT),
                                                  transform=translate(40, 10))),
        "level06/pour_cool": Sprite(80, 240).add(g(household.pour_stream(200, SECONDARY),
                                                   transform=translate(40, 10))),
        "level06/pour_acid": Sprite(80, 240).add(g(household.pour_stream(200, household.ACID),
                                                   transform=translate(40, 10))),
        "level06/icon_hot": Sprite(180, 180).add(
            g(*steam().body, transform="translate(60 -6) scale(0.3)"),
            g(kettle, transform="translate(80 40) scale(0.95)")),
        "level06/icon_cool": Sprite(180, 180).add(g(jug, transform="translate(24 96)"),
                                                  g(snowflake(22), transform="translate(150 40)")),
        "level06/icon_acid": Sprite(180, 180).add(g(upright_acid, transform="translate(90 96)")),
    }

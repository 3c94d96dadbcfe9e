"""Level 1: the jail. The cell's opening spans x 60..720, y 545..1265 on the canvas; the
barred gate covers it; the corridor runs off to the right and its floor fills the bottom."""
from draw.palette import *  # noqa: F401,F403
from draw.svg import Sprite, g, path, rect, circle, ellipse, linear
from scenery import floors, room, walls

CELL = (60, 545, 720, 1265)        # the opening: left, top, right, bottom
FLOOR_Y = 1262                      # where the corridor's floor meets the wall
GATE_BARS = [50 + 80 * i for i in range(8)]   # bar centres across the gate sprite
CUT_BARS = (530, 610)               # the two bars the saw cuts through (sprite x)
CUT_Y = 466                         # the height of the cut in the gate sprite


def backdrop():
    s = Sprite(1080, 1920)
    # Box-relative gradients, which the game draws as their last stop's flat colour: that is
    # the look level 1 has always had (no ceiling shade, an even shade over the cell).
    s.gradient(linear("ceiling", 0, 0, 0, 1, [(0, "#3d4556"), (1, "#3d4556", 0)],
                      units="objectBoundingBox"))
    s.gradient(linear("cellDepth", 0, 0, 0, 1, [(0, SHADOW, 0.55), (0.5, SHADOW, 0.25),
                                                (1, SHADOW, 0.45)], units="objectBoundingBox"))
    left, top, right, bottom = CELL
    # The corridor wall, with the cell cut into it.
    walls.stone(s, (0, 0, 1080, FLOOR_Y), seed=1)
    s.add(rect(0, 0, 1080, 420, fill="url(#ceiling)"))
    # The cell: its back wall and floor, darker and in shadow.
    walls.stone(s, CELL, CELL_WALL, "#68738a", CELL_SHADOW, seed=2, row=64, width=130)
    s.add(rect(left, 1150, right - left, bottom - 1150, fill=FLOOR_DARK),
          path(f"M{left} 1150 L{right} 1150", stroke=SHADOW, stroke_width=6, opacity=0.4),
          rect(left, top, right - left, bottom - top, fill="url(#cellDepth)"))
    # A lintel and two posts frame the opening.
    s.add(rect(left - 40, top - 70, right - left + 80, 78, rx=12, fill=STONE_DARK,
               stroke=OUTLINE, stroke_width=LINE),
          rect(left - 28, top - 60, right - left + 56, 14, rx=7, fill=STONE_LIGHT, opacity=0.6),
          rect(left - 40, top, 44, bottom - top, fill=STONE_DARK, stroke=OUTLINE,
               stroke_width=LINE),
          rect(right - 4, top, 44, bottom - top, fill=STONE_DARK, stroke=OUTLINE,
               stroke_width=LINE))
    # The cell number plate: a "1" drawn as a shape, on a brass plate.
    s.add(rect(330, 380, 120, 90, rx=14, fill=GOLD, stroke=OUTLINE, stroke_width=LINE),
          rect(342, 392, 96, 18, rx=8, fill="#ffe08a"),
          path("M378 410 L396 398 L404 398 L404 452 M384 452 L424 452", fill="none",
               stroke=OUTLINE, stroke_width=12, stroke_linecap="round", stroke_linejoin="round"),
          *[circle(x, 425, 5, fill=GOLD_SHADE, stroke=OUTLINE, stroke_width=2) for x in (344, 436)])
    # A pipe along the ceiling and a caged lamp over the corridor.
    s.add(rect(0, 300, 1080, 34, fill=IRON_LIGHT, stroke=OUTLINE, stroke_width=LINE),
          *[rect(x, 292, 22, 50, rx=4, fill=IRON, stroke=OUTLINE, stroke_width=4)
            for x in (120, 520, 920)])
    room.hanging_lamp(s, 905, 334)
    s.add(_wanted_poster(910, 640))
    room.clock(s, 610, 410)
    # The baseboard where the corridor wall meets its floor.
    s.add(rect(720, FLOOR_Y - 26, 360, 26, fill=STONE_DARK, stroke=OUTLINE, stroke_width=LINE_DETAIL),
          rect(0, FLOOR_Y - 26, 22, 26, fill=STONE_DARK))
    return s


def _wanted_poster(x, y):
    """A wanted poster: a face, a row of marks for a name, a reward's coin."""
    paper = g(rect(x - 95, y - 120, 190, 240, rx=6, fill="#f3e3c3", stroke=OUTLINE,
                   stroke_width=LINE_DETAIL, transform=f"rotate(3 {x} {y})"),
              circle(x - 80, y - 108, 7, fill=FAILURE, stroke=OUTLINE, stroke_width=3))
    face = g(circle(x, y - 36, 46, fill="#e2c9a0", stroke=OUTLINE, stroke_width=4),
             path(f"M{x - 40} {y - 50} Q{x} {y - 100} {x + 40} {y - 50} Q{x} {y - 66} {x - 40} {y - 50} Z",
                  fill=INK_SOFT),
             circle(x - 16, y - 38, 5, fill=OUTLINE), circle(x + 16, y - 38, 5, fill=OUTLINE),
             path(f"M{x - 14} {y - 14} L{x + 14} {y - 14}", stroke=OUTLINE, stroke_width=4,
                  stroke_linecap="round"))
    marks = g(*[rect(x - 70 + i * 36, y + 30, 28, 12, rx=4, fill=INK_SOFT) for i in range(4)],
              rect(x - 70, y + 56, 100, 10, rx=4, fill=INK_SOFT, opacity=0.6),
              circle(x + 52, y + 76, 22, fill=GOLD, stroke=OUTLINE, stroke_width=4),
              circle(x + 52, y + 76, 11, fill="none", stroke=GOLD_SHADE, stroke_width=4))
    return g(paper, face, marks)


def floor():
    """The corridor's floor, in front of the cell: tiles that widen towards the viewer."""
    s = floors.tiles(Sprite(1080, 680), phase=-600, shaded=False)
    # Box-relative like the backdrop's: drawn as the even shade this floor has always had.
    s.gradient(linear("floorShade", 0, 0, 0, 1, [(0, SHADOW, 0.35), (0.25, SHADOW, 0),
                                                 (1, SHADOW, 0.2)], units="objectBoundingBox"))
    s.add(rect(0, 0, 1080, 680, fill="url(#floorShade)"))
    return floors.top_edge(s, (0, 0, 1080, 680))


def window():
    """A small barred window high in the cell: a night sky, a moon, a few stars."""
    s = Sprite(220, 180)
    s.add(rect(6, 6, 208, 168, rx=14, fill=STONE_DARK, stroke=OUTLINE, stroke_width=LINE),
          rect(26, 24, 168, 132, rx=8, fill=NIGHT, stroke=OUTLINE, stroke_width=LINE_DETAIL),
          circle(150, 62, 24, fill=MOON), circle(162, 54, 22, fill=NIGHT),
          *[circle(x, y, r, fill=MOON) for x, y, r in ((56, 50, 3), (92, 84, 2.5), (70, 122, 3),
                                                        (128, 118, 2.5))])
    for x in (66, 110, 154):
        s.add(rect(x - 7, 24, 14, 132, rx=4, fill=IRON, stroke=OUTLINE, stroke_width=4))
    s.add(rect(26, 84, 168, 12, rx=4, fill=IRON, stroke=OUTLINE, stroke_width=4),
          rect(18, 150, 184, 20, rx=6, fill=STONE_LIGHT, stroke=OUTLINE, stroke_width=LINE_DETAIL))
    return s


def cot():
    """The cell's bed: an iron frame, a thin mattress, a grey blanket and a flat pillow."""
    s = Sprite(320, 170)
    s.add(rect(20, 80, 14, 84, rx=4, fill=IRON, stroke=OUTLINE, stroke_width=4),
          rect(286, 80, 14, 84, rx=4, fill=IRON, stroke=OUTLINE, stroke_width=4),
          rect(10, 70, 300, 26, rx=8, fill=IRON_LIGHT, stroke=OUTLINE, stroke_width=LINE_DETAIL),
          rect(16, 40, 288, 36, rx=14, fill="#d9d2c5", stroke=OUTLINE, stroke_width=LINE_DETAIL),
          path("M100 36 L300 36 Q310 36 310 48 L310 70 Q300 84 96 84 Z", fill="#7d8aa3",
               stroke=OUTLINE, stroke_width=LINE_DETAIL, stroke_linejoin="round"),
          path("M130 46 L290 46 M130 62 L290 62", stroke="#95a1b8", stroke_width=4),
          rect(22, 18, 86, 34, rx=16, fill=CREAM, stroke=OUTLINE, stroke_width=LINE_DETAIL))
    return s


def _bar(x, y0, y1, width=22):
    return g(rect(x - width / 2, y0, width, y1 - y0, rx=6, fill=IRON, stroke=OUTLINE,
                  stroke_width=LINE_DETAIL),
             rect(x - width / 2 + 5, y0 + 6, 5, max(y1 - y0 - 12, 1), rx=2, fill=IRON_LIGHT))


def _rail(y, width=660):
    return g(rect(14, y - 20, width - 28, 40, rx=10, fill=IRON, stroke=OUTLINE,
                  stroke_width=LINE),
             rect(26, y - 13, width - 52, 8, rx=4, fill=IRON_LIGHT),
             *[circle(x, y + 4, 5, fill=IRON_LIGHT) for x in range(44, width - 30, 80)])


def _lock_box():
    return g(rect(52, 536, 76, 100, rx=10, fill=IRON_LIGHT, stroke=OUTLINE, stroke_width=LINE),
             rect(60, 544, 60, 12, rx=5, fill=STONE_LIGHT, opacity=0.6),
             circle(90, 580, 12, fill=OUTLINE), rect(85, 584, 10, 26, rx=3, fill=OUTLINE))


def gate(cut):
    """The cell's gate, 660 x 720, its top-left at the canvas point (60, 545). Cut: the two
    bars in front of the player sawn through and bent away, their lower halves on the floor."""
    s = Sprite(660, 720)
    for x in GATE_BARS:
        if cut and x in CUT_BARS:
            continue
        s.add(_bar(x, 20, 700))
    if cut:
        # Stubs hanging from the top rail, bent outwards, with bright sawn ends.
        for x, lean in zip(CUT_BARS, (-16, 16)):
            end_x = x + lean
            s.add(path(f"M{x} 30 L{x} 260 Q{x} {CUT_Y - 60} {end_x} {CUT_Y - 30}", fill="none",
                       stroke=OUTLINE, stroke_width=22 + 2 * LINE_DETAIL, stroke_linecap="butt"),
                  path(f"M{x} 30 L{x} 260 Q{x} {CUT_Y - 60} {end_x} {CUT_Y - 30}", fill="none",
                       stroke=IRON, stroke_width=22, stroke_linecap="butt"),
                  ellipse(end_x, CUT_Y - 30, 13, 6, fill=STEEL, stroke=OUTLINE, stroke_width=3))
        # The short stubs left standing on the bottom rail.
        for x in CUT_BARS:
            s.add(_bar(x, 640, 700), ellipse(x, 640, 12, 5, fill=STEEL, stroke=OUTLINE,
                                             stroke_width=3))
        # The cut-out pieces, lying on the floor in front.
        s.add(g(_bar(0, -150, 150), transform="translate(470 676) rotate(78)"),
              g(_bar(0, -140, 140), transform="translate(600 690) rotate(-84)"))
    s.add(_rail(28), _rail(692), _rail(205))
    s.add(_lock_box())
    return s


def sprites():
    return {
        "level01/backdrop": backdrop(),
        "level01/floor": floor(),
        "level01/window": window(),
        "level01/cot": cot(),
        "level01/gate_closed": gate(cut=False),
        "level01/gate_open": gate(cut=True),
    }

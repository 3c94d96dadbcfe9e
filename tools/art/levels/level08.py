"""Level 8: the kitchen. A cop has the player cornered by the counter; the kitchen's own stores
(a sack of flour, a string of chilis, the pans on their rail) are the answers. The player
stands left of the middle, the cop right; the floor meets the wall at FLOOR_Y."""
from draw.palette import *  # noqa: F401,F403
from draw.svg import Sprite, g, path, rect, circle, ellipse, translate
from props import effects, hand
from props.cutout import arm, cloud, flipped, icon, prop
from scenery import floors, room, walls

FLOOR_Y = 1180
COUNTER_TOP = 940
KITCHEN_TILE = "#e6f0e8"
KITCHEN_TILE_LIGHT = "#f6fbf7"
KITCHEN_GROUT = "#b5c9bb"
CUPBOARD = "#7fb7a4"
CUPBOARD_SHADE = "#5f9986"
WORKTOP = "#d9cbb4"
FLOUR_CLOUD = "#fbf7ee"
FLOUR_CLOUD_SHADE = "#e4dccb"
CHILI_CLOUD = "#f26b3a"
CHILI_CLOUD_SHADE = "#c7421f"


def _cupboard_doors(s, x0, y0, x1, y1, doors, knob_y=None):
    """A row of cupboard doors filling the box, each with a panel and a round knob."""
    w = (x1 - x0) / doors
    s.add(rect(x0, y0, x1 - x0, y1 - y0, rx=10, fill=CUPBOARD_SHADE, stroke=OUTLINE,
               stroke_width=LINE))
    for i in range(doors):
        left = x0 + i * w
        s.add(rect(left + 10, y0 + 10, w - 20, y1 - y0 - 20, rx=8, fill=CUPBOARD, stroke=OUTLINE,
                   stroke_width=LINE_DETAIL),
              rect(left + 30, y0 + 30, w - 60, y1 - y0 - 60, rx=6, fill="none",
                   stroke=CUPBOARD_SHADE, stroke_width=5))
        knob_x = left + (w - 34 if i % 2 == 0 else 34)
        s.add(circle(knob_x, knob_y or (y0 + y1) / 2, 9, fill=GOLD, stroke=OUTLINE,
                     stroke_width=4))


def _hanging_pan(x, y, size=1.0):
    """A pan hanging by its handle from a hook at (x, y), the pan downwards."""
    return g(path(f"M{x} {y - 16} Q{x + 12} {y - 16} {x + 12} {y - 4}", fill="none",
                  stroke=OUTLINE, stroke_width=4, stroke_linecap="round"),
             g(hand.frying_pan(), transform=translate(x, y, rotate=90, scale=size)))


def _chili_string(x, y, count=6):
    """A string of dried chilis hanging from a nail at (x, y)."""
    parts = [path(f"M{x} {y} L{x} {y + count * 34 + 10}", fill="none", stroke="#c9a36b",
                  stroke_width=5)]
    for i in range(count):
        side = 1 if i % 2 else -1
        parts.append(g(hand.chili(), transform=translate(x, y + 20 + i * 34,
                                                           rotate=90 + side * 38, scale=0.55)))
    return g(circle(x, y, 7, fill=IRON, stroke=OUTLINE, stroke_width=3), *parts)


def _sack(x, y, scale):
    return g(hand.flour_bag(), transform=translate(x, y, scale=scale))


def backdrop():
    s = Sprite(1080, 1920)
    walls.tiles(s, (0, 0, 1080, FLOOR_Y), KITCHEN_TILE, KITCHEN_TILE_LIGHT, KITCHEN_GROUT,
                size=110, seed=8)
    floors.tiles(s, (0, FLOOR_Y, 1080, 1920), face="#e8e2d6", lines="#8c857a", column=170)
    # The wall cupboards and a window between them.
    room.window(s, (410, 360, 670, 650), outside="day", curtains="#e85d5d", seed=8)
    _cupboard_doors(s, -20, 320, 390, 600, 2, knob_y=570)
    _cupboard_doors(s, 690, 320, 1100, 600, 2, knob_y=570)
    s.add(rect(-20, 596, 410, 16, fill=SHADOW, opacity=0.15),
          rect(690, 596, 410, 16, fill=SHADOW, opacity=0.15))
    # The rail under the left cupboards: the pans and the chilis hang there.
    s.add(rect(40, 660, 330, 16, rx=8, fill=STEEL, stroke=OUTLINE, stroke_width=LINE_DETAIL),
          _hanging_pan(120, 690, 0.7), _hanging_pan(300, 690, 0.55), _chili_string(210, 676))
    room.clock(s, 880, 690, r=54)
    # The counter along the back wall: base cupboards, the worktop, a hob in the middle.
    _cupboard_doors(s, -20, COUNTER_TOP + 20, 1100, FLOOR_Y - 10, 6)
    s.add(rect(-20, FLOOR_Y - 16, 1120, 20, fill=OUTLINE, opacity=0.9))
    s.add(rect(-20, COUNTER_TOP - 10, 1120, 36, rx=8, fill=WORKTOP, stroke=OUTLINE,
               stroke_width=LINE),
          rect(-10, COUNTER_TOP - 2, 1100, 8, rx=4, fill=WHITE, opacity=0.5))
    # The hob and a pot on it, steam curling up.
    s.add(rect(440, COUNTER_TOP - 16, 200, 14, rx=5, fill=IRON, stroke=OUTLINE, stroke_width=4),
          path(f"M470 {COUNTER_TOP - 16} L470 {COUNTER_TOP - 96} Q470 {COUNTER_TOP - 110} 486 "
               f"{COUNTER_TOP - 110} L594 {COUNTER_TOP - 110} Q610 {COUNTER_TOP - 110} 610 "
               f"{COUNTER_TOP - 96} L610 {COUNTER_TOP - 16} Z", fill="#d64541", stroke=OUTLINE,
               stroke_width=LINE, stroke_linejoin="round"),
          rect(456, COUNTER_TOP - 122, 168, 18, rx=9, fill="#b8322f", stroke=OUTLINE,
               stroke_width=LINE_DETAIL),
          rect(528, COUNTER_TOP - 140, 24, 18, rx=6, fill=OUTLINE),
          *[path(f"M{x} {COUNTER_TOP - 150} Q{x - 16} {COUNTER_TOP - 180} {x} {COUNTER_TOP - 206} "
                 f"Q{x + 16} {COUNTER_TOP - 232} {x} {COUNTER_TOP - 258}", fill="none",
                 stroke=WHITE, stroke_width=8, stroke_linecap="round", opacity=0.7)
            for x in (510, 570)])
    # Flour sacks and a bowl of chilis on the worktop, on the player's side.
    s.add(_sack(90, COUNTER_TOP - 150, 1.15), _sack(190, COUNTER_TOP - 122, 0.95))
    s.add(g(hand.chili(), transform=translate(300, COUNTER_TOP - 58, rotate=-20, scale=0.6)),
          g(hand.chili(), transform=translate(330, COUNTER_TOP - 50, rotate=-160, scale=0.6)),
          path(f"M270 {COUNTER_TOP - 44} L390 {COUNTER_TOP - 44} Q384 {COUNTER_TOP - 4} 330 "
               f"{COUNTER_TOP - 4} Q276 {COUNTER_TOP - 4} 270 {COUNTER_TOP - 44} Z", fill=CREAM,
               stroke=OUTLINE, stroke_width=LINE_DETAIL, stroke_linejoin="round"))
    # A knife block and a bottle on the cop's side.
    s.add(path(f"M800 {COUNTER_TOP - 10} L812 {COUNTER_TOP - 110} L880 {COUNTER_TOP - 110} "
               f"L890 {COUNTER_TOP - 10} Z", fill=WOOD, stroke=OUTLINE, stroke_width=LINE_DETAIL,
               stroke_linejoin="round"),
          *[rect(x, COUNTER_TOP - 150, 12, 44, rx=4, fill=IRON, stroke=OUTLINE, stroke_width=3)
            for x in (822, 842, 862)],
          rect(940, COUNTER_TOP - 170, 50, 160, rx=18, fill="#8fc76a", stroke=OUTLINE,
               stroke_width=LINE_DETAIL),
          rect(952, COUNTER_TOP - 210, 26, 46, rx=6, fill="#6aa34c", stroke=OUTLINE,
               stroke_width=4))
    return s


def flour_cloud():
    """The burst sack: a great cloud of flour, and its specks flying."""
    s = cloud(720, 620, FLOUR_CLOUD, FLOUR_CLOUD_SHADE, seed=8, lumps=11)
    specks = [(60, 80), (680, 70), (40, 520), (690, 560), (370, 20), (120, 300), (640, 320)]
    return s.add(*[circle(x, y, 9, fill=WHITE, stroke=FLOUR_CLOUD_SHADE, stroke_width=3)
                   for x, y in specks])


def chili_cloud():
    """The shot chili: a hot red puff with flame tongues at its edge."""
    s = Sprite(380, 320)
    flames = [path(f"M{x} {y} Q{x + dx} {y - 60} {x + dx * 0.2:.1f} {y - 110} "
                   f"Q{x + dx * 1.4:.1f} {y - 50} {x + 34} {y}", fill="#ffb13b", stroke=OUTLINE,
                   stroke_width=4, stroke_linejoin="round")
              for x, y, dx in ((90, 110, -20), (170, 80, 10), (250, 110, 24))]
    s.add(*flames)
    return s.add(g(effects.puff_cloud(320, 220, CHILI_CLOUD, CHILI_CLOUD_SHADE, seed=3, lumps=8),
                   transform=translate(190, 190)))


def flash():
    return prop(effects.muzzle_flash(), 180, 120, (40, 60))


def sprites():
    return {
        "level08/backdrop": backdrop(),
        "level08/flour": prop(hand.flour_bag(), 120, 170, (60, 30)),
        "level08/chili": prop(hand.chili(), 190, 80, (36, 40)),
        "level08/pan": prop(hand.frying_pan(), 300, 130, (30, 65)),
        "level08/smoke_flour": flour_cloud(),
        "level08/smoke_chili": chili_cloud(),
        "level08/flash": flash(),
        "level08/arm_flour": arm("player", hand.flour_bag()),
        "level08/arm_chili": arm("player", hand.chili(), angle=70),
        "level08/arm_pan": arm("player", hand.frying_pan(), angle=90, reach=360),
        "level08/cop_arm_pistol": arm("cop", flipped(hand.pistol()), angle=90),
        "level08/icon_chili": icon(hand.chili(), (40, 120), angle=-25, scale=1.0),
        "level08/icon_pan": icon(hand.frying_pan(), (20, 150), angle=-35, scale=0.62),
        "level08/icon_flour": icon(hand.flour_bag(), (100, 40), scale=1.1),
    }

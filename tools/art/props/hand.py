"""Hand props, each drawn with the point where a hand grips it at (0, 0), pointing to +x (a
blade, a muzzle, a head): an arm holding one is the arm sprite with the prop in its hand, so
turning the arm aims it."""
import math

from draw.palette import (OUTLINE, WHITE, WOOD, WOOD_DARK, STEEL, STEEL_DARK, LASER, GOLD,
                          GOLD_SHADE, IRON, IRON_LIGHT, LINE, LINE_DETAIL, LINE_FINE, SUCCESS,
                          SUCCESS_LIGHT)
from draw.svg import g, path, rect, circle, ellipse, polyline
from draw.palette import ACCENT, FAILURE

TOY_TEAL = "#34c4b0"
TOY_TEAL_SHADE = "#1f9988"
TOY_PURPLE = "#8e5cd9"
PHONE_BODY = "#2b2f3a"
PHONE_SCREEN = "#8fd3ff"


def saw():
    """A hand saw: a wooden D-grip round the hand, then the blade, teeth down."""
    teeth = [(34, 26)]
    x = 34
    while x < 206:
        teeth += [(x + 5, 34), (x + 10, 26)]
        x += 10
    blade = path("M22 -22 L214 -10 Q222 -9 222 -2 L222 20 L22 26 Z", fill=STEEL, stroke=OUTLINE,
                 stroke_width=LINE_DETAIL, stroke_linejoin="round")
    shine = path("M40 -12 L200 -3", fill="none", stroke=WHITE, stroke_width=4,
                 stroke_linecap="round", opacity=0.8)
    tooth_row = polyline(teeth, fill="none", stroke=STEEL_DARK, stroke_width=LINE_FINE,
                         stroke_linejoin="miter")
    grip = path("M-26 -30 Q-34 -30 -34 -20 L-34 30 Q-34 40 -24 40 L20 40 Q30 40 30 30 L30 -20 "
                "Q30 -32 18 -32 Z", fill=WOOD, stroke=OUTLINE, stroke_width=LINE_DETAIL,
                stroke_linejoin="round")
    hole = rect(-20, -18, 34, 44, rx=14, fill=WOOD_DARK, stroke=OUTLINE, stroke_width=3)
    rivets = g(circle(22, -6, 3.5, fill=STEEL_DARK), circle(22, 14, 3.5, fill=STEEL_DARK))
    return g(blade, tooth_row, shine, grip, hole, rivets)


def laser_gun():
    """A plastic toy ray gun: round body, fins, a ring emitter. The muzzle is at (118, -22)."""
    grip = path("M-16 -8 L14 -8 L18 30 Q18 40 8 40 L-10 40 Q-20 40 -20 30 Z", fill=TOY_PURPLE,
                stroke=OUTLINE, stroke_width=LINE_DETAIL, stroke_linejoin="round")
    trigger = path("M14 0 Q26 4 22 18", fill="none", stroke=OUTLINE, stroke_width=4,
                   stroke_linecap="round")
    body = path("M-30 -22 Q-30 -48 -2 -48 L60 -40 Q78 -38 78 -22 Q78 -6 60 -4 L-2 4 "
                "Q-30 4 -30 -22 Z", fill=TOY_TEAL, stroke=OUTLINE, stroke_width=LINE_DETAIL,
                stroke_linejoin="round")
    shade = path("M-20 -10 Q0 -2 60 -8", fill="none", stroke=TOY_TEAL_SHADE, stroke_width=6,
                 stroke_linecap="round")
    fin = path("M-6 -46 L-24 -66 L16 -58 L22 -44 Z", fill=TOY_PURPLE, stroke=OUTLINE,
               stroke_width=4, stroke_linejoin="round")
    barrel = rect(74, -32, 30, 20, rx=6, fill=TOY_PURPLE, stroke=OUTLINE, stroke_width=4)
    rings = g(*[ellipse(84 + 8 * i, -22, 4, 15 - i, fill=GOLD, stroke=OUTLINE, stroke_width=3)
                for i in range(3)])
    tip = circle(112, -22, 9, fill=LASER, stroke=OUTLINE, stroke_width=4)
    bulb = g(circle(16, -30, 11, fill=GOLD, stroke=OUTLINE, stroke_width=4),
             circle(13, -33, 3.5, fill=WHITE))
    return g(grip, trigger, body, shade, fin, barrel, rings, tip, bulb)


def laser_gun_muzzle():
    return (118, -22)


def phone():
    """A cell phone held upright, its screen to the viewer; the grip is its middle."""
    return g(rect(-26, -50, 52, 100, rx=12, fill=PHONE_BODY, stroke=OUTLINE, stroke_width=LINE_DETAIL),
             rect(-18, -38, 36, 66, rx=4, fill=PHONE_SCREEN),
             path("M-12 -26 L8 -26 M-12 -16 L12 -16 M-12 -6 L4 -6", fill="none", stroke=WHITE,
                  stroke_width=4, stroke_linecap="round", opacity=0.8),
             circle(0, 38, 5, fill="#4a5060"))


def pistol():
    """A black pistol: the grip in the hand, the barrel to +x; the muzzle is at (96, -30)."""
    grip = path("M-16 -22 L16 -22 L22 30 Q22 38 14 38 L-8 38 Q-16 38 -18 30 Z", fill=IRON,
                stroke=OUTLINE, stroke_width=LINE_DETAIL, stroke_linejoin="round")
    grip_lines = path("M-8 -6 L10 -6 M-6 6 L12 6 M-4 18 L14 18", fill="none",
                      stroke=IRON_LIGHT, stroke_width=3, stroke_linecap="round")
    guard = path("M14 -20 Q30 -18 28 2 Q22 8 14 4", fill="none", stroke=OUTLINE, stroke_width=5,
                 stroke_linecap="round")
    slide = rect(-22, -46, 122, 30, rx=6, fill="#3c4252", stroke=OUTLINE,
                 stroke_width=LINE_DETAIL)
    shine = path("M-12 -38 L86 -38", fill="none", stroke=WHITE, stroke_width=4,
                 stroke_linecap="round", opacity=0.35)
    sights = g(rect(88, -52, 8, 8, rx=2, fill=OUTLINE), rect(-18, -52, 10, 8, rx=2, fill=OUTLINE))
    return g(grip, grip_lines, guard, slide, shine, sights)


def pistol_muzzle():
    return (100, -31)


def hammer():
    """A claw hammer held by the end of its wooden handle, the head at +x."""
    handle = rect(-24, -12, 170, 24, rx=12, fill=WOOD, stroke=OUTLINE, stroke_width=LINE_DETAIL)
    grain = path("M-4 -2 L110 -4", fill="none", stroke=WOOD_DARK, stroke_width=3,
                 stroke_linecap="round", opacity=0.6)
    head = path("M130 -34 L178 -34 Q190 -34 190 -22 L190 22 Q190 34 178 34 L130 34 Z "
                "M130 -34 Q112 -44 96 -64 Q118 -50 130 -20 Z", fill=STEEL, stroke=OUTLINE,
                stroke_width=LINE_DETAIL, stroke_linejoin="round")
    face = rect(176, -30, 14, 60, rx=4, fill=STEEL_DARK, stroke=OUTLINE, stroke_width=3)
    shine = path("M140 -24 L170 -24", fill="none", stroke=WHITE, stroke_width=4,
                 stroke_linecap="round", opacity=0.8)
    return g(handle, grain, head, face, shine)


def money():
    """A bundle of green banknotes with a paper band round its middle, held by one end."""
    notes = []
    for i, (dx, dy) in enumerate(((8, 10), (4, 5), (0, 0))):
        notes.append(g(rect(-30 + dx, -40 + dy, 150, 80, rx=8, fill=SUCCESS_LIGHT if i < 2 else
                            "#8fd18f", stroke=OUTLINE, stroke_width=LINE_DETAIL)))
    top = g(rect(-18, -30, 126, 60, rx=6, fill="none", stroke=SUCCESS, stroke_width=4),
            circle(45, 0, 20, fill="none", stroke=SUCCESS, stroke_width=4),
            path("M45 -10 L45 10 M38 -5 Q45 -12 52 -5 Q38 3 52 6 Q45 12 38 6", fill="none",
                 stroke=SUCCESS, stroke_width=3.5, stroke_linecap="round"))
    band = g(rect(70, -42, 22, 84, rx=3, fill=GOLD, stroke=OUTLINE, stroke_width=4),
             path("M76 -36 L76 36", fill="none", stroke=GOLD_SHADE, stroke_width=3))
    return g(*notes, top, band)


def banana():
    """A yellow banana held by its stalk, curving out to +x."""
    body = path("M0 -6 Q60 -40 128 -14 Q150 -4 150 8 Q120 0 96 4 Q44 12 2 10 Z",
                fill="#ffd84d", stroke=OUTLINE, stroke_width=LINE_DETAIL, stroke_linejoin="round")
    ridge = path("M14 2 Q70 -14 134 -4", fill="none", stroke="#e0a92a", stroke_width=5,
                 stroke_linecap="round")
    shine = path("M30 -10 Q70 -28 110 -20", fill="none", stroke=WHITE, stroke_width=5,
                 stroke_linecap="round", opacity=0.6)
    stalk = rect(-18, -10, 24, 18, rx=6, fill="#8b6a2e", stroke=OUTLINE, stroke_width=4)
    tip = circle(148, 6, 6, fill="#5a4320")
    return g(body, ridge, shine, stalk, tip)


def fish():
    """A fish held by its tail, the head to +x."""
    tail = path("M-30 -34 L14 0 L-30 34 Q-20 0 -30 -34 Z", fill="#f28c28", stroke=OUTLINE,
                stroke_width=LINE_DETAIL, stroke_linejoin="round")
    body = path("M8 0 Q50 -46 120 -30 Q160 -18 166 0 Q160 18 120 30 Q50 46 8 0 Z", fill="#5fb0d8",
                stroke=OUTLINE, stroke_width=LINE_DETAIL, stroke_linejoin="round")
    belly = path("M36 10 Q90 34 150 12", fill="none", stroke="#bfe3f2", stroke_width=8,
                 stroke_linecap="round")
    scales = path("M60 -14 q8 8 0 16 M80 -18 q8 9 0 18 M100 -18 q8 9 0 18", fill="none",
                  stroke="#3f8fb8", stroke_width=3.5, stroke_linecap="round")
    fin = path("M70 -34 Q90 -58 112 -32 Z", fill="#f28c28", stroke=OUTLINE, stroke_width=4,
               stroke_linejoin="round")
    gill = path("M126 -16 Q116 0 126 16", fill="none", stroke=OUTLINE, stroke_width=4,
                stroke_linecap="round")
    eye = g(circle(142, -6, 8, fill=WHITE, stroke=OUTLINE, stroke_width=3),
            circle(144, -6, 4, fill=OUTLINE))
    return g(fin, tail, body, belly, scales, gill, eye)


def bomb():
    """A round black bomb held from below, its fuse lit at the top right; the fuse's spark is
    at (38, -96)."""
    ball = circle(0, -20, 56, fill=IRON, stroke=OUTLINE, stroke_width=LINE)
    shine = path("M-30 -44 Q-18 -62 4 -64", fill="none", stroke=WHITE, stroke_width=8,
                 stroke_linecap="round", opacity=0.35)
    cap = rect(10, -84, 30, 24, rx=5, fill=IRON_LIGHT, stroke=OUTLINE, stroke_width=LINE_DETAIL,
               transform="rotate(30 25 -72)")
    fuse = path("M30 -80 Q34 -92 38 -96", fill="none", stroke="#c9a36b", stroke_width=6,
                stroke_linecap="round")
    spark = g(*[path(f"M38 -96 L{38 + 18 * dx} {-96 + 18 * dy}", fill="none", stroke="#ffb13b",
                     stroke_width=5, stroke_linecap="round")
                for dx, dy in ((1, 0), (0.7, -0.7), (0, -1), (-0.7, -0.7), (0.7, 0.7))],
              circle(38, -96, 7, fill="#fff3b0", stroke="#ffb13b", stroke_width=3))
    return g(ball, shine, cap, fuse, spark)


FLOUR_PAPER = "#f3e6cc"
FLOUR_PAPER_SHADE = "#dcc9a4"
CHILI_RED = "#e0342b"
CHILI_DARK = "#a8221c"
STALK_GREEN = "#4e9a38"


def wheat_ear(x, y, size=1.0, colour=GOLD_SHADE):
    """An ear of wheat standing at (x, y): the mark printed on a flour sack."""
    k = size
    grains = [ellipse(x + dx * 9 * k, y - (14 + 14 * i) * k, 6 * k, 10 * k, fill=colour,
                      transform=f"rotate({dx * 30} {x + dx * 9 * k:.1f} {y - (14 + 14 * i) * k:.1f})")
              for i in range(3) for dx in (-1, 1)]
    return g(path(f"M{x} {y + 16 * k:.1f} L{x} {y - 58 * k:.1f}", fill="none", stroke=colour,
                  stroke_width=4 * k, stroke_linecap="round"),
             *grains, ellipse(x, y - 60 * k, 5 * k, 9 * k, fill=colour))


def flour_bag():
    """A paper sack of flour, its top folded over, held (or thrown) by its folded neck at
    (0, 0); the sack hangs below it."""
    sack = path("M-34 10 L34 10 Q52 40 50 100 Q48 128 26 130 L-26 130 Q-48 128 -50 100 "
                "Q-52 40 -34 10 Z", fill=FLOUR_PAPER, stroke=OUTLINE, stroke_width=LINE_DETAIL,
                stroke_linejoin="round")
    shade = path("M30 24 Q44 60 40 110 Q38 122 24 124 Q34 80 22 24 Z", fill=FLOUR_PAPER_SHADE)
    fold = path("M-36 -14 L36 -14 L34 14 L-34 14 Z", fill=WHITE, stroke=OUTLINE,
                stroke_width=LINE_DETAIL, stroke_linejoin="round")
    crease = path("M-30 0 L30 0", fill="none", stroke=FLOUR_PAPER_SHADE, stroke_width=3)
    label = g(circle(0, 72, 30, fill=WHITE, stroke=GOLD_SHADE, stroke_width=4),
              wheat_ear(0, 88, 0.55))
    dust = g(circle(-40, 136, 5, fill=WHITE, opacity=0.9), circle(36, 140, 4, fill=WHITE,
                                                                   opacity=0.8))
    return g(sack, shade, fold, crease, label, dust)


def chili():
    """A fat red chili pepper held by its green stalk at (0, 0), curling out to +x."""
    body = path("M6 -14 Q60 -26 110 -6 Q140 8 150 34 Q124 20 100 18 Q50 16 6 14 Q-4 0 6 -14 Z",
                fill=CHILI_RED, stroke=OUTLINE, stroke_width=LINE_DETAIL, stroke_linejoin="round")
    shade = path("M20 8 Q70 10 120 20 Q96 22 60 18 Q34 16 20 8 Z", fill=CHILI_DARK, opacity=0.7)
    shine = path("M24 -8 Q60 -16 96 -6", fill="none", stroke=WHITE, stroke_width=5,
                 stroke_linecap="round", opacity=0.7)
    cap = path("M-2 -16 Q-12 0 -2 16 Q10 10 12 0 Q10 -10 -2 -16 Z", fill=STALK_GREEN,
               stroke=OUTLINE, stroke_width=4, stroke_linejoin="round")
    stalk = path("M-4 0 Q-22 -4 -26 -20", fill="none", stroke=OUTLINE, stroke_width=12,
                 stroke_linecap="round")
    stalk_fill = path("M-4 0 Q-22 -4 -26 -20", fill="none", stroke=STALK_GREEN, stroke_width=6,
                      stroke_linecap="round")
    return g(body, shade, shine, stalk, stalk_fill, cap)


def frying_pan():
    """A black frying pan held by the end of its handle at (0, 0), the pan at +x, seen from
    a little above."""
    handle = rect(-20, -11, 120, 22, rx=11, fill=WOOD_DARK, stroke=OUTLINE,
                  stroke_width=LINE_DETAIL)
    hole = circle(-4, 0, 5, fill=OUTLINE)
    neck = rect(94, -9, 30, 18, rx=4, fill=IRON_LIGHT, stroke=OUTLINE, stroke_width=4)
    rim = ellipse(196, 0, 80, 56, fill=IRON, stroke=OUTLINE, stroke_width=LINE_DETAIL)
    inside = ellipse(198, 2, 64, 42, fill="#464c5a")
    shine = path("M160 -26 Q190 -40 228 -28", fill="none", stroke=WHITE, stroke_width=6,
                 stroke_linecap="round", opacity=0.35)
    return g(handle, hole, neck, rim, inside, shine)


def coin(r=26):
    """A gold coin seen face on, its middle at (0, 0), a star struck on it."""
    points = []
    for i in range(10):
        a = math.tau * i / 10 - math.pi / 2
        k = r * (0.5 if i % 2 == 0 else 0.22)
        points.append(f"{k * math.cos(a):.1f} {k * math.sin(a):.1f}")
    return g(circle(0, 0, r, fill=GOLD, stroke=OUTLINE, stroke_width=LINE_DETAIL),
             circle(0, 0, r * 0.72, fill="none", stroke=GOLD_SHADE, stroke_width=3),
             path("M" + " L".join(points) + " Z", fill=GOLD_SHADE),
             path(f"M{-r * 0.5:.1f} {-r * 0.45:.1f} Q{-r * 0.2:.1f} {-r * 0.75:.1f} "
                  f"{r * 0.2:.1f} {-r * 0.7:.1f}", fill="none", stroke=WHITE, stroke_width=3,
                  stroke_linecap="round", opacity=0.8))


def walking_stick(length=180):
    """An old man's wooden walking stick with a crook, held at the crook's end (0, 0), the
    shaft `length` long to +x."""
    crook = path("M0 0 Q-4 -34 -30 -34 Q-52 -32 -52 -10", fill="none", stroke=OUTLINE,
                 stroke_width=18, stroke_linecap="round")
    crook_fill = path("M0 0 Q-4 -34 -30 -34 Q-52 -32 -52 -10", fill="none", stroke=WOOD,
                      stroke_width=9, stroke_linecap="round")
    shaft = path(f"M0 0 L{length} 0", fill="none", stroke=OUTLINE, stroke_width=18,
                 stroke_linecap="round")
    shaft_fill = path(f"M0 0 L{length} 0", fill="none", stroke=WOOD, stroke_width=9,
                      stroke_linecap="round")
    tip = rect(length - 14, -9, 18, 18, rx=4, fill=IRON, stroke=OUTLINE, stroke_width=3)
    return g(shaft, crook, shaft_fill, crook_fill, tip)


def paper_ball():
    """A sheet of paper crumpled into a ball, its middle at (0, 0)."""
    return g(circle(0, 0, 30, fill="#f3e3c3", stroke=OUTLINE, stroke_width=LINE_DETAIL),
             path("M-18 -10 L-4 -2 L-10 14 M4 -20 L8 -4 L22 2 M-2 4 L12 16", fill="none",
                  stroke="#b9a37a", stroke_width=3, stroke_linecap="round",
                  stroke_linejoin="round"))


SPRAY_RED = "#d64541"
SPRAY_RED_SHADE = "#a8322f"


def spray_can():
    """A can of pepper spray standing upright round (0, 0), where the hand holds it: the cap
    on top, its nozzle spraying to +x."""
    body = rect(-22, -46, 44, 92, rx=10, fill=SPRAY_RED, stroke=OUTLINE, stroke_width=LINE_DETAIL)
    shade = rect(8, -40, 10, 80, rx=5, fill=SPRAY_RED_SHADE)
    band = g(rect(-22, -10, 44, 26, fill=WHITE, stroke=OUTLINE, stroke_width=4),
             path("M-10 3 Q-4 -6 2 3 Q8 12 14 3", fill="none", stroke=SPRAY_RED, stroke_width=4,
                  stroke_linecap="round"))
    neck = rect(-14, -60, 28, 16, rx=4, fill=STEEL, stroke=OUTLINE, stroke_width=4)
    cap = rect(-10, -76, 20, 18, rx=5, fill=IRON, stroke=OUTLINE, stroke_width=4)
    nozzle = rect(8, -72, 12, 8, rx=3, fill=IRON, stroke=OUTLINE, stroke_width=3)
    return g(body, shade, band, neck, cap, nozzle)


def shovel():
    """A garden spade held round its shaft near the top: the D-grip just behind the hand at -x,
    the shaft through the hand, the steel blade out at +x, its edge at x 300."""
    grip = g(rect(-104, -24, 38, 48, rx=12, fill="none", stroke=OUTLINE,
                  stroke_width=14 + 2 * LINE_DETAIL),
             rect(-104, -24, 38, 48, rx=12, fill="none", stroke=WOOD_DARK, stroke_width=14))
    shaft = rect(-66, -9, 274, 18, rx=8, fill=WOOD, stroke=OUTLINE, stroke_width=LINE_DETAIL)
    grain = path("M-40 -1 L190 -2", fill="none", stroke=WOOD_DARK, stroke_width=3,
                 stroke_linecap="round", opacity=0.6)
    socket = path("M190 -14 L222 -16 L222 16 L190 14 Z", fill=STEEL_DARK, stroke=OUTLINE,
                  stroke_width=4, stroke_linejoin="round")
    blade = path("M220 -40 Q264 -44 290 -30 Q306 -14 304 0 Q306 14 290 30 Q264 44 220 40 Z",
                 fill=STEEL, stroke=OUTLINE, stroke_width=LINE_DETAIL, stroke_linejoin="round")
    shine = path("M234 -26 Q272 -26 288 -10", fill="none", stroke=WHITE, stroke_width=5,
                 stroke_linecap="round", opacity=0.8)
    return g(shaft, grain, grip, socket, blade, shine)


def dirt_clod(r=16):
    """A lump of earth thrown off a spade, round (0, 0)."""
    return g(path(f"M{-r} 0 Q{-r} {-r} 0 {-r} Q{r * 1.1} {-r * 0.9} {r} 0 Q{r * 0.8} {r} 0 {r * 0.9} "
                  f"Q{-r} {r} {-r} 0 Z", fill="#8a5e3b", stroke=OUTLINE, stroke_width=4,
                  stroke_linejoin="round"),
             circle(-r * 0.3, -r * 0.35, r * 0.25, fill="#a87a52"))


def key_card():
    """A pass card pinched at its near edge: white plastic, a blue band, a photo square and a
    gold chip; it runs out to x 104."""
    return g(rect(-14, -36, 118, 72, rx=10, fill=WHITE, stroke=OUTLINE, stroke_width=LINE_DETAIL),
             rect(-10, -32, 110, 20, rx=4, fill="#4aa3df"),
             rect(6, -4, 30, 30, rx=4, fill="#f5c9a0", stroke=OUTLINE, stroke_width=3),
             circle(21, 6, 6, fill="#5a3a22"),
             rect(46, 2, 44, 7, rx=3, fill="#6b5a50"), rect(46, 16, 30, 7, rx=3, fill="#6b5a50",
                                                          opacity=0.6),
             rect(72, -28, 20, 14, rx=3, fill=GOLD, stroke=OUTLINE, stroke_width=2.5))


BALLOON_COLOURS = ("#e53935", "#ffc93c", "#4aa3df", "#43a047", "#e85d8a")


def balloon(x, y, r, colour, string_from=None):
    """One party balloon centred on (x, y), its knot below, and its string down to
    `string_from` if given."""
    parts = []
    if string_from:
        sx, sy = string_from
        parts.append(path(f"M{sx:.1f} {sy:.1f} Q{(sx + x) / 2 + 14:.1f} {(sy + y + r) / 2:.1f} "
                          f"{x:.1f} {y + r * 1.2 + 6:.1f}", fill="none", stroke=OUTLINE,
                          stroke_width=3, stroke_linecap="round"))
    parts += [ellipse(x, y, r * 0.88, r, fill=colour, stroke=OUTLINE, stroke_width=LINE_DETAIL),
              path(f"M{x - 9:.1f} {y + r + 12:.1f} L{x:.1f} {y + r - 2:.1f} L{x + 9:.1f} "
                   f"{y + r + 12:.1f} Z", fill=colour, stroke=OUTLINE, stroke_width=3.5,
                   stroke_linejoin="round"),
              ellipse(x - r * 0.35, y - r * 0.4, r * 0.18, r * 0.3, fill=WHITE, opacity=0.7,
                      transform=f"rotate(25 {x - r * 0.35:.1f} {y - r * 0.4:.1f})")]
    return g(*parts)


def balloons(popped=False):
    """A bunch of five balloons on strings that meet in the hand at (0, 0) and run out to +x
    (the balloons float 230 to 420 along). Popped: only the strings and rubber shreds."""
    spots = ((330, -70, 62), (360, 40, 60), (250, -10, 58), (300, 105, 52), (290, -120, 50))
    parts = []
    for (x, y, r), colour in zip(spots, BALLOON_COLOURS):
        # Drawn lying along +x: the balloon's top points to +x, so turn each one a quarter.
        if popped:
            end = (x - r, y * 0.8)
            parts.append(path(f"M0 0 Q{end[0] / 2:.1f} {end[1] / 2 + 10:.1f} {end[0]:.1f} {end[1]:.1f}",
                              fill="none", stroke=OUTLINE, stroke_width=3, stroke_linecap="round"))
            parts.append(path(f"M{end[0]:.1f} {end[1]:.1f} l14 -10 l6 12 l12 -6 l-4 14 Z",
                              fill=colour, stroke=OUTLINE, stroke_width=3, stroke_linejoin="round"))
        else:
            parts.append(path(f"M0 0 Q{x / 2:.1f} {y / 2 - 12:.1f} {x - r * 1.2 - 6:.1f} {y:.1f}",
                              fill="none", stroke=OUTLINE, stroke_width=3, stroke_linecap="round"))
            parts.append(g(balloon(0, 0, r, colour), transform=f"translate({x} {y}) rotate(90)"))
    return g(*parts)


def stick(length=300):
    """A long stick held near one end, running out to +x: a straight branch with a stub of a
    twig and a leaf."""
    return g(rect(-40, -13, length + 40, 26, rx=13, fill=WOOD, stroke=OUTLINE,
                  stroke_width=LINE_DETAIL),
             path(f"M-20 -2 L{length - 30} -4", fill="none", stroke=WOOD_DARK, stroke_width=4,
                  stroke_linecap="round", opacity=0.6),
             path(f"M{length * 0.55:.1f} -10 L{length * 0.62:.1f} -40", fill="none", stroke=OUTLINE,
                  stroke_width=14, stroke_linecap="round"),
             path(f"M{length * 0.55:.1f} -10 L{length * 0.62:.1f} -40", fill="none", stroke=WOOD,
                  stroke_width=6, stroke_linecap="round"),
             path(f"M{length * 0.62:.1f} -40 q18 -22 40 -14 q-14 22 -40 14 Z", fill=SUCCESS_LIGHT,
                  stroke=OUTLINE, stroke_width=3.5, stroke_linejoin="round"),
             ellipse(length - 2, 0, 9, 11, fill="#d9a46c", stroke=OUTLINE, stroke_width=3.5))


HARD_HAT = "#ffc93c"
HARD_HAT_SHADE = "#d99a16"


def hard_hat(x=0, y=0, width=210):
    """A yellow hard hat seen from the front, the middle of its brim at (x, y): a dome with a
    ridge down the middle and a wide brim."""
    w = width / 2
    h = width * 0.46
    dome = path(f"M{x - w * 0.82:.1f} {y:.1f} Q{x - w * 0.86:.1f} {y - h:.1f} {x:.1f} {y - h:.1f} "
                f"Q{x + w * 0.86:.1f} {y - h:.1f} {x + w * 0.82:.1f} {y:.1f} Z", fill=HARD_HAT,
                stroke=OUTLINE, stroke_width=LINE, stroke_linejoin="round")
    ridge = path(f"M{x - w * 0.16:.1f} {y - 4:.1f} Q{x - w * 0.2:.1f} {y - h + 4:.1f} {x:.1f} "
                 f"{y - h - 4:.1f} Q{x + w * 0.2:.1f} {y - h + 4:.1f} {x + w * 0.16:.1f} {y - 4:.1f} Z",
                 fill=HARD_HAT_SHADE, stroke=OUTLINE, stroke_width=LINE_DETAIL,
                 stroke_linejoin="round")
    shine = path(f"M{x - w * 0.6:.1f} {y - h * 0.45:.1f} Q{x - w * 0.5:.1f} {y - h * 0.85:.1f} "
                 f"{x - w * 0.28:.1f} {y - h * 0.9:.1f}", fill="none", stroke=WHITE,
                 stroke_width=7, stroke_linecap="round", opacity=0.6)
    brim = rect(x - w, y - 10, width, 26, rx=13, fill=HARD_HAT, stroke=OUTLINE, stroke_width=LINE)
    brim_shade = rect(x - w + 10, y + 4, width - 20, 7, rx=3, fill=HARD_HAT_SHADE)
    return g(dome, ridge, shine, brim, brim_shade)
def torch():
    """An electric torch: a ribbed grip, a flared head, the lens at (96, 0)."""
    return g(rect(-30, -13, 82, 26, rx=8, fill=IRON_LIGHT, stroke=OUTLINE, stroke_width=LINE_DETAIL),
             path("M-16 -13 L-16 13 M-2 -13 L-2 13", stroke=IRON, stroke_width=4),
             path("M50 -14 L86 -26 Q96 -26 96 -16 L96 16 Q96 26 86 26 L50 14 Z", fill=IRON,
                  stroke=OUTLINE, stroke_width=LINE_DETAIL, stroke_linejoin="round"),
             rect(88, -20, 10, 40, rx=4, fill="#fff3b0", stroke=OUTLINE, stroke_width=3),
             rect(10, -8, 16, 8, rx=3, fill=FAILURE))


def boxing_glove():
    """A red boxing glove, the cuff at (0, 0), the fist pointing to +x."""
    return g(rect(-34, -28, 40, 56, rx=10, fill=WHITE, stroke=OUTLINE, stroke_width=LINE_DETAIL),
             path("M0 -40 Q10 -62 60 -58 Q108 -52 108 -6 Q108 44 62 48 Q18 52 0 34 Z",
                  fill=FAILURE, stroke=OUTLINE, stroke_width=LINE, stroke_linejoin="round"),
             path("M20 -22 Q44 -34 66 -20 Q52 -8 40 4", fill="none", stroke=OUTLINE,
                  stroke_width=LINE_DETAIL, stroke_linecap="round", stroke_linejoin="round"),
             path("M30 -44 Q62 -52 88 -34", fill="none", stroke=WHITE, stroke_width=8,
                  stroke_linecap="round", opacity=0.55))


def syringe(length=170):
    """A big cartoon syringe: the plunger's ring at (0, 0), the needle's point at (length, 0)."""
    barrel = length * 0.55
    return g(path(f"M-6 0 L34 0", stroke=OUTLINE, stroke_width=10, stroke_linecap="round"),
             circle(-10, 0, 12, fill="none", stroke=OUTLINE, stroke_width=7),
             rect(28, -18, 8, 36, rx=3, fill=STEEL_DARK, stroke=OUTLINE, stroke_width=3),
             rect(36, -15, barrel, 30, rx=6, fill="#e8f6fb", stroke=OUTLINE,
                  stroke_width=LINE_DETAIL),
             rect(36 + barrel * 0.35, -10, barrel * 0.62, 20, rx=4, fill=SUCCESS_LIGHT),
             path(" ".join(f"M{36 + barrel * k:.0f} -15 L{36 + barrel * k:.0f} -6"
                           for k in (0.25, 0.45, 0.65, 0.85)), stroke=OUTLINE, stroke_width=3),
             path(f"M{36 + barrel} -8 L{48 + barrel} -4 L{48 + barrel} 4 L{36 + barrel} 8 Z",
                  fill=STEEL, stroke=OUTLINE, stroke_width=3, stroke_linejoin="round"),
             path(f"M{48 + barrel} 0 L{length} 0", stroke=OUTLINE, stroke_width=5,
                  stroke_linecap="round"),
             path(f"M{48 + barrel} 0 L{length - 2} 0", stroke=STEEL, stroke_width=2))


def lighter():
    """A pocket lighter held upright, its wheel and flame above the grip (flame tip at
    (0, -86))."""
    return g(rect(-16, -40, 32, 56, rx=8, fill=ACCENT, stroke=OUTLINE,
                  stroke_width=LINE_DETAIL),
             rect(-10, -34, 8, 40, rx=3, fill=WHITE, opacity=0.45),
             rect(-14, -54, 28, 16, rx=4, fill=STEEL, stroke=OUTLINE, stroke_width=4),
             circle(8, -58, 7, fill=STEEL_DARK, stroke=OUTLINE, stroke_width=3),
             path("M-2 -58 Q-14 -74 0 -90 Q4 -76 12 -70 Q10 -58 -2 -58 Z", fill="#ffb13b",
                  stroke=OUTLINE, stroke_width=3, stroke_linejoin="round"),
             path("M0 -62 Q-5 -70 1 -78 Q4 -70 6 -66 Z", fill="#fff3b0"))

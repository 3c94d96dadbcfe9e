"""Hand props, each drawn with the point where a hand grips it at (0, 0), pointing to +x (a
blade, a muzzle, a head): an arm holding one is the arm sprite with the prop in its hand, so
turning the arm aims it."""
from draw.palette import (OUTLINE, WHITE, WOOD, WOOD_DARK, STEEL, STEEL_DARK, LASER, GOLD,
                          GOLD_SHADE, IRON, IRON_LIGHT, LINE, LINE_DETAIL, LINE_FINE, SUCCESS,
                          SUCCESS_LIGHT)
from draw.svg import g, path, rect, circle, ellipse, polyline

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

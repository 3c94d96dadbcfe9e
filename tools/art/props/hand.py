"""Hand props, each drawn with the point where a hand grips it at (0, 0), pointing to +x."""
from draw.palette import (OUTLINE, WHITE, WOOD, WOOD_DARK, STEEL, STEEL_DARK, LASER, GOLD,
                          LINE_DETAIL, LINE_FINE)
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

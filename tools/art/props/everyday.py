"""Everyday things the levels hand to their characters or hang in the air: a bottle, a magic
wand, a remote control, a single banknote, and round thought bubbles with a picture inside.
Hand-held ones have their grip at (0, 0) and point to +x, as the hand props do."""
import math

from draw.palette import (OUTLINE, WHITE, GOLD, GOLD_SHADE, IRON, IRON_LIGHT, SUCCESS,
                          SUCCESS_LIGHT, FAILURE, STEEL, LINE, LINE_DETAIL, LINE_FINE, SHADOW)
from draw.svg import g, path, rect, circle, ellipse, polygon

BOTTLE_GLASS = "#4f8a4b"
LABEL = "#f3e3c3"
REMOTE_BODY = "#e9e4dc"
ICE_BLUE = "#5fb8ea"
HEAT_RED = "#e8533a"


def bottle():
    """A green glass bottle held round its middle, the neck to +x, a cork in it and a label
    with three stars (strong stuff)."""
    body = path("M-44 -24 Q-50 -24 -50 -16 L-50 16 Q-50 24 -44 24 L40 24 Q52 24 60 12 L74 8 "
                "L96 8 L96 -8 L74 -8 L60 -12 Q52 -24 40 -24 Z", fill=BOTTLE_GLASS,
                stroke=OUTLINE, stroke_width=LINE_DETAIL, stroke_linejoin="round")
    shine = path("M-40 -14 L36 -14", fill="none", stroke=WHITE, stroke_width=5,
                 stroke_linecap="round", opacity=0.45)
    cork = rect(94, -7, 16, 14, rx=3, fill="#c9a36b", stroke=OUTLINE, stroke_width=LINE_FINE)
    label = rect(-30, -18, 52, 36, rx=4, fill=LABEL, stroke=OUTLINE, stroke_width=LINE_FINE)
    stars = g(*[_star(x, 0, 6, fill=FAILURE) for x in (-18, -4, 10)])
    return g(body, label, stars, shine, cork)


def _star(x, y, r, **attrs):
    points = []
    for i in range(10):
        angle = -math.pi / 2 + i * math.pi / 5
        radius = r if i % 2 == 0 else r * 0.45
        points.append((x + radius * math.cos(angle), y + radius * math.sin(angle)))
    return polygon([(round(px, 1), round(py, 1)) for px, py in points], **attrs)


def magic_wand():
    """A black wand with a white tip, held at its end, a gold star sparkling at the tip."""
    stick = g(rect(-10, -7, 150, 14, rx=6, fill=IRON, stroke=OUTLINE, stroke_width=LINE_DETAIL),
              rect(110, -7, 30, 14, rx=6, fill=WHITE, stroke=OUTLINE, stroke_width=LINE_DETAIL))
    star = _star(160, 0, 24, fill=GOLD, stroke=OUTLINE, stroke_width=LINE_FINE + 1,
                 stroke_linejoin="round")
    return g(stick, star)


def remote(button=None):
    """A remote control held at its foot, pointing to +x: a red and a blue button on its
    face; `button` ("red" or "blue") lights one up as it is pressed."""
    body = rect(-20, -20, 130, 40, rx=14, fill=REMOTE_BODY, stroke=OUTLINE,
                stroke_width=LINE_DETAIL)
    eye = rect(106, -10, 12, 20, rx=4, fill=FAILURE, stroke=OUTLINE, stroke_width=LINE_FINE)
    red = circle(40, 0, 11 if button == "red" else 9, fill=HEAT_RED, stroke=OUTLINE,
                 stroke_width=LINE_FINE)
    blue = circle(74, 0, 11 if button == "blue" else 9, fill=ICE_BLUE, stroke=OUTLINE,
                  stroke_width=LINE_FINE)
    return g(body, eye, red, blue)


def banknote(width=110, height=60):
    """One green banknote round (0, 0): a border, a coin mark in the middle."""
    w, h = width / 2, height / 2
    return g(rect(-w, -h, width, height, rx=6, fill=SUCCESS_LIGHT, stroke=OUTLINE,
                  stroke_width=LINE_DETAIL),
             rect(-w + 9, -h + 9, width - 18, height - 18, rx=4, fill="none", stroke=SUCCESS,
                  stroke_width=3),
             circle(0, 0, h * 0.5, fill="none", stroke=SUCCESS, stroke_width=4))


def thought_bubble(picture, r=90):
    """A round white bubble of radius r round (0, 0) holding `picture` (drawn round (0, 0)),
    with two small puffs trailing to the bottom left, towards whoever thinks or says it."""
    puffs = g(circle(-r * 0.78, r * 1.02, r * 0.16, fill=WHITE, stroke=OUTLINE,
                     stroke_width=LINE_DETAIL),
              circle(-r * 1.05, r * 1.32, r * 0.09, fill=WHITE, stroke=OUTLINE,
                     stroke_width=LINE_DETAIL))
    return g(puffs, circle(0, 0, r, fill=WHITE, stroke=OUTLINE, stroke_width=LINE), picture)


def forbidden(r=62, width=14):
    """The "not this" mark over a picture: a red ring with a slash from top left to bottom
    right, outlined so it reads on any ground."""
    d = r * 0.7071
    slash = f"M{-d:.1f} {-d:.1f} L{d:.1f} {d:.1f}"
    return g(circle(0, 0, r, fill="none", stroke=OUTLINE, stroke_width=width + 6),
             path(slash, stroke=OUTLINE, stroke_width=width + 6, stroke_linecap="round"),
             circle(0, 0, r, fill="none", stroke=FAILURE, stroke_width=width),
             path(slash, stroke=FAILURE, stroke_width=width, stroke_linecap="round"))


def snowflake(r=30, colour=WHITE):
    """A six-armed snowflake round (0, 0), each arm with a little fork."""
    arms = []
    for i in range(6):
        a = i * 60
        arms.append(g(path(f"M0 0 L0 {-r} M0 {-r * 0.6:.1f} L{-r * 0.25:.1f} {-r * 0.85:.1f} "
                           f"M0 {-r * 0.6:.1f} L{r * 0.25:.1f} {-r * 0.85:.1f}", fill="none",
                           stroke=colour, stroke_width=max(3, r / 6), stroke_linecap="round"),
                      transform=f"rotate({a})"))
    outline = [g(path(f"M0 0 L0 {-r}", fill="none", stroke=OUTLINE, stroke_width=max(3, r / 6) + 5,
                      stroke_linecap="round"), transform=f"rotate({i * 60})") for i in range(6)]
    return g(*outline, *arms)


def flame(scale=1.0):
    """A flame standing on (0, 0): an orange tongue round a yellow heart."""
    s = scale
    outer = path(f"M0 0 Q{-46 * s:.1f} {-8 * s:.1f} {-30 * s:.1f} {-60 * s:.1f} "
                 f"Q{-20 * s:.1f} {-84 * s:.1f} {-8 * s:.1f} {-120 * s:.1f} "
                 f"Q{4 * s:.1f} {-88 * s:.1f} {18 * s:.1f} {-92 * s:.1f} "
                 f"Q{14 * s:.1f} {-70 * s:.1f} {30 * s:.1f} {-56 * s:.1f} "
                 f"Q{46 * s:.1f} {-8 * s:.1f} 0 0 Z", fill="#ff8a2b", stroke=OUTLINE,
                 stroke_width=LINE_DETAIL, stroke_linejoin="round")
    inner = path(f"M0 {-8 * s:.1f} Q{-22 * s:.1f} {-12 * s:.1f} {-12 * s:.1f} {-44 * s:.1f} "
                 f"Q{-4 * s:.1f} {-60 * s:.1f} 0 {-76 * s:.1f} Q{8 * s:.1f} {-56 * s:.1f} "
                 f"{14 * s:.1f} {-44 * s:.1f} Q{22 * s:.1f} {-12 * s:.1f} 0 {-8 * s:.1f} Z",
                 fill="#ffd84d")
    return g(outer, inner)


def lighter():
    """A pocket lighter held upright in the fist, pointing to +x: a steel cap at the end."""
    return g(rect(-16, -18, 70, 36, rx=8, fill=HEAT_RED, stroke=OUTLINE, stroke_width=LINE_DETAIL),
             rect(50, -16, 26, 32, rx=4, fill=STEEL, stroke=OUTLINE, stroke_width=LINE_FINE),
             circle(62, 0, 5, fill=IRON_LIGHT))


def ice_block(width, height):
    """A block of ice round (0, 0): pale blue, glassy, with shine streaks and a frosty rim."""
    w, h = width / 2, height / 2
    return g(rect(-w, -h, width, height, rx=26, fill="#bfe7f7", opacity=0.78, stroke=OUTLINE,
                  stroke_width=LINE),
             rect(-w + 14, -h + 14, width - 28, height - 28, rx=18, fill="none", stroke=WHITE,
                  stroke_width=6, opacity=0.6),
             path(f"M{-w + 40} {-h + 60} L{-w + 100} {-h + 20} M{-w + 40} {-h + 120} "
                  f"L{-w + 150} {-h + 24} M{w - 60} {h - 40} L{w - 20} {h - 90}", fill="none",
                  stroke=WHITE, stroke_width=10, stroke_linecap="round", opacity=0.8),
             path(f"M{-w + 20} {h - 10} Q{-w / 2} {h - 30} 0 {h - 12} Q{w / 2} {h + 4} {w - 20} "
                  f"{h - 14}", fill="none", stroke="#8fd0f0", stroke_width=8,
                  stroke_linecap="round"))


def bicep_arm():
    """A flexed arm for an icon: the upper arm level, the forearm up, a bulging muscle."""
    sleeve = path("M-70 20 Q-70 -10 -40 -14 L10 -14 Q30 -60 20 -86 L60 -92 Q70 -40 40 20 Z",
                  fill="#f5c9a0", stroke=OUTLINE, stroke_width=LINE, stroke_linejoin="round")
    bulge = path("M-40 -14 Q-14 -56 14 -16", fill="#f5c9a0", stroke=OUTLINE,
                 stroke_width=LINE_DETAIL, stroke_linejoin="round")
    fist = circle(42, -100, 24, fill="#f5c9a0", stroke=OUTLINE, stroke_width=LINE)
    cuff = rect(-84, -8, 28, 36, rx=8, fill="#f28c28", stroke=OUTLINE, stroke_width=LINE_DETAIL)
    shine = path("M-30 -24 Q-16 -38 0 -26", fill="none", stroke=WHITE, stroke_width=5,
                 stroke_linecap="round", opacity=0.7)
    return g(sleeve, bulge, shine, fist, cuff)


def money_burst():
    """Notes fanned out round (0, 0), for an icon: three banknotes at angles, a coin."""
    return g(g(banknote(), transform="translate(-14 6) rotate(-18)"),
             g(banknote(), transform="translate(12 -4) rotate(12)"),
             g(banknote(), transform="translate(0 -10)"),
             circle(40, 30, 18, fill=GOLD, stroke=OUTLINE, stroke_width=LINE_DETAIL),
             circle(40, 30, 8, fill="none", stroke=GOLD_SHADE, stroke_width=3))


def glass_of_drink():
    """A short glass, half full of amber drink, round (0, 0)."""
    return g(path("M-26 -34 L26 -34 L20 34 L-20 34 Z", fill=WHITE, opacity=0.7, stroke=OUTLINE,
                  stroke_width=LINE_DETAIL, stroke_linejoin="round"),
             path("M-23 -4 L23 -4 L20 30 L-20 30 Z", fill="#e0a030"),
             path("M-16 -26 L-14 20", stroke=WHITE, stroke_width=5, stroke_linecap="round",
                  opacity=0.8))


def ellipse_shadow(rx, ry=None):
    """A soft shadow on the ground under something, round (0, 0)."""
    return ellipse(0, 0, rx, ry or rx * 0.22, fill=SHADOW, opacity=0.25)


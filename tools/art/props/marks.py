"""Story marks over a character's head: someone shouting, someone noticing."""
import math

from draw.palette import OUTLINE, WHITE, GOLD, LINE_DETAIL
from draw.svg import g, path, circle


def _exclamation(x, y, height, width):
    """An exclamation mark drawn as a tapered bar and a dot, in the outline colour."""
    return g(path(f"M{x - width / 2:.1f} {y:.1f} L{x + width / 2:.1f} {y:.1f} "
                  f"L{x + width / 4:.1f} {y + height * 0.68:.1f} L{x - width / 4:.1f} {y + height * 0.68:.1f} Z",
                  fill=OUTLINE, stroke=OUTLINE, stroke_width=4, stroke_linejoin="round"),
             circle(x, y + height * 0.9, width * 0.42, fill=OUTLINE))


def shout_bubble():
    """A jagged speech bubble with two exclamation marks: someone shouting. 200 x 170,
    its tail at the bottom left."""
    points = []
    for i in range(22):
        angle = math.tau * i / 22
        radius = (88 if i % 2 == 0 else 70)
        points.append((100 + radius * math.cos(angle), 78 + radius * 0.78 * math.sin(angle)))
    d = "M" + " L".join(f"{x:.1f} {y:.1f}" for x, y in points) + " Z"
    tail = path("M58 128 L20 166 L84 136 Z", fill=WHITE, stroke=OUTLINE, stroke_width=LINE_DETAIL,
                stroke_linejoin="round")
    return g(tail, path(d, fill=WHITE, stroke=OUTLINE, stroke_width=LINE_DETAIL,
                        stroke_linejoin="round"),
             _exclamation(80, 36, 80, 22), _exclamation(120, 36, 80, 22))


def alert_bubble():
    """A round bubble with one exclamation mark: someone has noticed. 120 x 130."""
    return g(path("M44 96 L30 126 L70 100 Z", fill=GOLD, stroke=OUTLINE, stroke_width=LINE_DETAIL,
                  stroke_linejoin="round"),
             circle(60, 56, 50, fill=GOLD, stroke=OUTLINE, stroke_width=LINE_DETAIL + 1),
             _exclamation(60, 22, 66, 20))

"""Effects drawn round a point: beams, sparks."""
import math
import random

from draw.palette import LASER, LASER_CORE
from draw.svg import g, path, rect, circle, ellipse


def laser_beam(length=440, height=44):
    """A beam flash: a soft glow round a white-hot core, rounded at both ends."""
    h = height
    return g(rect(0, 0, length, h, rx=h / 2, fill=LASER, opacity=0.35),
             rect(6, h * 0.22, length - 12, h * 0.56, rx=h * 0.28, fill=LASER, opacity=0.8),
             rect(14, h * 0.4, length - 28, h * 0.2, rx=h * 0.1, fill=LASER_CORE))


def sparks():
    """A burst of sawing sparks round (0, 0)."""
    rays = []
    for angle, length in ((-150, 40), (-110, 52), (-70, 44), (-30, 36), (20, 30), (160, 30)):
        rays.append(g(path(f"M10 0 L{length} 0", fill="none", stroke="#ffb13b", stroke_width=7,
                           stroke_linecap="round"),
                      path(f"M12 0 L{length - 6} 0", fill="none", stroke="#fff3b0",
                           stroke_width=3, stroke_linecap="round"),
                      transform=f"rotate({angle})"))
    return g(*rays, circle(0, 0, 9, fill="#fff3b0", stroke="#ffb13b", stroke_width=4))


def muzzle_flash(r=56):
    """The flash at a gun's muzzle round (0, 0), bursting out to +x."""
    def star(radius, inner, stretch):
        points = []
        for i in range(14):
            a = math.tau * i / 14
            k = radius if i % 2 == 0 else inner
            points.append(f"{k * math.cos(a) * (stretch if math.cos(a) > 0 else 0.6):.1f} "
                          f"{k * math.sin(a):.1f}")
        return "M" + " L".join(points) + " Z"
    return g(path(star(r, r * 0.5, 1.5), fill="#ffb13b", stroke="#3a2f2a", stroke_width=4,
                  stroke_linejoin="round"),
             path(star(r * 0.6, r * 0.32, 1.4), fill="#fff3b0"))


def puff_cloud(width, height, colour, shade, seed=1, lumps=9, outline="#3a2f2a", line=6):
    """A billowing cloud of dust or smoke filling width x height round (0, 0): lumps round
    its edge over a filled middle, a shade along its bottom."""
    rnd = random.Random(seed)
    rx, ry = width / 2, height / 2
    edge, fill = [], []
    for i in range(lumps):
        a = math.tau * (i + rnd.uniform(-0.2, 0.2)) / lumps
        r = min(rx, ry) * rnd.uniform(0.34, 0.46)
        x, y = (rx - r) * math.cos(a), (ry - r) * math.sin(a)
        edge.append(circle(round(x, 1), round(y, 1), round(r, 1), fill=colour, stroke=outline,
                           stroke_width=line))
        fill.append(circle(round(x, 1), round(y, 1), round(r - line / 2, 1), fill=colour))
    middle = ellipse(0, 0, rx * 0.78, ry * 0.78, fill=colour)
    under = path(f"M{-rx * 0.6:.1f} {ry * 0.38:.1f} Q0 {ry * 0.72:.1f} {rx * 0.6:.1f} "
                 f"{ry * 0.38:.1f}", fill="none", stroke=shade, stroke_width=max(10, ry * 0.12),
                 stroke_linecap="round", opacity=0.8)
    swirls = [path(f"M{x - 30:.1f} {y:.1f} Q{x:.1f} {y - 26:.1f} {x + 30:.1f} {y:.1f}",
                   fill="none", stroke=shade, stroke_width=6, stroke_linecap="round")
              for x, y in ((-rx * 0.3, -ry * 0.2), (rx * 0.25, ry * 0.05), (-rx * 0.05, ry * 0.3))]
    return g(*edge, *fill, middle, under, *swirls)

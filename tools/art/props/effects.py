"""Effects drawn round a point: beams, sparks."""
import math
import random

from draw.palette import LASER, LASER_CORE
from draw.svg import g, path, rect, circle, ellipse
from draw.palette import OUTLINE, WHITE, GOLD, SHOE, SKIN_LIGHT, LINE, LINE_DETAIL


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


def fight_cloud(width=520, height=420, seed=3):
    """A scuffle seen as a cartoon dust cloud round (0, 0): puffs, a fist and a shoe poking
    out, stars and motion marks. Drawn over the fighters, who are somewhere inside."""
    rnd = random.Random(seed)
    rx, ry = width / 2 - 50, height / 2 - 50
    puffs = []
    for i in range(14):
        a = math.tau * i / 14
        r = rnd.uniform(56, 80)
        puffs.append((rx * 0.8 * math.cos(a), ry * 0.8 * math.sin(a), r))
    limbs = g(g(path("M0 -16 L70 -16 L70 16 L0 16 Z", fill=SKIN_LIGHT, stroke=OUTLINE,
                     stroke_width=LINE_DETAIL),
                circle(80, 0, 26, fill=SKIN_LIGHT, stroke=OUTLINE, stroke_width=LINE_DETAIL + 1),
                transform=f"translate({rx * 0.7:.0f} {-ry * 0.6:.0f}) rotate(-30)"),
              g(path("M0 -18 L50 -18 L50 18 L0 18 Z", fill="#1d3557", stroke=OUTLINE,
                     stroke_width=LINE_DETAIL),
                path("M46 -26 Q96 -26 96 4 Q96 22 80 22 L46 22 Z", fill=SHOE, stroke=OUTLINE,
                     stroke_width=LINE_DETAIL, stroke_linejoin="round"),
                transform=f"translate({-rx * 0.75:.0f} {ry * 0.55:.0f}) rotate(150)"))
    body = [circle(x, y, r, fill="#efe6d6", stroke=OUTLINE, stroke_width=LINE)
            for x, y, r in puffs]
    inner = [circle(x * 0.8, y * 0.8, r, fill="#efe6d6") for x, y, r in puffs]
    shade = [circle(x * 0.5, y * 0.5 + 14, r * 0.9, fill="#d9cdb8") for x, y, r in puffs[::3]]
    marks = [path(f"M{x:.0f} {y:.0f} l{dx} {dy}", stroke=OUTLINE, stroke_width=LINE_DETAIL,
                  stroke_linecap="round")
             for x, y, dx, dy in ((-60, -40, 40, 20), (20, 30, 50, -10), (-30, 60, 36, -24))]
    return g(limbs, *body, *inner, *shade, *marks,
             *[star(x, y, r, GOLD) for x, y, r in ((-rx * 0.9, -ry * 0.9, 30), (rx * 0.95, ry * 0.2, 24),
                                                   (0, -ry * 1.05, 22))],
             circle(-40, -10, 10, fill=WHITE, opacity=0.7))


def star(x, y, r, colour):
    """A five-pointed star round (x, y), outlined."""
    points = []
    for i in range(10):
        a = -math.pi / 2 + math.pi * i / 5
        k = r if i % 2 == 0 else r * 0.45
        points.append(f"{x + k * math.cos(a):.1f} {y + k * math.sin(a):.1f}")
    return path("M" + " L".join(points) + " Z", fill=colour, stroke=OUTLINE,
                stroke_width=LINE_DETAIL, stroke_linejoin="round")


def dizzy_stars(radius=60):
    """Three little stars on a ring round (0, 0), for circling a knocked-out head."""
    ring = path(f"M{-radius} 0 A{radius} {radius * 0.35} 0 1 0 {radius} 0 A{radius} "
                f"{radius * 0.35} 0 1 0 {-radius} 0", fill="none", stroke=OUTLINE,
                stroke_width=3, opacity=0.4)
    return g(ring, *[star(radius * math.cos(a), radius * 0.35 * math.sin(a), 16, GOLD)
                     for a in (0.3, 2.4, 4.4)])


def flames(width=160, height=200, seed=1):
    """A fire's flames, their base line along y = 0, centred on x = 0: an orange body, a
    yellow heart, a few licks."""
    rnd = random.Random(seed)
    w, h = width / 2, height

    def tongue(scale, colour, stroke):
        tips = []
        for i, k in enumerate((-0.8, -0.45, 0, 0.4, 0.75)):
            tip_h = h * scale * (1 if i == 2 else rnd.uniform(0.55, 0.8))
            tips.append((k * w * scale, -tip_h))
        d = f"M{-w * scale:.0f} 0"
        for (x, y), nx in zip(tips, [t[0] for t in tips[1:]] + [w * scale]):
            d += (f" Q{x - 14 * scale:.0f} {y * 0.5:.0f} {x:.0f} {y:.0f}"
                  f" Q{x + 10 * scale:.0f} {y * 0.45:.0f} {(x + nx) / 2:.0f} {y * 0.35:.0f}")
        d += f" Q{w * scale:.0f} {-h * 0.1:.0f} {w * scale:.0f} 0 Z"
        return path(d, fill=colour, stroke=OUTLINE if stroke else "none",
                    stroke_width=LINE_DETAIL, stroke_linejoin="round")
    return g(tongue(1, "#f4511e", True), tongue(0.72, "#ffb13b", False),
             tongue(0.42, "#fff3b0", False))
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

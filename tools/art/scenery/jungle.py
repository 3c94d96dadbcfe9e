"""The jungle: a deep green far layer, tree trunks with leafy crowns, hanging vines, big
leaves framing the edges and the ground with its grass. `jungle` draws a whole backdrop."""
import math
import random

from draw.palette import (OUTLINE, WHITE, LINE, LINE_DETAIL, LEAF, LEAF_DARK, LEAF_LIGHT,
                          JUNGLE_FAR, JUNGLE_DEEP, BARK, BARK_DARK, EARTH, EARTH_DARK, GRASS,
                          GRASS_DARK, GRASS_LIGHT, SKY_DAY_BOTTOM, SHADOW, STONE, STONE_LIGHT)
from draw.svg import g, rect, circle, ellipse, path
from scenery import box_of, sky


def jungle(s, ground_y=1300, seed=1, trees_count=3, vines_count=5):
    """A whole jungle backdrop: light through the far canopy, trees, vines, the ground from
    `ground_y` down, and leaves framing the sides."""
    sky.gradient(s, (0, 0, s.width, ground_y), [(0, JUNGLE_DEEP), (0.6, JUNGLE_FAR),
                                                (1, "#4f8f5a")])
    far_canopy(s, (0, 0, s.width, ground_y), seed=seed)
    trees(s, (0, 0, s.width, ground_y), count=trees_count, seed=seed)
    vines(s, (0, 0, s.width, ground_y * 0.7), count=vines_count, seed=seed)
    ground(s, (0, ground_y, s.width, s.height), seed=seed)
    return leaves(s, (0, 0, s.width, ground_y), count=8, seed=seed)


def far_canopy(s, box=None, colour=JUNGLE_FAR, light="#5a9c68", seed=1):
    """Faraway trees: soft rounded masses along the box's lower half, light glinting through
    above them."""
    x0, y0, x1, y1 = box_of(s, box)
    rnd = random.Random(seed)
    parts = [circle(rnd.uniform(x0, x1), rnd.uniform(y0, y0 + (y1 - y0) * 0.4),
                    rnd.uniform(30, 70), fill=SKY_DAY_BOTTOM, opacity=0.12) for _ in range(6)]
    base = y0 + (y1 - y0) * 0.55
    x = x0 - 60
    while x < x1 + 60:
        r = rnd.uniform(90, 150)
        parts.append(circle(x, base + rnd.uniform(-60, 60), r, fill=colour))
        parts.append(circle(x - r * 0.3, base - r * 0.35, r * 0.35, fill=light, opacity=0.35))
        x += r * 1.1
    parts.append(rect(x0, base, x1 - x0, y1 - base, fill=colour))
    return s.add(g(*parts))


def trees(s, box=None, count=3, seed=1, bark=BARK, leaf=LEAF):
    """Tree trunks standing on the box's bottom, each crowned by a cluster of leafy blobs
    near the top of the box."""
    x0, y0, x1, y1 = box_of(s, box)
    rnd = random.Random(seed)
    for i in range(count):
        x = x0 + (x1 - x0) * (i + 0.5) / count + rnd.uniform(-60, 60)
        width = rnd.uniform(70, 110)
        crown_y = y0 + (y1 - y0) * rnd.uniform(0.12, 0.28)
        lean = rnd.uniform(-40, 40)
        trunk = (f"M{x - width / 2:.1f} {y1 + 10} Q{x - width / 2 + lean:.1f} {(y1 + crown_y) / 2:.1f} "
                 f"{x - width * 0.3 + lean:.1f} {crown_y:.1f} L{x + width * 0.3 + lean:.1f} {crown_y:.1f} "
                 f"Q{x + width / 2 + lean:.1f} {(y1 + crown_y) / 2:.1f} {x + width / 2:.1f} {y1 + 10} Z")
        s.add(path(trunk, fill=bark, stroke=OUTLINE, stroke_width=LINE, stroke_linejoin="round"))
        for k in range(3):
            ky = crown_y + (y1 - crown_y) * (0.3 + 0.2 * k)
            s.add(path(f"M{x - width * 0.25 + lean * 0.6:.1f} {ky:.1f} q{width * 0.2:.1f} -14 "
                       f"{width * 0.4:.1f} 0", fill="none", stroke=BARK_DARK, stroke_width=5,
                       stroke_linecap="round"))
        crown(s, x + lean, crown_y, rnd.uniform(170, 230), rnd, leaf)
    return s


def crown(s, x, y, size, rnd=None, leaf=LEAF, dark=LEAF_DARK, light=LEAF_LIGHT):
    """A tree's crown: overlapping leafy blobs with one outline round the lot."""
    rnd = rnd or random.Random(1)
    blobs = [(x + size * dx, y + size * dy, size * r) for dx, dy, r in
             ((-0.55, 0.1, 0.42), (0, -0.2, 0.52), (0.55, 0.05, 0.44), (-0.2, 0.35, 0.4),
              (0.3, 0.38, 0.38))]
    blobs = [(bx + rnd.uniform(-12, 12), by + rnd.uniform(-12, 12), r) for bx, by, r in blobs]
    return s.add(g(*[circle(bx, by, r + LINE, fill=OUTLINE) for bx, by, r in blobs],
                   *[circle(bx, by, r, fill=dark) for bx, by, r in blobs],
                   *[circle(bx - r * 0.12, by - r * 0.16, r * 0.86, fill=leaf) for bx, by, r in blobs],
                   *[ellipse(bx - r * 0.35, by - r * 0.4, r * 0.28, r * 0.16, fill=light, opacity=0.7)
                     for bx, by, r in blobs]))


def leaf(x, y, length, angle, colour=LEAF, vein=LEAF_DARK):
    """One big pointed leaf from its stalk at (x, y), `angle` degrees clockwise from
    pointing right."""
    l, w = length, length * 0.36
    shape = (f"M0 0 Q{l * 0.3:.1f} {-w:.1f} {l:.1f} 0 Q{l * 0.3:.1f} {w:.1f} 0 0 Z")
    veins = " ".join(f"M{l * t:.1f} 0 L{l * (t + 0.12):.1f} {-w * (0.7 - t * 0.6):.1f} "
                     f"M{l * t:.1f} 0 L{l * (t + 0.12):.1f} {w * (0.7 - t * 0.6):.1f}"
                     for t in (0.2, 0.4, 0.6))
    return g(path(shape, fill=colour, stroke=OUTLINE, stroke_width=LINE_DETAIL + 1,
                  stroke_linejoin="round"),
             path(f"M0 0 L{l * 0.92:.1f} 0 {veins}", fill="none", stroke=vein, stroke_width=4,
                  stroke_linecap="round"),
             transform=f"translate({x:.1f} {y:.1f}) rotate({angle:.1f})")


def leaves(s, box=None, count=8, seed=1, sides="both"):
    """Big leaves reaching in from the box's sides ("left", "right" or "both"), to frame a
    jungle scene in front of everything else in the backdrop."""
    x0, y0, x1, y1 = box_of(s, box)
    rnd = random.Random(seed)
    edges = {"left": [-1], "right": [1], "both": [-1, 1]}[sides]
    for i in range(count):
        side = edges[i % len(edges)]
        y = y0 + (y1 - y0) * rnd.uniform(0.05, 0.95)
        x = x0 - 20 if side < 0 else x1 + 20
        angle = (rnd.uniform(-40, 30) if side < 0 else 180 + rnd.uniform(-30, 40))
        colour = rnd.choice((LEAF, LEAF_DARK, "#4fae56"))
        s.add(leaf(x, y, rnd.uniform(220, 340), angle, colour,
                   LEAF_LIGHT if colour == LEAF_DARK else LEAF_DARK))
    return s


def vines(s, box=None, count=5, seed=1):
    """Vines hanging from the box's top, swaying a little, with small leaves along them."""
    x0, y0, x1, y1 = box_of(s, box)
    rnd = random.Random(seed)
    for i in range(count):
        x = x0 + (x1 - x0) * (i + rnd.uniform(0.2, 0.8)) / count
        length = (y1 - y0) * rnd.uniform(0.5, 1.0)
        sway = rnd.uniform(-50, 50)
        bottom = y0 + length
        d = f"M{x:.1f} {y0 - 10} C{x + sway:.1f} {y0 + length * 0.3:.1f} {x - sway:.1f} {y0 + length * 0.7:.1f} {x + sway * 0.3:.1f} {bottom:.1f}"
        s.add(path(d, fill="none", stroke=OUTLINE, stroke_width=16, stroke_linecap="round"),
              path(d, fill="none", stroke="#5a8a3a", stroke_width=7, stroke_linecap="round"))
        for k in range(1, int(length / 90) + 1):
            t = min(k * 90 / length, 1)
            # Points along the curve, to hang the small leaves on.
            px = ((1 - t) ** 3 * x + 3 * (1 - t) ** 2 * t * (x + sway) + 3 * (1 - t) * t * t *
                  (x - sway) + t ** 3 * (x + sway * 0.3))
            py = y0 + length * t
            s.add(leaf(px, py, 46, 200 if k % 2 else -20, LEAF_LIGHT if k % 3 == 0 else LEAF))
    return s


def ground(s, box=None, earth=EARTH, dark=EARTH_DARK, grass=GRASS, seed=1):
    """Earth with a ragged grass edge along its top, tufts, pebbles."""
    x0, y0, x1, y1 = box_of(s, box)
    rnd = random.Random(seed)
    s.add(rect(x0, y0, x1 - x0, y1 - y0, fill=earth),
          rect(x0, y0 + (y1 - y0) * 0.45, x1 - x0, (y1 - y0) * 0.55, fill=dark, opacity=0.35))
    edge = [f"M{x0 - 10} {y0 + 40}"]
    x = x0 - 10
    while x < x1 + 10:
        step = rnd.uniform(30, 50)
        edge.append(f"Q{x + step / 2:.1f} {y0 - rnd.uniform(10, 26):.1f} {x + step:.1f} {y0 + 6:.1f}")
        x += step
    edge.append(f"L{x1 + 10} {y0 + 40} Z")
    s.add(path(" ".join(edge), fill=grass, stroke=OUTLINE, stroke_width=LINE_DETAIL + 1,
               stroke_linejoin="round"),
          rect(x0, y0 + 22, x1 - x0, 18, fill=grass))
    for _ in range(int((x1 - x0) / 90)):
        tx, ty = rnd.uniform(x0 + 20, x1 - 20), rnd.uniform(y0 + 80, y1 - 30)
        s.add(_tuft(tx, ty, rnd.uniform(0.7, 1.2)))
    for _ in range(int((x1 - x0) / 160)):
        px, py = rnd.uniform(x0 + 30, x1 - 30), rnd.uniform(y0 + 70, y1 - 20)
        r = rnd.uniform(14, 26)
        s.add(ellipse(px, py, r, r * 0.65, fill=rnd.choice((STONE, STONE_LIGHT)), stroke=OUTLINE,
                      stroke_width=4),
              ellipse(px - r * 0.3, py - r * 0.25, r * 0.3, r * 0.15, fill=WHITE, opacity=0.4))
    s.add(rect(x0, y0 + 30, x1 - x0, 30, fill=SHADOW, opacity=0.12))
    return s


def _tuft(x, y, k):
    blades = " ".join(f"M{x + dx * k:.1f} {y} Q{x + dx * k * 1.2:.1f} {y - 20 * k:.1f} "
                      f"{x + (dx + lean) * k:.1f} {y - h * k:.1f}"
                      for dx, lean, h in ((-12, -10, 34), (0, 2, 44), (12, 12, 32)))
    return g(path(blades, fill="none", stroke=OUTLINE, stroke_width=10, stroke_linecap="round"),
             path(blades, fill="none", stroke=GRASS_LIGHT, stroke_width=5, stroke_linecap="round"),
             ellipse(x, y + 2, 18 * k, 5 * k, fill=GRASS_DARK))


def palm(s, x, ground_y, height=700, seed=1):
    """A palm tree: a curved ringed trunk and a crown of drooping fronds."""
    rnd = random.Random(seed)
    top_x, top_y = x + rnd.uniform(-80, 80), ground_y - height
    trunk = f"M{x - 34} {ground_y} Q{x - 20} {ground_y - height * 0.5:.1f} {top_x - 16:.1f} {top_y:.1f} L{top_x + 16:.1f} {top_y:.1f} Q{x + 20} {ground_y - height * 0.5:.1f} {x + 34} {ground_y} Z"
    s.add(path(trunk, fill=BARK, stroke=OUTLINE, stroke_width=LINE, stroke_linejoin="round"))
    for k in range(1, 9):
        t = k / 9
        cy = ground_y - height * t
        cx = x + (top_x - x) * t * t
        s.add(path(f"M{cx - 28 + 12 * t:.1f} {cy:.1f} Q{cx:.1f} {cy + 10:.1f} {cx + 28 - 12 * t:.1f} {cy:.1f}",
                   fill="none", stroke=BARK_DARK, stroke_width=5, stroke_linecap="round"))
    for i in range(7):
        angle = -170 + i * (160 / 6) + rnd.uniform(-8, 8)
        s.add(_frond(top_x, top_y, rnd.uniform(240, 300), angle))
    return s.add(circle(top_x - 14, top_y + 16, 18, fill="#6b4a2b", stroke=OUTLINE, stroke_width=4),
                 circle(top_x + 16, top_y + 20, 18, fill="#6b4a2b", stroke=OUTLINE, stroke_width=4))


def _frond(x, y, length, angle):
    """A palm frond: a drooping stalk with leaflets along both sides."""
    a = math.radians(angle)
    ex, ey = x + math.cos(a) * length, y + math.sin(a) * length + length * 0.35
    mx, my = x + math.cos(a) * length * 0.55, y + math.sin(a) * length * 0.55 - 20
    shape = f"M{x:.1f} {y:.1f} Q{mx:.1f} {my - 40:.1f} {ex:.1f} {ey:.1f} Q{mx:.1f} {my + 40:.1f} {x:.1f} {y:.1f} Z"
    return g(path(shape, fill=LEAF, stroke=OUTLINE, stroke_width=LINE_DETAIL + 1,
                  stroke_linejoin="round"),
             path(f"M{x:.1f} {y:.1f} Q{mx:.1f} {my:.1f} {ex:.1f} {ey:.1f}", fill="none",
                  stroke=LEAF_DARK, stroke_width=5, stroke_linecap="round"))

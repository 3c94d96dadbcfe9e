"""Water: a river or the sea filling a box, with rows of wave crests that grow towards the
viewer, glints of light and, for the sea, foam along the waves."""
import random

from draw.palette import OUTLINE, WHITE, LINE_DETAIL, WATER, WATER_DARK, WATER_LIGHT, FOAM, SHADOW
from draw.svg import g, rect, path, ellipse, vertical
from scenery import box_of


def water(s, box=None, kind="river", colour=WATER, dark=WATER_DARK, light=WATER_LIGHT, rows=6,
          seed=1):
    """A river ("river": calm, long streaks of current) or the sea ("sea": a lighter band at
    the horizon and foamy crests) filling the box; its top edge is the far bank or the
    horizon."""
    x0, y0, x1, y1 = box_of(s, box)
    rnd = random.Random(seed)
    gid = s.new_id("water")
    s.gradient(vertical(gid, y0, y1, [(0, light if kind == "sea" else colour), (0.35, colour),
                                        (1, dark)]))
    s.add(rect(x0, y0, x1 - x0, y1 - y0, fill=f"url(#{gid})"))
    # Rows of waves, further apart and bigger towards the viewer.
    y, step = y0 + 24, (y1 - y0) / (rows * 2.2)
    for row in range(rows):
        size = 18 + row * 10
        if kind == "sea":
            s.add(wave_line(x0, x1, y, size, FOAM, rnd, width=5 + row))
        else:
            s.add(_current(x0, x1, y, size, light, rnd))
        y += step
        step *= 1.22
        if y > y1 - size:
            break
    for _ in range(int((x1 - x0) / 120)):
        gx, gy = rnd.uniform(x0 + 30, x1 - 30), rnd.uniform(y0 + 20, y1 - 20)
        s.add(ellipse(gx, gy, rnd.uniform(14, 34), 4, fill=WHITE, opacity=0.45))
    s.add(path(f"M{x0} {y0 + 2} L{x1} {y0 + 2}", stroke=OUTLINE, stroke_width=LINE_DETAIL))
    return s


def wave_line(x0, x1, y, size, colour, rnd=None, width=6):
    """A row of scalloped wave crests along y, each `size` tall."""
    rnd = rnd or random.Random(1)
    x = x0 + rnd.uniform(-size, 0)
    d = []
    while x < x1:
        w = size * rnd.uniform(2.6, 3.4)
        if x + w <= x1 and x >= x0:
            d.append(f"M{x:.1f} {y:.1f} Q{x + w * 0.5:.1f} {y - size:.1f} {x + w:.1f} {y:.1f}")
        x += w + size * rnd.uniform(0.8, 2.2)
    return path(" ".join(d), fill="none", stroke=colour, stroke_width=width, stroke_linecap="round")


def _current(x0, x1, y, size, colour, rnd):
    """Long low streaks of a river's current."""
    parts = []
    x = x0 + rnd.uniform(0, 120)
    while x < x1 - 60:
        length = min(rnd.uniform(120, 260), x1 - x)
        parts.append(path(f"M{x:.1f} {y:.1f} q{length * 0.25:.1f} {-size * 0.3:.1f} {length * 0.5:.1f} 0 "
                          f"t{length * 0.5:.1f} 0", fill="none", stroke=colour, stroke_width=5,
                          stroke_linecap="round", opacity=0.8))
        x += length + rnd.uniform(80, 200)
    return g(*parts)


def wave_front(s, y, x0=0, x1=None, colour=WATER, foam=FOAM, height=90, seed=1):
    """A band of water in front of everything at `y` (a figure wading, a boat): a scalloped
    foamy top edge and the water below it to the sprite's bottom."""
    x1 = s.width if x1 is None else x1
    rnd = random.Random(seed)
    top = [f"M{x0} {s.height}", f"L{x0} {y}"]
    x = x0
    while x < x1:
        w = rnd.uniform(110, 150)
        top.append(f"Q{x + w * 0.25:.1f} {y - height * 0.3:.1f} {x + w * 0.5:.1f} {y:.1f} "
                   f"T{min(x + w, x1):.1f} {y:.1f}")
        x += w
    top.append(f"L{x1} {s.height} Z")
    d = " ".join(top)
    return s.add(path(d, fill=colour, stroke=OUTLINE, stroke_width=LINE_DETAIL + 1,
                      stroke_linejoin="round"),
                 path(d, fill="none", stroke=foam, stroke_width=6, transform="translate(0 8)",
                      opacity=0.8),
                 rect(x0, y + 30, x1 - x0, s.height - y - 30, fill=SHADOW, opacity=0.1))

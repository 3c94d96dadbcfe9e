"""Walls: stone blocks, brick, tiles and wallpaper, each filling a box of a sprite."""
import random

from draw.palette import WHITE
from draw.svg import g, rect


def stone_wall(x0, y0, x1, y1, face, light, dark, seed, row=72, width=150):
    """Staggered stone blocks over a mortar fill, each a little different in tone."""
    rnd = random.Random(seed)
    parts = [rect(x0, y0, x1 - x0, y1 - y0, fill=dark)]
    y, row_index = y0, 0
    while y < y1:
        x = x0 - (width / 2 if row_index % 2 else 0)
        while x < x1:
            w = width * rnd.uniform(0.8, 1.15)
            bx, bw = max(x + 4, x0), min(x + w - 4, x1) - max(x + 4, x0)
            bh = min(row - 8, y1 - y - 4)
            if bw > 10 and bh > 10:
                tone = face if rnd.random() > 0.3 else light
                parts.append(rect(bx, y + 4, bw, bh, rx=10, fill=tone))
                parts.append(rect(bx + 8, y + 10, max(bw - 40, 4), 6, rx=3, fill=WHITE,
                                  opacity=0.12))
            x += w
        y += row
        row_index += 1
    return g(*parts)

"""Walls seen straight on: stone blocks, brick, tiles and wallpaper, each filling a box."""
import random

from draw.palette import (WHITE, OUTLINE, STONE, STONE_LIGHT, STONE_DARK, BRICK, BRICK_LIGHT,
                          MORTAR, TILE, TILE_LIGHT, TILE_GROUT, WALLPAPER, WALLPAPER_PATTERN,
                          SHADOW)
from draw.svg import g, rect, circle, path, polygon
from scenery import box_of


def courses(box, row, width, length, gap, smallest):
    """Blocks laid in rows `row` high, every other row half a block along: yields each block
    as (x, y, w, h), cut to the box. `length()` says how long the next block is."""
    x0, y0, x1, y1 = box
    y, index = y0, 0
    while y < y1:
        x = x0 - (width / 2 if index % 2 else 0)
        while x < x1:
            w = length()
            bx, bw = max(x + gap, x0), min(x + w - gap, x1) - max(x + gap, x0)
            bh = min(row - 2 * gap, y1 - y - gap)
            if bw > smallest and bh > smallest:
                yield bx, y + gap, bw, bh
            x += w
        y += row
        index += 1


def stone_wall(x0, y0, x1, y1, face, light, dark, seed, row=72, width=150):
    """Staggered stone blocks over a mortar fill, each a little different in tone."""
    rnd = random.Random(seed)
    parts = [rect(x0, y0, x1 - x0, y1 - y0, fill=dark)]
    for bx, by, bw, bh in courses((x0, y0, x1, y1), row, width,
                                  lambda: width * rnd.uniform(0.8, 1.15), 4, 10):
        tone = face if rnd.random() > 0.3 else light
        parts.append(rect(bx, by, bw, bh, rx=10, fill=tone))
        parts.append(rect(bx + 8, by + 6, max(bw - 40, 4), 6, rx=3, fill=WHITE, opacity=0.12))
    return g(*parts)


def stone(s, box=None, face=STONE, light=STONE_LIGHT, mortar=STONE_DARK, seed=1, row=72,
          width=150):
    """Stone blocks of uneven length in staggered rows (a jail, a castle, a cellar)."""
    return s.add(stone_wall(*box_of(s, box), face, light, mortar, seed, row, width))


def brick(s, box=None, face=BRICK, light=BRICK_LIGHT, mortar=MORTAR, seed=1, row=46, width=112):
    """Bricks in running bond: every row half a brick along, a few bricks a shade lighter or
    darker."""
    box = box_of(s, box)
    x0, y0, x1, y1 = box
    rnd = random.Random(seed)
    parts = [rect(x0, y0, x1 - x0, y1 - y0, fill=mortar)]
    for bx, by, bw, bh in courses(box, row, width, lambda: width, 3, 6):
        pick = rnd.random()
        parts.append(rect(bx, by, bw, bh, rx=5, fill=light if pick < 0.22 else face))
        if pick > 0.85:
            parts.append(rect(bx, by, bw, bh, rx=5, fill=SHADOW, opacity=0.12))
        parts.append(rect(bx + 6, by + 4, max(bw - 24, 2), 4, rx=2, fill=WHITE, opacity=0.14))
    return s.add(g(*parts))


def tiles(s, box=None, face=TILE, light=TILE_LIGHT, grout=TILE_GROUT, size=120, checker=None,
          seed=1):
    """Square glazed tiles on a grid (a bathroom, a kitchen, a hospital). `checker`: a second
    colour for every other tile."""
    x0, y0, x1, y1 = box_of(s, box)
    rnd = random.Random(seed)
    parts = [rect(x0, y0, x1 - x0, y1 - y0, fill=grout)]
    for row, y in enumerate(range(int(y0), int(y1), size)):
        for column, x in enumerate(range(int(x0), int(x1), size)):
            w, h = min(size - 6, x1 - x - 3), min(size - 6, y1 - y - 3)
            if w < 6 or h < 6:
                continue
            tone = checker if checker and (row + column) % 2 else face
            parts.append(rect(x + 3, y + 3, w, h, rx=8, fill=tone))
            # A glint across the corner of some tiles.
            if rnd.random() < 0.4 and w > 40 and h > 40:
                parts.append(path(f"M{x + 14} {y + 34} L{x + 34} {y + 14}", stroke=light,
                                  stroke_width=6, stroke_linecap="round", opacity=0.9))
    return s.add(g(*parts))


def wallpaper(s, box=None, base=WALLPAPER, pattern=WALLPAPER_PATTERN, kind="stripes", spacing=90):
    """Papered wall: "stripes" (broad and thin), "dots" (a staggered spot pattern) or
    "diamonds"."""
    x0, y0, x1, y1 = box_of(s, box)
    parts = [rect(x0, y0, x1 - x0, y1 - y0, fill=base)]
    # Nothing may cross the box's edges (a sprite has no clipping): a spot or a diamond that
    # would is left out, a stripe is cut to fit.
    if kind == "stripes":
        for x in range(int(x0), int(x1), spacing):
            parts.append(rect(x, y0, min(spacing * 0.36, x1 - x), y1 - y0, fill=pattern))
            if x + spacing * 0.62 + 6 <= x1:
                parts.append(rect(x + spacing * 0.62, y0, 6, y1 - y0, fill=pattern))
    elif kind == "dots":
        r = spacing * 0.12
        for row, y in enumerate(range(int(y0) + spacing // 2, int(y1), spacing)):
            shift = spacing / 2 if row % 2 else 0
            for x in range(int(x0), int(x1) + spacing, spacing):
                if x0 + r <= x + shift <= x1 - r and y + r <= y1:
                    parts.append(circle(x + shift, y, r, fill=pattern))
    elif kind == "diamonds":
        half = spacing / 2
        w, h = half * 0.32, half * 0.5
        for row, y in enumerate(range(int(y0), int(y1) + spacing, spacing)):
            shift = half if row % 2 else 0
            for x in range(int(x0) - spacing, int(x1) + spacing, spacing):
                cx = x + shift
                if x0 + w <= cx <= x1 - w and y0 + h <= y <= y1 - h:
                    parts.append(polygon([(cx, y - h), (cx + w, y), (cx, y + h), (cx - w, y)],
                                         fill=pattern))
    else:
        raise ValueError(f"no wallpaper kind {kind!r}")
    return s.add(g(*parts))


def edge(s, y, x0=0, x1=None, colour=OUTLINE, width=8):
    """A line across a sprite where one surface meets another (a wall and its floor)."""
    x1 = s.width if x1 is None else x1
    return s.add(path(f"M{x0} {y} L{x1} {y}", stroke=colour, stroke_width=width))

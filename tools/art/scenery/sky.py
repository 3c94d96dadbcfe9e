"""Skies: day, dusk, night (stars and a moon), outer space, and clouds to put in any of them.
A sky fills its box with a gradient from its top colour down to its horizon colour."""
import math
import random

from draw.palette import (OUTLINE, WHITE, LINE_DETAIL, SKY_DAY_TOP, SKY_DAY_BOTTOM, SKY_DUSK_TOP,
                          SKY_DUSK_MIDDLE, SKY_DUSK_BOTTOM, SKY_NIGHT_TOP, SKY_NIGHT_BOTTOM,
                          SPACE_TOP, SPACE_BOTTOM, SUN, SUN_LIGHT, MOON, CLOUD, CLOUD_SHADE,
                          SHADOW)
from draw.svg import g, rect, circle, ellipse, path, polygon, vertical, radial
from scenery import box_of


def gradient(s, box, stops):
    """A box filled top to bottom through `stops` ((offset, colour), ...)."""
    x0, y0, x1, y1 = box_of(s, box)
    gid = s.new_id("sky")
    s.gradient(vertical(gid, y0, y1, stops))
    return s.add(rect(x0, y0, x1 - x0, y1 - y0, fill=f"url(#{gid})"))


def day(s, box=None, top=SKY_DAY_TOP, bottom=SKY_DAY_BOTTOM, sun=None, clouds=3, seed=1):
    """A clear blue sky; `sun` is (x, y) for a sun, `clouds` how many clouds drift in it."""
    box = box_of(s, box)
    gradient(s, box, [(0, top), (1, bottom)])
    if sun:
        sun_disc(s, *sun)
    if clouds:
        cloud_bank(s, box, clouds, seed)
    return s


def dusk(s, box=None, sun=None, clouds=2, seed=1):
    """Evening: violet overhead through pink to a warm glow low down; a low sun, if given,
    sits in the glow."""
    box = box_of(s, box)
    gradient(s, box, [(0, SKY_DUSK_TOP), (0.55, SKY_DUSK_MIDDLE), (1, SKY_DUSK_BOTTOM)])
    if sun:
        sun_disc(s, *sun, rays=False, colour="#ffb35c", light="#ffe0a0")
    if clouds:
        cloud_bank(s, box, clouds, seed, colour="#f6b3b8", shade="#c9829c")
    return s


def night(s, box=None, stars=40, moon=(820, 260), seed=1, top=SKY_NIGHT_TOP,
          bottom=SKY_NIGHT_BOTTOM):
    """A night sky: dark blue, stars (dots and a few twinkling crosses) and a crescent moon
    at `moon` (None for none)."""
    box = box_of(s, box)
    gradient(s, box, [(0, top), (1, bottom)])
    star_field(s, box, stars, seed)
    if moon:
        crescent(s, *moon)
    return s


def space(s, box=None, stars=90, planet=(780, 420), seed=1):
    """Outer space: near black to deep violet, many stars, a ringed planet at `planet`."""
    box = box_of(s, box)
    gradient(s, box, [(0, SPACE_TOP), (1, SPACE_BOTTOM)])
    x0, y0, x1, y1 = box
    gid = s.new_id("nebula")
    s.gradient(radial(gid, x0 + (x1 - x0) * 0.3, y0 + (y1 - y0) * 0.7, max(x1 - x0, y1 - y0) * 0.5,
                      [(0, "#7b4fb8", 0.45), (1, "#7b4fb8", 0)]))
    s.add(rect(x0, y0, x1 - x0, y1 - y0, fill=f"url(#{gid})"))
    star_field(s, box, stars, seed, bright=0.2)
    if planet:
        ringed_planet(s, *planet)
    return s


# -- pieces -----------------------------------------------------------------------------------

def sun_disc(s, x, y, r=90, rays=True, colour=SUN, light=SUN_LIGHT):
    """A round sun with a soft halo, and short rays round it."""
    parts = [circle(x, y, r * 1.9, fill=light, opacity=0.25), circle(x, y, r * 1.4, fill=light,
                                                                     opacity=0.35)]
    if rays:
        for i in range(12):
            a = math.tau * i / 12
            parts.append(path(f"M{x + math.cos(a) * r * 1.2:.1f} {y + math.sin(a) * r * 1.2:.1f} "
                              f"L{x + math.cos(a) * r * 1.55:.1f} {y + math.sin(a) * r * 1.55:.1f}",
                              stroke=colour, stroke_width=12, stroke_linecap="round"))
    parts += [circle(x, y, r, fill=colour, stroke=OUTLINE, stroke_width=LINE_DETAIL),
              ellipse(x - r * 0.3, y - r * 0.35, r * 0.35, r * 0.2, fill=WHITE, opacity=0.5)]
    return s.add(g(*parts))


def crescent(s, x, y, r=70, glow=True):
    """A crescent moon facing left: the disc of radius r round (x, y) less a bite out of its
    upper right, with a faint glow."""
    # The bite is a second circle; the crescent runs between the two circles' crossings.
    bx, by, br = x + r * 0.45, y - r * 0.25, r * 0.85
    d = math.hypot(bx - x, by - y)
    a = (r * r - br * br + d * d) / (2 * d)
    h = math.sqrt(r * r - a * a)
    mx, my = x + a * (bx - x) / d, y + a * (by - y) / d
    ux, uy = -(by - y) / d, (bx - x) / d
    p1, p2 = (mx + h * ux, my + h * uy), (mx - h * ux, my - h * uy)
    shape = (f"M{p1[0]:.1f} {p1[1]:.1f} A{r:.1f} {r:.1f} 0 1 1 {p2[0]:.1f} {p2[1]:.1f} "
             f"A{br:.1f} {br:.1f} 0 0 0 {p1[0]:.1f} {p1[1]:.1f} Z")
    parts = [circle(x, y, r * 1.8, fill=MOON, opacity=0.07),
             circle(x, y, r * 1.3, fill=MOON, opacity=0.09)] if glow else []
    return s.add(g(*parts, path(shape, fill=MOON),
                   circle(x - r * 0.5, y + r * 0.25, r * 0.12, fill="#e8d9a0"),
                   circle(x - r * 0.25, y + r * 0.62, r * 0.08, fill="#e8d9a0")))


def star_field(s, box, count, seed=1, bright=0.12):
    """Stars scattered over a box: small dots, and some (`bright` of them) four-pointed."""
    x0, y0, x1, y1 = box_of(s, box)
    rnd = random.Random(seed)
    parts = []
    for _ in range(count):
        x, y = rnd.uniform(x0 + 10, x1 - 10), rnd.uniform(y0 + 10, y1 - 10)
        if rnd.random() < bright:
            r = rnd.uniform(9, 15)
            parts.append(polygon([(x, y - r), (x + r * 0.22, y - r * 0.22), (x + r, y),
                                  (x + r * 0.22, y + r * 0.22), (x, y + r), (x - r * 0.22, y + r * 0.22),
                                  (x - r, y), (x - r * 0.22, y - r * 0.22)], fill=MOON))
        else:
            parts.append(circle(x, y, rnd.uniform(1.8, 4), fill=WHITE,
                                opacity=round(rnd.uniform(0.5, 1), 2)))
    return s.add(g(*parts))


def ringed_planet(s, x, y, r=120):
    """A banded planet with a tilted ring, the ring's far half behind it."""
    ring = dict(fill="none", stroke_linecap="round")
    return s.add(g(
        path(f"M{x - r * 1.75:.1f} {y:.1f} A{r * 1.75:.1f} {r * 0.45:.1f} 0 0 1 {x + r * 1.75:.1f} {y:.1f}",
             stroke=OUTLINE, stroke_width=26, transform=f"rotate(-14 {x} {y})", **ring),
        path(f"M{x - r * 1.75:.1f} {y:.1f} A{r * 1.75:.1f} {r * 0.45:.1f} 0 0 1 {x + r * 1.75:.1f} {y:.1f}",
             stroke="#e8c07a", stroke_width=14, transform=f"rotate(-14 {x} {y})", **ring),
        circle(x, y, r, fill="#e98a5c", stroke=OUTLINE, stroke_width=LINE_DETAIL + 1),
        path(f"M{x - r * 0.95:.1f} {y - r * 0.3:.1f} Q{x:.1f} {y - r * 0.45:.1f} {x + r * 0.95:.1f} {y - r * 0.3:.1f}",
             stroke="#c96a44", stroke_width=r * 0.14, **ring),
        path(f"M{x - r * 0.98:.1f} {y + r * 0.15:.1f} Q{x:.1f} {y:.1f} {x + r * 0.98:.1f} {y + r * 0.15:.1f}",
             stroke="#f5b07c", stroke_width=r * 0.12, **ring),
        circle(x + r * 0.35, y + r * 0.45, r * 0.6, fill=SHADOW, opacity=0.15),
        path(f"M{x - r * 1.75:.1f} {y:.1f} A{r * 1.75:.1f} {r * 0.45:.1f} 0 0 0 {x + r * 1.75:.1f} {y:.1f}",
             stroke=OUTLINE, stroke_width=26, transform=f"rotate(-14 {x} {y})", **ring),
        path(f"M{x - r * 1.75:.1f} {y:.1f} A{r * 1.75:.1f} {r * 0.45:.1f} 0 0 0 {x + r * 1.75:.1f} {y:.1f}",
             stroke="#f3d49a", stroke_width=14, transform=f"rotate(-14 {x} {y})", **ring)))


def cloud(x, y, width=260, colour=CLOUD, shade=CLOUD_SHADE):
    """One fluffy cloud centred on (x, y): puffs on a flat base, a shade along the bottom."""
    h = width * 0.42
    puffs = [(-0.32, 0.1, 0.22), (-0.08, -0.12, 0.3), (0.2, -0.02, 0.24), (0.36, 0.14, 0.16)]
    outline = [circle(x + dx * width, y + dy * h, r * width, fill=OUTLINE) for dx, dy, r in puffs]
    base = rect(x - width * 0.48, y, width * 0.96, h * 0.42, rx=h * 0.21, fill=OUTLINE)
    fill = [circle(x + dx * width, y + dy * h, r * width - 6, fill=colour) for dx, dy, r in puffs]
    inner_base = rect(x - width * 0.48 + 6, y + 6, width * 0.96 - 12, h * 0.42 - 12,
                      rx=h * 0.21 - 6, fill=colour)
    under = rect(x - width * 0.42, y + h * 0.12, width * 0.84, h * 0.2, rx=h * 0.1, fill=shade)
    return g(*outline, base, *fill, inner_base, under)


def cloud_bank(s, box, count, seed=1, colour=CLOUD, shade=CLOUD_SHADE, sizes=(200, 320)):
    """`count` clouds spread across the upper part of a box, not overlapping much."""
    x0, y0, x1, y1 = box_of(s, box)
    rnd = random.Random(seed)
    band = (x1 - x0) / max(count, 1)
    for i in range(count):
        width = rnd.uniform(*sizes)
        x = x0 + band * (i + 0.5) + rnd.uniform(-band * 0.25, band * 0.25)
        x = min(max(x, x0 + width * 0.55), x1 - width * 0.55)
        y = rnd.uniform(y0 + (y1 - y0) * 0.1, y0 + (y1 - y0) * 0.55)
        s.add(cloud(x, y, width, colour, shade))
    return s

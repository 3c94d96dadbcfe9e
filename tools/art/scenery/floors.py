"""Floors seen from a little above: lines across get further apart towards the viewer and lines
into the distance lean in towards the middle. Stone slabs, wooden planks, tiles; each fills a
box, its top edge being where the floor meets the wall."""
import random

from draw.palette import (OUTLINE, SHADOW, WHITE, LINE, FLOOR, FLOOR_DARK, STONE, STONE_LIGHT,
                          STONE_DARK, WOOD, WOOD_DARK)
from draw.svg import g, rect, line, polygon, vertical
from scenery import box_of


class Perspective:
    """The floor's grid: rows from `first` units deep growing by `growth` each, and lines into
    the distance that lean in to `converge` of their width at the top, round `centre`."""

    def __init__(self, s, box, first=50, growth=1.25, converge=0.55, centre=None):
        self.x0, self.y0, self.x1, self.y1 = box
        # Lines are cut at the box's sides; past the sprite's own edges nothing shows, so
        # there they may run on (their ends stay out of sight).
        self.left = self.x0 - (20 if self.x0 <= 0 else 0)
        self.right = self.x1 + (20 if self.x1 >= s.width else 0)
        self.first, self.growth, self.converge = first, growth, converge
        self.centre = (self.x0 + self.x1) / 2 if centre is None else centre

    def rows(self):
        """The heights of the lines across, from the top edge down, and the bottom edge."""
        out, y, step = [], self.y0, self.first
        while y < self.y1:
            out.append(y)
            y += step
            step *= self.growth
        return out + [self.y1]

    def x_at(self, bottom_x, y):
        """Where the line into the distance that meets the bottom edge at bottom_x is at y."""
        top_x = self.centre + (bottom_x - self.centre) * self.converge
        t = (y - self.y0) / (self.y1 - self.y0)
        return top_x + (bottom_x - top_x) * t

    def quad(self, left, right, top, bottom):
        """The patch between two lines into the distance and two heights, cut to the box."""
        points = [(self.x_at(left, top), top), (self.x_at(right, top), top),
                  (self.x_at(right, bottom), bottom), (self.x_at(left, bottom), bottom)]
        return clip_x(points, self.left, self.right)

    def segment(self, bottom_x, top, bottom):
        """A line into the distance between two heights, cut to the box (or None)."""
        points = clip_x([(self.x_at(bottom_x, top), top), (self.x_at(bottom_x, bottom), bottom)],
                        self.left, self.right, closed=False)
        if len(points) != 2 or abs(points[0][1] - points[1][1]) < 1:
            return None
        return points

    def columns(self, spacing, phase=None):
        """Bottom x of lines into the distance, `spacing` apart and one of them at `phase`
        (by default half a spacing left of the middle, so a row is centred), enough to cover
        the box."""
        phase = self.centre - spacing / 2 if phase is None else phase
        reach = (self.x1 - self.x0) / self.converge
        left = self.centre - reach / 2
        start = phase - ((phase - left) // spacing + 1) * spacing
        return [start + i * spacing for i in range(int(reach / spacing) + 3)]


def clip_x(points, x0, x1, closed=True):
    """A polygon (or, not closed, a segment) cut to x0 <= x <= x1."""
    def cut(points, inside, crossing):
        out = []
        count = len(points) if closed else len(points) - 1
        for i in range(count):
            a, b = points[i], points[(i + 1) % len(points)]
            if inside(a):
                out.append(a)
            if inside(a) != inside(b):
                out.append(crossing(a, b))
        if not closed and points and inside(points[-1]):
            out.append(points[-1])
        return out

    def at_x(x):
        return lambda a, b: (x, a[1] + (b[1] - a[1]) * (x - a[0]) / (b[0] - a[0]))

    points = cut(points, lambda p: p[0] >= x0, at_x(x0))
    return cut(points, lambda p: p[0] <= x1, at_x(x1)) if points else []


def shade(s, box, top=0.35, bottom=0.2):
    """Darker where the floor meets the wall and towards the viewer."""
    x0, y0, x1, y1 = box
    gid = s.new_id("floorShade")
    s.gradient(vertical(gid, y0, y1, [(0, SHADOW, top), (0.25, SHADOW, 0), (1, SHADOW, bottom)]))
    return s.add(rect(x0, y0, x1 - x0, y1 - y0, fill=f"url(#{gid})"))


def top_edge(s, box):
    """The outline where the floor meets the wall."""
    x0, y0, x1, _ = box
    return s.add(line(x0, y0 + 2, x1, y0 + 2, stroke=OUTLINE, stroke_width=LINE))


def _laying(s, box, ground, first, growth, converge, centre, seed):
    """What laying a floor of pieces starts from: its box, its grid, its random pieces, and
    the colour between the pieces filling the box."""
    box = box_of(s, box)
    x0, y0, x1, y1 = box
    return (box, Perspective(s, box, first, growth, converge, centre), random.Random(seed),
            [rect(x0, y0, x1 - x0, y1 - y0, fill=ground)])


def _finish(s, box, shaded, top=0.35, bottom=0.2):
    if shaded:
        shade(s, box, top, bottom)
        top_edge(s, box)


def tiles(s, box=None, face=FLOOR, lines=FLOOR_DARK, column=180, first=50, growth=1.25,
          converge=0.55, centre=None, phase=None, shaded=True):
    """Square tiles, drawn as grout lines over a flat fill (the jail's corridor). Not
    `shaded`, it leaves out the shade and the edge along the top, for the caller to draw."""
    box = box_of(s, box)
    grid = Perspective(s, box, first, growth, converge, centre)
    x0, y0, x1, y1 = box
    s.add(rect(x0, y0, x1 - x0, y1 - y0, fill=face))
    for y in grid.rows()[:-1]:
        s.add(line(x0, y, x1, y, stroke=lines, stroke_width=5))
    for bottom_x in grid.columns(column, phase):
        segment = grid.segment(bottom_x, y0, y1)
        if segment:
            (ax, ay), (bx, by) = segment
            s.add(line(round(ax, 1), round(ay, 1), round(bx, 1), round(by, 1), stroke=lines,
                       stroke_width=5))
    _finish(s, box, shaded)
    return s


def flagstones(s, box=None, face=STONE, light=STONE_LIGHT, mortar=STONE_DARK, column=200,
               first=60, growth=1.3, converge=0.55, centre=None, seed=1):
    """Stone slabs in staggered rows, each a little different in tone (a cellar, a temple,
    a castle yard)."""
    box, grid, rnd, parts = _laying(s, box, mortar, first, growth, converge, centre, seed)
    x0, y0, x1, y1 = box
    rows = grid.rows()
    for index, (top, bottom) in enumerate(zip(rows, rows[1:])):
        gap = 3 + 5 * (top - y0) / (y1 - y0)
        for left in grid.columns(column, grid.centre + (column / 2 if index % 2 else 0)):
            right = left + column * rnd.uniform(0.85, 1.15)
            quad = grid.quad(left + gap, right - gap, top + gap, bottom - gap)
            if len(quad) >= 3:
                tone = light if rnd.random() < 0.3 else face
                parts.append(polygon(_rounded(quad), fill=tone, stroke=tone, stroke_width=6,
                                     stroke_linejoin="round"))
    s.add(g(*parts))
    _finish(s, box, True)
    return s


def planks(s, box=None, wood=WOOD, dark=WOOD_DARK, board=120, first=70, growth=1.3,
           converge=0.55, centre=None, seed=1):
    """Wooden boards running away from the viewer, their ends staggered, a grain line on
    some (a cabin, a ship's deck, a room)."""
    box, grid, rnd, parts = _laying(s, box, dark, first, growth, converge, centre, seed)
    x0, y0, x1, y1 = box
    rows = grid.rows()
    for left in grid.columns(board):
        right = left + board
        # Each board is a run of planks; a joint falls at a random row.
        cuts = [y0] + sorted(rnd.sample(rows[1:-1], k=min(2, len(rows) - 2))) + [y1]
        for top, bottom in zip(cuts, cuts[1:]):
            quad = grid.quad(left + 3, right - 3, top + 2, bottom - 2)
            if len(quad) >= 3:
                parts.append(polygon(_rounded(quad), fill=wood if rnd.random() > 0.25 else
                                     "#b57a48"))
            grain = grid.segment(left + board * rnd.uniform(0.3, 0.7), top + 10, bottom - 10)
            if grain and rnd.random() < 0.6 and bottom - top > 60:
                (ax, ay), (bx, by) = grain
                parts.append(line(round(ax, 1), round(ay, 1), round(bx, 1), round(by, 1),
                                  stroke=dark, stroke_width=3, opacity=0.5))
    s.add(g(*parts))
    s.add(rect(x0, y0 + 6, x1 - x0, 6, fill=WHITE, opacity=0.08))
    _finish(s, box, True, top=0.4, bottom=0.15)
    return s


def _rounded(points):
    return [(round(x, 1), round(y, 1)) for x, y in points]

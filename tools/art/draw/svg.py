"""A few helpers for writing SVG by code, limited to what the game's rasteriser draws:
paths, basic shapes, fills and strokes, gradients and transforms (no text, filters, masks,
clip paths, <use> or style sheets)."""


def _attrs(attrs):
    out = []
    for key, value in attrs.items():
        if value is None:
            continue
        name = key.rstrip("_").replace("_", "-")
        if isinstance(value, float):
            value = f"{value:.2f}".rstrip("0").rstrip(".")
        out.append(f' {name}="{value}"')
    return "".join(out)


def el(tag, **attrs):
    return f"<{tag}{_attrs(attrs)}/>"


def g(*children, **attrs):
    return f"<g{_attrs(attrs)}>" + "".join(children) + "</g>"


def path(d, **attrs):
    return el("path", d=d, **attrs)


def rect(x, y, w, h, **attrs):
    return el("rect", x=x, y=y, width=w, height=h, **attrs)


def circle(cx, cy, r, **attrs):
    return el("circle", cx=cx, cy=cy, r=r, **attrs)


def ellipse(cx, cy, rx, ry, **attrs):
    return el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, **attrs)


def line(x1, y1, x2, y2, **attrs):
    return el("line", x1=x1, y1=y1, x2=x2, y2=y2, **attrs)


def polygon(points, **attrs):
    return el("polygon", points=_points(points), **attrs)


def polyline(points, **attrs):
    return el("polyline", points=_points(points), **attrs)


def _points(points):
    return " ".join(f"{x:g},{y:g}" for x, y in points)


def linear(gid, x1, y1, x2, y2, stops, units="userSpaceOnUse"):
    """A linear gradient; stops are (offset, colour) or (offset, colour, opacity). Give its
    ends in the sprite's own units: the game's rasteriser draws objectBoundingBox gradients
    as one flat colour (their last stop)."""
    return (f'<linearGradient id="{gid}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}"'
            f' gradientUnits="{units}">' + _stops(stops) + "</linearGradient>")


def vertical(gid, y1, y2, stops):
    """A gradient from top (y1) to bottom (y2), in the sprite's own units."""
    return linear(gid, 0, y1, 0, y2, stops)


def radial(gid, cx, cy, r, stops, units="userSpaceOnUse"):
    return (f'<radialGradient id="{gid}" cx="{cx}" cy="{cy}" r="{r}"'
            f' gradientUnits="{units}">' + _stops(stops) + "</radialGradient>")


def _stops(stops):
    out = []
    for stop in stops:
        offset, colour = stop[0], stop[1]
        opacity = stop[2] if len(stop) > 2 else 1
        out.append(f'<stop offset="{offset}" stop-color="{colour}" stop-opacity="{opacity}"/>')
    return "".join(out)


class Sprite:
    """One SVG file: its natural size is its size on the canvas, in canvas units."""

    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.defs = []
        self.body = []
        self.ids = set()

    def add(self, *parts):
        self.body.extend(parts)
        return self

    def gradient(self, definition):
        self.defs.append(definition)
        return self

    def new_id(self, stem):
        """An id no other definition of this sprite has: stem, stem2, stem3..."""
        name, n = stem, 1
        while name in self.ids:
            n += 1
            name = f"{stem}{n}"
        self.ids.add(name)
        return name

    def text(self):
        w, h = self.width, self.height
        head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}"'
                f' viewBox="0 0 {w} {h}">')
        defs = "<defs>" + "".join(self.defs) + "</defs>" if self.defs else ""
        return head + defs + "".join(self.body) + "</svg>\n"


def translate(x, y, rotate=None, scale=None):
    out = f"translate({x:g} {y:g})"
    if rotate:
        out += f" rotate({rotate:g})"
    if scale is not None:
        if isinstance(scale, tuple):
            out += f" scale({scale[0]:g} {scale[1]:g})"
        else:
            out += f" scale({scale:g})"
    return out

"""An interior: a papered wall, its skirting board, a floor, and what hangs on or stands by
the wall (a window onto a sky, a door, lamps, a clock, a picture). `interior` draws a whole
room backdrop; the pieces place themselves by the points given."""
from draw.palette import (OUTLINE, WHITE, CREAM, CREAM_DARK, LINE, LINE_DETAIL, LINE_HEAVY, WOOD,
                          WOOD_DARK, GOLD, FAILURE, IRON_LIGHT, SHADOW, WALLPAPER,
                          WALLPAPER_PATTERN, GLASS, GRASS, GRASS_DARK, SKY_DAY_TOP, SUN)
from draw.svg import g, rect, circle, ellipse, path, polygon, vertical
from scenery import floors, sky, walls


def interior(s, floor_y=1262, wallpaper=WALLPAPER, pattern=WALLPAPER_PATTERN, kind="stripes",
             floor="planks", seed=1):
    """A whole room: the wall down to `floor_y`, a skirting board, and a floor of "planks",
    "tiles" or "flagstones" below."""
    walls.wallpaper(s, (0, 0, s.width, floor_y), wallpaper, pattern, kind)
    # A soft shadow under the ceiling and in the corners keeps the wall from looking flat.
    gid = s.new_id("roomShade")
    s.gradient(vertical(gid, 0, floor_y, [(0, SHADOW, 0.3), (0.3, SHADOW, 0), (1, SHADOW, 0.08)]))
    s.add(rect(0, 0, s.width, floor_y, fill=f"url(#{gid})"))
    box = (0, floor_y, s.width, s.height)
    {"planks": lambda: floors.planks(s, box, seed=seed),
     "tiles": lambda: floors.tiles(s, box, face="#c9c4b8", lines="#a8a295"),
     "flagstones": lambda: floors.flagstones(s, box, seed=seed)}[floor]()
    return skirting(s, floor_y)


def skirting(s, floor_y, x0=0, x1=None, colour=CREAM, height=44):
    """The board along the foot of the wall, standing on the floor line."""
    x1 = s.width if x1 is None else x1
    return s.add(rect(x0 - 10, floor_y - height, x1 - x0 + 20, height, fill=colour, stroke=OUTLINE,
                      stroke_width=LINE_DETAIL),
                 rect(x0, floor_y - height + 8, x1 - x0, 6, fill=WHITE, opacity=0.6),
                 rect(x0, floor_y - 12, x1 - x0, 8, fill=CREAM_DARK))


def window(s, box, outside="day", curtains="#c94f5b", frame=CREAM, bars=False, seed=1):
    """A window in the wall filling `box` (its frame included): the sky outside ("day",
    "dusk" or "night"), a cross of glazing bars (or iron bars), a sill, and curtains drawn
    back (None for none)."""
    x0, y0, x1, y1 = box
    inner = (x0 + 22, y0 + 22, x1 - 22, y1 - 22)
    s.add(rect(x0, y0, x1 - x0, y1 - y0, rx=10, fill=frame, stroke=OUTLINE, stroke_width=LINE))
    ix0, iy0, ix1, iy1 = inner
    w, h = ix1 - ix0, iy1 - iy0
    if outside == "night":
        sky.night(s, inner, stars=int(w * h / 9000), moon=(ix0 + w * 0.7, iy0 + h * 0.3), seed=seed)
    elif outside == "dusk":
        sky.dusk(s, inner, clouds=1, seed=seed)
    else:
        sky.day(s, inner, clouds=0)
        sky.cloud_bank(s, (ix0, iy0, ix1, iy0 + h * 0.6), 1, seed, sizes=(w * 0.35, w * 0.45))
        # Far hills, so that the view reads as outside.
        s.add(path(f"M{ix0} {iy1} L{ix0} {iy1 - h * 0.22} Q{ix0 + w * 0.3} {iy1 - h * 0.38} "
                   f"{ix0 + w * 0.55} {iy1 - h * 0.24} Q{ix0 + w * 0.8} {iy1 - h * 0.12} {ix1} "
                   f"{iy1 - h * 0.26} L{ix1} {iy1} Z", fill=GRASS))
    s.add(rect(ix0, iy0, w, h, fill="none", stroke=OUTLINE, stroke_width=LINE_DETAIL),
          path(f"M{ix0 + 10} {iy0 + h * 0.55} L{ix0 + w * 0.45} {iy0 + 10}", stroke=WHITE,
               stroke_width=10, stroke_linecap="round", opacity=0.25))
    if bars:
        step = w / 4
        for i in range(1, 4):
            s.add(rect(ix0 + i * step - 7, iy0, 14, h, rx=4, fill="#2f3440", stroke=OUTLINE,
                       stroke_width=4))
    else:
        s.add(rect(ix0 + w / 2 - 7, iy0, 14, h, fill=frame, stroke=OUTLINE, stroke_width=4),
              rect(ix0, iy0 + h * 0.45 - 7, w, 14, fill=frame, stroke=OUTLINE, stroke_width=4))
    s.add(rect(x0 - 20, y1 - 10, x1 - x0 + 40, 26, rx=6, fill=frame, stroke=OUTLINE,
               stroke_width=LINE_DETAIL))
    if curtains:
        for side in (-1, 1):
            edge = x0 - 30 if side < 0 else x1 + 30
            inside = x0 + (x1 - x0) * 0.22 if side < 0 else x1 - (x1 - x0) * 0.22
            tie_y = y0 + (y1 - y0) * 0.55
            s.add(path(f"M{edge} {y0 - 30} L{inside} {y0 - 30} Q{inside + side * 10} {tie_y - 60} "
                       f"{edge + (inside - edge) * 0.35} {tie_y} Q{inside} {tie_y + 80} "
                       f"{inside - side * 6} {y1 + 40} L{edge} {y1 + 40} Z", fill=curtains,
                       stroke=OUTLINE, stroke_width=LINE_DETAIL, stroke_linejoin="round"),
                  path(f"M{edge + (inside - edge) * 0.5} {y0 - 20} L{edge + (inside - edge) * 0.3} "
                       f"{tie_y - 10}", stroke=SHADOW, stroke_width=6, opacity=0.2,
                       stroke_linecap="round"),
                  rect(edge + (inside - edge) * 0.35 - 16, tie_y - 8, 32, 16, rx=6, fill=GOLD,
                       stroke=OUTLINE, stroke_width=4))
        s.add(rect(x0 - 60, y0 - 44, x1 - x0 + 120, 16, rx=8, fill=WOOD_DARK, stroke=OUTLINE,
                   stroke_width=4))
    return s


def door(s, box, colour=WOOD, shade=WOOD_DARK, knob=GOLD, open_=False, glass=False):
    """A panelled door filling `box` (its frame included), standing on the box's bottom.
    Open, it shows a dark doorway with the door swung in against the frame."""
    x0, y0, x1, y1 = box
    s.add(rect(x0, y0, x1 - x0, y1 - y0 + 4, rx=8, fill=CREAM, stroke=OUTLINE, stroke_width=LINE))
    dx0, dy0, dx1 = x0 + 22, y0 + 22, x1 - 22
    w, h = dx1 - dx0, y1 - dy0
    if open_:
        s.add(rect(dx0, dy0, w, h, fill="#241d1a"),
              polygon([(dx0, dy0), (dx0 + w * 0.28, dy0 + 26), (dx0 + w * 0.28, y1 - 12),
                       (dx0, y1)], fill=shade, stroke=OUTLINE, stroke_width=LINE_DETAIL,
                      stroke_linejoin="round"))
        return s
    s.add(rect(dx0, dy0, w, h, fill=colour, stroke=OUTLINE, stroke_width=LINE_DETAIL))
    panels = [(0.14, 0.08, 0.72, 0.3), (0.14, 0.48, 0.72, 0.42)]
    if glass:
        panels[0] = None
        s.add(rect(dx0 + w * 0.14, dy0 + h * 0.08, w * 0.72, h * 0.3, rx=6, fill=GLASS,
                   stroke=OUTLINE, stroke_width=4),
              path(f"M{dx0 + w * 0.2} {dy0 + h * 0.3} L{dx0 + w * 0.4} {dy0 + h * 0.12}",
                   stroke=WHITE, stroke_width=6, stroke_linecap="round", opacity=0.6))
    for panel in filter(None, panels):
        px, py, pw, ph = panel
        s.add(rect(dx0 + w * px, dy0 + h * py, w * pw, h * ph, rx=6, fill="none", stroke=shade,
                   stroke_width=6))
    s.add(circle(dx1 - w * 0.14, dy0 + h * 0.45, 12, fill=knob, stroke=OUTLINE, stroke_width=4),
          rect(dx0 + 6, dy0 + 6, 8, h - 12, rx=4, fill=WHITE, opacity=0.15))
    return s


def hanging_lamp(s, x, y, shade=IRON_LIGHT, cord=60, glow="#ffe9a8"):
    """A lamp on a cord from the ceiling point (x, y), a pool of light below it."""
    return s.add(g(ellipse(x, y + 150 + cord, 220, 260, fill=glow, opacity=0.12),
                   path(f"M{x} {y} L{x} {y + cord}", stroke=OUTLINE, stroke_width=6),
                   path(f"M{x - 50} {y + cord + 50} L{x - 24} {y + cord} L{x + 24} {y + cord} "
                        f"L{x + 50} {y + cord + 50} Z", fill=shade, stroke=OUTLINE,
                        stroke_width=LINE, stroke_linejoin="round"),
                   circle(x, y + cord + 58, 20, fill="#fff3b0", stroke=OUTLINE,
                          stroke_width=LINE_DETAIL)))


def floor_lamp(s, x, floor_y, height=520, shade="#f2c14e"):
    """A standard lamp beside the furniture: a round base, a pole, a drum shade lit inside."""
    top = floor_y - height
    return s.add(g(ellipse(x, top + 60, 200, 150, fill="#ffe9a8", opacity=0.14),
                   ellipse(x, floor_y - 8, 64, 16, fill=SHADOW, opacity=0.25),
                   rect(x - 50, floor_y - 26, 100, 22, rx=10, fill=WOOD_DARK, stroke=OUTLINE,
                        stroke_width=LINE_DETAIL),
                   rect(x - 7, top + 80, 14, height - 100, rx=5, fill=WOOD_DARK, stroke=OUTLINE,
                        stroke_width=4),
                   path(f"M{x - 52} {top} L{x + 52} {top} L{x + 80} {top + 96} L{x - 80} {top + 96} Z",
                        fill=shade, stroke=OUTLINE, stroke_width=LINE, stroke_linejoin="round"),
                   path(f"M{x - 40} {top + 16} L{x - 58} {top + 84}", stroke=WHITE,
                        stroke_width=8, stroke_linecap="round", opacity=0.4)))


def clock(s, x, y, r=62):
    """A round wall clock at ten past twelve."""
    k = r / 62
    return s.add(g(circle(x, y, r, fill=CREAM, stroke=OUTLINE, stroke_width=LINE_HEAVY),
                   *[circle(x + 46 * k * dx, y + 46 * k * dy, 5 * k, fill=OUTLINE)
                     for dx, dy in ((0, -1), (1, 0), (0, 1), (-1, 0))],
                   path(f"M{x} {y} L{x} {y - 38 * k:g} M{x} {y} L{x + 26 * k:g} {y + 10 * k:g}",
                        stroke=OUTLINE, stroke_width=8, stroke_linecap="round"),
                   circle(x, y, 7 * k, fill=FAILURE)))


def picture(s, box, frame=GOLD):
    """A framed landscape: sky, a sun, green hills."""
    x0, y0, x1, y1 = box
    w, h = x1 - x0 - 40, y1 - y0 - 40
    ix, iy = x0 + 20, y0 + 20
    return s.add(g(rect(x0 + 6, y0 + 10, x1 - x0, y1 - y0, rx=6, fill=SHADOW, opacity=0.2),
                   rect(x0, y0, x1 - x0, y1 - y0, rx=6, fill=frame, stroke=OUTLINE,
                        stroke_width=LINE_DETAIL),
                   rect(ix, iy, w, h, fill=SKY_DAY_TOP, stroke=OUTLINE, stroke_width=4),
                   circle(ix + w * 0.72, iy + h * 0.3, min(w, h) * 0.12, fill=SUN),
                   path(f"M{ix} {iy + h} L{ix} {iy + h * 0.62} Q{ix + w * 0.3} {iy + h * 0.42} "
                        f"{ix + w * 0.6} {iy + h * 0.66} Q{ix + w * 0.8} {iy + h * 0.56} {ix + w} "
                        f"{iy + h * 0.6} L{ix + w} {iy + h} Z", fill=GRASS),
                   path(f"M{ix} {iy + h} L{ix} {iy + h * 0.82} Q{ix + w * 0.5} {iy + h * 0.7} "
                        f"{ix + w} {iy + h * 0.86} L{ix + w} {iy + h} Z", fill=GRASS_DARK)))

"""A town street seen from the pavement: house fronts along the back, the pavement, the kerb
and the road. `street` draws them all under a sky; the pieces fill boxes of their own."""
import random

from draw.palette import (OUTLINE, WHITE, LINE, LINE_DETAIL, SHADOW, ASPHALT, ASPHALT_LIGHT,
                          ROAD_PAINT, KERB, KERB_DARK, PAVEMENT, PAVEMENT_DARK, HOUSE_COLOURS,
                          ROOF, ROOF_DARK, GLASS, GLASS_NIGHT, WOOD, CREAM, GOLD)
from draw.svg import rect, circle, path, polygon
from scenery import box_of, floors, sky


def street(s, ground_y=1150, kerb_y=1420, time="day", houses=3, seed=1):
    """A whole street backdrop: a sky ("day", "dusk" or "night") over house fronts standing
    on `ground_y`, pavement down to the kerb at `kerb_y`, the road below."""
    {"day": lambda: sky.day(s, (0, 0, s.width, ground_y), clouds=2, seed=seed),
     "dusk": lambda: sky.dusk(s, (0, 0, s.width, ground_y), seed=seed),
     "night": lambda: sky.night(s, (0, 0, s.width, ground_y), stars=30, seed=seed)}[time]()
    house_fronts(s, (0, ground_y - 820, s.width, ground_y), count=houses, lit=time == "night",
                 seed=seed)
    pavement(s, (0, ground_y, s.width, kerb_y), seed=seed)
    kerb(s, kerb_y)
    return road(s, (0, kerb_y + 30, s.width, s.height))


def house_fronts(s, box=None, count=3, colours=HOUSE_COLOURS, lit=False, seed=1):
    """`count` terraced houses side by side, standing on the box's bottom and reaching up to
    at most its top: roofs, chimneys, rows of windows (lit when `lit`), a door each."""
    x0, y0, x1, y1 = box_of(s, box)
    rnd = random.Random(seed)
    width = (x1 - x0) / count
    for i in range(count):
        left, right = x0 + i * width, x0 + (i + 1) * width
        height = (y1 - y0) * rnd.uniform(0.72, 0.9)
        colour = colours[(i + seed) % len(colours)]
        _house(s, left, right, y1, height, colour, lit, rnd)
    return s


def _house(s, left, right, ground, height, colour, lit, rnd):
    top = ground - height
    w = right - left
    roof_h = min(140, height * 0.2)
    # Chimney first, so the roof covers its foot.
    if rnd.random() < 0.7:
        cx = left + w * rnd.uniform(0.2, 0.7)
        s.add(rect(cx, top - roof_h - 40, 46, roof_h + 40, fill=ROOF_DARK, stroke=OUTLINE,
                   stroke_width=LINE_DETAIL),
              rect(cx - 8, top - roof_h - 52, 62, 18, rx=4, fill=ROOF_DARK, stroke=OUTLINE,
                   stroke_width=LINE_DETAIL))
    s.add(polygon([(left - 4, top + 2), (left + 24, top - roof_h), (right - 24, top - roof_h),
                   (right + 4, top + 2)], fill=ROOF, stroke=OUTLINE, stroke_width=LINE,
                  stroke_linejoin="round"),
          rect(left + 30, top - roof_h + 16, w - 60, 8, rx=4, fill=WHITE, opacity=0.15))
    s.add(rect(left, top, w, height, fill=colour, stroke=OUTLINE, stroke_width=LINE),
          rect(left + 4, top + 4, 14, height - 8, fill=SHADOW, opacity=0.1),
          rect(left - 6, top - 6, w + 12, 22, fill=CREAM, stroke=OUTLINE, stroke_width=LINE_DETAIL))
    # Windows: two or three a floor, on as many floors as fit above the door.
    per_floor = 2 if w < 330 else 3
    floor_h = 210
    floors_up = max(1, int((height - 300) / floor_h))
    pane_w = min(90, w / per_floor * 0.5)
    for f in range(floors_up):
        wy = top + 50 + f * floor_h
        for k in range(per_floor):
            wx = left + w * (k + 0.5) / per_floor - pane_w / 2
            _house_window(s, wx, wy, pane_w, 130, lit and rnd.random() < 0.6)
    # The door, with a step and a lamp beside it.
    door_w = 96
    dx = left + w * rnd.choice((0.3, 0.5, 0.7)) - door_w / 2
    s.add(rect(dx - 12, ground - 214, door_w + 24, 214, rx=10, fill=CREAM, stroke=OUTLINE,
               stroke_width=LINE_DETAIL),
          rect(dx, ground - 200, door_w, 200, rx=8, fill=rnd.choice((WOOD, "#2f5d9e", "#3f8f5a")),
               stroke=OUTLINE, stroke_width=LINE_DETAIL),
          rect(dx + 14, ground - 184, door_w - 28, 60, rx=5, fill="none", stroke=SHADOW,
               stroke_width=5, opacity=0.3),
          circle(dx + door_w - 18, ground - 100, 7, fill=GOLD, stroke=OUTLINE, stroke_width=3),
          rect(dx - 18, ground - 14, door_w + 36, 14, fill="#b5ada0", stroke=OUTLINE,
               stroke_width=4))


def _house_window(s, x, y, w, h, lit):
    glass = GLASS_NIGHT if lit else GLASS
    s.add(rect(x - 8, y - 8, w + 16, h + 16, rx=6, fill=CREAM, stroke=OUTLINE, stroke_width=LINE_DETAIL),
          rect(x, y, w, h, fill=glass, stroke=OUTLINE, stroke_width=4),
          path(f"M{x + w / 2} {y} L{x + w / 2} {y + h} M{x} {y + h * 0.45} L{x + w} {y + h * 0.45}",
               stroke=CREAM, stroke_width=8),
          path(f"M{x + 8} {y + h * 0.35} L{x + w * 0.35} {y + 8}", stroke=WHITE, stroke_width=6,
               stroke_linecap="round", opacity=0.5),
          rect(x - 14, y + h + 4, w + 28, 14, rx=4, fill=CREAM, stroke=OUTLINE, stroke_width=4))


def pavement(s, box=None, face=PAVEMENT, light="#dfd9ce", joints=PAVEMENT_DARK, seed=1):
    """Square paving slabs, seen from a little above."""
    return floors.flagstones(s, box, face, light, joints, column=240, first=70, growth=1.35,
                             seed=seed)


def kerb(s, y, x0=0, x1=None, height=30):
    """The kerb stones along the pavement's edge, their top at `y`."""
    x1 = s.width if x1 is None else x1
    s.add(rect(x0 - 10, y, x1 - x0 + 20, height, fill=KERB, stroke=OUTLINE, stroke_width=LINE_DETAIL),
          rect(x0, y + 4, x1 - x0, 6, fill=WHITE, opacity=0.35))
    for x in range(int(x0) + 120, int(x1), 180):
        s.add(path(f"M{x} {y + 4} L{x} {y + height - 4}", stroke=KERB_DARK, stroke_width=4))
    return s


def road(s, box=None, dashes=True, seed=1):
    """Asphalt with a dashed line down its middle and a few darker patches."""
    x0, y0, x1, y1 = box_of(s, box)
    rnd = random.Random(seed)
    s.add(rect(x0, y0, x1 - x0, y1 - y0, fill=ASPHALT))
    for _ in range(int((x1 - x0) * (y1 - y0) / 60000)):
        px, py = rnd.uniform(x0 + 40, x1 - 40), rnd.uniform(y0 + 20, y1 - 20)
        s.add(rect(px - 30, py - 8, 60, 16, rx=8, fill=ASPHALT_LIGHT, opacity=0.7))
    if dashes:
        middle = (y0 + y1) / 2
        for x in range(int(x0) + 40, int(x1), 220):
            s.add(rect(x, middle - 9, min(120, x1 - x), 18, rx=4, fill=ROAD_PAINT))
    s.add(rect(x0, y0, x1 - x0, 16, fill=SHADOW, opacity=0.25))
    return s

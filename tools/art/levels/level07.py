"""Level 7: a tiny attic room on a scorching day. The window at the left looks down on the
street where a police car waits; a standing fan in the middle, an old oven at the right; the
wall meets the floor at FLOOR_Y."""
import math

from draw.palette import *  # noqa: F401,F403
from draw.svg import Sprite, g, path, rect, circle, ellipse, translate
from props import household
from scenery import room, sky, street, walls

FLOOR_Y = 1180
WINDOW = (70, 500, 390, 880)        # the window opening's frame; the panel below reaches the floor
ENAMEL = "#f0ead8"
ENAMEL_SHADE = "#cfc6ae"
GLOW = "#ff8a3d"
SOOT = "#2f2a28"
FAN_R = 96


def backdrop():
    s = Sprite(1080, 1920)
    room.interior(s, floor_y=FLOOR_Y, wallpaper="#f3d9a4", pattern="#e9c27e", kind="stripes",
                  floor="planks", seed=7)
    # The sloping ceiling of the attic, a beam along it.
    s.add(path("M0 300 L1080 300 L1080 360 L0 440 Z", fill="#d9b77a", stroke=OUTLINE,
               stroke_width=LINE),
          path("M0 440 L1080 360", stroke=WOOD_DARK, stroke_width=26, stroke_linecap="round"),
          path("M0 440 L1080 360", stroke=WOOD, stroke_width=14, stroke_linecap="round"))
    # The view out of the window: sky, the sun, the houses across, the police car below.
    x0, y0, x1, y1 = WINDOW
    box = (x0 + 20, y0 + 20, x1 - 20, y1 - 20)
    sky.day(s, box, clouds=0)
    sky.sun_disc(s, x0 + 230, y0 + 90, r=44)
    street.house_fronts(s, (box[0], y0 + 150, box[2], y1 - 70), count=2, seed=3)
    s.add(rect(box[0], y1 - 70, box[2] - box[0], 50, fill=ASPHALT))
    s.add(g(_police_car(), transform=translate(x0 + 170, y1 - 62, scale=0.6)))
    _thermometer(s, 560, 660)
    return s


def _police_car():
    """A small police car seen side on, its light bar flashing; its wheels' bottom at y 0."""
    return g(path("M-150 -20 L-150 -60 Q-150 -74 -134 -76 L-90 -80 L-60 -120 L60 -120 L96 -80 "
                  "L140 -76 Q156 -74 156 -58 L156 -20 Z", fill=WHITE, stroke=OUTLINE,
                  stroke_width=LINE_DETAIL, stroke_linejoin="round"),
             rect(-150, -62, 306, 22, fill=UNIFORM),
             path("M-52 -112 L-20 -112 L-20 -84 L-76 -84 Z M0 -112 L52 -112 L80 -84 L0 -84 Z",
                  fill=GLASS, stroke=OUTLINE, stroke_width=4),
             rect(-20, -140, 22, 18, rx=4, fill=FAILURE, stroke=OUTLINE, stroke_width=4),
             rect(2, -140, 22, 18, rx=4, fill=SECONDARY_LIP, stroke=OUTLINE, stroke_width=4),
             circle(-90, -16, 26, fill=IRON, stroke=OUTLINE, stroke_width=LINE_DETAIL),
             circle(96, -16, 26, fill=IRON, stroke=OUTLINE, stroke_width=LINE_DETAIL),
             circle(-90, -16, 10, fill=STEEL), circle(96, -16, 10, fill=STEEL))


def _thermometer(s, x, y):
    """A wall thermometer with its red right up at the top."""
    s.add(rect(x - 26, y - 150, 52, 260, rx=26, fill=CREAM, stroke=OUTLINE, stroke_width=LINE),
          rect(x - 9, y - 130, 18, 200, rx=9, fill=WHITE, stroke=OUTLINE, stroke_width=4),
          rect(x - 9, y - 126, 18, 196, rx=9, fill=FAILURE),
          circle(x, y + 80, 22, fill=FAILURE, stroke=OUTLINE, stroke_width=LINE_DETAIL),
          *[path(f"M{x + 12} {y - 110 + 30 * i} L{x + 20} {y - 110 + 30 * i}", stroke=OUTLINE,
                 stroke_width=3) for i in range(6)])
    s.add(g(sky_sun_mark(), transform=translate(x + 60, y - 150)))


def sky_sun_mark():
    return g(circle(0, 0, 16, fill=SUN, stroke=OUTLINE, stroke_width=4),
             *[path(f"M0 -24 L0 -34", stroke=OUTLINE, stroke_width=4, stroke_linecap="round",
                    transform=f"rotate({a})") for a in range(0, 360, 45)])


def window(open_):
    """The window and the panelled wall below it down to the floor. Shut, the sash is down and
    the glass shines; open, the lower sash is pushed up and the opening is clear."""
    x0, y0, x1, y1 = WINDOW
    w = x1 - x0 + 40
    s = Sprite(w, FLOOR_Y - y0 + 40)
    ox, oy = 20 - x0, 20 - y0          # canvas point -> sprite point
    fx0, fy0, fx1, fy1 = x0 + ox, y0 + oy, x1 + ox, y1 + oy
    # The wall under the sill, papered like the rest (a plain band of the paper's two tones).
    s.add(rect(fx0 - 20, fy1, w, FLOOR_Y - y1 + 20, fill="#f3d9a4"),
          *[rect(x, fy1, 30, FLOOR_Y - y1 + 20, fill="#e9c27e")
            for x in range(int(fx0) - 20 + 15, int(fx0 - 20 + w), 90)],
          rect(fx0 - 20, FLOOR_Y + oy - 44, w, 44, fill=CREAM, stroke=OUTLINE, stroke_width=LINE_DETAIL))
    s.add(rect(fx0, fy0, fx1 - fx0, 22, fill=CREAM, stroke=OUTLINE, stroke_width=LINE_DETAIL),
          rect(fx0, fy0, 22, fy1 - fy0, fill=CREAM, stroke=OUTLINE, stroke_width=LINE_DETAIL),
          rect(fx1 - 22, fy0, 22, fy1 - fy0, fill=CREAM, stroke=OUTLINE, stroke_width=LINE_DETAIL))
    mid = (fy0 + fy1) / 2
    upper = (fx0 + 22, fy0 + 22, fx1 - 22, mid)
    lower_y = fy0 + 22 if open_ else mid
    for top in ([fy0 + 22] if open_ else [fy0 + 22, mid]):
        s.add(rect(fx0 + 16, top - 4, fx1 - fx0 - 32, mid - fy0 - 14, fill="none", stroke=CREAM,
                   stroke_width=16),
              rect(fx0 + 16, top - 4, fx1 - fx0 - 32, mid - fy0 - 14, fill="none", stroke=OUTLINE,
                   stroke_width=LINE_FINE))
    if not open_:
        s.add(rect(upper[0], upper[1], upper[2] - upper[0], fy1 - 22 - upper[1], fill=GLASS,
                   opacity=0.35),
              path(f"M{fx0 + 50} {fy1 - 60} L{fx0 + 150} {mid + 20}", stroke=WHITE,
                   stroke_width=12, stroke_linecap="round", opacity=0.6))
    s.add(rect(fx0 - 26, fy1 - 8, fx1 - fx0 + 52, 28, rx=6, fill=CREAM, stroke=OUTLINE,
               stroke_width=LINE_DETAIL),
          rect(fx0 - 26, fy1 - 8, 8, 8, fill="none"))
    _ = lower_y
    return s


def oven(state):
    """The old oven, 300 x 380, standing on the sprite's bottom: "off", "on" (the window glowing,
    heat coming off it) or "burst" (the door blown off its hinges, scorched)."""
    s = Sprite(320, 420)
    body = ENAMEL if state != "burst" else "#9a9284"
    s.add(ellipse(160, 412, 150, 10, fill=SHADOW, opacity=0.3),
          rect(20, 70, 280, 340, rx=16, fill=body, stroke=OUTLINE, stroke_width=LINE),
          rect(20, 40, 280, 44, rx=10, fill=ENAMEL_SHADE, stroke=OUTLINE, stroke_width=LINE),
          *[circle(x, 62, 12, fill=IRON, stroke=OUTLINE, stroke_width=4) for x in (70, 120, 200, 250)],
          *[rect(x - 16, 2, 32, 22, rx=6, fill=IRON_LIGHT, stroke=OUTLINE, stroke_width=4)
            for x in (100, 220)])
    if state == "burst":
        s.add(rect(46, 120, 228, 210, rx=10, fill=SOOT, stroke=OUTLINE, stroke_width=LINE_DETAIL),
              path("M46 330 L20 380 L250 408 L274 336", fill="#7b7466", stroke=OUTLINE,
                   stroke_width=LINE_DETAIL, stroke_linejoin="round"),
              *[ellipse(x, y, rx, ry, fill=SOOT, opacity=0.6)
                for x, y, rx, ry in ((60, 100, 50, 30), (260, 110, 40, 26), (160, 90, 60, 20))],
              path("M120 150 Q140 130 160 150 T200 150", fill="none", stroke=GLOW, stroke_width=6))
        return s
    lit = state == "on"
    s.add(rect(46, 120, 228, 210, rx=10, fill=ENAMEL_SHADE, stroke=OUTLINE,
               stroke_width=LINE_DETAIL),
          rect(76, 150, 168, 120, rx=8, fill=GLOW if lit else "#3d3734", stroke=OUTLINE,
               stroke_width=LINE_DETAIL),
          rect(70, 130, 180, 14, rx=7, fill=STEEL, stroke=OUTLINE, stroke_width=4),
          rect(40, 352, 240, 40, rx=8, fill=ENAMEL_SHADE, stroke=OUTLINE, stroke_width=4))
    if lit:
        s.add(path("M96 250 Q120 200 150 250 Q176 196 206 250 Q220 230 226 250", fill=SUN,
                   stroke=OUTLINE, stroke_width=4),
              *[path(f"M{x} 30 Q{x + 14} 0 {x} -20", fill="none", stroke=GLOW, stroke_width=6,
                     stroke_linecap="round", opacity=0.8) for x in (60, 160, 260)])
    s.add(path("M86 160 L120 160", stroke=WHITE, stroke_width=6, stroke_linecap="round",
               opacity=0.5))
    return s


def explosion():
    """A cartoon blast round its centre: a jagged burst, orange inside yellow, smoke puffs."""
    s = Sprite(560, 520)
    points = []
    for i in range(24):
        a = 2 * math.pi * i / 24
        r = 250 if i % 2 == 0 else 150
        points.append(f"{280 + r * math.cos(a):.1f},{260 + r * 0.9 * math.sin(a):.1f}")
    inner = []
    for i in range(20):
        a = 2 * math.pi * (i + 0.5) / 20
        r = 160 if i % 2 == 0 else 96
        inner.append(f"{280 + r * math.cos(a):.1f},{260 + r * 0.9 * math.sin(a):.1f}")
    s.add(path("M" + " L".join(points) + " Z", fill=SUN, stroke=OUTLINE, stroke_width=LINE_HEAVY,
               stroke_linejoin="round"),
          path("M" + " L".join(inner) + " Z", fill=GLOW, stroke=OUTLINE, stroke_width=LINE,
               stroke_linejoin="round"),
          *[circle(x, y, r, fill="#8a8078", stroke=OUTLINE, stroke_width=LINE_DETAIL)
            for x, y, r in ((200, 250, 46), (300, 220, 56), (350, 300, 40), (250, 310, 36))],
          circle(290, 205, 14, fill=WHITE, opacity=0.5))
    return s


def fan_sprite(blur_phase=None, width=300, height=620):
    """The standing fan, facing the room: its head at (150, 130), its base on the bottom."""
    s = Sprite(width, height)
    blades = (household.fan_blades(FAN_R) if blur_phase is None
              else g(household.fan_blur(FAN_R), transform=f"rotate({blur_phase})"))
    s.add(ellipse(150, height - 12, 120, 12, fill=SHADOW, opacity=0.3),
          g(household.fan_stand(FAN_R, neck=height - 130 - FAN_R - 60, base_w=200,
                                lit=blur_phase is not None), transform=translate(150, 130)),
          g(household.fan_motor(FAN_R), blades, household.fan_cage(FAN_R),
            transform=translate(150, 130)))
    return s


def heat():
    """The heat of the room: an orange cast over everything and shimmering waves rising."""
    s = Sprite(1080, 1920)
    s.add(rect(0, 0, 1080, 1920, fill=GLOW, opacity=0.16))
    for x in range(60, 1080, 160):
        d = f"M{x} 1110 " + " ".join(f"q24 -40 0 -80" if k % 2 == 0 else f"q-24 -40 0 -80"
                                     for k in range(5))
        s.add(path(d, fill="none", stroke="#ffd27f", stroke_width=10, stroke_linecap="round",
                   opacity=0.7))
    return s


def cool():
    """The cool of the room once the fan has run: a blue cast, swirls of air, snowflakes."""
    s = Sprite(1080, 1920)
    s.add(rect(0, 0, 1080, 1920, fill=SECONDARY_LIGHT, opacity=0.22))
    for x, y, r in ((200, 410, 60), (620, 370, 80), (880, 670, 56), (380, 750, 70)):
        s.add(path(f"M{x - r} {y} Q{x - r} {y - r} {x} {y - r} Q{x + r} {y - r} {x + r} {y} "
                   f"Q{x + r} {y + r * 0.6:.0f} {x + r * 0.2:.0f} {y + r * 0.6:.0f} "
                   f"Q{x - r * 0.2:.0f} {y + r * 0.5:.0f} {x - r * 0.1:.0f} {y + r * 0.1:.0f}",
                   fill="none", stroke=WHITE, stroke_width=10, stroke_linecap="round",
                   opacity=0.85))
    for x, y in ((120, 610), (480, 420), (760, 490), (980, 350), (300, 990), (900, 970)):
        s.add(g(_flake(20), transform=translate(x, y)))
    return s


def _flake(r):
    return g(*[path(f"M0 0 L0 {-r} M0 {-r * 0.55:.1f} L{r * 0.3:.1f} {-r * 0.8:.1f} M0 "
                    f"{-r * 0.55:.1f} L{-r * 0.3:.1f} {-r * 0.8:.1f}", fill="none",
                    stroke=WHITE, stroke_width=6, stroke_linecap="round",
                    transform=f"rotate({a})") for a in range(0, 360, 60)])


def sweat():
    """Drops of sweat flying off a hot head."""
    s = Sprite(260, 120)
    for x, y, a in ((30, 70, -30), (230, 70, 30), (130, 20, 0)):
        s.add(path(f"M{x} {y - 18} Q{x + 14} {y + 4} {x} {y + 12} Q{x - 14} {y + 4} {x} {y - 18} Z",
                   fill="#8fd3ff", stroke=OUTLINE, stroke_width=LINE_FINE,
                   transform=f"rotate({a} {x} {y})"))
    return s


def soot():
    """Soot smeared over a blasted face, and smoke curling off the hair."""
    s = Sprite(220, 260)
    s.add(*[ellipse(x, y, rx, ry, fill=SOOT, opacity=0.55)
            for x, y, rx, ry in ((80, 150, 34, 22), (150, 170, 30, 20), (110, 210, 40, 16))],
          *[path(f"M{x} 60 q20 -20 0 -40 q-20 -20 0 -40", fill="none", stroke="#8a8078",
                 stroke_width=10, stroke_linecap="round") for x in (70, 150)])
    return s


def sprites():
    return {
        "level07/backdrop": backdrop(),
        "level07/window_shut": window(False),
        "level07/window_open": window(True),
        "level07/oven_off": oven("off"),
        "level07/oven_on": oven("on"),
        "level07/oven_burst": oven("burst"),
        "level07/explosion": explosion(),
        "level07/fan": fan_sprite(),
        "level07/fan_on_1": fan_sprite(0),
        "level07/fan_on_2": fan_sprite(45),
        "level07/fan_wind": household.wind_sprite(340, 220, 260, 4, 48),
        "level07/heat": heat(),
        "level07/cool": cool(),
        "level07/sweat": sweat(),
        "level07/soot": soot(),
        "level07/icon_oven": Sprite(170, 200).add(g(*oven("on").body,
                                                    transform="translate(5 0) scale(0.5)")),
        "level07/icon_fan": Sprite(170, 200).add(g(*fan_sprite(0, 300, 360).body,
                                                   transform="translate(25 0) scale(0.55)")),
        "level07/icon_window": Sprite(180, 200).add(g(*window(True).body,
                                                      transform="translate(10 0) scale(0.4)")),
    }

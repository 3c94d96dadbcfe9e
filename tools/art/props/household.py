"""Things found about a home: fans, a perfume bottle, a face mask and what water is poured
from. A hand prop has its grip at (0, 0) and points to +x, as in hand.py; a fan or any other
standing thing is drawn round the point named in its docstring."""
from draw.palette import (OUTLINE, WHITE, STEEL, STEEL_DARK, IRON, IRON_LIGHT, LINE, LINE_DETAIL,
                          LINE_FINE, FAILURE, FAILURE_LIGHT, SECONDARY, SECONDARY_LIGHT,
                          SECONDARY_LIP, GOLD, GOLD_SHADE, CREAM_DARK, SHADOW,
                          WATER_LIGHT, FOAM)
from draw.svg import Sprite, g, path, rect, circle, ellipse, translate

FAN_CAGE = "#e9eef2"
PERFUME_GLASS = "#f7a8d0"
PERFUME_SHADE = "#e27fb4"
ACID = "#8fe04a"
ACID_DARK = "#5aa82a"


def fan_blades(r=80, colour=SECONDARY, shade=SECONDARY_LIP, count=3):
    """A fan's blades round their hub at (0, 0); turned by the level to spin them."""
    blades = []
    for i in range(count):
        angle = i * 360 / count
        blades.append(path(f"M0 0 Q{r * 0.2:.1f} {-r * 0.95:.1f} {r * 0.55:.1f} {-r * 0.85:.1f} "
                           f"Q{r * 0.75:.1f} {-r * 0.4:.1f} 0 0 Z", fill=colour, stroke=OUTLINE,
                           stroke_width=LINE_DETAIL, stroke_linejoin="round",
                           transform=f"rotate({angle:g})"))
        blades.append(path(f"M{r * 0.1:.1f} {-r * 0.3:.1f} Q{r * 0.25:.1f} {-r * 0.75:.1f} "
                           f"{r * 0.5:.1f} {-r * 0.75:.1f}", fill="none", stroke=WHITE,
                           stroke_width=4, stroke_linecap="round", opacity=0.5,
                           transform=f"rotate({angle:g})"))
    hub = g(circle(0, 0, r * 0.2, fill=shade, stroke=OUTLINE, stroke_width=LINE_DETAIL),
            circle(-r * 0.05, -r * 0.06, r * 0.06, fill=WHITE, opacity=0.6))
    return g(*blades, hub)


def fan_blur(r=80, colour=SECONDARY):
    """Blades turning too fast to see: a pale disc with swept streaks round the hub."""
    return g(circle(0, 0, r, fill=colour, opacity=0.35),
             *[path(f"M0 {-r * k:.1f} A{r * k:.1f} {r * k:.1f} 0 0 1 {r * k:.1f} 0", fill="none",
                    stroke=WHITE, stroke_width=6, stroke_linecap="round", opacity=0.7,
                    transform=f"rotate({a})")
               for k, a in ((0.85, 0), (0.85, 180), (0.6, 90), (0.6, 270))],
             circle(0, 0, r * 0.2, fill=SECONDARY_LIP, stroke=OUTLINE, stroke_width=LINE_DETAIL))


def fan_cage(r=80, front=True):
    """The wire guard round a fan's blades, centred on (0, 0): a rim and spokes, see-through."""
    spokes = [path(f"M0 0 L0 {-r}", stroke=OUTLINE, stroke_width=LINE_FINE, opacity=0.7,
                   transform=f"rotate({a})") for a in range(0, 360, 30)] if front else []
    rings = [circle(0, 0, r * k, fill="none", stroke=OUTLINE, stroke_width=LINE_FINE,
                    opacity=0.5) for k in (0.45, 0.72)] if front else []
    return g(*spokes, *rings,
             circle(0, 0, r, fill="none", stroke=FAN_CAGE, stroke_width=LINE + 2),
             circle(0, 0, r + 5, fill="none", stroke=OUTLINE, stroke_width=LINE_FINE),
             circle(0, 0, r - 5, fill="none", stroke=OUTLINE, stroke_width=LINE_FINE),
             circle(0, 0, r * 0.16, fill=FAN_CAGE, stroke=OUTLINE, stroke_width=LINE_DETAIL))


def fan_stand(r=80, neck=70, base_w=130, lit=False):
    """A fan's neck and base below its head at (0, 0), standing on y = r + neck + 30; a push
    button on the base, lit when the fan runs."""
    y = r + neck
    return g(rect(-12, r - 10, 24, neck + 10, rx=8, fill=FAN_CAGE, stroke=OUTLINE,
                  stroke_width=LINE_DETAIL),
             path(f"M{-base_w / 2} {y + 30} Q{-base_w / 2} {y} {-base_w / 4} {y} L{base_w / 4} {y} "
                  f"Q{base_w / 2} {y} {base_w / 2} {y + 30} Z", fill=FAN_CAGE, stroke=OUTLINE,
                  stroke_width=LINE_DETAIL, stroke_linejoin="round"),
             rect(-base_w / 2 + 14, y + 8, base_w * 0.3, 8, rx=4, fill=WHITE, opacity=0.7),
             circle(base_w * 0.22, y + 16, 9, fill=GOLD if lit else STEEL_DARK, stroke=OUTLINE,
                    stroke_width=LINE_FINE))


def fan_motor(r=80):
    """The motor housing behind a fan's head at (0, 0)."""
    return g(ellipse(0, 0, r * 0.42, r * 0.42, fill=STEEL, stroke=OUTLINE, stroke_width=LINE_DETAIL))


def wind_lines(length=160, rows=3, gap=34):
    """Streaks of moving air blowing to +x from (0, 0)."""
    out = []
    for i in range(rows):
        y = (i - (rows - 1) / 2) * gap
        x0 = (i % 2) * 24
        out.append(path(f"M{x0} {y} Q{x0 + length * 0.4:.1f} {y - 10} {x0 + length * 0.7:.1f} {y} "
                        f"T{x0 + length} {y}", fill="none", stroke=WHITE, stroke_width=8,
                        stroke_linecap="round", opacity=0.85))
        out.append(path(f"M{x0 + length:.1f} {y} q22 -4 26 -22 q2 -16 -14 -16", fill="none",
                        stroke=WHITE, stroke_width=6, stroke_linecap="round", opacity=0.7))
    return g(*out)


def wind_sprite(width, height, length, rows, gap):
    """A sprite of wind_lines blowing to +x from near its left edge, centred in its height."""
    return Sprite(width, height).add(g(wind_lines(length, rows, gap),
                                       transform=translate(width - length - 60, height / 2)))


def perfume():
    """A pink perfume bottle held round its body, the atomiser's bulb behind and the nozzle
    pointing to +x (the spray comes out at (38, -44))."""
    bulb = g(path("M-36 -44 L-8 -44", stroke=OUTLINE, stroke_width=LINE_DETAIL),
             ellipse(-44, -44, 16, 13, fill=FAILURE, stroke=OUTLINE, stroke_width=LINE_DETAIL),
             path("M-50 -50 Q-44 -54 -38 -50", fill="none", stroke=FAILURE_LIGHT, stroke_width=4,
                  stroke_linecap="round"))
    neck = rect(-10, -56, 20, 22, rx=4, fill=GOLD, stroke=OUTLINE, stroke_width=LINE_DETAIL)
    nozzle = rect(8, -50, 30, 12, rx=4, fill=GOLD_SHADE, stroke=OUTLINE, stroke_width=LINE_FINE)
    body = path("M-30 -34 L30 -34 Q44 -34 44 -18 L44 30 Q44 44 30 44 L-30 44 Q-44 44 -44 30 "
                "L-44 -18 Q-44 -34 -30 -34 Z", fill=PERFUME_GLASS, stroke=OUTLINE,
                stroke_width=LINE_DETAIL, stroke_linejoin="round")
    shade = path("M26 -26 Q36 -22 36 -8 L36 28 Q36 36 28 36", fill="none", stroke=PERFUME_SHADE,
                 stroke_width=8, stroke_linecap="round")
    shine = path("M-30 -20 L-30 12", stroke=WHITE, stroke_width=7, stroke_linecap="round",
                 opacity=0.8)
    heart = path("M0 20 C-22 6 -14 -10 0 -2 C14 -10 22 6 0 20 Z", fill=WHITE, stroke=OUTLINE,
                 stroke_width=LINE_FINE, stroke_linejoin="round", opacity=0.9)
    return g(bulb, nozzle, neck, body, shade, shine, heart)


def face_mask(width=120):
    """A pleated paper face mask seen from the front, centred on (0, 0), its ear loops out to
    the sides."""
    w, h = width / 2, width * 0.3
    loops = g(*[path(f"M{side * w} {-h * 0.6:.1f} Q{side * (w + 26)} {-h * 0.8:.1f} "
                     f"{side * (w + 26)} 0 Q{side * (w + 26)} {h * 0.6:.1f} {side * w} {h * 0.5:.1f}",
                     fill="none", stroke=CREAM_DARK, stroke_width=5, stroke_linecap="round")
                for side in (-1, 1)])
    cloth = path(f"M{-w} {-h:.1f} Q0 {-h - 14:.1f} {w} {-h:.1f} L{w - 6} {h * 0.7:.1f} "
                 f"Q0 {h + 18:.1f} {-w + 6} {h * 0.7:.1f} Z", fill="#d9f0f4", stroke=OUTLINE,
                 stroke_width=LINE_DETAIL, stroke_linejoin="round")
    pleats = g(*[path(f"M{-w + 10} {y:.1f} Q0 {y + 8:.1f} {w - 10} {y:.1f}", fill="none",
                      stroke="#9cc7d0", stroke_width=4, stroke_linecap="round")
                 for y in (-h * 0.45, 0, h * 0.45)])
    return g(loops, cloth, pleats)


def kettle(colour=FAILURE, shade="#b52a27", light=FAILURE_LIGHT):
    """A kettle held by its handle at (0, 0), the body below the hand and the spout to +x."""
    handle = path("M-44 10 Q-44 -30 0 -30 Q44 -30 44 10", fill="none", stroke=OUTLINE,
                  stroke_width=18, stroke_linecap="round")
    handle_in = path("M-44 10 Q-44 -30 0 -30 Q44 -30 44 10", fill="none", stroke=IRON,
                     stroke_width=8, stroke_linecap="round")
    spout = path("M48 40 L100 4 L108 14 L66 72 Z", fill=colour, stroke=OUTLINE,
                 stroke_width=LINE_DETAIL, stroke_linejoin="round")
    body = path("M-56 100 Q-70 20 -30 10 L30 10 Q70 20 56 100 Q0 116 -56 100 Z", fill=colour,
                stroke=OUTLINE, stroke_width=LINE_DETAIL, stroke_linejoin="round")
    shade_p = path("M40 26 Q60 56 50 96", fill="none", stroke=shade, stroke_width=10,
                   stroke_linecap="round")
    shine = path("M-38 36 Q-46 60 -40 84", fill="none", stroke=light, stroke_width=8,
                 stroke_linecap="round")
    lid = g(ellipse(0, 12, 32, 9, fill=shade, stroke=OUTLINE, stroke_width=LINE_FINE),
            circle(0, 2, 8, fill=IRON, stroke=OUTLINE, stroke_width=LINE_FINE))
    return g(spout, body, shade_p, shine, lid, handle, handle_in)


def jug(colour=SECONDARY_LIGHT, water=WATER_LIGHT):
    """A glass jug of cold water with ice cubes, held by its handle at (0, 0), the lip to +x."""
    glass = path("M-20 -50 L70 -50 L86 -62 L84 -44 L74 -38 L70 60 Q68 74 54 74 L-6 74 "
                 "Q-20 74 -20 60 Z", fill=colour, stroke=OUTLINE, stroke_width=LINE_DETAIL,
                 stroke_linejoin="round", opacity=0.95)
    inside = path("M-12 -22 L68 -22 L66 58 Q64 66 54 66 L-2 66 Q-12 66 -12 58 Z", fill=water)
    cubes = g(rect(4, -26, 26, 24, rx=5, fill=FOAM, stroke=OUTLINE, stroke_width=LINE_FINE,
                   transform="rotate(-12 17 -14)"),
              rect(34, -20, 24, 22, rx=5, fill=FOAM, stroke=OUTLINE, stroke_width=LINE_FINE,
                   transform="rotate(10 46 -9)"))
    handle = path("M-20 -34 Q-54 -30 -52 10 Q-50 40 -20 44", fill="none", stroke=OUTLINE,
                  stroke_width=16, stroke_linecap="round")
    handle_in = path("M-20 -34 Q-54 -30 -52 10 Q-50 40 -20 44", fill="none", stroke=colour,
                     stroke_width=7, stroke_linecap="round")
    shine = path("M56 -10 L54 50", stroke=WHITE, stroke_width=6, stroke_linecap="round",
                 opacity=0.8)
    # The hand holds the handle's middle: shift the lot so that point is the grip.
    return g(handle, handle_in, glass, inside, cubes, shine, transform="translate(52 -10)")


def acid_bottle():
    """A squat flask of bubbling green acid with a skull label, held round the neck at (0, 0),
    the mouth to +x."""
    flask = path("M-6 -14 L30 -14 L30 -30 L46 -30 L46 -14 L50 -14 Q104 -4 104 50 Q104 104 38 104 "
                 "Q-28 104 -28 50 Q-28 -4 -6 -14 Z", fill="#e6f2d6", stroke=OUTLINE,
                 stroke_width=LINE_DETAIL, stroke_linejoin="round")
    liquid = path("M-18 40 Q38 30 94 40 Q98 96 38 96 Q-22 96 -18 40 Z", fill=ACID)
    bubbles = g(*[circle(x, y, r, fill="none", stroke=ACID_DARK, stroke_width=3)
                  for x, y, r in ((10, 60, 7), (44, 74, 9), (70, 56, 6), (58, 20, 5))])
    skull = g(circle(38, 52, 20, fill=WHITE, stroke=OUTLINE, stroke_width=LINE_FINE),
              rect(28, 64, 20, 12, rx=3, fill=WHITE, stroke=OUTLINE, stroke_width=LINE_FINE),
              circle(31, 50, 5, fill=OUTLINE), circle(45, 50, 5, fill=OUTLINE),
              path("M34 70 L34 76 M38 70 L38 76 M42 70 L42 76", stroke=OUTLINE,
                   stroke_width=2))
    cork = rect(28, -44, 20, 16, rx=4, fill="#b07a4a", stroke=OUTLINE, stroke_width=LINE_FINE)
    shine = path("M-16 30 Q-14 10 0 0", fill="none", stroke=WHITE, stroke_width=6,
                 stroke_linecap="round", opacity=0.8)
    return g(flask, liquid, bubbles, skull, cork, shine,
             transform="rotate(90) translate(-38 -22)")


def pour_stream(length=300, colour=WATER_LIGHT, width=20):
    """Liquid falling from (0, 0) straight down, wobbling a little, splashing at the bottom."""
    return g(path(f"M0 0 Q{-width / 2} {length * 0.4:.1f} 0 {length * 0.7:.1f} T0 {length}",
                  fill="none", stroke=OUTLINE, stroke_width=width + 2 * LINE_FINE,
                  stroke_linecap="round"),
             path(f"M0 0 Q{-width / 2} {length * 0.4:.1f} 0 {length * 0.7:.1f} T0 {length}",
                  fill="none", stroke=colour, stroke_width=width, stroke_linecap="round"),
             path(f"M-3 10 Q{-width / 2 - 2} {length * 0.4:.1f} -3 {length * 0.6:.1f}", fill="none",
                  stroke=WHITE, stroke_width=4, stroke_linecap="round", opacity=0.7),
             *[ellipse(x, length + y, 9, 6, fill=colour, stroke=OUTLINE, stroke_width=LINE_FINE)
               for x, y in ((-30, -8), (28, -14), (-14, -26), (40, 2))])


def shadow(width, height=None):
    """A soft round shadow on the floor, centred on (0, 0)."""
    return ellipse(0, 0, width / 2, (height or width * 0.18) / 2, fill=SHADOW, opacity=0.25)


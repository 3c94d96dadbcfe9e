"""The menus' art: the sunburst backdrop, the drawn title, the mascot at his window, the
"on its way" sign for levels still being built, and the house ad's card."""
import math

from characters.skins import skin
from props import hand
from draw.lettering import word, word_width
from draw.palette import *  # noqa: F401,F403
from draw.svg import Sprite, g, path, rect, circle, ellipse, polygon, linear, radial
from shared.ui import star_points
from scenery import walls


def sunburst(cx, cy, rays, radius, colour, opacity=1.0):
    parts = []
    for i in range(rays):
        a0 = math.radians(360 / rays * i)
        a1 = math.radians(360 / rays * (i + 0.5))
        parts.append(polygon([(cx, cy), (cx + radius * math.cos(a0), cy + radius * math.sin(a0)),
                              (cx + radius * math.cos(a1), cy + radius * math.sin(a1))],
                             fill=colour, opacity=opacity))
    return g(*parts)


def backdrop(wall=True):
    s = Sprite(1080, 1920)
    s.gradient(radial("glow", 540, 700, 900, [(0, "#fff3d6"), (1, SAND, 0)],
                      units="userSpaceOnUse"))
    s.add(rect(0, 0, 1080, 1920, fill=SAND),
          sunburst(540, 700, 24, 1600, SUNBURST, 0.8),
          rect(0, 0, 1080, 1920, fill="url(#glow)"))
    if not wall:
        return s
    # Far rooftops and the jail's walls along the bottom.
    s.add(path("M0 1560 L0 1480 L90 1480 L90 1420 L200 1420 L200 1500 L330 1500 L330 1440 "
               "L380 1400 L430 1440 L430 1500 L600 1500 L600 1380 L700 1380 L700 1470 L820 1470 "
               "L820 1430 L960 1430 L960 1490 L1080 1490 L1080 1560 Z", fill=SAND_DARK,
               opacity=0.55))
    walls.stone(s, (0, 1560, 1080, 1920), "#c98f5a", "#d9a36e", "#9c6a3e", seed=7, row=80,
                width=170)
    s.add(rect(0, 1548, 1080, 30, fill="#9c6a3e", stroke=OUTLINE, stroke_width=LINE))
    return s


def title():
    """"TIGHT" over "SPOT", in drawn capitals, 900 x 460."""
    s = Sprite(900, 460)
    top_size, bottom_size = 1.2, 1.5
    top_w, bottom_w = word_width("TIGHT", top_size), word_width("SPOT", bottom_size)
    s.add(word("TIGHT", PRIMARY, x=(900 - top_w) / 2, y=24, size=top_size, weight=30),
          word("SPOT", JUMPSUIT, x=(900 - bottom_w) / 2, y=210, size=bottom_size, weight=28,
               bounce=6))
    return s


def _bars(x0, x1, y0, y1, step):
    parts = []
    x = x0
    while x <= x1:
        parts.append(g(rect(x - 11, y0, 22, y1 - y0, rx=6, fill=IRON, stroke=OUTLINE,
                            stroke_width=LINE_DETAIL),
                       rect(x - 6, y0 + 6, 5, y1 - y0 - 12, rx=2, fill=IRON_LIGHT)))
        x += step
    return g(*parts)


def mascot():
    """The player grinning through a barred window, hands round the bars: 600 x 440."""
    s = Sprite(600, 440)
    s.add(rect(20, 30, 560, 400, rx=40, fill=SHADOW, opacity=0.25),
          rect(10, 10, 580, 400, rx=40, fill=STONE_DARK, stroke=OUTLINE, stroke_width=LINE_HEAVY),
          rect(50, 50, 500, 320, rx=22, fill=CELL_SHADOW, stroke=OUTLINE, stroke_width=LINE))
    player = skin("player")
    head = g(*player.head_and_face("happy"), transform="translate(190 110) scale(1.0)")
    body = g(*player.draw_body().body, transform="translate(210 214)")
    s.add(body, head)
    # The bars, with his face pushed into the gap between the middle two.
    for x0 in (125, 390):
        s.add(_bars(x0, x0 + 85, 50, 370, 85))
    # Hands round the bars either side of the face.
    for x in (210, 390):
        s.add(circle(x, 262, 26, fill=SKIN_LIGHT, stroke=OUTLINE, stroke_width=LINE_DETAIL + 1),
              path(f"M{x - 14} 252 L{x + 14} 252 M{x - 14} 266 L{x + 14} 266", stroke=SKIN_LIGHT_SHADE,
                   stroke_width=4, stroke_linecap="round"))
    s.add(rect(30, 370, 540, 34, rx=12, fill=STONE_LIGHT, stroke=OUTLINE, stroke_width=LINE))
    return s


def on_its_way():
    """A roadworks barrier and a cone: this level is still being built. 760 x 520."""
    s = Sprite(760, 520)
    s.add(ellipse(380, 480, 360, 30, fill=SHADOW, opacity=0.2))
    for x in (150, 610):
        s.add(path(f"M{x - 60} 480 L{x} 190 L{x + 60} 480", fill="none", stroke=OUTLINE,
                   stroke_width=40, stroke_linecap="round", stroke_linejoin="round"),
              path(f"M{x - 60} 480 L{x} 190 L{x + 60} 480", fill="none", stroke=WOOD,
                   stroke_width=24, stroke_linecap="round", stroke_linejoin="round"))
    for y in (160, 300):
        s.add(rect(40, y, 680, 86, rx=14, fill=WHITE, stroke=OUTLINE, stroke_width=LINE_HEAVY))
        for x in range(80, 700, 110):
            s.add(polygon([(x, y + 6), (x + 52, y + 6), (x + 16, y + 80), (x - 36, y + 80)],
                          fill=PRIMARY_LIP if y == 300 else FAILURE))
        s.add(rect(40, y, 680, 86, rx=14, fill="none", stroke=OUTLINE, stroke_width=LINE_HEAVY))
    # Warning lamps on top.
    for x in (150, 610):
        s.add(rect(x - 14, 110, 28, 54, fill=IRON, stroke=OUTLINE, stroke_width=LINE_DETAIL),
              circle(x, 92, 34, fill=PRIMARY, stroke=OUTLINE, stroke_width=LINE),
              ellipse(x - 8, 82, 12, 8, fill=WHITE, opacity=0.7))
    return s


def house_card():
    """The game's own full-screen ad, 900 x 1400: the title, the cell, the three answers
    (each shown by its prop), and stars. The engine may set words over it."""
    s = Sprite(900, 1400)
    # Box-relative, so the game draws it flat in its last colour: the card's look as it is.
    s.gradient(linear("cardSky", 0, 0, 0, 1, [(0, "#4aa3df"), (1, "#2f6f9f")],
                      units="objectBoundingBox"))
    s.add(rect(12, 24, 876, 1366, rx=60, fill=SHADOW, opacity=0.35),
          rect(6, 6, 888, 1370, rx=60, fill="url(#cardSky)", stroke=OUTLINE,
               stroke_width=LINE_HEAVY + 2),
          g(sunburst(450, 560, 20, 900, WHITE, 0.09)))
    s.add(g(*title().body, transform="translate(90 40) scale(0.8)"))
    # The scene: the player behind bars on the left, the cop laughing on the right.
    scene = Sprite(760, 520)
    scene.add(rect(0, 0, 760, 520, rx=36, fill=CELL_WALL, stroke=OUTLINE, stroke_width=LINE))
    prisoner = skin("player").figure(300, 480, (150, 245), face="worried")
    cop = skin("cop").figure(340, 520, (170, 265), face="laugh",
                             rotations={"ArmL": 20, "ArmR": -20})
    scene.add(g(*prisoner.body, transform="translate(70 60) scale(0.9)"),
              rect(30, 40, 420, 26, rx=8, fill=IRON, stroke=OUTLINE, stroke_width=LINE_DETAIL),
              _bars(60, 430, 40, 500, 74),
              rect(30, 478, 420, 26, rx=8, fill=IRON, stroke=OUTLINE, stroke_width=LINE_DETAIL),
              g(*cop.body, transform="translate(470 40) scale(0.88)"))
    s.add(g(*scene.body, transform="translate(70 396)"))
    # Three answer pills, each marked by its prop instead of a word.
    icons = [hand.saw(), hand.laser_gun(), hand.phone()]
    scales = [0.8, 0.85, 0.7]
    offsets = [(-70, -2), (-40, 20), (0, 0)]
    for i, (icon, scale, (ox, oy)) in enumerate(zip(icons, scales, offsets)):
        y = 930 + i * 118
        s.add(rect(150, y + 10, 600, 96, rx=40, fill=SECONDARY_LIP, stroke=OUTLINE,
                   stroke_width=LINE),
              rect(150, y, 600, 96, rx=40, fill=CREAM, stroke=OUTLINE, stroke_width=LINE),
              circle(210, y + 48, 32, fill=ACCENT, stroke=OUTLINE, stroke_width=LINE_DETAIL),
              g(icon, transform=f"translate({450 + ox} {y + 48 + oy}) scale({scale})"))
    s.add(g(*[polygon(star_points(270 + 90 * i, 1310, 36, 16), fill=GOLD, stroke=OUTLINE,
                      stroke_width=LINE_DETAIL, stroke_linejoin="round") for i in range(5)]))
    return s


def sprites():
    return {
        "menu/backdrop": backdrop(),
        "menu/backdrop_plain": backdrop(wall=False),
        "menu/title": title(),
        "menu/mascot": mascot(),
        "menu/on_its_way": on_its_way(),
        "ads/house_card": house_card(),
    }

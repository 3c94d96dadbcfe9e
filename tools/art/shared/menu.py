"""The menus' art: the sunburst backdrop, the drawn title, the mascot at his window, the
"on its way" sign for levels still being built, and the house ads' cards."""
import math

from characters.skins import skin
from draw.lettering import word, word_width
from draw.palette import *  # noqa: F401,F403
from draw.svg import Sprite, g, path, rect, circle, ellipse, polygon, radial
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


def _card(face, lip):
    """A house card, 900 x 1400: a cream panel with a coloured band round its picture. The
    upper third stays plain for the title and text the engine sets over it."""
    s = Sprite(900, 1400)
    s.add(rect(12, 24, 876, 1366, rx=60, fill=SHADOW, opacity=0.35),
          rect(6, 6, 888, 1370, rx=60, fill=CREAM, stroke=OUTLINE, stroke_width=LINE_HEAVY + 2),
          rect(30, 30, 840, 1322, rx=44, fill="none", stroke=CREAM_DARK, stroke_width=6),
          rect(60, 470, 780, 840, rx=40, fill=face, stroke=OUTLINE, stroke_width=LINE),
          rect(60, 1250, 780, 60, rx=30, fill=lip, opacity=0.6),
          g(sunburst(450, 880, 18, 600, WHITE, 0.12)))
    return s


def card_rate():
    """Rate us: the player's happy head under five gold stars."""
    s = _card(SECONDARY, SECONDARY_LIP)
    s.add(g(*skin("player").head_and_face("happy"), transform="translate(290 560) scale(1.45)"))
    s.add(*[polygon(star_points(210 + 120 * i, 1150, 52, 23), fill=GOLD, stroke=OUTLINE,
                    stroke_width=LINE_DETAIL + 1, stroke_linejoin="round") for i in range(5)])
    return s


def card_mute():
    """The mute tip: a big speaker button struck quiet, and the M key beside it."""
    from shared.ui import round_button, speaker_icon
    s = _card(PRIMARY_LIGHT, PRIMARY_LIP)
    speaker = round_button(speaker_icon(False))
    s.add(g(*speaker.body, transform="translate(130 640) scale(2.6)"))
    # The M key: a keycap with the letter drawn in strokes.
    s.add(rect(530, 690, 240, 250, rx=36, fill=SHADOW, opacity=0.25),
          rect(520, 670, 240, 250, rx=36, fill=STONE_LIGHT, stroke=OUTLINE, stroke_width=LINE),
          rect(540, 684, 200, 190, rx=26, fill=WHITE, stroke=OUTLINE, stroke_width=LINE_DETAIL),
          path("M580 840 L580 720 L640 790 L700 720 L700 840", fill="none", stroke=OUTLINE,
               stroke_width=22, stroke_linecap="round", stroke_linejoin="round"))
    return s


def card_levels():
    """The level select: a grid of tiles, the first ones open, the rest locked."""
    from shared.ui import level_tile, padlock
    s = _card(SAND, SAND_DARK)
    tile = level_tile()
    lock = padlock()
    for row in range(3):
        for col in range(3):
            x, y = 150 + col * 210, 560 + row * 220
            s.add(g(*tile.body, transform=f"translate({x} {y})"))
            if row * 3 + col >= 4:
                s.add(rect(x + 10, y + 12, 180, 168, rx=40, fill=SHADOW, opacity=0.35),
                      g(*lock.body, transform=f"translate({x + 55} {y + 40})"))
    return s


def card_soon():
    """Coming soon: the roadworks barrier of a level still being built."""
    s = _card(SECONDARY_LIGHT, SECONDARY_LIP)
    s.add(g(*on_its_way().body, transform="translate(70 620)"))
    return s


def sprites():
    return {
        "menu/backdrop": backdrop(),
        "menu/backdrop_plain": backdrop(wall=False),
        "menu/title": title(),
        "menu/mascot": mascot(),
        "menu/on_its_way": on_its_way(),
        "ads/card_rate": card_rate(),
        "ads/card_mute": card_mute(),
        "ads/card_levels": card_levels(),
        "ads/card_soon": card_soon(),
    }

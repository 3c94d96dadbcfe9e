"""The game's icon for desktops and launchers: the player's worried face between cell bars on a
rounded square of the primary yellow, 512 x 512. It stays readable at 32 pixels: one face,
two bars either side of it, one colour behind them. The install copies it as the scalable app icon."""
from characters.skins import skin
from draw.palette import *  # noqa: F401,F403
from draw.svg import Sprite, g, rect, circle


def icon():
    s = Sprite(512, 512)
    s.add(rect(16, 28, 480, 476, rx=104, fill=SHADOW, opacity=0.3),
          rect(16, 16, 480, 472, rx=104, fill=PRIMARY, stroke=OUTLINE, stroke_width=LINE_HEAVY + 4),
          rect(44, 36, 424, 90, rx=45, fill=PRIMARY_LIGHT, opacity=0.7),
          circle(256, 272, 178, fill=CELL_WALL, stroke=OUTLINE, stroke_width=LINE_HEAVY))
    # The head is drawn on a 220 x 220 canvas round its own middle.
    s.add(g(*skin("player").head_and_face("worried"), transform="translate(113 126) scale(1.3)"))
    for x in (112, 400):
        s.add(rect(x - 17, 100, 34, 346, rx=17, fill=IRON, stroke=OUTLINE, stroke_width=LINE),
              rect(x - 7, 116, 10, 300, rx=5, fill=IRON_LIGHT, opacity=0.8))
    s.add(rect(70, 410, 372, 40, rx=16, fill=IRON, stroke=OUTLINE, stroke_width=LINE))
    return s


def sprites():
    return {"icon/tightspot": icon()}

"""Level 10: a sitting room. A cop has the player by the wardrobe on the left; the door out is on
the right, where more cops would come in. The wardrobe is three sprites: its inside, its frame
(drawn over a person standing in it) and its door (turned on a hinge object to open)."""
import math

from characters.skins import skin
from draw.palette import *  # noqa: F401,F403
from draw.svg import Sprite, g, path, rect, circle, ellipse, translate
from props import hand
from props.cutout import arm, icon, prop
from scenery import room

FLOOR_Y = 1180
WARDROBE = (340, 640)      # the wardrobe's outer size
OPENING = (30, 56, 310, 626)  # its opening inside that box: left, top, right, bottom
WARDROBE_WOOD = "#b07a4a"
WARDROBE_DARK = "#7d5330"
INSIDE = "#4a3424"
MIST = "#ff8a5c"
MIST_LIGHT = "#ffc2a6"
RUG = "#5f8fbf"
RUG_LIGHT = "#8fb7dd"


def backdrop():
    s = Sprite(1080, 1920)
    room.interior(s, floor_y=FLOOR_Y, kind="diamonds", floor="planks", seed=10)
    room.window(s, (560, 430, 840, 760), outside="day", curtains="#6aa34c", seed=10)
    room.door(s, (880, 700, 1080, FLOOR_Y))
    room.picture(s, (400, 500, 540, 600))
    room.clock(s, 990, 560, r=50)
    # A round rug in the middle of the floor.
    s.add(ellipse(560, 1330, 380, 70, fill=RUG, stroke=OUTLINE, stroke_width=LINE_DETAIL),
          ellipse(560, 1330, 320, 52, fill="none", stroke=RUG_LIGHT, stroke_width=8))
    return s


def wardrobe_inside():
    """Behind whoever stands in the wardrobe: its dark inside, a rail, a coat on a hanger."""
    w, h = WARDROBE
    x0, y0, x1, y1 = OPENING
    s = Sprite(w, h)
    s.add(rect(4, 4, w - 8, h - 8, rx=10, fill=WARDROBE_WOOD, stroke=OUTLINE, stroke_width=LINE),
          rect(x0, y0, x1 - x0, y1 - y0, fill=INSIDE),
          rect(x0, y0, x1 - x0, 30, fill=SHADOW, opacity=0.3),
          rect(x0, y0 + 40, x1 - x0, 10, rx=5, fill=STEEL, stroke=OUTLINE, stroke_width=3),
          path(f"M{x1 - 60} {y0 + 46} q0 -14 10 -14", fill="none", stroke=STEEL, stroke_width=4),
          path(f"M{x1 - 96} {y0 + 78} L{x1 - 50} {y0 + 52} L{x1 - 4} {y0 + 78} L{x1 - 14} "
               f"{y0 + 300} L{x1 - 86} {y0 + 300} Z", fill="#8e5cd9", stroke=OUTLINE,
               stroke_width=LINE_DETAIL, stroke_linejoin="round"),
          rect(x0, y1 - 16, x1 - x0, 16, fill=SHADOW, opacity=0.3))
    return s


def wardrobe_frame():
    """The wardrobe's front round its opening, with a cornice and feet."""
    w, h = WARDROBE
    x0, y0, x1, y1 = OPENING
    s = Sprite(w, h)
    wood = dict(fill=WARDROBE_WOOD, stroke=OUTLINE, stroke_width=LINE, stroke_linejoin="round")
    s.add(rect(4, 24, x0 + 4, h - 28, rx=6, **wood),
          rect(x1 - 8, 24, w - x1 + 4, h - 28, rx=6, **wood),
          rect(4, y1 - 6, w - 8, h - y1 + 2, rx=4, **wood),
          rect(0, 0, w, y0 + 2, rx=10, **wood),
          rect(12, 10, w - 24, 12, rx=6, fill=WHITE, opacity=0.25),
          rect(x1 + 4, 60, 8, h - 120, rx=4, fill=WARDROBE_DARK, opacity=0.6))
    return s


def wardrobe_door():
    x0, y0, x1, y1 = OPENING
    w, h = x1 - x0, y1 - y0
    s = Sprite(w, h)
    s.add(rect(2, 2, w - 4, h - 4, rx=6, fill=WARDROBE_WOOD, stroke=OUTLINE, stroke_width=LINE),
          rect(30, 34, w - 60, h * 0.38, rx=8, fill="none", stroke=WARDROBE_DARK, stroke_width=6),
          rect(30, h * 0.5, w - 60, h * 0.42, rx=8, fill="none", stroke=WARDROBE_DARK,
               stroke_width=6),
          circle(w - 28, h * 0.47, 11, fill=GOLD, stroke=OUTLINE, stroke_width=4),
          rect(10, 10, 8, h - 20, rx=4, fill=WHITE, opacity=0.2))
    return s


def call_bubble():
    """A speech bubble from the player's phone: a handset ringing, and who it rings (a cop's
    star)."""
    s = Sprite(260, 200)
    s.add(path("M70 150 L40 196 L110 156 Z", fill=WHITE, stroke=OUTLINE, stroke_width=LINE_DETAIL,
               stroke_linejoin="round"),
          ellipse(130, 86, 122, 80, fill=WHITE, stroke=OUTLINE, stroke_width=LINE_DETAIL),
          g(hand.phone(), transform=translate(84, 86, rotate=-20, scale=0.85)),
          *[path(f"M{118 + 14 * i} {58 - 6 * i} Q{130 + 16 * i} {86} {118 + 14 * i} {114 + 6 * i}",
                 fill="none", stroke=OUTLINE, stroke_width=5, stroke_linecap="round")
            for i in range(3)],
          circle(200, 86, 30, fill=GOLD, stroke=OUTLINE, stroke_width=LINE_DETAIL),
          path(_star(200, 86, 20, 9), fill=WHITE, stroke=OUTLINE, stroke_width=3,
               stroke_linejoin="round"))
    return s


def _star(cx, cy, outer, inner):
    points = []
    for i in range(10):
        a = math.tau * i / 10 - math.pi / 2
        k = outer if i % 2 == 0 else inner
        points.append(f"{cx + k * math.cos(a):.1f} {cy + k * math.sin(a):.1f}")
    return "M" + " L".join(points) + " Z"


def mist():
    """A cone of pepper spray from a nozzle at the sprite's left middle, widening to +x."""
    s = Sprite(260, 160)
    s.add(path("M8 80 L240 20 Q262 80 240 140 Z", fill=MIST, opacity=0.45),
          path("M8 80 L200 46 Q216 80 200 114 Z", fill=MIST_LIGHT, opacity=0.6),
          *[circle(x, y, r, fill=MIST, stroke=OUTLINE, stroke_width=2)
            for x, y, r in ((70, 70, 6), (110, 92, 7), (150, 58, 8), (190, 104, 8), (222, 70, 9),
                            (236, 118, 6), (130, 76, 5))])
    return s


def wardrobe_icon():
    s = Sprite(200, 200)
    body = (g(*wardrobe_inside().body, *wardrobe_frame().body, g(*wardrobe_door().body,
              transform=translate(OPENING[0], OPENING[1]))))
    return s.add(g(body, transform=translate(47, 0, scale=0.3125)))


def sprites():
    cop_limbs = skin("cop").limbs
    return {
        "level10/backdrop": backdrop(),
        "level10/wardrobe_inside": wardrobe_inside(),
        "level10/wardrobe_frame": wardrobe_frame(),
        "level10/wardrobe_door": wardrobe_door(),
        "level10/call": call_bubble(),
        "level10/mist": mist(),
        "level10/arm_spray": arm("player", hand.spray_can(), angle=90),
        "level10/cop_arm_phone": cop_limbs.arm_sprite(180, elbow=(70, 18), hand_at=(16, -92),
                                                     holding=hand.phone(), hold_angle=-12,
                                                     behind=True),
        "level10/icon_phone": icon(hand.phone(), (100, 100), angle=-15, scale=1.5),
        "level10/icon_spray": icon(hand.spray_can(), (100, 110), angle=10, scale=1.9),
        "level10/icon_wardrobe": wardrobe_icon(),
    }

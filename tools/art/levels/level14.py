"""Level 14: the prison yard at night. A high wall shuts the yard in; beyond its top the dark
fields run to the horizon; a steel door with a card reader stands in the wall, and the yard
is bare earth. Canvas points: the wall from WALL_TOP down to YARD_Y, the door in DOOR; the
player stands out on the earth, left of the door, and digs where he stands."""
import math
import random

from characters.skins import skin
from draw.palette import *  # noqa: F401,F403
from draw.svg import Sprite, g, path, rect, circle, ellipse, polygon, translate
from props import hand
from scenery import sky, walls
from props.cutout import prop

HORIZON = 430                       # where the fields beyond the wall meet the sky
WALL_TOP = 610
YARD_Y = 1180                       # the foot of the wall, where the yard begins
DOOR = (600, 650, 840, 1180)        # the steel door: left, top, right, bottom
READER = (510, 980)                 # the card reader's middle

YARD = "#a97c52"
YARD_DARK = "#8f6541"
YARD_LIGHT = "#bf9468"
WALL = "#b9b2a6"
WALL_LIGHT = "#cbc5ba"
WALL_DARK = "#958d80"
DOOR_STEEL = "#6f7a8c"
DOOR_STEEL_LIGHT = "#8c97a8"
FIELD = "#2d4a3a"
FIELD_LIGHT = "#3b5e47"
PIT = "#3b2518"
LAMP_GLOW = "#ffe9a8"

PLAYER = skin("player")
COP = skin("cop")


# -- the yard -------------------------------------------------------------------------------

def backdrop():
    """Sky, the fields beyond the wall, and the yard's earth: everything behind the wall's
    top edge, so that someone out in the fields can stand between it and the wall."""
    s = Sprite(1080, 1920)
    sky.night(s, (0, 0, 1080, HORIZON + 10), stars=34, moon=(900, 380), seed=14)
    # Rolling fields to the horizon, a lone tree and a fence, all dark under the night.
    s.add(path(f"M0 {HORIZON + 20} Q200 {HORIZON - 30} 430 {HORIZON + 4} Q700 {HORIZON + 40} "
               f"860 {HORIZON - 12} Q980 {HORIZON - 30} 1080 {HORIZON} L1080 {WALL_TOP + 40} "
               f"L0 {WALL_TOP + 40} Z", fill=FIELD, stroke=OUTLINE, stroke_width=LINE_DETAIL),
          path(f"M0 {HORIZON + 70} Q300 {HORIZON + 40} 600 {HORIZON + 80} Q860 {HORIZON + 110} "
               f"1080 {HORIZON + 70} L1080 {WALL_TOP + 40} L0 {WALL_TOP + 40} Z",
               fill=FIELD_LIGHT, opacity=0.8))
    s.add(g(rect(166, HORIZON - 70, 16, 80, rx=6, fill=BARK_DARK, stroke=OUTLINE, stroke_width=4),
            circle(174, HORIZON - 92, 46, fill=JUNGLE_DEEP, stroke=OUTLINE, stroke_width=LINE_DETAIL),
            circle(150, HORIZON - 70, 30, fill=JUNGLE_DEEP, stroke=OUTLINE, stroke_width=LINE_DETAIL),
            circle(160, HORIZON - 100, 26, fill=JUNGLE_FAR)))
    for x in range(620, 1080, 70):
        s.add(rect(x, HORIZON + 30 + (x - 620) * 0.02, 8, 40, rx=3, fill=WOOD_DARK))
    s.add(path(f"M610 {HORIZON + 46} L1080 {HORIZON + 56}", fill="none", stroke=WOOD_DARK,
               stroke_width=4))
    # The yard: bare trodden earth, a few stones and tufts along the wall and at the sides.
    s.add(rect(0, YARD_Y - 20, 1080, 1940 - YARD_Y, fill=YARD))
    rnd = random.Random(14)
    for x, y, r in ((90, 1500, 40), (960, 1420, 52), (820, 1700, 36), (150, 1820, 44)):
        s.add(ellipse(x, y, r * 1.8, r * 0.5, fill=YARD_DARK, opacity=0.5))
    for _ in range(9):
        x = rnd.choice((rnd.uniform(30, 200), rnd.uniform(720, 1050)))
        y = rnd.uniform(YARD_Y + 60, 1880)
        r = rnd.uniform(8, 16)
        s.add(ellipse(x, y, r, r * 0.6, fill=STONE_LIGHT, stroke=OUTLINE, stroke_width=3))
    return s


def wall():
    """The yard wall with coils of wire along its top, a floodlight, a camera, the steel door
    (shut) and its card reader, and the wall's shadow on the earth."""
    s = Sprite(1080, 1920)
    x0, y0, x1, y1 = DOOR
    walls.stone(s, (0, WALL_TOP, 1080, YARD_Y), WALL, WALL_LIGHT, WALL_DARK, seed=14, row=80,
                width=170)
    s.add(rect(-10, WALL_TOP - 22, 1100, 34, rx=8, fill=WALL_DARK, stroke=OUTLINE,
               stroke_width=LINE),
          path(f"M0 {WALL_TOP + 12} L1080 {WALL_TOP + 12}", stroke=SHADOW, stroke_width=14,
               opacity=0.25),
          rect(0, YARD_Y - 8, 1080, 16, fill=OUTLINE),
          rect(0, YARD_Y + 8, 1080, 46, fill=SHADOW, opacity=0.18))
    s.add(*_wire_coils(WALL_TOP - 24))
    # Iron posts holding the wire, every few coils.
    for x in (40, 390, 740, 1040):
        s.add(rect(x - 8, WALL_TOP - 90, 16, 80, rx=4, fill=IRON, stroke=OUTLINE, stroke_width=4))
    s.add(_floodlight(250, WALL_TOP + 80), _camera(1010, WALL_TOP + 70))
    # The door: a frame set into the wall, the steel leaf, rivets, a hatch, a warning stripe.
    s.add(rect(x0 - 22, y0 - 22, x1 - x0 + 44, y1 - y0 + 22, rx=8, fill=IRON_LIGHT,
               stroke=OUTLINE, stroke_width=LINE),
          _door_leaf(x0, y0, x1, y1))
    s.add(_reader(*READER, lit=FAILURE))
    return s


def _wire_coils(y):
    """Coils of razor wire along the wall's top: loops drawn as overlapping ellipses."""
    out = []
    for i in range(24):
        x = 22 + i * 46
        out.append(ellipse(x, y - 28, 34, 26, fill="none", stroke=OUTLINE, stroke_width=7))
        out.append(ellipse(x, y - 28, 34, 26, fill="none", stroke=STEEL, stroke_width=3))
    for i in range(48):
        x = 10 + i * 23
        out.append(path(f"M{x - 6} {y - 56 + (i % 2) * 52} l12 -8", fill="none", stroke=STEEL,
                        stroke_width=3, stroke_linecap="round"))
    return out


def _floodlight(x, y):
    """A floodlight bolted to the wall, its lamp glowing, with a faint cone on the wall."""
    return g(polygon([(x - 30, y + 20), (x + 30, y + 20), (x + 150, y + 420), (x - 150, y + 420)],
                     fill=LAMP_GLOW, opacity=0.12),
             rect(x - 8, y - 40, 16, 44, fill=IRON, stroke=OUTLINE, stroke_width=4),
             path(f"M{x - 46} {y - 10} L{x + 46} {y - 10} L{x + 36} {y + 30} L{x - 36} {y + 30} Z",
                  fill=IRON_LIGHT, stroke=OUTLINE, stroke_width=LINE_DETAIL, stroke_linejoin="round"),
             ellipse(x, y + 30, 36, 10, fill=LAMP_GLOW, stroke=OUTLINE, stroke_width=4))


def _camera(x, y):
    """A security camera on an arm, looking down into the yard, its red light on."""
    return g(rect(x + 30, y - 24, 20, 48, rx=4, fill=IRON, stroke=OUTLINE, stroke_width=4),
             path(f"M{x + 36} {y} L{x} {y + 10}", stroke=OUTLINE, stroke_width=10,
                  stroke_linecap="round"),
             g(rect(x - 80, y - 22, 96, 44, rx=10, fill=WHITE, stroke=OUTLINE,
                    stroke_width=LINE_DETAIL),
               rect(x - 100, y - 16, 24, 32, rx=6, fill=IRON, stroke=OUTLINE, stroke_width=4),
               circle(x - 4, y - 8, 6, fill=FAILURE), transform=f"rotate(-18 {x} {y})"))


def _door_leaf(x0, y0, x1, y1):
    w = x1 - x0
    rivets = [circle(x, y, 5, fill=DOOR_STEEL_LIGHT, stroke=OUTLINE, stroke_width=2.5)
              for x in (x0 + 22, x1 - 22) for y in range(y0 + 30, y1 - 10, 70)]
    return g(rect(x0, y0, w, y1 - y0, rx=6, fill=DOOR_STEEL, stroke=OUTLINE, stroke_width=LINE),
             rect(x0 + 12, y0 + 12, 10, y1 - y0 - 24, rx=4, fill=DOOR_STEEL_LIGHT, opacity=0.7),
             rect(x0 + 50, y0 + 60, w - 100, 70, rx=8, fill=IRON, stroke=OUTLINE,
                  stroke_width=LINE_DETAIL),
             *[rect(x0 + 60 + i * 36, y0 + 70, 14, 50, rx=4, fill=IRON_LIGHT) for i in range(4)],
             *_hazard_band(x0 + 6, y1 - 70, w - 12, 44),
             rect(x1 - 46, y0 + 250, 24, 70, rx=8, fill=IRON_LIGHT, stroke=OUTLINE,
                  stroke_width=LINE_DETAIL),
             *rivets)


def _hazard_band(x, y, w, h):
    """Yellow and black warning stripes in a box."""
    out = [rect(x, y, w, h, fill=GOLD, stroke=OUTLINE, stroke_width=LINE_DETAIL)]
    for i in range(int(w / 36) + 1):
        sx = x + i * 36
        points = [(max(sx, x), y + h), (min(sx + 18, x + w), y + h),
                  (min(sx + 18 + h * 0.6, x + w), y), (min(sx + h * 0.6, x + w), y)]
        out.append(polygon(points, fill=OUTLINE))
    return out


def _reader(x, y, lit):
    """The card reader by the door: a box, a slot, a light (red locked, green open)."""
    return g(rect(x - 34, y - 56, 68, 112, rx=12, fill=IRON_LIGHT, stroke=OUTLINE,
                  stroke_width=LINE_DETAIL),
             rect(x - 22, y - 40, 44, 34, rx=6, fill=IRON, stroke=OUTLINE, stroke_width=3),
             rect(x - 26, y + 6, 52, 10, rx=4, fill=OUTLINE),
             circle(x, y + 34, 9, fill=lit, stroke=OUTLINE, stroke_width=3),
             circle(x - 3, y + 31, 3, fill=WHITE, opacity=0.7))


def door_open():
    """The door thrown open on a lit guard room (a lamp, a rack, a locker), its light spilling
    out over the earth, and the reader gone green. Drawn over the shut door: its top-left is
    the canvas point (DOOR left - 100, DOOR top - 40)."""
    x0, y0, x1, y1 = DOOR
    ox, oy = x0 - 100, y0 - 40
    s = Sprite(440, 720)

    def at(x, y):
        return x - ox, y - oy
    ax0, ay0 = at(x0, y0)
    ax1, ay1 = at(x1, y1)
    w = ax1 - ax0
    s.add(polygon([(ax0, ay1), (ax1, ay1), (ax1 + 70, 720), (ax0 - 70, 720)], fill=LAMP_GLOW,
                  opacity=0.45))
    s.add(rect(ax0, ay0, w, ay1 - ay0, fill="#f3dfa8"),
          rect(ax0, ay0 + (ay1 - ay0) * 0.72, w, (ay1 - ay0) * 0.28, fill="#c9b07a"),
          # A locker and a hat rack inside.
          rect(ax0 + 140, ay0 + 150, 90, 240, rx=6, fill="#7f9bb8", stroke=OUTLINE,
               stroke_width=LINE_DETAIL),
          path(f"M{ax0 + 185} {ay0 + 160} L{ax0 + 185} {ay0 + 380}", stroke=OUTLINE,
               stroke_width=4),
          circle(ax0 + 40, ay0 + 80, 22, fill=WHITE, stroke=OUTLINE, stroke_width=4),
          polygon([(ax0 + 40, ay0 + 100), (ax0 - 10, ay0 + 360), (ax0 + 90, ay0 + 360)],
                  fill=LAMP_GLOW, opacity=0.5),
          rect(ax0, ay0, w, ay1 - ay0, fill="none", stroke=OUTLINE, stroke_width=LINE))
    # The leaf, swung open towards the viewer on its right hinges: seen edge-on, narrow.
    s.add(path(f"M{ax1} {ay0} L{ax1 + 90} {ay0 - 30} L{ax1 + 90} {ay1 + 34} L{ax1} {ay1} Z",
               fill=DOOR_STEEL, stroke=OUTLINE, stroke_width=LINE, stroke_linejoin="round"),
          path(f"M{ax1 + 70} {ay0 - 10} L{ax1 + 70} {ay1 + 18}", stroke=DOOR_STEEL_LIGHT,
               stroke_width=8, stroke_linecap="round"))
    # The reader's light, now green, drawn over the red one.
    rx, ry = at(*READER)
    s.add(circle(rx, ry + 34, 9, fill=SUCCESS, stroke=OUTLINE, stroke_width=3),
          circle(rx - 3, ry + 31, 3, fill=WHITE, opacity=0.7))
    return s


def hole_back():
    """The pit the player digs, seen from the front: dark earth inside and its far rim.
    520 x 300, the pit's middle at (260, 170)."""
    s = Sprite(520, 300)
    s.add(ellipse(260, 170, 170, 62, fill=PIT, stroke=OUTLINE, stroke_width=LINE),
          path("M100 160 Q260 100 420 160", fill="none", stroke=YARD_DARK, stroke_width=14,
               stroke_linecap="round"))
    return s


def heap():
    """The earth thrown up beside the pit, with a few clods on it; its middle is its foot."""
    s = Sprite(200, 140)
    s.add(ellipse(100, 90, 90, 46, fill=YARD_DARK, stroke=OUTLINE, stroke_width=LINE),
          ellipse(80, 74, 56, 22, fill=YARD_LIGHT, opacity=0.6),
          *[g(hand.dirt_clod(r), transform=translate(x, y)) for x, y, r in
            ((70, 56, 16), (125, 70, 13), (140, 110, 15), (60, 112, 12))])
    return s


def hole_front():
    """The earth in front of the pit: its near lip, and the yard below it, which hides whoever
    is down in the pit. 520 x 900, the pit's middle at (260, 170) as in the back."""
    s = Sprite(520, 900)
    s.add(path("M0 170 L90 170 Q260 262 430 170 L520 170 L520 900 L0 900 Z", fill=YARD),
          path("M90 170 Q260 262 430 170", fill="none", stroke=OUTLINE, stroke_width=LINE,
               stroke_linecap="round"),
          path("M130 200 Q260 246 390 200", fill="none", stroke=YARD_LIGHT, stroke_width=8,
               stroke_linecap="round", opacity=0.7))
    return s


def far_mound():
    """A small fresh heap of earth out in the fields, where a tunnel comes up."""
    s = Sprite(200, 80)
    s.add(path("M6 74 Q30 20 100 16 Q170 20 194 74 Z", fill=EARTH, stroke=OUTLINE,
               stroke_width=LINE_DETAIL, stroke_linejoin="round"),
          ellipse(100, 46, 50, 12, fill=PIT, stroke=OUTLINE, stroke_width=4))
    return s


def space():
    """Far above the yard: black space and stars, the Earth's blue curve below."""
    s = Sprite(1080, 1920)
    sky.space(s, stars=110, planet=(830, 520), seed=14)
    # The Earth's curve shows just above the answers.
    s.add(ellipse(540, 2130, 1300, 900, fill="#8fd0f0", opacity=0.25),
          ellipse(540, 2110, 1240, 840, fill=WATER, stroke=OUTLINE, stroke_width=LINE),
          path("M40 1420 Q240 1320 400 1390 Q480 1440 430 1560 L40 1600 Z", fill=GRASS,
               stroke=OUTLINE, stroke_width=LINE_DETAIL, stroke_linejoin="round"),
          path("M690 1330 Q860 1290 990 1350 Q1030 1440 950 1480 Q820 1440 730 1460 Z",
               fill=GRASS, stroke=OUTLINE, stroke_width=LINE_DETAIL, stroke_linejoin="round"),
          *[sky.cloud(x, y, w) for x, y, w in ((300, 1330, 180), (840, 1420, 150), (560, 1560, 200))])
    return s


# -- what the characters hold ---------------------------------------------------------------

def _arm(who, reach, **pose):
    return who.limbs.arm_sprite(reach, **pose)


def arm_balloons(popped=False):
    """The right arm raised high, holding the balloons' strings; the balloons float above."""
    return _arm(PLAYER, 560, elbow=(38, -66), hand_at=(24, -140),
                holding=hand.balloons(popped), hold_angle=-90)


def arm_blow():
    """The right hand at the mouth, holding one balloon being blown up out to the left."""
    return _arm(PLAYER, 220, elbow=(30, 60), hand_at=(-48, -40),
                holding=g(hand.balloon(0, 0, 46, hand.BALLOON_COLOURS[0]),
                          transform="translate(-62 -6) rotate(-100)"), hold_angle=0)


def arm_card():
    """The right arm holding a pass card out at shoulder height."""
    return _arm(PLAYER, 200, elbow=(34, 64), hand_at=(70, 10), holding=hand.key_card(),
                hold_angle=-30)


def arm_shovel():
    """The right arm gripping the spade in front of the body, its blade down in the earth."""
    return _arm(PLAYER, 400, elbow=(30, 80), hand_at=(-6, 130), holding=hand.shovel(),
                hold_angle=66)


def arm_pistol(flash=False):
    """The cop's left arm, straight, the pistol along it, so that turning the arm out to the
    viewer's left aims it that way, right side up. A shot's flash at the muzzle when `flash`."""
    held = [hand.pistol()]
    if flash:
        held.append(_muzzle_flash(*hand.pistol_muzzle()))
    return _arm(COP, 320, holding=g(*held, transform="scale(1 -1)"), hold_angle=90)


def _muzzle_flash(x, y):
    points = [(x + 24 + r * math.cos(i * math.pi / 8), y + r * math.sin(i * math.pi / 8))
              for i, r in enumerate([46, 20] * 8)]
    return g(polygon(points, fill="#ffb13b", stroke=OUTLINE, stroke_width=4),
             circle(x + 24, y, 14, fill="#fff3b0"))


def body_dart():
    """The player's body with a sleeping dart stuck in its belly, its red flights up and out
    to the right, where the shot came from."""
    body = PLAYER.draw_body()
    dart = g(path("M0 0 L22 -46", stroke=OUTLINE, stroke_width=12, stroke_linecap="round"),
             path("M0 0 L22 -46", stroke=STEEL, stroke_width=5, stroke_linecap="round"),
             polygon([(19, -40), (8, -78), (32, -56)], fill=FAILURE, stroke=OUTLINE,
                      stroke_width=3.5, stroke_linejoin="round"),
             polygon([(21, -42), (48, -66), (42, -36)], fill=FAILURE_LIGHT, stroke=OUTLINE,
                     stroke_width=3.5, stroke_linejoin="round"))
    return body.add(g(dart, transform=translate(84, 150)))


def far_player():
    """The player far away, cheering, arms up: drawn whole to be shown small."""
    return PLAYER.figure(300, 480, (150, 245), face="laugh", rotations={"ArmL": 150, "ArmR": -150})


def zzz():
    """Sleep marks: three Zs rising, drawn as strokes."""
    s = Sprite(150, 160)
    for x, y, size in ((20, 140, 30), (62, 96, 40), (104, 44, 50)):
        d = f"M{x} {y - size} L{x + size} {y - size} L{x} {y} L{x + size} {y}"
        s.add(path(d, fill="none", stroke=OUTLINE, stroke_width=14, stroke_linecap="round",
                   stroke_linejoin="round"),
              path(d, fill="none", stroke=WHITE, stroke_width=6, stroke_linecap="round",
                   stroke_linejoin="round"))
    return s


# -- the answers' icons ---------------------------------------------------------------------

def icon_balloons():
    return prop(g(hand.balloons(), transform="rotate(-90) scale(0.52)"), 180, 230,
                       (84, 226))


def sprites():
    return {
        "level14/backdrop": backdrop(),
        "level14/wall": wall(),
        "level14/door_open": door_open(),
        "level14/hole_back": hole_back(),
        "level14/hole_front": hole_front(),
        "level14/heap": heap(),
        "level14/far_mound": far_mound(),
        "level14/far_player": far_player(),
        "level14/space": space(),
        "level14/dirt": prop(hand.dirt_clod(18), 44, 44, (22, 22)),
        "level14/zzz": zzz(),
        "level14/arm_balloons": arm_balloons(),
        "level14/arm_balloons_popped": arm_balloons(popped=True),
        "level14/arm_blow": arm_blow(),
        "level14/arm_card": arm_card(),
        "level14/arm_shovel": arm_shovel(),
        "level14/cop_arm_pistol": arm_pistol(),
        "level14/cop_arm_pistol_flash": arm_pistol(flash=True),
        "level14/body_dart": body_dart(),
        "level14/icon_balloons": icon_balloons(),
        "level14/icon_card": prop(g(hand.key_card(), transform="scale(1.5)"), 200, 130,
                                         (32, 65)),
        "level14/icon_shovel": prop(g(hand.shovel(), transform="rotate(-35) scale(0.7)"),
                                           260, 200, (110, 120)),
    }

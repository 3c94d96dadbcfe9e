"""Level 5: a basement the player has just climbed into from the sewer, and he stinks. A
desk fan stands on a crate at the left, the door at the right leads up to where the police
are searching; the wall meets the floor at FLOOR_Y."""
import math

from draw.palette import *  # noqa: F401,F403
from draw.svg import Sprite, g, path, rect, circle, ellipse, vertical, translate
from characters.skins import skin
from props import household
from scenery import floors, walls

FLOOR_Y = 1180
DOOR = (790, 690, 1040, 1184)       # the door and its frame: left, top, right, bottom
WINDOW = (380, 380, 700, 560)
STINK = "#a7b83a"
STINK_DARK = "#72801c"
MIST = "#f7a8d0"
MINT = "#7fd9a8"
FAN_R = 74


def backdrop():
    s = Sprite(1080, 1920)
    walls.brick(s, (0, 0, 1080, FLOOR_Y), face="#9a6d5c", light="#a97c69", mortar="#6f5a50",
                seed=5)
    gid = s.new_id("basementShade")
    s.gradient(vertical(gid, 0, FLOOR_Y, [(0, SHADOW, 0.55), (0.35, SHADOW, 0.1),
                                           (1, SHADOW, 0.25)]))
    s.add(rect(0, 0, 1080, FLOOR_Y, fill=f"url(#{gid})"))
    floors.flagstones(s, (0, FLOOR_Y, 1080, 1920), face="#7d8088", light="#8a8d95",
                      mortar="#5d6068", seed=3)
    _street_window(s)
    _pipes(s)
    _door(s)
    _manhole(s, 650, 1300)
    # Damp stains and a puddle by the pipe.
    s.add(ellipse(760, 1210, 80, 14, fill="#5a7a80", opacity=0.5),
          path("M700 660 Q690 760 712 840 Q730 760 716 660 Z", fill=SHADOW, opacity=0.15))
    return s


def _street_window(s):
    """A barred window high in the wall, at the height of the street outside: night, and the
    red and blue of a police car's lights sweeping past."""
    x0, y0, x1, y1 = WINDOW
    s.add(rect(x0 - 14, y0 - 14, x1 - x0 + 28, y1 - y0 + 28, rx=12, fill="#6f5a50",
               stroke=OUTLINE, stroke_width=LINE),
          rect(x0, y0, x1 - x0, y1 - y0, rx=6, fill=SKY_NIGHT_BOTTOM, stroke=OUTLINE,
               stroke_width=LINE_DETAIL))
    # The pavement and a kerb at eye level, a lamp post, and the lights' glow on them.
    s.add(rect(x0, y1 - 60, x1 - x0, 60, fill=PAVEMENT_DARK),
          rect(x0, y1 - 66, x1 - x0, 10, fill=KERB),
          rect(x0 + 36, y0 + 20, 12, y1 - y0 - 80, fill=IRON),
          circle(x0 + 42, y0 + 26, 16, fill=GLASS_NIGHT, stroke=OUTLINE, stroke_width=4),
          circle(x0 + 120, y1 - 90, 70, fill=FAILURE, opacity=0.45),
          circle(x1 - 90, y1 - 96, 80, fill=SECONDARY_LIP, opacity=0.55),
          circle(x0 + 120, y1 - 90, 26, fill=FAILURE_LIGHT, opacity=0.8),
          circle(x1 - 90, y1 - 96, 28, fill=SECONDARY_LIGHT, opacity=0.8))
    for x in range(x0 + 64, x1, 64):
        s.add(rect(x - 7, y0, 14, y1 - y0, rx=4, fill=IRON, stroke=OUTLINE, stroke_width=4))
    s.add(rect(x0 - 24, y1 + 8, x1 - x0 + 48, 22, rx=6, fill="#8a7468", stroke=OUTLINE,
               stroke_width=LINE_DETAIL))


def _pipes(s):
    pipe = dict(stroke_linecap="round", stroke_linejoin="round", fill="none")
    for width, colour in ((30 + 2 * LINE_DETAIL, OUTLINE), (30, IRON_LIGHT)):
        s.add(path("M0 330 L740 330 Q760 330 760 350 L760 1150", stroke=colour,
                   stroke_width=width, **pipe))
    s.add(path("M0 322 L736 322", stroke=WHITE, stroke_width=5, opacity=0.25, **pipe),
          *[rect(x - 20, 314, 40, 32, rx=6, fill=IRON, stroke=OUTLINE, stroke_width=4)
            for x in (150, 560)],
          rect(744, 760, 32, 36, rx=6, fill=IRON, stroke=OUTLINE, stroke_width=4),
          path("M776 900 q6 12 0 18 q-6 -6 0 -18 Z", fill=WATER_LIGHT, stroke=OUTLINE,
               stroke_width=3))


def _door(s):
    """The door up to the street, shut, light showing under it."""
    x0, y0, x1, y1 = DOOR
    s.add(rect(x0, y0, x1 - x0, y1 - y0, rx=8, fill="#c9b59a", stroke=OUTLINE, stroke_width=LINE),
          rect(x0 + 22, y0 + 22, x1 - x0 - 44, y1 - y0 - 22, fill=WOOD, stroke=OUTLINE,
               stroke_width=LINE_DETAIL))
    w, h = x1 - x0 - 44, y1 - y0 - 22
    for py, ph in ((0.08, 0.34), (0.5, 0.4)):
        s.add(rect(x0 + 22 + w * 0.14, y0 + 22 + h * py, w * 0.72, h * ph, rx=6, fill="none",
                   stroke=WOOD_DARK, stroke_width=6))
    s.add(circle(x0 + 22 + w * 0.84, y0 + 22 + h * 0.47, 12, fill=GOLD, stroke=OUTLINE,
                 stroke_width=4),
          rect(x0 + 22, y1 - 12, w, 10, fill=GLASS_NIGHT, opacity=0.9))


def _manhole(s, x, y):
    """The open manhole he came up through, its lid pushed aside, the sewer's reek rising."""
    s.add(ellipse(x, y, 110, 34, fill="#4b4f58", stroke=OUTLINE, stroke_width=LINE),
          ellipse(x, y + 4, 90, 24, fill="#1c2a22"),
          path(f"M{x - 60} {y + 10} L{x - 60} {y + 26} M{x - 20} {y + 14} L{x - 20} {y + 28} "
               f"M{x + 20} {y + 14} L{x + 20} {y + 28}", stroke=IRON_LIGHT, stroke_width=6,
               stroke_linecap="round"),
          g(ellipse(0, 0, 100, 30, fill="#6a6e78", stroke=OUTLINE, stroke_width=LINE),
            ellipse(0, -4, 76, 20, fill="none", stroke="#4b4f58", stroke_width=5),
            path("M-40 -4 L40 -4 M-20 -14 L20 6", stroke="#4b4f58", stroke_width=5),
            transform=translate(x - 210, y + 70)))
    for dx, sway in ((-30, 1), (24, -1)):
        s.add(_reek(x + dx, y - 20, 110, sway, opacity=0.55))


def _reek(x, y, height, sway=1, opacity=1.0, width=12):
    """One wavy line of stink rising from (x, y), outlined, as the style draws every shape."""
    k = sway * 16
    d = (f"M{x} {y} Q{x + k} {y - height * 0.25:.1f} {x} {y - height * 0.5:.1f} "
         f"T{x} {y - height:.1f}")
    return g(path(d, fill="none", stroke=OUTLINE, stroke_width=width + 2 * LINE_FINE,
                  stroke_linecap="round"),
             path(d, fill="none", stroke=STINK, stroke_width=width, stroke_linecap="round"),
             opacity=opacity)


def stink():
    """The reek round the player: wavy lines rising off his shoulders and over his head, a
    greenish haze behind them. Centred on the player's chest."""
    s = Sprite(360, 440)
    s.add(ellipse(180, 230, 170, 200, fill=STINK, opacity=0.18))
    for x, y, height, sway in ((40, 300, 150, 1), (320, 300, 150, -1), (110, 120, 110, -1),
                               (250, 120, 110, 1), (180, 90, 80, 1)):
        s.add(_reek(x, y, height, sway))
    return s


def stink_stream():
    """The reek blown along by the fan: three long wavy streaks streaming to +x from the left
    edge, thinning as they go."""
    s = Sprite(620, 200)
    s.add(ellipse(300, 100, 300, 80, fill=STINK, opacity=0.2))
    for i, y in enumerate((50, 100, 150)):
        d = f"M20 {y} " + " ".join(f"Q{60 + 120 * k + 30} {y + (-22 if k % 2 else 22)} "
                                   f"{80 + 120 * k} {y}" for k in range(5))
        for width, colour in ((16 - 3 * i % 2 + 2 * LINE_FINE, OUTLINE), (16 - 3 * i % 2, STINK)):
            s.add(path(d, fill="none", stroke=colour, stroke_width=width, stroke_linecap="round"))
    return s


def fly():
    """A housefly, its wings up, centred."""
    s = Sprite(56, 44)
    s.add(ellipse(18, 14, 12, 9, fill=WHITE, stroke=OUTLINE, stroke_width=LINE_FINE,
                  opacity=0.9, transform="rotate(-25 18 14)"),
          ellipse(36, 14, 12, 9, fill=WHITE, stroke=OUTLINE, stroke_width=LINE_FINE,
                  opacity=0.9, transform="rotate(25 36 14)"),
          ellipse(28, 28, 12, 9, fill=OUTLINE),
          circle(20, 27, 3, fill=FAILURE_LIGHT))
    return s


def _puffs(s, cx, cy, r, colour, count=7, seed=0.0):
    """A cloud of `count` overlapping round puffs round (cx, cy): one outline round the lot,
    drawn solid (the scene makes the whole cloud see-through)."""
    blobs = [(cx, cy, r * 0.6)]
    for i in range(count):
        a = 2 * math.pi * i / count + seed
        blobs.append((cx + math.cos(a) * r * 0.55, cy + math.sin(a) * r * 0.45,
                      r * (0.45 + 0.1 * ((i * 7) % 3))))
    s.add(*[circle(round(x, 1), round(y, 1), round(rr + LINE_DETAIL, 1), fill=OUTLINE)
            for x, y, rr in blobs],
          *[circle(round(x, 1), round(y, 1), round(rr, 1), fill=colour) for x, y, rr in blobs])


def _sparkle(x, y, r, colour=WHITE):
    return path(f"M{x} {y - r} Q{x + r * 0.18:.1f} {y - r * 0.18:.1f} {x + r} {y} "
                f"Q{x + r * 0.18:.1f} {y + r * 0.18:.1f} {x} {y + r} "
                f"Q{x - r * 0.18:.1f} {y + r * 0.18:.1f} {x - r} {y} "
                f"Q{x - r * 0.18:.1f} {y - r * 0.18:.1f} {x} {y - r} Z", fill=colour,
                stroke=OUTLINE, stroke_width=LINE_FINE, stroke_linejoin="round")


def _heart(x, y, r, colour):
    return path(f"M{x} {y + r} C{x - r * 1.6:.1f} {y} {x - r:.1f} {y - r:.1f} {x} {y - r * 0.3:.1f} "
                f"C{x + r:.1f} {y - r:.1f} {x + r * 1.6:.1f} {y} {x} {y + r} Z", fill=colour,
                stroke=OUTLINE, stroke_width=LINE_FINE, stroke_linejoin="round")


def mist():
    """The perfume's cloud: a pink haze round the player with hearts and glints in it."""
    s = Sprite(460, 520)
    _puffs(s, 230, 260, 170, MIST, count=9)
    s.add(_heart(90, 150, 18, "#e5466b"), _heart(380, 230, 14, "#e5466b"),
          _heart(300, 420, 16, "#e5466b"),
          _sparkle(140, 360, 18), _sparkle(350, 110, 22), _sparkle(230, 60, 14),
          _sparkle(60, 300, 12))
    return s


def fresh():
    """What the perfume leaves: a fresh mint-green glow, glints and two small flowers."""
    s = Sprite(460, 520)
    _puffs(s, 230, 260, 170, MINT, count=8, seed=0.4)
    for x, y in ((110, 130), (360, 330)):
        s.add(*[ellipse(x + 14 * math.cos(a * math.pi / 2.5), y + 14 * math.sin(a * math.pi / 2.5),
                        10, 10, fill=WHITE, stroke=OUTLINE, stroke_width=LINE_FINE)
                for a in range(5)],
              circle(x, y, 8, fill=GOLD, stroke=OUTLINE, stroke_width=LINE_FINE))
    s.add(_sparkle(330, 120, 24, MINT), _sparkle(90, 380, 20, MINT), _sparkle(240, 50, 16),
          _sparkle(400, 440, 14), _sparkle(60, 240, 14))
    return s


def spray_puff():
    """A short burst from the atomiser, blowing to +x from the left edge."""
    s = Sprite(120, 90)
    _puffs(s, 64, 45, 34, MIST, count=5)
    s.add(_sparkle(96, 26, 10))
    return s


def _fan_head(blur_phase=None):
    """The desk fan's head, seen turned to the right: its motor, its blades (or the blur of
    them turning) and the guard, squeezed across so that it faces the door."""
    blades = (household.fan_blades(FAN_R) if blur_phase is None
              else g(household.fan_blur(FAN_R), transform=f"rotate({blur_phase})"))
    return g(g(household.fan_motor(FAN_R), transform=translate(-26, 0)),
             g(blades, household.fan_cage(FAN_R), transform="scale(0.55 1)"))


def crate():
    """A wooden crate the fan stands on."""
    s = Sprite(240, 200)
    s.add(ellipse(120, 194, 120, 10, fill=SHADOW, opacity=0.3),
          rect(10, 10, 220, 180, rx=8, fill=WOOD, stroke=OUTLINE, stroke_width=LINE),
          *[rect(10, y, 220, 8, fill=WOOD_DARK, opacity=0.6) for y in (66, 126)],
          path("M24 24 L216 176 M216 24 L24 176", stroke=WOOD_DARK, stroke_width=10,
               stroke_linecap="round"),
          *[circle(x, y, 5, fill=IRON_LIGHT, stroke=OUTLINE, stroke_width=2)
            for x in (26, 214) for y in (26, 174)])
    return s


FAN_SIZE = (260, 280)
FAN_HEAD = (130, 96)


def fan(on, blur_phase=0):
    """The desk fan, its head at FAN_HEAD of the sprite, standing on the sprite's bottom."""
    s = Sprite(*FAN_SIZE)
    s.add(g(household.fan_stand(FAN_R, neck=50, base_w=130, lit=on),
            _fan_head(blur_phase if on else None), transform=translate(*FAN_HEAD)))
    return s


def door_open():
    """The door flung open, filling DOOR: the lit stairwell beyond, the door against the frame."""
    x0, y0, x1, y1 = DOOR
    w, h = x1 - x0, y1 - y0
    s = Sprite(w, h)
    s.add(rect(0, 0, w, h, rx=8, fill="#c9b59a", stroke=OUTLINE, stroke_width=LINE),
          rect(22, 22, w - 44, h - 22, fill="#ffe9a8"),
          # Stairs going up, away into the light.
          *[rect(22, h - 40 - 40 * i, w - 44, 40, fill="#e8cf8a" if i % 2 else "#f2dc9a",
                 stroke=INK_SOFT, stroke_width=3) for i in range(5)],
          path(f"M22 22 L{w * 0.36:.0f} 48 L{w * 0.36:.0f} {h - 14} L22 {h} Z", fill=WOOD_DARK,
               stroke=OUTLINE, stroke_width=LINE_DETAIL, stroke_linejoin="round"),
          circle(w * 0.31, h * 0.5, 9, fill=GOLD, stroke=OUTLINE, stroke_width=3))
    return s


def mask_worn():
    """The face mask over the player's nose and mouth, as a part drawn on his face."""
    s = Sprite(200, 110)
    s.add(g(household.face_mask(130), transform=translate(100, 50)))
    return s


def dizzy():
    """Stars circling a knocked-out head, on a flat ring (the scene turns it)."""
    s = Sprite(220, 120)
    for a in range(0, 360, 120):
        x = 110 + 86 * math.cos(math.radians(a))
        y = 60 + 30 * math.sin(math.radians(a))
        s.add(_star(round(x, 1), round(y, 1), 20))
    return s


def _star(x, y, r):
    points = []
    for i in range(10):
        a = math.radians(-90 + 36 * i)
        rr = r if i % 2 == 0 else r * 0.45
        points.append(f"{x + rr * math.cos(a):.1f},{y + rr * math.sin(a):.1f}")
    return path("M" + " L".join(points) + " Z", fill=GOLD, stroke=OUTLINE,
                stroke_width=LINE_FINE, stroke_linejoin="round")


def _arm(**pose):
    return skin("player").limbs.arm_sprite(**pose)


def icon(drawing, width=150, height=150, at=(75, 75), scale=1.0):
    return Sprite(width, height).add(g(drawing, transform=translate(*at, scale=scale)))


def sprites():
    return {
        "level05/backdrop": backdrop(),
        "level05/crate": crate(),
        "level05/fan_off": fan(False),
        "level05/fan_on_1": fan(True, 0),
        "level05/fan_on_2": fan(True, 45),
        "level05/fan_wind": household.wind_sprite(270, 160, 200, 3, 44),
        "level05/stink": stink(),
        "level05/stink_stream": stink_stream(),
        "level05/fly": fly(),
        "level05/mist": mist(),
        "level05/fresh": fresh(),
        "level05/spray_puff": spray_puff(),
        "level05/door_open": door_open(),
        "level05/mask_worn": mask_worn(),
        "level05/dizzy": dizzy(),
        # The perfume held up and aimed at himself: the nozzle points back over his head.
        "level05/arm_perfume": _arm(reach=200, holding=household.perfume(), hold_angle=-90),
        "level05/icon_perfume": icon(household.perfume(), at=(75, 86), scale=1.25),
        "level05/icon_fan": icon(g(household.fan_stand(FAN_R, neck=40, base_w=120),
                                   _fan_head()), 180, 180, (90, 62), 0.62),
        "level05/icon_mask": icon(household.face_mask(120), at=(75, 75), scale=0.95),
    }

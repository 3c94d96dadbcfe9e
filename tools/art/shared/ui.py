"""Interface sprites: buttons, panels, result bars, badges and icons.

Buttons are a face over a darker lip of the same hue, over a soft shadow; the face is centred
in the sprite so that the engine's label, drawn at the object's centre, sits in its middle."""
import math

from draw.palette import *  # noqa: F401,F403
from draw.svg import Sprite, g, path, rect, circle, ellipse, polygon, polyline, radial, translate
from characters.skins import skin


def pill_button(width, height, face, lip, light, lip_depth=12, radius=None):
    """A rounded button; the sprite is `height` tall and the face is centred in it."""
    r = radius if radius is not None else (height - 2 * lip_depth - 8) / 2
    face_h = height - 2 * lip_depth - 8
    top = (height - face_h) / 2
    x, w = 6, width - 12
    s = Sprite(width, height)
    s.add(rect(x, top + lip_depth + 4, w, face_h, rx=r, fill=SHADOW, opacity=0.22),
          rect(x, top + lip_depth, w, face_h, rx=r, fill=lip, stroke=OUTLINE, stroke_width=LINE),
          rect(x, top, w, face_h, rx=r, fill=face, stroke=OUTLINE, stroke_width=LINE),
          rect(x + 22, top + 10, w - 44, face_h * 0.3, rx=face_h * 0.15, fill=light,
               opacity=0.8))
    return s


def answer_button():
    """The answer choice: a cream face with a blue lip and a round badge at the left, where
    the scene puts the key number."""
    s = pill_button(860, 170, CREAM, SECONDARY_LIP, WHITE, lip_depth=14, radius=44)
    s.add(circle(82, 79, 46, fill=SECONDARY_LIP, stroke=OUTLINE, stroke_width=LINE),
          ellipse(72, 64, 22, 12, fill=WHITE, opacity=0.35))
    return s


def answer_chosen():
    """Marks the answer the player picked once the three lock: a thick primary rim round the
    answer's face and a round picked-option mark on its corner, so the pick reads by shape as
    well as by colour on a greyed panel. 920 x 230, centred on the answer (860 x 170) it marks."""
    s = Sprite(920, 230)
    # The answer's face sits at 30..890 x 33..175 here (its sprite's 0..860 x 3..145).
    s.add(rect(18, 21, 884, 166, rx=60, fill="none", stroke=OUTLINE, stroke_width=22),
          rect(18, 21, 884, 166, rx=60, fill="none", stroke=PRIMARY, stroke_width=12),
          rect(34, 37, 852, 134, rx=46, fill="none", stroke=PRIMARY_LIGHT, stroke_width=4,
               opacity=0.9))
    # A filled round mark, as a picked option shows it: it says "this one", not right or wrong.
    cx, cy = 860, 40
    s.add(circle(cx, cy + 6, 34, fill=SHADOW, opacity=0.25),
          circle(cx, cy, 34, fill=PRIMARY, stroke=OUTLINE, stroke_width=LINE),
          circle(cx, cy, 15, fill=OUTLINE))
    return s


def stopwatch():
    """The answer panel's countdown: a stopwatch face with room in its middle for the seconds
    the scene writes there, a crown and a side button, 220 x 250."""
    s = Sprite(220, 250)
    cx, cy, r = 110, 140, 96
    s.add(rect(92, 12, 36, 34, rx=8, fill=IRON_LIGHT, stroke=OUTLINE, stroke_width=LINE_DETAIL),
          rect(76, 4, 68, 22, rx=10, fill=PRIMARY, stroke=OUTLINE, stroke_width=LINE_DETAIL),
          g(rect(-14, -10, 28, 20, rx=6, fill=IRON_LIGHT, stroke=OUTLINE,
                 stroke_width=LINE_DETAIL), transform="translate(182 62) rotate(45)"),
          circle(cx, cy + 8, r, fill=SHADOW, opacity=0.25),
          circle(cx, cy, r, fill=PRIMARY, stroke=OUTLINE, stroke_width=LINE),
          circle(cx, cy, r - 20, fill=CREAM, stroke=OUTLINE, stroke_width=LINE_DETAIL))
    for i in range(12):
        angle = math.radians(30 * i)
        inner, outer = (r - 36, r - 26) if i % 3 else (r - 40, r - 26)
        s.add(path(f"M{cx + inner * math.sin(angle):.1f} {cy - inner * math.cos(angle):.1f} "
                   f"L{cx + outer * math.sin(angle):.1f} {cy - outer * math.cos(angle):.1f}",
                   fill="none", stroke=INK_SOFT, stroke_width=4, stroke_linecap="round"))
    s.add(ellipse(cx - 40, cy - 62, 22, 10, fill=WHITE, opacity=0.6))
    return s


def level_tile():
    """A level-select tile: a square button; the number is the button's label."""
    s = Sprite(200, 210)
    s.add(rect(10, 34, 180, 168, rx=40, fill=SHADOW, opacity=0.22),
          rect(10, 26, 180, 168, rx=40, fill=PRIMARY_LIP, stroke=OUTLINE, stroke_width=LINE),
          rect(10, 12, 180, 168, rx=40, fill=PRIMARY, stroke=OUTLINE, stroke_width=LINE),
          rect(32, 24, 136, 40, rx=20, fill=PRIMARY_LIGHT, opacity=0.8))
    return s


def round_button(icon, face=CREAM):
    s = Sprite(140, 140)
    s.add(circle(70, 80, 58, fill=SHADOW, opacity=0.22),
          circle(70, 76, 58, fill=SECONDARY_LIP, stroke=OUTLINE, stroke_width=LINE),
          circle(70, 66, 58, fill=face, stroke=OUTLINE, stroke_width=LINE),
          ellipse(60, 38, 28, 12, fill=WHITE, opacity=0.7),
          g(icon, transform=translate(70, 66)))
    return s


def speaker_icon(on):
    body = path("M-34 -12 L-18 -12 L4 -32 L4 32 L-18 12 L-34 12 Z", fill=OUTLINE,
                stroke=OUTLINE, stroke_width=4, stroke_linejoin="round")
    if on:
        waves = g(path("M14 -14 Q22 0 14 14", fill="none", stroke=OUTLINE, stroke_width=7,
                       stroke_linecap="round"),
                  path("M24 -26 Q40 0 24 26", fill="none", stroke=OUTLINE, stroke_width=7,
                       stroke_linecap="round"))
        return g(body, waves)
    # Muted: the waves give way to a cross, so the state shows by shape, not colour.
    cross = path("M16 -14 L40 14 M40 -14 L16 14", fill="none", stroke=FAILURE, stroke_width=8,
                 stroke_linecap="round")
    return g(body, cross)


def home_icon():
    return g(path("M-34 -2 L0 -32 L34 -2", fill="none", stroke=OUTLINE, stroke_width=8,
                  stroke_linecap="round", stroke_linejoin="round"),
             path("M-24 -8 L-24 30 L-6 30 L-6 10 L6 10 L6 30 L24 30 L24 -8 L0 -28 Z",
                  fill=OUTLINE, stroke=OUTLINE, stroke_width=4, stroke_linejoin="round"))


def replay_icon():
    """Hear it again: a speech bubble with a circling arrow."""
    bubble = path("M-34 -28 L34 -28 Q40 -28 40 -22 L40 14 Q40 20 34 20 L-6 20 L-22 34 "
                  "L-20 20 L-34 20 Q-40 20 -40 14 L-40 -22 Q-40 -28 -34 -28 Z", fill=OUTLINE,
                  stroke=OUTLINE, stroke_width=3, stroke_linejoin="round")
    arrow = g(path("M12 -10 A14 14 0 1 0 13 4", fill="none", stroke=CREAM, stroke_width=6,
                   stroke_linecap="round"),
              polygon([(5, -17), (19, -12), (9, -2)], fill=CREAM))
    return g(bubble, arrow)


def quit_icon():
    """Leave the game: the power sign, a ring broken at the top by a bar."""
    return g(path("M-20 -22 A30 30 0 1 0 20 -22", fill="none", stroke=OUTLINE, stroke_width=10,
                  stroke_linecap="round"),
             path("M0 -36 L0 -4", fill="none", stroke=OUTLINE, stroke_width=10,
                  stroke_linecap="round"))


def back_icon():
    return path("M20 -28 L-16 0 L20 28", fill="none", stroke=OUTLINE, stroke_width=12,
                stroke_linecap="round", stroke_linejoin="round")


def panel(width, height):
    s = Sprite(width, height)
    s.add(rect(14, 26, width - 28, height - 34, rx=56, fill=SHADOW, opacity=0.3),
          rect(8, 8, width - 16, height - 24, rx=56, fill=CREAM, stroke=OUTLINE,
               stroke_width=LINE_HEAVY + 2),
          rect(32, 32, width - 64, height - 72, rx=38, fill="none", stroke=CREAM_DARK,
               stroke_width=6),
          rect(70, 44, width - 140, 20, rx=10, fill=WHITE, opacity=0.9))
    return s


def result_bar(kind):
    """One segment of the level strip. Grey: not played; green: stripes and a tick; red:
    a zigzag and a cross. Each kind differs by pattern and icon as well as by colour."""
    width, height = 320, 56
    s = Sprite(width, height)
    fills = {"grey": (NEUTRAL_BAR, NEUTRAL_BAR_LIGHT), "green": (SUCCESS, SUCCESS_LIGHT),
             "red": (FAILURE, FAILURE_LIGHT)}
    face, light = fills[kind]
    s.add(rect(4, 10, width - 8, height - 12, rx=(height - 12) / 2, fill=SHADOW, opacity=0.2),
          rect(4, 4, width - 8, height - 12, rx=(height - 12) / 2, fill=face, stroke=OUTLINE,
               stroke_width=LINE_DETAIL))
    top, bottom = 12, height - 16
    if kind == "green":
        for x in range(40, width - 100, 34):
            s.add(polygon([(x, bottom), (x + 14, bottom), (x + 30, top), (x + 16, top)],
                          fill=light))
    if kind == "red":
        points = [(36 + i * 16, top if i % 2 else bottom) for i in range(int((width - 130) / 16))]
        s.add(polyline(points, fill="none", stroke=light, stroke_width=6,
                       stroke_linejoin="round", stroke_linecap="round"))
    if kind == "grey":
        s.add(rect(26, 12, width - 52, 10, rx=5, fill=WHITE, opacity=0.45))
    cx, cy = width - 44, (height - 8) / 2
    if kind == "green":
        s.add(circle(cx, cy, 17, fill=WHITE, stroke=OUTLINE, stroke_width=4),
              path(f"M{cx - 9} {cy} L{cx - 2} {cy + 7} L{cx + 9} {cy - 7}", fill="none",
                   stroke=SUCCESS, stroke_width=5, stroke_linecap="round",
                   stroke_linejoin="round"))
    if kind == "red":
        s.add(circle(cx, cy, 17, fill=WHITE, stroke=OUTLINE, stroke_width=4),
              path(f"M{cx - 7} {cy - 7} L{cx + 7} {cy + 7} M{cx + 7} {cy - 7} L{cx - 7} {cy + 7}",
                   fill="none", stroke=FAILURE, stroke_width=5, stroke_linecap="round"))
    return s


def tick_badge():
    s = Sprite(300, 300)
    s.add(circle(150, 160, 132, fill=SHADOW, opacity=0.25),
          circle(150, 150, 132, fill=SUCCESS, stroke=OUTLINE, stroke_width=LINE_HEAVY),
          circle(150, 150, 108, fill="none", stroke=SUCCESS_LIGHT, stroke_width=8),
          path("M84 156 L130 200 L220 104", fill="none", stroke=OUTLINE, stroke_width=54,
               stroke_linecap="round", stroke_linejoin="round"),
          path("M84 156 L130 200 L220 104", fill="none", stroke=WHITE, stroke_width=34,
               stroke_linecap="round", stroke_linejoin="round"))
    return s


def _octagon(cx, cy, r):
    return [(cx + r * math.cos(math.radians(22.5 + 45 * i)),
             cy + r * math.sin(math.radians(22.5 + 45 * i))) for i in range(8)]


def cross_badge():
    """The failure badge is an octagon, not a circle: a cross on a stop-sign shape."""
    s = Sprite(300, 300)
    s.add(polygon(_octagon(150, 160, 138), fill=SHADOW, opacity=0.25),
          polygon(_octagon(150, 150, 138), fill=FAILURE, stroke=OUTLINE,
                  stroke_width=LINE_HEAVY, stroke_linejoin="round"),
          polygon(_octagon(150, 150, 112), fill="none", stroke=FAILURE_LIGHT, stroke_width=8,
                  stroke_linejoin="round"),
          path("M98 98 L202 202 M202 98 L98 202", fill="none", stroke=OUTLINE, stroke_width=54,
               stroke_linecap="round"),
          path("M98 98 L202 202 M202 98 L98 202", fill="none", stroke=WHITE, stroke_width=34,
               stroke_linecap="round"))
    return s


def star_points(cx, cy, outer, inner):
    return [(cx + (outer if i % 2 == 0 else inner) * math.sin(math.radians(36 * i)),
             cy - (outer if i % 2 == 0 else inner) * math.cos(math.radians(36 * i)))
            for i in range(10)]


def star(on):
    s = Sprite(120, 120)
    points = star_points(60, 64, 54, 24)
    if on:
        s.add(polygon(star_points(60, 70, 54, 24), fill=SHADOW, opacity=0.2),
              polygon(points, fill=GOLD, stroke=OUTLINE, stroke_width=LINE_DETAIL + 1,
                      stroke_linejoin="round"),
              polygon(star_points(60, 64, 30, 13), fill="#ffe08a"),
              ellipse(46, 46, 9, 5, fill=WHITE, opacity=0.8))
    else:
        # An empty star: pale and hollow-looking, with a dashed inner line.
        s.add(polygon(points, fill=CREAM_DARK, stroke=OUTLINE, stroke_width=LINE_DETAIL + 1,
                      stroke_linejoin="round"),
              polygon(star_points(60, 64, 36, 16), fill=CREAM, stroke=CREAM_DARK,
                      stroke_width=3, stroke_linejoin="round"))
    return s


def padlock():
    s = Sprite(90, 110)
    s.add(path("M24 50 L24 34 Q24 10 45 10 Q66 10 66 34 L66 50", fill="none", stroke=OUTLINE,
               stroke_width=22, stroke_linecap="round"),
          path("M24 50 L24 34 Q24 10 45 10 Q66 10 66 34 L66 50", fill="none", stroke=STEEL,
               stroke_width=10, stroke_linecap="round"),
          rect(8, 46, 74, 58, rx=12, fill=GOLD, stroke=OUTLINE, stroke_width=LINE),
          circle(45, 70, 8, fill=OUTLINE), rect(41, 72, 8, 18, rx=3, fill=OUTLINE))
    return s


def slider_track():
    """The loading bar's track; the engine paints the fill over it from the left."""
    s = Sprite(700, 48)
    s.add(rect(3, 3, 694, 42, rx=21, fill="#4a4038", stroke=OUTLINE, stroke_width=LINE_DETAIL + 1),
          rect(16, 10, 668, 8, rx=4, fill=SHADOW, opacity=0.35))
    return s


def spinner():
    """Eight dots fading round a circle; an animator turns it while loading."""
    s = Sprite(140, 140)
    for i in range(8):
        angle = math.radians(45 * i)
        s.add(circle(70 + 50 * math.sin(angle), 70 - 50 * math.cos(angle), 9 + i * 0.9,
                     fill=PRIMARY, stroke=OUTLINE, stroke_width=4,
                     opacity=round(0.25 + 0.75 * i / 7, 2)))
    return s


def offline_icon():
    """No signal: the wireless arcs, greyed, struck through."""
    s = Sprite(240, 200)
    for r, width in ((150, 22), (104, 22), (58, 22)):
        arc = (f"M{120 - r * 0.74:.1f} {176 - r * 0.67:.1f} "
               f"A{r} {r} 0 0 1 {120 + r * 0.74:.1f} {176 - r * 0.67:.1f}")
        s.add(path(arc, fill="none", stroke=OUTLINE, stroke_width=width + 10, stroke_linecap="round"),
              path(arc, fill="none", stroke=STONE_LIGHT, stroke_width=width, stroke_linecap="round"))
    s.add(circle(120, 170, 18, fill=STONE_LIGHT, stroke=OUTLINE, stroke_width=LINE_DETAIL + 1),
          path("M40 30 L200 186", fill="none", stroke=OUTLINE, stroke_width=30, stroke_linecap="round"),
          path("M40 30 L200 186", fill="none", stroke=FAILURE, stroke_width=16, stroke_linecap="round"))
    return s


def mascot_head(face):
    """The player's head alone, for panels and prompts."""
    s = Sprite(220, 220)
    s.add(*skin("player").head_and_face(face))
    return s


def dark():
    return Sprite(1080, 1920).add(rect(0, 0, 1080, 1920, fill=SHADOW))


def spotlight():
    """Darkens the edges of the view and leaves its middle lit, for the moment of escape."""
    s = Sprite(1080, 1920)
    s.gradient(radial("light", 440, 1120, 900,
                      [(0, SHADOW, 0), (0.38, SHADOW, 0), (0.62, SHADOW, 0.55), (1, SHADOW, 0.9)],
                      units="userSpaceOnUse"))
    s.add(rect(0, 0, 1080, 1920, fill="url(#light)"))
    return s


def sprites():
    out = {
        "common/button": pill_button(560, 150, PRIMARY, PRIMARY_LIP, PRIMARY_LIGHT),
        "common/button_small": pill_button(340, 124, SECONDARY, SECONDARY_LIP, SECONDARY_LIGHT),
        "common/button_small_primary": pill_button(340, 124, PRIMARY, PRIMARY_LIP, PRIMARY_LIGHT),
        "common/button_secondary": pill_button(560, 150, SECONDARY, SECONDARY_LIP, SECONDARY_LIGHT),
        "common/caption_plate": pill_button(480, 140, CREAM, CREAM_DARK, WHITE, lip_depth=8),
        "common/answer": answer_button(),
        "common/answer_chosen": answer_chosen(),
        "common/stopwatch": stopwatch(),
        "common/level_button": level_tile(),
        "common/speaker": round_button(speaker_icon(True)),
        "common/speaker_off": round_button(speaker_icon(False), face=CREAM_DARK),
        "common/home": round_button(home_icon()),
        "common/replay": round_button(replay_icon()),
        "common/back": round_button(back_icon()),
        "common/quit": round_button(quit_icon()),
        "common/panel": panel(920, 720),
        "common/panel_small": panel(860, 560),
        "common/dark": dark(),
        "common/spotlight": spotlight(),
        "common/tick": tick_badge(),
        "common/cross": cross_badge(),
        "common/star_on": star(True),
        "common/star_off": star(False),
        "common/padlock": padlock(),
        "common/slider_track": slider_track(),
        "common/spinner": spinner(),
        "common/offline": offline_icon(),
        "common/mascot_happy": mascot_head("happy"),
        "common/mascot_worried": mascot_head("worried"),
    }
    for kind in ("grey", "green", "red"):
        out[f"common/bar_{kind}"] = result_bar(kind)
    return out

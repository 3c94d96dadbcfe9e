"""Faces, drawn on the same canvas as their head: a face is a child of its head at the head's
pivot, so it moves with every turn and nod of the head.

Each expression reads without its colours: anger has a vein mark and bared teeth, worry a
sweat drop and raised inner brows, surprise round eyes and an O of a mouth, a knock-out crossed
eyes, love heart-shaped eyes."""
from draw.palette import OUTLINE, WHITE, BLUSH, LINE_DETAIL, FAILURE, HAIR_BLACK
from draw.svg import circle, ellipse, path, g

# The tongue and mouth interior colours belong to faces only.
MOUTH = "#7a2a2a"
TONGUE = "#e8706a"
TEAR = "#8fd3ff"
HEART = "#e5466b"


class FaceLayout:
    """Where a face's features sit on its head canvas."""

    def __init__(self, cx, eye_y, eye_dx, mouth_y, scale=1.0, moustache=False, brow_gap=30,
                 lashes=False, glasses=None, vein=None):
        self.cx, self.eye_y, self.eye_dx, self.mouth_y = cx, eye_y, eye_dx, mouth_y
        self.brow_gap = brow_gap
        self.s = scale
        self.moustache = moustache
        self.lashes = lashes        # lashes at the eyes' outer corners
        self.glasses = glasses      # None, or the colour of round glasses' frames
        self.vein = vein            # where anger's vein mark goes, if not the upper right


def _stroke(width=LINE_DETAIL):
    return dict(fill="none", stroke=OUTLINE, stroke_width=width, stroke_linecap="round",
                stroke_linejoin="round")


def _open_eyes(f, look_x=0.0, look_y=0.0, size=1.0, pupil=1.0):
    s = f.s * size
    parts = []
    for side in (-1, 1):
        x = f.cx + side * f.eye_dx
        parts.extend(_lashes(f, x, side, 17 * s))
        parts.append(ellipse(x, f.eye_y, 14 * s, 17 * s, fill=WHITE, stroke=OUTLINE,
                             stroke_width=4))
        parts.append(circle(x + look_x * s, f.eye_y + 2 * s + look_y * s, 7.5 * s * pupil,
                            fill=OUTLINE))
        parts.append(circle(x + look_x * s + 2.5 * s, f.eye_y - 1 * s + look_y * s, 2.5 * s,
                            fill=WHITE))
    return parts


def _arc_eyes(f, half, ends, middle):
    """Shut eyes, each a curve: `ends` and `middle` are heights below the eye line (a negative
    middle arches up, as in a smile)."""
    s, x = f.s, f.cx
    return [path(f"M{x + side * f.eye_dx - half * s:.1f} {f.eye_y + ends * s:.1f} "
                 f"Q{x + side * f.eye_dx:.1f} {f.eye_y + middle * s:.1f} "
                 f"{x + side * f.eye_dx + half * s:.1f} {f.eye_y + ends * s:.1f}", **_stroke(6))
            for side in (-1, 1)]


def _brows(f, inner_dy, outer_dy, lift=0.0, width=6):
    """Brows from outer to inner end: a negative inner_dy raises the inner end (worried)."""
    s = f.s
    parts = []
    y = f.eye_y - f.brow_gap * s - lift
    for side in (-1, 1):
        outer = (f.cx + side * (f.eye_dx + 16 * s), y + outer_dy * s)
        inner = (f.cx + side * (f.eye_dx - 14 * s), y + inner_dy * s)
        parts.append(path(f"M{outer[0]:.1f} {outer[1]:.1f} L{inner[0]:.1f} {inner[1]:.1f}",
                          **_stroke(width)))
    return parts


def _lashes(f, x, side, eye_height):
    """Two short lashes flicking out from the top of the eye, on its outer side."""
    if not f.lashes:
        return []
    s, top = f.s, f.eye_y - eye_height * 0.55
    return [path(f"M{x + side * 8 * s:.1f} {top + 2 * s:.1f} l{side * 12 * s:.1f} {-8 * s:.1f} "
                 f"M{x + side * 12 * s:.1f} {top + 8 * s:.1f} l{side * 13 * s:.1f} {-3 * s:.1f}",
                 **_stroke(4))]


def _extras(f):
    """What a skin wears over every expression: a moustache, glasses."""
    return _moustache(f) + _glasses(f)


def _glasses(f):
    if not f.glasses:
        return []
    s, y, r = f.s, f.eye_y, 23 * f.s
    rims = [circle(f.cx + side * f.eye_dx, y, r, fill=WHITE, opacity=0.18) for side in (-1, 1)]
    frame = path(f"M{f.cx - f.eye_dx - r:.1f} {y - 4 * s:.1f} L{f.cx - f.eye_dx - r - 22 * s:.1f} {y - 10 * s:.1f} "
                 f"M{f.cx + f.eye_dx + r:.1f} {y - 4 * s:.1f} L{f.cx + f.eye_dx + r + 22 * s:.1f} {y - 10 * s:.1f} "
                 f"M{f.cx - f.eye_dx + r:.1f} {y - 2 * s:.1f} Q{f.cx:.1f} {y - 12 * s:.1f} {f.cx + f.eye_dx - r:.1f} {y - 2 * s:.1f}",
                 fill="none", stroke=f.glasses, stroke_width=5, stroke_linecap="round")
    lenses = [circle(f.cx + side * f.eye_dx, y, r, fill="none", stroke=f.glasses, stroke_width=5)
              for side in (-1, 1)]
    glints = [path(f"M{f.cx + side * f.eye_dx - 12 * s:.1f} {y - 8 * s:.1f} "
                   f"Q{f.cx + side * f.eye_dx - 8 * s:.1f} {y - 15 * s:.1f} {f.cx + side * f.eye_dx:.1f} {y - 16 * s:.1f}",
                   fill="none", stroke=WHITE, stroke_width=3, stroke_linecap="round", opacity=0.8)
              for side in (-1, 1)]
    return rims + [frame] + lenses + glints


def _moustache(f):
    if not f.moustache:
        return []
    s, x, y = f.s, f.cx, f.mouth_y - 16 * f.s
    d = (f"M{x:.1f} {y - 6 * s:.1f} "
         f"C{x - 14 * s:.1f} {y - 14 * s:.1f} {x - 40 * s:.1f} {y - 10 * s:.1f} {x - 46 * s:.1f} {y + 8 * s:.1f} "
         f"C{x - 30 * s:.1f} {y + 2 * s:.1f} {x - 12 * s:.1f} {y + 10 * s:.1f} {x:.1f} {y + 2 * s:.1f} "
         f"C{x + 12 * s:.1f} {y + 10 * s:.1f} {x + 30 * s:.1f} {y + 2 * s:.1f} {x + 46 * s:.1f} {y + 8 * s:.1f} "
         f"C{x + 40 * s:.1f} {y - 10 * s:.1f} {x + 14 * s:.1f} {y - 14 * s:.1f} {x:.1f} {y - 6 * s:.1f} Z")
    return [path(d, fill=HAIR_BLACK, stroke=OUTLINE, stroke_width=3, stroke_linejoin="round")]


def _blush(f, opacity=0.45):
    s = f.s
    return [ellipse(f.cx + side * (f.eye_dx + 14 * s), f.eye_y + 34 * s, 15 * s, 9 * s,
                    fill=BLUSH, opacity=opacity) for side in (-1, 1)]


def neutral(f):
    s, x, y = f.s, f.cx, f.mouth_y
    mouth = path(f"M{x - 20 * s:.1f} {y:.1f} Q{x:.1f} {y + 12 * s:.1f} {x + 20 * s:.1f} {y:.1f}",
                 **_stroke())
    return g(*_brows(f, 0, 2), *_open_eyes(f), *_blush(f, 0.3), mouth, *_extras(f))


def _open_mouth(f, half_width, lift, side, depth):
    """A wide-open smile: a near-flat top edge between corners `half_width` out and `lift` up
    from the mouth line, and a round bottom `depth` below it, `side` out at its widest."""
    s, x, y = f.s, f.cx, f.mouth_y
    top = y - lift * s
    return path(f"M{x - half_width * s:.1f} {top:.1f} Q{x:.1f} {top + 4 * s:.1f} "
                f"{x + half_width * s:.1f} {top:.1f} "
                f"Q{x + side * s:.1f} {y + depth * s:.1f} {x:.1f} {y + depth * s:.1f} "
                f"Q{x - side * s:.1f} {y + depth * s:.1f} {x - half_width * s:.1f} {top:.1f} Z",
                fill=MOUTH, stroke=OUTLINE, stroke_width=LINE_DETAIL, stroke_linejoin="round")


def happy(f):
    s, x, y = f.s, f.cx, f.mouth_y
    eyes = _arc_eyes(f, 14, 4, -16)
    mouth = _open_mouth(f, 32, 6, 28, 34)
    tongue = ellipse(x, y + 22 * s, 15 * s, 9 * s, fill=TONGUE)
    teeth = path(f"M{x - 26 * s:.1f} {y - 4 * s:.1f} L{x + 26 * s:.1f} {y - 4 * s:.1f} "
                 f"L{x + 23 * s:.1f} {y + 5 * s:.1f} L{x - 23 * s:.1f} {y + 5 * s:.1f} Z", fill=WHITE)
    return g(*_brows(f, -4, 0, lift=6), *eyes, *_blush(f, 0.6), mouth, tongue, teeth,
             *_extras(f))


def laugh(f):
    """Eyes squeezed shut, mouth wide, a tear of laughter."""
    s, x, y = f.s, f.cx, f.mouth_y
    eyes = [path(f"M{x + side * (f.eye_dx + 13 * s):.1f} {f.eye_y - 8 * s:.1f} "
                 f"L{x + side * (f.eye_dx - 10 * s):.1f} {f.eye_y:.1f} "
                 f"L{x + side * (f.eye_dx + 13 * s):.1f} {f.eye_y + 8 * s:.1f}", **_stroke(6))
            for side in (-1, 1)]
    mouth = _open_mouth(f, 36, 8, 30, 44)
    tongue = ellipse(x, y + 30 * s, 18 * s, 10 * s, fill=TONGUE)
    tear = path(f"M{x + f.eye_dx + 24 * s:.1f} {f.eye_y + 6 * s:.1f} "
                f"q-7 {12 * s:.1f} 0 {16 * s:.1f} q7 -{4 * s:.1f} 0 -{16 * s:.1f} Z",
                fill=TEAR, stroke=OUTLINE, stroke_width=2.5)
    return g(*_brows(f, -6, 2, lift=8), *eyes, *_blush(f, 0.7), mouth, tongue, tear,
             *_extras(f))


def angry(f):
    s, x, y = f.s, f.cx, f.mouth_y
    mouth = path(f"M{x - 26 * s:.1f} {y + 2 * s:.1f} L{x + 26 * s:.1f} {y + 2 * s:.1f} "
                 f"L{x + 22 * s:.1f} {y + 20 * s:.1f} L{x - 22 * s:.1f} {y + 20 * s:.1f} Z",
                 fill=WHITE, stroke=OUTLINE, stroke_width=LINE_DETAIL, stroke_linejoin="round")
    teeth_line = path(f"M{x - 24 * s:.1f} {y + 11 * s:.1f} L{x + 24 * s:.1f} {y + 11 * s:.1f} "
                      f"M{x - 8 * s:.1f} {y + 2 * s:.1f} L{x - 8 * s:.1f} {y + 20 * s:.1f} "
                      f"M{x + 8 * s:.1f} {y + 2 * s:.1f} L{x + 8 * s:.1f} {y + 20 * s:.1f}",
                      **_stroke(2.5))
    # A vein mark on the forehead: the cartoon sign for anger, so it reads without the red.
    vx, vy = f.vein or (x + f.eye_dx + 34 * s, f.eye_y - 34 * s)
    vein = path(f"M{vx - 10 * s:.1f} {vy - 4 * s:.1f} Q{vx - 2 * s:.1f} {vy - 2 * s:.1f} {vx - 4 * s:.1f} {vy - 10 * s:.1f} "
                f"M{vx + 4 * s:.1f} {vy - 10 * s:.1f} Q{vx + 2 * s:.1f} {vy - 2 * s:.1f} {vx + 10 * s:.1f} {vy - 4 * s:.1f} "
                f"M{vx + 10 * s:.1f} {vy + 4 * s:.1f} Q{vx + 2 * s:.1f} {vy + 2 * s:.1f} {vx + 4 * s:.1f} {vy + 10 * s:.1f} "
                f"M{vx - 4 * s:.1f} {vy + 10 * s:.1f} Q{vx - 2 * s:.1f} {vy + 2 * s:.1f} {vx - 10 * s:.1f} {vy + 4 * s:.1f}",
                fill="none", stroke=FAILURE, stroke_width=4, stroke_linecap="round")
    return g(*_open_eyes(f, size=0.9), *_brows(f, 12, -4, width=8), mouth, teeth_line, vein,
             *_extras(f))


def worried(f):
    s, x, y = f.s, f.cx, f.mouth_y
    mouth = path(f"M{x - 22 * s:.1f} {y + 8 * s:.1f} Q{x - 11 * s:.1f} {y - 2 * s:.1f} {x:.1f} {y + 6 * s:.1f} "
                 f"Q{x + 11 * s:.1f} {y + 14 * s:.1f} {x + 22 * s:.1f} {y + 4 * s:.1f}", **_stroke())
    sweat = path(f"M{x - f.eye_dx - 30 * s:.1f} {f.eye_y - 40 * s:.1f} "
                 f"q-9 {16 * s:.1f} 0 {21 * s:.1f} q9 -{5 * s:.1f} 0 -{21 * s:.1f} Z",
                 fill=TEAR, stroke=OUTLINE, stroke_width=2.5)
    return g(*_brows(f, -12, 4, lift=4), *_open_eyes(f, look_y=2, size=1.05), mouth, sweat,
             *_extras(f))


def talk(f):
    """Mid-word: eyes as neutral, the mouth an open oval."""
    s, x, y = f.s, f.cx, f.mouth_y
    mouth = ellipse(x, y + 6 * s, 14 * s, 12 * s, fill=MOUTH, stroke=OUTLINE,
                    stroke_width=LINE_DETAIL)
    tongue = ellipse(x, y + 12 * s, 8 * s, 4 * s, fill=TONGUE)
    return g(*_brows(f, -2, 2, lift=4), *_open_eyes(f, look_x=3), *_blush(f, 0.3), mouth,
             tongue, *_extras(f))


def effort(f):
    """Concentrating on hard work: one eye squeezed, tongue poking out of the mouth's corner."""
    s, x, y = f.s, f.cx, f.mouth_y
    left = f.cx - f.eye_dx
    squint = path(f"M{left - 13 * s:.1f} {f.eye_y:.1f} L{left + 13 * s:.1f} {f.eye_y + 2 * s:.1f}",
                  **_stroke(6))
    right = f.cx + f.eye_dx
    eye = [ellipse(right, f.eye_y, 13 * s, 15 * s, fill=WHITE, stroke=OUTLINE, stroke_width=4),
           circle(right + 4 * s, f.eye_y + 2 * s, 7 * s, fill=OUTLINE)]
    mouth = path(f"M{x - 18 * s:.1f} {y + 4 * s:.1f} L{x + 18 * s:.1f} {y:.1f}", **_stroke())
    tongue = path(f"M{x + 6 * s:.1f} {y + 2 * s:.1f} q4 {14 * s:.1f} {12 * s:.1f} {8 * s:.1f} "
                  f"q2 -{6 * s:.1f} -2 -{9 * s:.1f} Z", fill=TONGUE, stroke=OUTLINE, stroke_width=3)
    return g(*_brows(f, 8, -2, width=7), squint, *eye, mouth, tongue, *_extras(f))


def surprised(f):
    """Brows up, round eyes with small pupils, the mouth an O."""
    s, x, y = f.s, f.cx, f.mouth_y
    mouth = ellipse(x, y + 8 * s, 13 * s, 17 * s, fill=MOUTH, stroke=OUTLINE,
                    stroke_width=LINE_DETAIL)
    return g(*_brows(f, -6, 2, lift=6), *_open_eyes(f, size=1.12, pupil=0.7), mouth,
             *_extras(f))


def ko(f):
    """Knocked out: crossed eyes, a slack wavy mouth, the tongue lolling out."""
    s, x, y = f.s, f.cx, f.mouth_y
    eyes = [path(f"M{x + side * f.eye_dx - 11 * s:.1f} {f.eye_y - 11 * s:.1f} l{22 * s:.1f} {22 * s:.1f} "
                 f"M{x + side * f.eye_dx + 11 * s:.1f} {f.eye_y - 11 * s:.1f} l{-22 * s:.1f} {22 * s:.1f}",
                 **_stroke(6)) for side in (-1, 1)]
    tongue = path(f"M{x + 2 * s:.1f} {y + 6 * s:.1f} q0 {18 * s:.1f} {10 * s:.1f} {18 * s:.1f} "
                  f"q10 0 {10 * s:.1f} -{16 * s:.1f} Z", fill=TONGUE, stroke=OUTLINE, stroke_width=3.5)
    mouth = path(f"M{x - 24 * s:.1f} {y + 6 * s:.1f} q{8 * s:.1f} -{8 * s:.1f} {16 * s:.1f} 0 "
                 f"t{16 * s:.1f} 0 t{16 * s:.1f} 0", **_stroke())
    return g(*_brows(f, 0, 0, lift=2), *eyes, tongue, mouth, *_extras(f))


def _heart(cx, cy, r):
    return (f"M{cx:.1f} {cy + r:.1f} C{cx - r * 1.6:.1f} {cy:.1f} {cx - r * 0.9:.1f} {cy - r * 1.2:.1f} "
            f"{cx:.1f} {cy - r * 0.45:.1f} C{cx + r * 0.9:.1f} {cy - r * 1.2:.1f} {cx + r * 1.6:.1f} {cy:.1f} "
            f"{cx:.1f} {cy + r:.1f} Z")


def love(f):
    """Smitten: heart-shaped eyes, a wide smile, deep blush."""
    s, x, y = f.s, f.cx, f.mouth_y
    eyes = []
    for side in (-1, 1):
        ex = x + side * f.eye_dx
        eyes.append(path(_heart(ex, f.eye_y, 17 * s), fill=HEART, stroke=OUTLINE, stroke_width=4,
                         stroke_linejoin="round"))
        eyes.append(ellipse(ex - 6 * s, f.eye_y - 6 * s, 4 * s, 3 * s, fill=WHITE, opacity=0.9))
    mouth = path(f"M{x - 26 * s:.1f} {y - 4 * s:.1f} Q{x:.1f} {y + 30 * s:.1f} {x + 26 * s:.1f} {y - 4 * s:.1f} "
                 f"Q{x:.1f} {y + 6 * s:.1f} {x - 26 * s:.1f} {y - 4 * s:.1f} Z", fill=MOUTH, stroke=OUTLINE,
                 stroke_width=LINE_DETAIL, stroke_linejoin="round")
    return g(*_brows(f, -6, 0, lift=8), *_blush(f, 0.8), *eyes, mouth, *_extras(f))


def blink(f):
    """The neutral face with its eyes shut for a moment."""
    s, x, y = f.s, f.cx, f.mouth_y
    eyes = _arc_eyes(f, 13, 1, 9)
    mouth = path(f"M{x - 20 * s:.1f} {y:.1f} Q{x:.1f} {y + 12 * s:.1f} {x + 20 * s:.1f} {y:.1f}",
                 **_stroke())
    return g(*_brows(f, 0, 2), *eyes, *_blush(f, 0.3), mouth, *_extras(f))


EXPRESSIONS = {
    "neutral": neutral, "happy": happy, "angry": angry, "worried": worried,
    "talk": talk, "effort": effort, "laugh": laugh, "surprised": surprised, "ko": ko,
    "love": love, "blink": blink,
}

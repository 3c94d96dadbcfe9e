"""Drawn lettering for titles: capitals as strokes in a 100 x 140 box, inked three times
(shadow, outline, fill) so they read as chunky cartoon letters. Only the letters the game's
titles use are drawn; add more the same way."""
from draw.palette import OUTLINE, SHADOW, WHITE
from draw.svg import g, path, ellipse

# Each letter: its advance width and its strokes in a box 140 tall.
LETTERS = {
    "T": (100, "M10 12 L90 12 M50 12 L50 128"),
    "I": (44, "M22 12 L22 128"),
    "G": (104, "M80 30 A42 60 0 1 0 90 100 L90 78 L60 78"),
    "H": (104, "M16 12 L16 128 M88 12 L88 128 M16 70 L88 70"),
    "S": (96, "M80 32 C70 6 18 8 20 38 C22 66 80 64 82 96 C84 132 24 136 14 106"),
    "P": (96, "M18 128 L18 12 L54 12 C96 12 96 76 54 76 L18 76"),
    "O": (106, None),
    " ": (50, None),
}


def _strokes(letter):
    width, d = LETTERS[letter]
    if letter == "O":
        return lambda **kw: ellipse(53, 70, 38, 58, fill="none", **kw)
    if d is None:
        return None
    return lambda **kw: path(d, fill="none", **kw)


def word(text, fill, x=0, y=0, size=1.0, weight=30, tilt=4, bounce=8):
    """A word whose letters lean and hop alternately; (x, y) is its top-left."""
    layers = ([], [], [], [])
    cursor = 0
    for index, letter in enumerate(text):
        advance, _ = LETTERS[letter]
        draw = _strokes(letter)
        if draw is not None:
            lean = tilt if index % 2 else -tilt
            hop = bounce if index % 2 else 0
            where = (f"translate({x + cursor * size:.1f} {y + hop * size:.1f}) scale({size:g}) "
                     f"rotate({lean} 50 70)")
            common = dict(stroke_linecap="round", stroke_linejoin="round")
            layers[0].append(g(draw(stroke=SHADOW, stroke_width=weight + 18, opacity=0.35,
                                    **common), transform=f"translate(6 10) {where}"))
            layers[1].append(g(draw(stroke=OUTLINE, stroke_width=weight + 18, **common),
                               transform=where))
            layers[2].append(g(draw(stroke=fill, stroke_width=weight, **common), transform=where))
            layers[3].append(g(draw(stroke=WHITE, stroke_width=weight * 0.22, opacity=0.45,
                                    **common), transform=f"{where} translate(-4 -5)"))
        cursor += advance + 14
    return g(*(part for layer in layers for part in layer))


def word_width(text, size=1.0):
    return sum(LETTERS[c][0] + 14 for c in text) * size - 14 * size

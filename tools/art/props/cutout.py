"""Props on sprites of their own: standing alone, as an answer's icon, in a character's hand,
and the clouds things vanish in. Every level draws its loose props through these, so one
prop looks the same wherever it stands."""
from characters.skins import skin
from draw.svg import Sprite, g, translate
from props import effects

# A wide icon's frame, for a prop longer than it is high: icon(drawing, **WIDE).
WIDE = {"width": 220, "height": 160}


def prop(drawing, width, height, at, angle=0, scale=None):
    """`drawing` on a `width` x `height` sprite, its (0, 0) (a grip, a middle) at `at`, turned
    by `angle` degrees and sized by `scale` (a number or an (x, y) pair)."""
    return Sprite(width, height).add(g(drawing, transform=translate(*at, rotate=angle,
                                                                     scale=scale)))


def icon(drawing, at=None, angle=0, scale=None, width=200, height=200):
    """An answer's icon: the prop on its own, 200 x 200 unless said, its (0, 0) at `at` (the
    middle unless said)."""
    return prop(drawing, width, height, at or (width / 2, height / 2), angle, scale)


def arm(skin_name, drawing=None, angle=0, reach=230, **pose):
    """An arm of the skin as its own sprite, the shoulder at the middle and `reach` half its
    side: straight down unless `pose` bends it (elbow=, hand_at=), with `drawing` in the hand
    turned by `angle` (90 lays a hand prop along the arm, so raising the arm aims it)."""
    if drawing is not None:
        pose = dict(pose, holding=drawing, hold_angle=angle)
    return skin(skin_name).limbs.arm_sprite(reach, **pose)


def flipped(drawing):
    """A hand prop turned over, for a left hand that aims it across the body (an arm raised to
    the viewer's left and turned +90 holds it the right way up)."""
    return g(drawing, transform="scale(1 -1)")


def cloud(width, height, colour, shade, seed, lumps):
    """A puff cloud on a sprite of its own, a margin of 10 all round."""
    s = Sprite(width + 20, height + 20)
    return s.add(g(effects.puff_cloud(width, height, colour, shade, seed=seed, lumps=lumps),
                   transform=translate((width + 20) / 2, (height + 20) / 2)))

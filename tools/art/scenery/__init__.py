"""Scenery that levels share: walls, floors, street, sky, room, jungle and water.

Every helper draws into a sprite `s` (most often a 1080 x 1920 backdrop) inside a box
(x0, y0, x1, y1) of it, by default the whole sprite, and returns the sprite, so a backdrop is
a few calls one over the other:

    s = Sprite(1080, 1920)
    sky.day(s, (0, 0, 1080, 1100), clouds=3, seed=4)
    street.house_fronts(s, (0, 500, 1080, 1100), seed=2)
    street.pavement(s, (0, 1100, 1080, 1400))

Colours default to the palette's and can be given; counts and a seed vary the pieces, and
the same seed always draws the same picture."""


def box_of(s, box):
    return box if box is not None else (0, 0, s.width, s.height)

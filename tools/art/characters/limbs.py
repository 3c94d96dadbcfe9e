"""Arms and legs, drawn from a skin's sizes and colours round their pivots (shoulder, hip)."""
from draw.palette import OUTLINE, WHITE, LINE, LINE_DETAIL
from draw.svg import Sprite, g, path, circle, polyline, translate


def tube(points, width, colour, cap="round"):
    """A limb segment: a thick line in the outline colour under a thinner one in the fill."""
    return g(polyline(points, fill="none", stroke=OUTLINE, stroke_width=width + 2 * LINE,
                      stroke_linecap=cap, stroke_linejoin="round"),
             polyline(points, fill="none", stroke=colour, stroke_width=width,
                      stroke_linecap=cap, stroke_linejoin="round"))


def hand(x, y, skin, r=21):
    return circle(x, y, r, fill=skin, stroke=OUTLINE, stroke_width=LINE_DETAIL + 1)


def cuff(at, towards, width):
    """A short line across a limb at `at`, square to the segment coming from `towards`."""
    dx, dy = at[0] - towards[0], at[1] - towards[1]
    length = max((dx * dx + dy * dy) ** 0.5, 1e-6)
    nx, ny = -dy / length * width / 2, dx / length * width / 2
    # Set the cuff a little back from the wrist, towards the elbow.
    bx, by = at[0] - dx / length * 16, at[1] - dy / length * 16
    return f"M{bx - nx:.1f} {by - ny:.1f} L{bx + nx:.1f} {by + ny:.1f}"


class Limbs:
    """A skin's arms and legs.

    skin, skin_shade: bare hands (and forearms under a short sleeve, and bare legs).
    sleeve, sleeve_shade, short_sleeve: the arm's cloth.
    trousers, trousers_shade: the leg's cloth; socks: a band of colour over the shoe (bare
    legs under a skirt), or None for a trouser hem.
    shoe: the shoe's colour. arm_length, leg_length, widths and hand_radius: sizes."""

    def __init__(self, *, skin, skin_shade, sleeve, sleeve_shade, trousers, trousers_shade, shoe,
                 short_sleeve, arm_length, sleeve_width, forearm_width, hand_radius, leg_length,
                 leg_width, socks=None, arm_reach=150):
        self.skin, self.skin_shade = skin, skin_shade
        self.sleeve, self.sleeve_shade, self.short_sleeve = sleeve, sleeve_shade, short_sleeve
        self.trousers, self.trousers_shade, self.socks = trousers, trousers_shade, socks
        self.shoe = shoe
        self.arm_length, self.sleeve_width, self.forearm_width = arm_length, sleeve_width, forearm_width
        self.hand_radius = hand_radius
        self.leg_length, self.leg_width = leg_length, leg_width
        self.arm_reach = arm_reach   # half the arm sprite's side: room for the arm at any angle

    # -- arms ------------------------------------------------------------------------------
    def arm_group(self, elbow=None, hand_at=None, holding=None, hold_angle=0, behind=False):
        """An arm from the shoulder at (0, 0). Straight down unless an elbow and hand are given.
        `holding` is a prop drawn in the hand, turned by hold_angle (degrees, clockwise)."""
        if hand_at is None:
            hand_at = (0, self.arm_length)
        joints = [(0, 0)] + ([elbow] if elbow else []) + [hand_at]
        parts = []
        if self.short_sleeve:
            # The sleeve covers the upper third; the rest is bare forearm.
            upper = elbow if elbow else (0, self.arm_length * 0.42)
            parts.append(tube([upper, hand_at], self.forearm_width, self.skin))
            parts.append(tube([(0, 0), upper], self.sleeve_width, self.sleeve))
            parts.append(path(cuff(upper, (0, 0), self.sleeve_width), fill="none",
                              stroke=self.sleeve_shade, stroke_width=5, stroke_linecap="round"))
        else:
            parts.append(tube(joints, self.sleeve_width, self.sleeve))
            parts.append(path(cuff(hand_at, joints[-2], self.sleeve_width * 0.8), fill="none",
                              stroke=self.sleeve_shade, stroke_width=6, stroke_linecap="round"))
        prop = []
        if holding is not None:
            prop = [g(holding, transform=translate(hand_at[0], hand_at[1], rotate=hold_angle))]
        fist = hand(hand_at[0], hand_at[1], self.skin, self.hand_radius)
        # The fingers wrap the prop: the prop goes under the hand, except a phone at the ear,
        # which the hand holds from behind.
        if behind:
            return g(*parts, fist, *prop)
        return g(*parts, *prop, fist)

    def arm_sprite(self, reach=None, **pose):
        """An arm as its own sprite, the shoulder at the centre; `reach` is half its side."""
        reach = reach or self.arm_reach
        sprite = Sprite(2 * reach, 2 * reach)
        sprite.add(g(self.arm_group(**pose), transform=translate(reach, reach)))
        return sprite

    # -- legs ------------------------------------------------------------------------------
    def leg_group(self):
        ankle = (0, self.leg_length)
        shoe_y = self.leg_length + 12
        w = self.leg_width
        if self.socks:
            cloth = [tube([(0, 0), ankle], w, self.skin, cap="butt"),
                     path(f"M0 {self.leg_length - 26} L0 {self.leg_length}", fill="none",
                          stroke=self.socks, stroke_width=w, stroke_linecap="butt"),
                     path(f"M{-w / 2:.1f} {self.leg_length - 26} L{w / 2:.1f} {self.leg_length - 26}",
                          fill="none", stroke=OUTLINE, stroke_width=4)]
        else:
            cloth = [tube([(0, 0), ankle], w, self.trousers, cap="butt"),
                     path(f"M{-w / 2:.1f} {self.leg_length - 10} L{w / 2:.1f} {self.leg_length - 10}",
                          fill="none", stroke=self.trousers_shade, stroke_width=5)]
        return g(*cloth,
                 path(f"M-30 {shoe_y + 12} Q-32 {shoe_y - 18} 0 {shoe_y - 20} "
                      f"Q32 {shoe_y - 18} 32 {shoe_y + 10} Q32 {shoe_y + 18} 24 {shoe_y + 18} "
                      f"L-22 {shoe_y + 18} Q-30 {shoe_y + 18} -30 {shoe_y + 12} Z",
                      fill=self.shoe, stroke=OUTLINE, stroke_width=LINE, stroke_linejoin="round"),
                 path(f"M-20 {shoe_y - 8} Q0 {shoe_y - 14} 16 {shoe_y - 10}", fill="none",
                      stroke=WHITE, stroke_width=4, stroke_linecap="round", opacity=0.35))

    def leg_sprite(self):
        reach = self.leg_length + 40
        sprite = Sprite(110, 2 * reach)
        sprite.add(g(self.leg_group(), transform=translate(55, reach)))
        return sprite

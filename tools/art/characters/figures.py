"""The two characters, split into parts that animate on their own.

Every part is drawn on a canvas whose centre is its pivot: a head turns round its middle, an
arm swings round its shoulder, a leg round its hip. A scene places each part at its rig
offset (below) from the character's root and rotates it there. Faces share their head's
canvas, so the same track moves both."""
from props import hand as props
from characters.faces import FaceLayout, EXPRESSIONS
from draw.palette import *  # noqa: F401,F403 (the palette is this module's vocabulary)
from draw.svg import Sprite, g, path, rect, circle, ellipse, polyline, translate


def tube(points, width, colour, cap="round"):
    """A limb segment: a thick line in the outline colour under a thinner one in the fill."""
    return g(polyline(points, fill="none", stroke=OUTLINE, stroke_width=width + 2 * LINE,
                      stroke_linecap=cap, stroke_linejoin="round"),
             polyline(points, fill="none", stroke=colour, stroke_width=width,
                      stroke_linecap=cap, stroke_linejoin="round"))


def hand(x, y, skin, r=21):
    return circle(x, y, r, fill=skin, stroke=OUTLINE, stroke_width=LINE_DETAIL + 1)


class Character:
    """Sizes and colours of one character; parts are drawn from these."""

    def __init__(self, **kw):
        self.__dict__.update(kw)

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
            parts.append(path(_cuff(upper, (0, 0), self.sleeve_width), fill="none",
                              stroke=self.sleeve_shade, stroke_width=5, stroke_linecap="round"))
        else:
            parts.append(tube(joints, self.sleeve_width, self.sleeve))
            parts.append(path(_cuff(hand_at, joints[-2], self.sleeve_width * 0.8), fill="none",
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

    def arm_sprite(self, reach, **kw):
        sprite = Sprite(2 * reach, 2 * reach)
        sprite.add(g(self.arm_group(**kw), transform=translate(reach, reach)))
        return sprite

    # -- legs ------------------------------------------------------------------------------
    def leg_group(self):
        ankle = (0, self.leg_length)
        shoe_y = self.leg_length + 12
        return g(tube([(0, 0), ankle], self.leg_width, self.trousers, cap="butt"),
                 path(f"M{-self.leg_width / 2:.1f} {self.leg_length - 10} "
                      f"L{self.leg_width / 2:.1f} {self.leg_length - 10}",
                      fill="none", stroke=self.trousers_shade, stroke_width=5),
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

    def face_sprite(self, expression):
        sprite = Sprite(self.head_size, self.head_size)
        return sprite.add(EXPRESSIONS[expression](self.face))


def _cuff(at, towards, width):
    """A short line across a limb at `at`, square to the segment coming from `towards`."""
    dx, dy = at[0] - towards[0], at[1] - towards[1]
    length = max((dx * dx + dy * dy) ** 0.5, 1e-6)
    nx, ny = -dy / length * width / 2, dx / length * width / 2
    # Set the cuff a little back from the wrist, towards the elbow.
    bx, by = at[0] - dx / length * 16, at[1] - dy / length * 16
    return f"M{bx - nx:.1f} {by - ny:.1f} L{bx + nx:.1f} {by + ny:.1f}"


# ---------------------------------------------------------------------------------------------
# The player: a friendly prisoner in an orange jumpsuit. Root at the figure's middle; about
# 455 units tall, the head 40% of it.

PLAYER = Character(
    skin=SKIN_LIGHT, skin_shade=SKIN_LIGHT_SHADE, sleeve=JUMPSUIT, sleeve_shade=JUMPSUIT_SHADE,
    trousers=JUMPSUIT, trousers_shade=JUMPSUIT_SHADE, shoe=SHOE, short_sleeve=False,
    arm_length=112, sleeve_width=38, forearm_width=30, hand_radius=21,
    leg_length=118, leg_width=46, head_size=220,
    face=FaceLayout(cx=110, eye_y=114, eye_dx=31, mouth_y=156),
)

# Where each part's pivot sits relative to the root, and its drawing order within the figure.
PLAYER_RIG = {
    "LegL": ((-34, 82), 0), "LegR": ((34, 82), 0),
    "Body": ((0, 15), 1),
    "Head": ((0, -140), 2), "Face": ((0, -140), 3),
    "ArmL": ((-68, -44), 4), "ArmR": ((68, -44), 4),
}


def player_head():
    s = Sprite(220, 220)
    hair = path("M34 112 Q26 58 70 40 Q84 22 106 30 Q120 14 140 28 Q170 26 182 60 "
                "Q196 84 186 112 Q178 76 160 66 Q148 78 128 64 Q110 78 92 64 Q72 78 56 68 "
                "Q40 80 34 112 Z", fill=HAIR_BROWN, stroke=OUTLINE, stroke_width=LINE,
                stroke_linejoin="round")
    ears = g(*[g(circle(x, 124, 17, fill=SKIN_LIGHT, stroke=OUTLINE, stroke_width=LINE),
                 path(f"M{x - 4 * d} 116 Q{x + 4 * d} 124 {x - 4 * d} 132", fill="none",
                      stroke=SKIN_LIGHT_SHADE, stroke_width=4, stroke_linecap="round"))
               for x, d in ((32, 1), (188, -1))])
    head = ellipse(110, 118, 80, 80, fill=SKIN_LIGHT, stroke=OUTLINE, stroke_width=LINE)
    jaw_shade = path("M52 150 Q110 206 168 150 Q150 186 110 190 Q70 186 52 150 Z",
                     fill=SKIN_LIGHT_SHADE, opacity=0.5)
    nose = path("M104 124 Q98 138 108 140 Q116 141 118 136", fill="none", stroke=OUTLINE,
                stroke_width=LINE_DETAIL, stroke_linecap="round", stroke_linejoin="round")
    return s.add(ears, head, jaw_shade, hair, nose)


def player_body():
    s = Sprite(180, 190)
    # 0..190 maps to root y -80..110 with the sprite's centre at root (0, 15).
    neck = rect(72, 0, 36, 30, fill=SKIN_LIGHT, stroke=OUTLINE, stroke_width=LINE)
    torso = path("M34 30 Q90 14 146 30 Q172 38 170 66 L166 150 Q166 184 130 184 L50 184 "
                 "Q14 184 14 150 L10 66 Q8 38 34 30 Z", fill=JUMPSUIT, stroke=OUTLINE,
                 stroke_width=LINE, stroke_linejoin="round")
    side_shade = path("M20 70 L22 148 Q24 172 48 176 Q30 150 32 70 Z", fill=JUMPSUIT_SHADE,
                      opacity=0.8)
    collar = path("M60 28 L90 70 L120 28 Q104 36 90 36 Q76 36 60 28 Z", fill=WHITE,
                  stroke=OUTLINE, stroke_width=LINE_DETAIL, stroke_linejoin="round")
    lapels = path("M56 26 L90 76 L124 26", fill="none", stroke=OUTLINE, stroke_width=LINE_DETAIL,
                  stroke_linejoin="round")
    zipper = path("M90 76 L90 176", fill="none", stroke=JUMPSUIT_SHADE, stroke_width=4)
    # The number patch: a white label with dark bars standing in for digits.
    patch = g(rect(104, 96, 44, 30, rx=4, fill=WHITE, stroke=OUTLINE, stroke_width=4),
              path("M112 104 L112 118 M120 104 L120 118 M128 104 L134 104 L134 118 M140 104 L140 118",
                   fill="none", stroke=OUTLINE, stroke_width=3.5, stroke_linecap="round"))
    pocket = path("M36 96 L72 96 L70 124 Q54 130 38 124 Z", fill="none", stroke=JUMPSUIT_SHADE,
                  stroke_width=4, stroke_linejoin="round")
    belt = path("M14 150 Q90 160 166 150", fill="none", stroke=JUMPSUIT_SHADE, stroke_width=6)
    return s.add(neck, torso, side_shade, collar, lapels, zipper, patch, pocket, belt)


# ---------------------------------------------------------------------------------------------
# The cop: a stout officer in a blue short-sleeved uniform and a peaked cap; about 500 tall.

COP = Character(
    skin=SKIN_MEDIUM, skin_shade=SKIN_MEDIUM_SHADE, sleeve=UNIFORM, sleeve_shade=UNIFORM_SHADE,
    trousers=NAVY, trousers_shade="#14253d", shoe=BLACK_SHOE, short_sleeve=True,
    arm_length=122, sleeve_width=44, forearm_width=32, hand_radius=23,
    leg_length=124, leg_width=54, head_size=240,
    face=FaceLayout(cx=120, eye_y=140, eye_dx=33, mouth_y=184, scale=0.95, moustache=True,
                    brow_gap=25),
)

COP_RIG = {
    "LegL": ((-44, 96), 0), "LegR": ((44, 96), 0),
    "Body": ((0, 20), 1),
    "Head": ((0, -146), 2), "Face": ((0, -146), 3),
    "ArmL": ((-88, -46), 4), "ArmR": ((88, -46), 4),
}


def cop_head():
    s = Sprite(240, 240)
    ears = g(*[circle(x, 140, 18, fill=SKIN_MEDIUM, stroke=OUTLINE, stroke_width=LINE)
               for x, _ in ((36, 1), (204, -1))])
    head = path("M38 120 Q38 52 120 52 Q202 52 202 120 L202 150 Q202 222 120 222 "
                "Q38 222 38 150 Z", fill=SKIN_MEDIUM, stroke=OUTLINE, stroke_width=LINE,
                stroke_linejoin="round")
    jowls = path("M46 170 Q120 236 194 170 Q176 214 120 216 Q64 214 46 170 Z",
                 fill=SKIN_MEDIUM_SHADE, opacity=0.45)
    nose = ellipse(120, 162, 15, 12, fill=SKIN_MEDIUM_SHADE, stroke=OUTLINE,
                   stroke_width=LINE_DETAIL)
    crown = path("M30 62 Q24 22 120 16 Q216 22 210 62 L198 88 L42 88 Z", fill=NAVY,
                 stroke=OUTLINE, stroke_width=LINE, stroke_linejoin="round")
    band = rect(40, 78, 160, 18, fill="#14253d", stroke=OUTLINE, stroke_width=LINE_DETAIL)
    visor = path("M36 96 Q120 78 204 96 Q200 112 120 108 Q40 112 36 96 Z", fill=BLACK_SHOE,
                 stroke=OUTLINE, stroke_width=LINE_DETAIL, stroke_linejoin="round")
    visor_shine = path("M70 98 Q120 90 170 98", fill="none", stroke=WHITE, stroke_width=3,
                       opacity=0.4, stroke_linecap="round")
    badge = path("M120 30 L130 44 L146 46 L134 58 L138 74 L120 66 L102 74 L106 58 L94 46 "
                 "L110 44 Z", fill=GOLD, stroke=OUTLINE, stroke_width=4, stroke_linejoin="round")
    return s.add(ears, head, jowls, nose, crown, band, visor, visor_shine, badge)


def cop_body():
    s = Sprite(230, 210)
    # 0..210 maps to root y -85..125 with the sprite's centre at root (0, 20).
    neck = rect(94, 0, 42, 30, fill=SKIN_MEDIUM, stroke=OUTLINE, stroke_width=LINE)
    torso = path("M40 32 Q115 14 190 32 Q220 40 218 74 Q226 150 196 176 L34 176 "
                 "Q4 150 12 74 Q10 40 40 32 Z", fill=UNIFORM, stroke=OUTLINE,
                 stroke_width=LINE, stroke_linejoin="round")
    belly_light = path("M150 70 Q196 96 186 150", fill="none", stroke=UNIFORM_LIGHT,
                       stroke_width=10, stroke_linecap="round", opacity=0.7)
    side_shade = path("M22 80 Q16 140 40 172 L58 172 Q36 140 40 80 Z", fill=UNIFORM_SHADE)
    collar = path("M82 28 L115 58 L148 28", fill=UNIFORM_LIGHT, stroke=OUTLINE,
                  stroke_width=LINE_DETAIL, stroke_linejoin="round")
    tie = path("M108 52 L122 52 L126 120 L115 134 L104 120 Z", fill=NAVY, stroke=OUTLINE,
               stroke_width=LINE_DETAIL, stroke_linejoin="round")
    pockets = g(*[path(f"M{x} 78 L{x + 40} 78 L{x + 40} 108 L{x} 108 Z M{x} 78 L{x + 40} 78 "
                       f"L{x + 40} 90 L{x} 90 Z", fill="none", stroke=UNIFORM_SHADE,
                       stroke_width=4, stroke_linejoin="round") for x in (46, 144)])
    badge = g(path("M164 58 L170 68 L182 70 L174 78 L176 90 L164 84 L152 90 L154 78 L146 70 "
                   "L158 68 Z", fill=GOLD, stroke=OUTLINE, stroke_width=3.5,
                   stroke_linejoin="round"))
    buttons = g(*[circle(115, y, 3.5, fill=UNIFORM_SHADE) for y in (142, 158)])
    belt = g(rect(20, 166, 190, 30, rx=6, fill=BLACK_SHOE, stroke=OUTLINE, stroke_width=LINE_DETAIL),
             rect(100, 168, 30, 26, rx=4, fill=GOLD, stroke=OUTLINE, stroke_width=4),
             rect(160, 162, 34, 40, rx=6, fill="#3b3430", stroke=OUTLINE, stroke_width=4))
    epaulettes = g(rect(30, 36, 40, 12, rx=5, fill=NAVY, stroke=OUTLINE, stroke_width=4),
                   rect(160, 36, 40, 12, rx=5, fill=NAVY, stroke=OUTLINE, stroke_width=4))
    return s.add(neck, torso, side_shade, belly_light, collar, tie, pockets, badge, buttons, belt,
                 epaulettes)


# ---------------------------------------------------------------------------------------------
# Arms holding props, each its own sprite so that the prop never drifts from the hand.

ARM_POSES = {
    # The saw held level in front of the chest, blade out to the side, ready to stroke.
    "arm_saw": dict(reach=290, elbow=(26, 78), hand_at=(40, 40), holding="saw", hold_angle=-4),
    # The toy gun along the straight arm, so raising the arm aims it.
    "arm_gun": dict(reach=260, holding="laser_gun", hold_angle=90),
    # Looking at the phone in front of the chest.
    "arm_phone": dict(reach=170, elbow=(18, 92), hand_at=(-34, 44), holding="phone"),
    # The phone at the ear, elbow out.
    "arm_phone_ear": dict(reach=170, elbow=(62, 16), hand_at=(14, -82), holding="phone",
                          hold_angle=-12, behind=True),
    # Waving or cheering: the straight arm is rotated, so nothing else is needed.
}

PROPS = {"saw": props.saw, "laser_gun": props.laser_gun, "phone": props.phone}


def arm_variant(character, name):
    pose = dict(ARM_POSES[name])
    reach = pose.pop("reach")
    holding = pose.pop("holding", None)
    return character.arm_sprite(reach, holding=PROPS[holding]() if holding else None, **pose)


def part_group(sprite):
    """A sprite's drawing, as a group, with its canvas centre at (0, 0)."""
    return g(*sprite.body, transform=translate(-sprite.width / 2, -sprite.height / 2))


def figure(parts, rig, width, height, root, rotations=None, offsets=None):
    """A whole character as one sprite: parts placed at their rig offsets round `root`."""
    rotations = rotations or {}
    offsets = offsets or {}
    sprite = Sprite(width, height)
    for name, (offset, _order) in sorted(rig.items(), key=lambda item: item[1][1]):
        if name not in parts:
            continue
        dx, dy = offsets.get(name, (0, 0))
        sprite.add(g(part_group(parts[name]),
                     transform=translate(root[0] + offset[0] + dx, root[1] + offset[1] + dy,
                                         rotate=rotations.get(name))))
    return sprite

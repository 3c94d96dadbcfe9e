"""The player: a friendly prisoner in an orange jumpsuit with a number patch, brown hair.
About 455 units tall, the head 40% of it."""
from characters.faces import FaceLayout
from characters.limbs import Limbs
from characters.rig import Build
from characters.skin import Skin
from draw.palette import *  # noqa: F401,F403 (the palette is this module's vocabulary)
from draw.svg import Sprite, g, path, rect, circle, ellipse
from props import hand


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


SKIN = Skin(
    name="player", title="Player", height=455, head_size=220,
    build=Build(hip=(34, 82), body=15, head=-140, shoulder=(68, -44)),
    limbs=Limbs(skin=SKIN_LIGHT, skin_shade=SKIN_LIGHT_SHADE, sleeve=JUMPSUIT,
                sleeve_shade=JUMPSUIT_SHADE, trousers=JUMPSUIT, trousers_shade=JUMPSUIT_SHADE,
                shoe=SHOE, short_sleeve=False, arm_length=112, sleeve_width=38, forearm_width=30,
                hand_radius=21, leg_length=118, leg_width=46, arm_reach=150),
    face=FaceLayout(cx=110, eye_y=114, eye_dx=31, mouth_y=156),
    head=player_head, body=player_body, extra_faces=("effort",),
    arm_poses={
        # The saw held level in front of the chest, blade out to the side, ready to stroke.
        "arm_saw": dict(reach=290, elbow=(26, 78), hand_at=(40, 40), holding=hand.saw(),
                        hold_angle=-4),
        # The toy gun along the straight arm, so raising the arm aims it.
        "arm_gun": dict(reach=260, holding=hand.laser_gun(), hold_angle=90),
        # Looking at the phone in front of the chest.
        "arm_phone": dict(reach=170, elbow=(18, 92), hand_at=(-34, 44), holding=hand.phone()),
        # The phone at the ear, elbow out.
        "arm_phone_ear": dict(reach=170, elbow=(62, 16), hand_at=(14, -82), holding=hand.phone(),
                              hold_angle=-12, behind=True),
        # Waving or cheering needs no sprite: the straight arm is turned.
    },
)

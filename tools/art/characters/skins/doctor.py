"""The doctor: a bald, bespectacled man in a white coat with a stethoscope round his neck and a
head mirror on his brow, grey tufts over his ears. About 490 units tall and lean."""
from characters.faces import FaceLayout
from characters.limbs import Limbs
from characters.rig import Build
from characters.skin import Skin
from draw.palette import *  # noqa: F401,F403 (the palette is this module's vocabulary)
from draw.svg import Sprite, g, path, rect, circle

TUBE = "#3f4a5a"   # the stethoscope's tubing


def doctor_head():
    s = Sprite(230, 230)
    ears = g(*[g(circle(x, 132, 17, fill=SKIN_OLIVE, stroke=OUTLINE, stroke_width=LINE),
                 path(f"M{x - 4 * d} 124 Q{x + 4 * d} 132 {x - 4 * d} 140", fill="none",
                      stroke=SKIN_OLIVE_SHADE, stroke_width=4, stroke_linecap="round"))
               for x, d in ((36, 1), (194, -1))])
    head = path("M115 34 Q196 34 194 118 Q194 210 115 212 Q36 210 36 118 Q34 34 115 34 Z",
                fill=SKIN_OLIVE, stroke=OUTLINE, stroke_width=LINE, stroke_linejoin="round")
    dome_shine = path("M70 66 Q92 46 122 46", fill="none", stroke=WHITE, stroke_width=8,
                      stroke_linecap="round", opacity=0.45)
    jaw_shade = path("M48 160 Q115 226 182 160 Q164 204 115 206 Q66 204 48 160 Z",
                     fill=SKIN_OLIVE_SHADE, opacity=0.5)
    # Grey tufts above the ears: the top of the head is bare.
    tufts = g(*[path(f"M{x} 128 Q{x - 18 * d} 116 {x - 10 * d} 100 Q{x - 22 * d} 90 {x - 6 * d} 76 "
                     f"Q{x + 6 * d} 64 {x + 22 * d} 74 Q{x + 18 * d} 96 {x + 14 * d} 118 Z",
                     fill=HAIR_GREY, stroke=OUTLINE, stroke_width=LINE_DETAIL + 1,
                     stroke_linejoin="round") for x, d in ((44, 1), (186, -1))])
    band = path("M40 84 Q115 58 190 84", fill="none", stroke=OUTLINE, stroke_width=10,
                stroke_linecap="round")
    band_fill = path("M40 84 Q115 58 190 84", fill="none", stroke="#4a5060", stroke_width=5,
                     stroke_linecap="round")
    mirror = g(circle(150, 56, 26, fill=STEEL, stroke=OUTLINE, stroke_width=LINE_DETAIL + 1),
               circle(150, 56, 16, fill="none", stroke=WHITE, stroke_width=4, opacity=0.8),
               circle(150, 56, 6, fill=OUTLINE))
    nose = path("M112 140 Q104 160 114 162 Q124 163 126 156", fill="none", stroke=OUTLINE,
                stroke_width=LINE_DETAIL, stroke_linecap="round", stroke_linejoin="round")
    return s.add(ears, head, dome_shine, jaw_shade, tufts, band, band_fill, mirror, nose)


def doctor_body():
    s = Sprite(210, 240)
    # 0..240 maps to root y -100..140 with the sprite's centre at root (0, 20).
    neck = rect(90, 4, 30, 34, fill=SKIN_OLIVE, stroke=OUTLINE, stroke_width=LINE)
    coat = path("M48 44 Q105 28 162 44 Q188 52 188 80 L192 222 Q192 234 180 234 L30 234 "
                "Q18 234 18 222 L22 80 Q22 52 48 44 Z", fill=COAT, stroke=OUTLINE,
                stroke_width=LINE, stroke_linejoin="round")
    side_shade = path("M28 84 L26 222 Q26 228 34 228 L46 228 L44 84 Z", fill=COAT_SHADE)
    shirt = path("M78 38 L105 120 L132 38 Z", fill=SHIRT_BLUE, stroke=OUTLINE,
                 stroke_width=LINE_DETAIL, stroke_linejoin="round")
    tie = path("M98 46 L112 46 L116 100 L105 114 L94 100 Z", fill=TIE_RED, stroke=OUTLINE,
               stroke_width=4, stroke_linejoin="round")
    lapels = path("M74 36 L86 88 L70 80 L105 128 M136 36 L124 88 L140 80 L105 128",
                  fill="none", stroke=OUTLINE, stroke_width=LINE_DETAIL, stroke_linejoin="round")
    seam = path("M105 128 L105 232", fill="none", stroke=COAT_SHADE, stroke_width=5)
    buttons = g(*[circle(112, y, 5, fill=COAT_SHADE, stroke=OUTLINE, stroke_width=2.5)
                  for y in (150, 186)])
    pocket = g(path("M134 100 L170 100 L168 130 L136 130 Z", fill="none", stroke=COAT_SHADE,
                    stroke_width=4, stroke_linejoin="round"),
               rect(142, 84, 7, 22, rx=3, fill=SECONDARY_LIP, stroke=OUTLINE, stroke_width=2.5),
               rect(154, 88, 7, 18, rx=3, fill=FAILURE, stroke=OUTLINE, stroke_width=2.5))
    hip_pockets = path("M36 176 L72 176 M138 176 L174 176", fill="none", stroke=COAT_SHADE,
                       stroke_width=5, stroke_linecap="round")
    # The stethoscope: round the neck, the chest piece hanging on the left of his chest.
    tubing = g(path("M76 40 Q62 96 72 122 M134 40 Q146 80 128 94", fill="none", stroke=OUTLINE,
                    stroke_width=11, stroke_linecap="round"),
               path("M76 40 Q62 96 72 122 M134 40 Q146 80 128 94", fill="none", stroke=TUBE,
                    stroke_width=5, stroke_linecap="round"),
               circle(72, 130, 11, fill=STEEL, stroke=OUTLINE, stroke_width=4),
               circle(125, 98, 6, fill=STEEL, stroke=OUTLINE, stroke_width=3))
    return s.add(neck, coat, side_shade, shirt, tie, lapels, seam, buttons, pocket, hip_pockets,
                 tubing)


SKIN = Skin(
    name="doctor", title="Doctor", height=490, head_size=230,
    build=Build(hip=(36, 100), body=20, head=-150, shoulder=(76, -50)),
    limbs=Limbs(skin=SKIN_OLIVE, skin_shade=SKIN_OLIVE_SHADE, sleeve=COAT, sleeve_shade=COAT_SHADE,
                trousers=SLACKS, trousers_shade=SLACKS_SHADE, shoe=SHOE_BROWN, short_sleeve=False,
                arm_length=118, sleeve_width=36, forearm_width=28, hand_radius=20,
                leg_length=116, leg_width=42, arm_reach=150),
    face=FaceLayout(cx=115, eye_y=128, eye_dx=32, mouth_y=176, glasses=OUTLINE, vein=(82, 60), brow_gap=34),
    head=doctor_head, body=doctor_body,
)

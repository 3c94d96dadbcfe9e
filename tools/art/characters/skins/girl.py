"""The girl: a young woman in a pink dress with a white collar, her black hair in two puffs
tied with yellow ribbons. About 430 units tall, a little smaller than the player."""
from characters.faces import FaceLayout
from characters.limbs import Limbs
from characters.rig import Build
from characters.skin import Skin
from draw.palette import *  # noqa: F401,F403 (the palette is this module's vocabulary)
from draw.svg import Sprite, g, path, rect, circle, ellipse


def girl_head():
    s = Sprite(220, 220)
    puffs = g(*[g(circle(x, 48, 36, fill=HAIR_BLACK, stroke=OUTLINE, stroke_width=LINE),
                  path(f"M{x - 18} 34 Q{x - 4} 20 {x + 14} 28", fill="none", stroke=WHITE,
                       stroke_width=5, stroke_linecap="round", opacity=0.25))
                for x in (40, 180)])
    ears = g(*[g(circle(x, 128, 15, fill=SKIN_DEEP, stroke=OUTLINE, stroke_width=LINE),
                 circle(x, 148, 6, fill=RIBBON, stroke=OUTLINE, stroke_width=3))
               for x in (40, 180)])
    head = ellipse(110, 120, 74, 74, fill=SKIN_DEEP, stroke=OUTLINE, stroke_width=LINE)
    jaw_shade = path("M56 152 Q110 204 164 152 Q148 184 110 188 Q72 184 56 152 Z",
                     fill=SKIN_DEEP_SHADE, opacity=0.5)
    # The hair: a cap over the top with a side parting, down to the temples.
    hair = path("M40 116 Q30 62 72 44 Q110 28 150 42 Q192 60 180 116 Q174 88 160 76 "
                "Q136 84 118 64 Q100 82 74 80 Q50 86 40 116 Z", fill=HAIR_BLACK, stroke=OUTLINE,
                stroke_width=LINE, stroke_linejoin="round")
    shine = path("M70 56 Q92 44 116 44", fill="none", stroke=WHITE, stroke_width=5,
                 stroke_linecap="round", opacity=0.25)
    ties = g(*[ellipse(x, 70, 14, 9, fill=RIBBON, stroke=OUTLINE, stroke_width=4,
                       transform=f"rotate({angle} {x} 70)") for x, angle in ((60, -40), (160, 40))])
    nose = path("M106 128 Q102 140 110 141 Q116 141 117 137", fill="none", stroke=OUTLINE,
                stroke_width=LINE_DETAIL - 1, stroke_linecap="round", stroke_linejoin="round")
    return s.add(puffs, ears, head, jaw_shade, hair, shine, ties, nose)


def girl_body():
    s = Sprite(200, 200)
    # 0..200 maps to root y -88..112 with the sprite's centre at root (0, 12).
    neck = rect(88, 20, 24, 30, fill=SKIN_DEEP, stroke=OUTLINE, stroke_width=LINE)
    dress = path("M58 48 Q100 36 142 48 Q160 54 158 74 L150 122 L180 184 Q184 196 170 196 "
                 "L30 196 Q16 196 20 184 L50 122 L42 74 Q40 54 58 48 Z", fill=DRESS,
                 stroke=OUTLINE, stroke_width=LINE, stroke_linejoin="round")
    shade = path("M48 80 L54 122 L28 184 Q26 190 34 190 L52 190 L70 124 L60 80 Z",
                 fill=DRESS_SHADE, opacity=0.8)
    dots = g(*[circle(x, y, 5, fill=WHITE, opacity=0.8)
               for x, y in ((80, 150), (118, 146), (62, 176), (100, 172), (140, 170), (160, 184),
                            (96, 96), (124, 84))])
    sash = g(path("M50 118 Q100 130 150 118 L152 134 Q100 146 48 134 Z", fill=DRESS_LIGHT,
                  stroke=OUTLINE, stroke_width=LINE_DETAIL, stroke_linejoin="round"),
             path("M124 132 L116 154 L126 150 M132 132 L140 154 L130 150", fill="none",
                  stroke=OUTLINE, stroke_width=4, stroke_linecap="round", stroke_linejoin="round"),
             ellipse(114, 126, 14, 9, fill=DRESS_LIGHT, stroke=OUTLINE, stroke_width=4,
                     transform="rotate(-18 114 126)"),
             ellipse(142, 126, 14, 9, fill=DRESS_LIGHT, stroke=OUTLINE, stroke_width=4,
                     transform="rotate(18 142 126)"),
             circle(128, 128, 7, fill=DRESS_SHADE, stroke=OUTLINE, stroke_width=3))
    collar = path("M100 52 Q80 44 70 56 Q78 74 100 62 Q122 74 130 56 Q120 44 100 52 Z",
                  fill=WHITE, stroke=OUTLINE, stroke_width=LINE_DETAIL, stroke_linejoin="round")
    hem = path("M28 186 Q100 194 172 186", fill="none", stroke=DRESS_LIGHT, stroke_width=5,
               stroke_linecap="round")
    return s.add(neck, dress, shade, dots, sash, collar, hem)


SKIN = Skin(
    name="girl", title="Girl", height=430, head_size=220,
    build=Build(hip=(28, 80), body=12, head=-126, shoulder=(60, -38)),
    limbs=Limbs(skin=SKIN_DEEP, skin_shade=SKIN_DEEP_SHADE, sleeve=DRESS, sleeve_shade=DRESS_SHADE,
                trousers=SKIN_DEEP, trousers_shade=SKIN_DEEP_SHADE, socks=WHITE, shoe="#7a2946",
                short_sleeve=True, arm_length=100, sleeve_width=34, forearm_width=26,
                hand_radius=19, leg_length=100, leg_width=34, arm_reach=140),
    face=FaceLayout(cx=110, eye_y=122, eye_dx=29, mouth_y=160, scale=0.95, lashes=True, vein=(158, 92),
                    brow_gap=28),
    head=girl_head, body=girl_body,
)

"""The cop: a stout officer in a blue short-sleeved uniform and a peaked cap with a star, a
moustache and a belly. About 505 units tall."""
from characters.faces import FaceLayout
from characters.limbs import Limbs
from characters.rig import Build
from characters.skin import Skin
from draw.palette import *  # noqa: F401,F403 (the palette is this module's vocabulary)
from draw.svg import Sprite, g, path, rect, circle, ellipse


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


SKIN = Skin(
    name="cop", title="Cop", height=505, head_size=240,
    build=Build(hip=(44, 96), body=20, head=-146, shoulder=(88, -46)),
    limbs=Limbs(skin=SKIN_MEDIUM, skin_shade=SKIN_MEDIUM_SHADE, sleeve=UNIFORM,
                sleeve_shade=UNIFORM_SHADE, trousers=NAVY, trousers_shade="#14253d",
                shoe=BLACK_SHOE, short_sleeve=True, arm_length=122, sleeve_width=44,
                forearm_width=32, hand_radius=23, leg_length=124, leg_width=54, arm_reach=160),
    face=FaceLayout(cx=120, eye_y=140, eye_dx=33, mouth_y=184, scale=0.95, moustache=True,
                    brow_gap=25),
    head=cop_head, body=cop_body,
)

"""Level 9: a town street. The player's wanted poster is pasted on a house front between him and
a cop, who keeps looking from the poster to the player. A workman's toolbox stands by the
player; the pavement meets the houses at GROUND_Y."""
from characters.skins import skin
from draw.palette import *  # noqa: F401,F403
from draw.svg import Sprite, g, path, rect, circle, translate
from props import effects, hand, marks
from props.cutout import arm, cloud, flipped, icon, prop
from scenery import street

GROUND_Y = 1180
POSTER_PAPER = "#f3e3c3"
BEARD = "#f4f1ea"
BEARD_SHADE = "#d6d0c5"
TOOLBOX = "#d64541"
TOOLBOX_SHADE = "#a8322f"


def backdrop():
    s = Sprite(1080, 1920)
    street.street(s, ground_y=GROUND_Y, kerb_y=1420, houses=3, seed=9)
    # A paste-up board on the middle house, where the wanted posters go.
    s.add(rect(348, 650, 384, 330, rx=12, fill=WOOD_DARK, stroke=OUTLINE, stroke_width=LINE),
          rect(364, 666, 352, 298, rx=6, fill="#c9a36b", stroke=OUTLINE, stroke_width=LINE_DETAIL),
          *[circle(x, y, 6, fill=IRON_LIGHT, stroke=OUTLINE, stroke_width=3)
            for x in (364, 716) for y in (666, 964)])
    # Torn corners of old posters on the board.
    s.add(path("M372 674 L430 674 L404 712 Z", fill=POSTER_PAPER, stroke=OUTLINE,
               stroke_width=4, stroke_linejoin="round"),
          path("M708 956 L650 956 L700 918 Z", fill="#bfe3f2", stroke=OUTLINE, stroke_width=4,
               stroke_linejoin="round"))
    return s


def beard():
    """An old man's white beard, moustache and bushy brows, drawn on the player's head canvas
    so that it sits on his face when it is a child of the head."""
    s = Sprite(220, 220)
    s.add(path("M44 132 Q40 176 70 200 Q90 218 110 214 Q130 218 150 200 Q180 176 176 132 "
               "Q160 150 140 150 Q124 166 110 166 Q96 166 80 150 Q60 150 44 132 Z", fill=BEARD,
               stroke=OUTLINE, stroke_width=LINE_DETAIL, stroke_linejoin="round"),
          path("M80 180 Q90 196 100 186 M120 188 Q132 198 142 180", fill="none",
               stroke=BEARD_SHADE, stroke_width=4, stroke_linecap="round"),
          path("M70 152 Q90 136 110 150 Q130 136 150 152 Q136 166 110 158 Q84 166 70 152 Z",
               fill=BEARD, stroke=OUTLINE, stroke_width=LINE_DETAIL, stroke_linejoin="round"),
          *[path(f"M{x - 22} 92 Q{x} 74 {x + 22} 90 Q{x} 86 {x - 22} 92 Z", fill=BEARD,
                 stroke=OUTLINE, stroke_width=4, stroke_linejoin="round") for x in (79, 141)])
    return s


def wanted_poster(face, with_beard):
    """The player's wanted poster: his head on it, lines standing for the words, a reward."""
    s = Sprite(210, 270)
    player = skin("player")
    head = player.head_and_face(face) + (beard().body if with_beard else [])
    s.add(rect(8, 8, 194, 254, rx=6, fill=POSTER_PAPER, stroke=OUTLINE, stroke_width=LINE_DETAIL),
          rect(28, 24, 154, 20, rx=6, fill=FAILURE),
          g(*head, transform=translate(40, 50, scale=0.6)),
          *[rect(34, y, 142, 10, rx=4, fill=INK_SOFT) for y in (194, 212)],
          rect(34, 230, 80, 10, rx=4, fill=INK_SOFT, opacity=0.6),
          g(hand.coin(18), transform=translate(160, 236)),
          circle(105, 16, 7, fill=FAILURE, stroke=OUTLINE, stroke_width=3))
    return s


def toolbox():
    """A workman's red toolbox, its lid open, a spanner and a screwdriver showing."""
    s = Sprite(230, 150)
    s.add(path("M60 40 L60 14 Q60 6 68 6 L162 6 Q170 6 170 14 L170 40", fill="none",
               stroke=OUTLINE, stroke_width=12, stroke_linecap="round"),
          path("M60 40 L60 14 Q60 6 68 6 L162 6 Q170 6 170 14 L170 40", fill="none",
               stroke=STEEL_DARK, stroke_width=5, stroke_linecap="round"),
          rect(40, 34, 20, 40, rx=4, fill=STEEL, stroke=OUTLINE, stroke_width=4,
               transform="rotate(-20 50 54)"),
          rect(150, 24, 14, 50, rx=4, fill="#f2c14e", stroke=OUTLINE, stroke_width=4,
               transform="rotate(14 157 49)"),
          rect(12, 56, 206, 84, rx=10, fill=TOOLBOX, stroke=OUTLINE, stroke_width=LINE),
          rect(12, 56, 206, 24, rx=8, fill=TOOLBOX_SHADE, stroke=OUTLINE, stroke_width=LINE_DETAIL),
          rect(100, 72, 30, 16, rx=4, fill=STEEL, stroke=OUTLINE, stroke_width=4),
          rect(24, 90, 60, 8, rx=4, fill=WHITE, opacity=0.35))
    return s


def sprites():
    player_arm = lambda drawing, angle=90, reach=230: arm("player", drawing, angle, reach)
    return {
        "level09/backdrop": backdrop(),
        "level09/paper": wanted_poster("neutral", with_beard=False),
        "level09/poster": wanted_poster("neutral", with_beard=True),
        "level09/beard": beard(),
        "level09/toolbox": toolbox(),
        "level09/coin": prop(hand.coin(), 60, 60, (30, 30)),
        "level09/puff": cloud(300, 260, WHITE, CREAM_DARK, seed=9, lumps=8),
        "level09/stars": prop(marks.dizzy_stars(), 220, 90, (110, 45)),
        "level09/flash": prop(effects.muzzle_flash(), 180, 120, (40, 60)),
        "level09/arm_cane": player_arm(hand.walking_stick(), reach=310),
        "level09/arm_hammer": player_arm(hand.hammer(), reach=320),
        "level09/arm_paper": player_arm(hand.paper_ball(), angle=0, reach=180),
        "level09/cop_arm_coin": arm("cop", hand.coin(), angle=0, reach=180),
        "level09/cop_arm_hammer": arm("cop", hand.hammer(), angle=90, reach=330),
        "level09/cop_arm_pistol": arm("cop", flipped(hand.pistol()), angle=90),
        "level09/icon_old": icon(g(*skin("player").head_and_face("happy"), *beard().body),
                                 (0, 0), scale=0.9),
        "level09/icon_hammer": icon(hand.hammer(), (30, 150), angle=-45, scale=0.85),
        "level09/icon_coin": icon(hand.coin(60), (100, 100)),
    }

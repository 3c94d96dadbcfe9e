"""Level 2: out on the street at dusk, a cop and his road block stand between the player and
the way out of town. The pavement runs 1150..1420 on the canvas; both stand on it, the
player at x 300 and the cop at x 760, in front of the barrier."""
from draw.palette import *  # noqa: F401,F403
from draw.svg import Sprite, g, path, rect, circle, translate
from levels.level_clips import Act, FACE, face, repeat
from props import everyday, hand
from props.cutout import WIDE, arm, flipped, icon
from scenery import street

GROUND_Y = 1150
KERB_Y = 1420


def backdrop():
    s = Sprite(1080, 1920)
    street.street(s, ground_y=GROUND_Y, kerb_y=KERB_Y, time="dusk", houses=3, seed=5)
    _lamp_post(s, 90, 1210)
    # A road sign at the far end pointing on out of town: the way the player wants to go.
    s.add(rect(1000, 820, 14, 360, rx=5, fill=IRON_LIGHT, stroke=OUTLINE, stroke_width=LINE_DETAIL),
          path("M930 800 L1050 800 L1074 836 L1050 872 L930 872 Z", fill=SUCCESS,
               stroke=OUTLINE, stroke_width=LINE_DETAIL, stroke_linejoin="round"),
          path("M950 836 L1030 836 M1006 816 L1030 836 L1006 856", fill="none", stroke=WHITE,
               stroke_width=9, stroke_linecap="round", stroke_linejoin="round"))
    return s


def _lamp_post(s, x, foot_y):
    """A street lamp, lit: a post with a curved arm and a glowing lantern."""
    s.add(circle(x + 70, 560, 120, fill="#ffe9a8", opacity=0.25),
          rect(x - 12, 520, 24, foot_y - 520, rx=8, fill=IRON, stroke=OUTLINE,
               stroke_width=LINE_DETAIL),
          path(f"M{x} 530 Q{x} 470 {x + 70} 480", fill="none", stroke=OUTLINE, stroke_width=22,
               stroke_linecap="round"),
          path(f"M{x} 530 Q{x} 470 {x + 70} 480", fill="none", stroke=IRON, stroke_width=12,
               stroke_linecap="round"),
          path(f"M{x + 44} 490 L{x + 96} 490 L{x + 86} 560 L{x + 54} 560 Z", fill="#ffe9a8",
               stroke=OUTLINE, stroke_width=LINE_DETAIL, stroke_linejoin="round"),
          rect(x - 24, foot_y - 30, 48, 30, rx=6, fill=IRON_LIGHT, stroke=OUTLINE,
               stroke_width=LINE_DETAIL))


def lamp_glow():
    """The barrier lamp's flash, drawn over it when it blinks."""
    return Sprite(160, 160).add(circle(80, 80, 76, fill="#ffd27f", opacity=0.35),
                                circle(80, 80, 44, fill="#fff1a8", opacity=0.8))


def note():
    return Sprite(130, 80).add(g(everyday.banknote(), transform=translate(65, 40)))


def no_alcohol():
    """The cop's answer: a bubble with a bottle in it, struck through. 240 x 240, the bubble's
    middle at (130, 110), its puffs trailing to the bottom left."""
    picture = g(g(everyday.bottle(), transform=translate(-24, 10, rotate=-50, scale=0.9)),
                everyday.forbidden(62, 13))
    return Sprite(240, 240).add(g(everyday.thought_bubble(picture, 84),
                                  transform=translate(130, 104)))


def bang():
    """A muzzle flash: a jagged yellow star round an orange core. 140 x 140."""
    import math
    points = []
    for i in range(16):
        radius = 66 if i % 2 == 0 else 30
        angle = math.tau * i / 16
        points.append(f"{70 + radius * math.cos(angle):.1f} {70 + radius * math.sin(angle):.1f}")
    star = path("M" + " L".join(points) + " Z", fill="#ffd84d", stroke=OUTLINE,
                stroke_width=LINE_DETAIL, stroke_linejoin="round")
    return Sprite(140, 140).add(star, circle(70, 70, 20, fill="#ff8a2b"))


def sprites():
    return {
        "level02/backdrop": backdrop(),
        "level02/lamp_glow": lamp_glow(),
        "level02/note": note(),
        "level02/no_alcohol": no_alcohol(),
        "level02/bang": bang(),
        # The player's arms: the wad and the bottle along the arm, so raising it offers them;
        # bent arms for showing off his muscles.
        "level02/player_arm_money": arm("player", hand.money(), 90, reach=270),
        "level02/player_arm_bottle": arm("player", g(everyday.bottle(), transform="scale(1.4)"),
                                         90, reach=290),
        "level02/player_arm_flex_r": arm("player", reach=150, elbow=(92, 14), hand_at=(96, -66)),
        "level02/player_arm_flex_l": arm("player", reach=150, elbow=(-92, 14), hand_at=(-96, -66)),
        # The cop draws with his left hand, towards the player, so the gun is turned over.
        "level02/cop_arm_pistol": arm("cop", flipped(hand.pistol()), 90, reach=260),
        "level02/cop_arm_money": arm("cop", hand.money(), -20, reach=180, elbow=(40, 80),
                                     hand_at=(-30, 40)),
        "level02/icon_cash": icon(everyday.money_burst(), **WIDE),
        "level02/icon_drink": icon(g(g(everyday.bottle(), transform=translate(-20, 10, rotate=-60)),
                                     g(everyday.glass_of_drink(), transform=translate(60, 26))),
                                   **WIDE),
        "level02/icon_flex": icon(everyday.bicep_arm(), (116, 110), **WIDE),
    }


# -- what they do ---------------------------------------------------------------------------
# Times are seconds from the press (the cop's clips start when the script sets his parameter:
# "cash" 3.5 s after the press, "drink" 6.5 s, "shoot" 5 s).
ARM_MONEY = "level02/player_arm_money"
ARM_BOTTLE = "level02/player_arm_bottle"
COP_PISTOL = "level02/cop_arm_pistol"
COP_MONEY = "level02/cop_arm_money"
LONG = 40   # the waiting poses run this long before they come to rest


def talk_then(act, start, end, after, beat=0.2):
    """The mouth working from `start` to `end`, then the face `after`."""
    count = max(1, round((end - start) / (2 * beat)))
    act.key(FACE, "sprite", act.tracks.get((FACE, "sprite"), ([], None))[0] +
            [repeat(count, 2 * beat, [[start, face("talk")], [start + beat, face("neutral")]]),
             [start + count * 2 * beat, face(after)]], ease=None)
    return act


def player_wait():
    a = Act("Stopped by the cop: pleading at first, then shifting from foot to foot, "
            "glancing at the road block.")
    talk_then(a, 0, 1.6, "worried")
    a.breathe(0, LONG // 2)
    a.key("Head", "rotation", [[0, 0], [0.4, 5], [1.6, 3], repeat(LONG // 4, 4, [[2, 8], [3, 8],
                                                                                [4, -4], [5, -4]])])
    a.key("ArmR", "rotation", [[0, 0], [0.3, -30], [0.8, -18], [1.2, -34], [1.6, 0]])
    a.key("ArmL", "rotation", [[0, 0], [0.3, 20], [1.6, 6]])
    a.key("LegL", "rotation", [[0, 0], repeat(LONG // 3, 3, [[2, 0], [2.3, 6], [2.6, 0]])])
    a.key("LegR", "rotation", [[0, 0], repeat(LONG // 3, 3, [[3.4, 0], [3.7, -6], [4, 0]])])
    return a


def player_cash():
    a = Act("Digs a fat wad of notes out of a pocket, waves it at the cop and flings it up "
            "over him (the notes fly from 2.5 s), then tiptoes past him and away to the right "
            "while he scrabbles for them.")
    a.sprites("ArmR", [(0, "./arm"), (0.55, ARM_MONEY), (2.45, "./arm")])
    a.key("ArmR", "rotation", [[0, 0], [0.3, 16], [0.55, 10], [0.9, -62],
                               repeat(4, 0.3, [[1.0, -56], [1.15, -68]]), [2.2, -40],
                               [2.45, -170], [2.8, -150], [3.4, -20], [5.2, 0]])
    a.key("ArmL", "rotation", [[0, 0], [0.9, 14], [2.2, 8], [2.45, 60], [3.4, 10], [5.2, 0]])
    a.key("Body", "rotation", [[0, 0], [0.3, 4], [0.9, -2], [2.2, 3], [2.45, -5], [3.0, 0]])
    a.key("Head", "rotation", [[0, 0], [0.3, 8], [0.9, -4], [2.45, -10], [3.4, -6], [5.2, 0]])
    a.faces([(0, "effort"), (0.6, "happy"), (1.0, "talk"), (1.2, "happy"), (1.4, "talk"),
             (1.6, "happy"), (2.45, "laugh"), (3.6, "happy"), (5.0, "blink"), (5.12, "happy")])
    # The sneak: slow tiptoe steps to the right, behind the cop, and out of view.
    go, gone = 5.4, 10.2
    a.key(".", "position", [[0, [0, 0]], [go, [0, 0]], [gone, [980, 0]]], ease="in")
    a.walk(go, gone, stride=0.4, swing=18)
    a.more("Body", "rotation", [[go, 8]])
    return a


def player_drink():
    a = Act("Fetches a bottle from behind his back, steps up and offers it with a wink, "
            "coaxing; the cop's refusal (6.5 s) wipes the grin off, the bottle sinks.")
    a.sprites("ArmR", [(0, "./arm"), (0.5, ARM_BOTTLE)])
    a.key("ArmR", "rotation", [[0, 0], [0.35, 40], [0.5, 40], [1.0, -30], [1.8, -112],
                               repeat(7, 0.6, [[2.2, -104], [2.5, -118]]), [6.6, -112],
                               [7.6, -60], [8.8, -14]])
    a.key("ArmL", "rotation", [[0, 0], [1.8, 10], repeat(3, 1.4, [[2.4, 40], [3.1, 18]]),
                               [6.6, 10], [7.4, 24], [8.8, 8]])
    a.key(".", "position", [[0, [0, 0]], [0.6, [0, 0]], [1.6, [50, 0]], [7.4, [50, 0]],
                            [8.2, [10, 0]]], ease="inout")
    a.walk(0.6, 1.6, stride=0.5, swing=16, arms=False)
    a.key("Head", "rotation", [[0, 0], [1.8, -6], repeat(3, 1.4, [[2.4, 6], [3.1, -4]]),
                               [6.6, 0], [7.0, -8], [8.8, -4]])
    a.faces([(0, "neutral"), (0.5, "happy"), (1.8, "talk"), (2.0, "happy"), (2.4, "talk"),
             (2.6, "blink"), (2.75, "happy"), (3.4, "talk"), (3.6, "happy"), (4.4, "talk"),
             (4.6, "laugh"), (5.4, "happy"), (6.7, "surprised"), (7.3, "worried")])
    return a


def player_flex():
    a = Act("Shows off: muscles flexed, then a yell and a round of karate chops and kicks "
            "at the air, until the cop's shot (5.6 s) knocks him down.")
    a.sprites("ArmL", [(0, "./arm"), (0.15, "level02/player_arm_flex_l"), (1.0, "./arm")])
    a.sprites("ArmR", [(0, "./arm"), (0.15, "level02/player_arm_flex_r"), (1.0, "./arm")])
    # Karate: a chop to the right, a kick, a chop to the left, a high kick, a guard.
    a.key("ArmR", "rotation", [[0, 0], [1.0, 0], [1.2, -95], [1.5, -80], [2.1, -20], [2.4, -120],
                               [2.6, -90], [3.2, -40], [3.5, -100], [4.2, -60], [5.0, -70],
                               [5.6, -70], [5.7, -120]])
    a.key("ArmL", "rotation", [[0, 0], [1.0, 0], [1.2, 30], [1.8, 60], [2.4, 20], [2.6, 95],
                               [3.2, 40], [3.5, 70], [5.0, 50], [5.6, 50], [5.7, 120]])
    a.key("LegR", "rotation", [[0, 0], [1.6, 0], [1.8, -75], [2.1, 0], [3.6, 0], [3.8, -95],
                               [4.2, 0]])
    a.key("LegL", "rotation", [[0, 0], [1.2, 6], [2.6, 10], [4.4, 8], [5.6, 8]])
    a.key(".", "position", [[0, [0, 0]], [1.0, [0, 0]], [1.2, [20, 0]], [1.8, [30, -30]],
                            [2.1, [30, 0]], [3.8, [40, -50]], [4.2, [40, 0]], [5.6, [40, 0]],
                            [5.75, [0, -40]], [6.0, [-50, 96]], [6.12, [-54, 80]],
                            [6.25, [-56, 96]]], ease=None)
    a.key(".", "rotation", [[0, 0], [5.6, 0], [5.75, -8], [6.0, -16], [6.25, -14],
                            repeat(6, 0.8, [[6.4, -18], [6.8, -12]])])
    a.key("Head", "rotation", [[0, 0], [1.2, -8], [2.4, 8], [3.5, -6], [4.2, 4], [5.6, 0],
                               [6.0, -10], repeat(6, 0.8, [[6.4, 10], [6.8, -10]])])
    a.faces([(0, "effort"), (0.5, "happy"), (0.8, "effort"), (1.0, "angry"), (2.2, "effort"),
             (3.2, "angry"), (4.3, "happy"), (5.6, "surprised"), (6.0, "ko")])
    # Hit (5.6 s): knocked back onto his bottom, legs splayed, out cold and swaying.
    a.more("ArmR", "rotation", [[6.0, -70], [6.3, -50]])
    a.more("ArmL", "rotation", [[6.0, 80], [6.3, 56]])
    a.more("LegR", "rotation", [[5.75, -20], [6.0, -78], [6.2, -70]])
    a.more("LegL", "rotation", [[5.75, 20], [6.0, 78], [6.2, 70]])
    a.key("Body", "scale", [[0, [1, 1]], [0.3, [1.1, 1.04]], [0.6, [1.06, 1.02]],
                            [0.9, [1.1, 1.04]], [1.05, [1, 1]], [6.0, [1, 1]], [6.08, [1.06, 0.93]],
                            [6.25, [1, 1]]])
    return a


def cop_block():
    a = Act("Blocking the way: the hand up, telling the player where he is going (nowhere), "
            "then standing firm with a stern look and the odd blink.")
    talk_then(a, 0, 2.0, "angry")
    faces = a.tracks[(FACE, "sprite")][0]
    faces += [repeat(LONG // 4, 4, [[3.2, face("blink")], [3.32, face("angry")]])]
    a.breathe(0, LONG // 2, parts=("Head", "ArmR"))
    a.key("ArmL", "rotation", [[0, 0], [0.3, 82], repeat(LONG // 2, 2, [[0.6, 78], [1.6, 84]])])
    a.key("ArmR", "rotation", [[0, 0], [0.3, -24]])
    a.key("Head", "rotation", [[0, 0], [0.4, -5], [1.0, 3], [1.6, -4], [2.0, 0]])
    a.hidden("Bang")
    return a


def cop_cash():
    a = Act("Notes raining down: he gapes, snatches at them, then hops for joy at each whoop "
            "(3 s on, every 0.8 s), the wad in his fist once they are all caught (4.6 s).")
    a.sprites("ArmR", [(0, "./arm"), (4.6, COP_MONEY)])
    a.key("Head", "rotation", [[0, 0], [0.3, -12], [1.0, 10], [1.6, -10], [2.2, 8], [2.8, 0]])
    a.key("ArmL", "rotation", [[0, 82], [0.3, 150], [0.7, 120], [1.1, 160], [1.5, 110], [1.9, 150],
                               [2.3, 120], [2.8, 150],
                               repeat(6, 0.8, [[3.0, 165], [3.4, 140]])])
    a.key("ArmR", "rotation", [[0, 0], [0.5, -120], [0.9, -160], [1.3, -110], [1.7, -150],
                               [2.1, -120], [2.8, -150], repeat(2, 0.8, [[3.0, -165], [3.4, -140]]),
                               [4.6, -30], repeat(4, 0.8, [[5.0, -60], [5.4, -20]])])
    a.key(".", "position", [[0, [0, 0]], repeat(6, 0.8, [[3.0, [0, 0]], [3.2, [0, -60]],
                                                          [3.4, [0, 0]]])])
    a.key("Body", "scale", [[0, [1, 1]], repeat(6, 0.8, [[3.0, [1.06, 0.94]], [3.2, [0.97, 1.04]],
                                                          [3.4, [1.05, 0.95]], [3.55, [1, 1]]])])
    a.key("LegL", "rotation", [[0, 0], repeat(6, 0.8, [[3.0, 0], [3.2, 12], [3.4, 0]])])
    a.key("LegR", "rotation", [[0, 0], repeat(6, 0.8, [[3.0, 0], [3.2, -12], [3.4, 0]])])
    a.faces([(0, "surprised"), (0.5, "love"), (3.0, "laugh"), (3.4, "happy"), (3.8, "laugh"),
             (4.2, "love"), (4.6, "laugh"), (5.0, "happy"), (5.4, "laugh"), (6.2, "laugh"),
             (7.8, "happy")])
    a.hidden("Bang")
    return a


def cop_drink():
    a = Act("Offered a drink on duty: shakes his head, the hand up, and gives the player a "
            "talking-to (1.4 s on), the finger wagging.")
    a.key("Head", "rotation", [[0, 0], repeat(3, 0.4, [[0, -9], [0.2, 9]]), [1.2, 0],
                               repeat(4, 0.4, [[1.4, 4], [1.6, -4]])])
    a.key("ArmL", "rotation", [[0, 82], [0.2, 100], [1.2, 100], [1.4, 110],
                               repeat(8, 0.2, [[1.4, 110], [1.5, 96]]), [3.2, 90]])
    a.key("ArmR", "rotation", [[0, -24], [0.4, -30]])
    a.key("Body", "rotation", [[0, 0], [0.3, -3], [1.4, -2], [3.0, -4]])
    a.faces([(0, "angry")])
    talk_then(a, 1.4, 3.0, "angry")
    a.hidden("Bang")
    return a


def cop_shoot():
    a = Act("Has seen enough: draws with the left hand, aims at the player and fires "
            "(0.6 s), then reports it on his radio (2 s on).")
    a.sprites("ArmL", [(0, "./arm"), (0.15, COP_PISTOL)])
    a.key("ArmL", "rotation", [[0, 82], [0.15, 20], [0.45, 90], [0.6, 90], [0.66, 104], [0.85, 90],
                               [2.4, 90], [3.0, 30]])
    a.key("ArmR", "rotation", [[0, -24], [1.8, -24], [2.1, -150], [3.0, -150]])
    a.shown("Bang", [(0, False), (0.6, True), (0.72, False)])
    a.key("Bang", "scale", [[0.6, [0.6, 0.6]], [0.68, [1.2, 1.2]]])
    a.key("Body", "rotation", [[0, 0], [0.6, 0], [0.66, 3], [0.9, 0]])
    a.faces([(0, "angry")])
    talk_then(a, 2.0, 3.4, "angry")
    return a


def notes_fly():
    a = Act("The flung notes: up out of the player's hand, spreading over the cop, fluttering "
            "down round him (played once, from the moment they are shown).")
    spots = [(-30, 40), (60, -40), (140, 20), (220, -20), (290, 60), (100, 120), (190, 160),
             (250, 110)]
    for i, (dx, dy) in enumerate(spots):
        name = f"Note{i + 1}"
        lift = 0.35 + 0.05 * i
        top = (dx * 1.2, -360 - 40 * (i % 3))
        a.key(name, "position", [[0, [0, 0]], [lift, [top[0], top[1]]],
                                 [lift + 1.4, [dx + 30, -160 + dy]], [lift + 2.6, [dx - 20, dy]],
                                 [lift + 3.8, [dx + 20, dy + 180]], [5.6, [dx, dy + 260]]],
              ease="inout")
        a.key(name, "rotation", [[0, 0], repeat(6, 0.9, [[0.1 * i, -30], [0.1 * i + 0.45, 30]])])
        a.key(name, "scale", [[0, [0.5, 0.5]], [lift, [1, 1]],
                              repeat(5, 0.9, [[lift + 0.2, [1, 1]], [lift + 0.65, [0.35, 1]]])])
    return a


def pop_in():
    a = Act("Pops up: grows past its size and settles (played when it is shown).")
    return a.key(".", "scale", [[0, [0.3, 0.3]], [0.18, [1.12, 1.12]], [0.3, [1, 1]]])


def blink():
    a = Act("The barrier lamp flashing.", loop=True)
    return a.key(".", "opacity", [[0, 1], [0.45, 1], [0.5, 0], [0.95, 0], [1.0, 1]], ease=None)


def level_clips():
    return {
        "player": {"player_wait": player_wait(), "player_cash": player_cash(),
                   "player_drink": player_drink(), "player_flex": player_flex()},
        "cop": {"cop_block": cop_block(), "cop_cash": cop_cash(), "cop_drink": cop_drink(),
                "cop_shoot": cop_shoot()},
        "notes": {"notes_fly": notes_fly()},
        "bubble": {"bubble_pop": pop_in()},
        "lamp": {"lamp_blink": blink()},
    }

"""The characters' part sprites, their props, and a whole-figure sprite of each for menus."""
from props import effects, hand, marks
from characters.figures import (PLAYER, PLAYER_RIG, COP, COP_RIG, player_head, player_body, cop_head,
                        cop_body, arm_variant, ARM_POSES, figure)
from draw.svg import Sprite, g, translate

PLAYER_FACES = ("neutral", "happy", "angry", "worried", "talk", "effort")
COP_FACES = ("neutral", "laugh", "angry", "worried", "happy")


def _player_parts(face="neutral"):
    return {"Head": player_head(), "Face": PLAYER.face_sprite(face), "Body": player_body(),
            "ArmL": PLAYER.arm_sprite(150), "ArmR": PLAYER.arm_sprite(150),
            "LegL": PLAYER.leg_sprite(), "LegR": PLAYER.leg_sprite()}


def _cop_parts(face="neutral"):
    return {"Head": cop_head(), "Face": COP.face_sprite(face), "Body": cop_body(),
            "ArmL": COP.arm_sprite(160), "ArmR": COP.arm_sprite(160),
            "LegL": COP.leg_sprite(), "LegR": COP.leg_sprite()}


def prop_sprite(drawing, width, height, grip):
    return Sprite(width, height).add(g(drawing, transform=translate(*grip)))


def sprites():
    out = {}
    out["characters/player/head"] = player_head()
    out["characters/player/body"] = player_body()
    out["characters/player/arm"] = PLAYER.arm_sprite(150)
    out["characters/player/leg"] = PLAYER.leg_sprite()
    for face in PLAYER_FACES:
        out[f"characters/player/face_{face}"] = PLAYER.face_sprite(face)
    for pose in ARM_POSES:
        out[f"characters/player/{pose}"] = arm_variant(PLAYER, pose)

    out["characters/cop/head"] = cop_head()
    out["characters/cop/body"] = cop_body()
    out["characters/cop/arm"] = COP.arm_sprite(160)
    out["characters/cop/leg"] = COP.leg_sprite()
    for face in COP_FACES:
        out[f"characters/cop/face_{face}"] = COP.face_sprite(face)

    # Whole figures, for menus, ads and quick mock-ups; the levels use the parts.
    out["common/player"] = figure(_player_parts("neutral"), PLAYER_RIG, 300, 480, (150, 245))
    out["common/player_happy"] = figure(
        _player_parts("happy"), PLAYER_RIG, 300, 480, (150, 245),
        rotations={"ArmL": 150, "ArmR": -150})
    out["common/cop"] = figure(_cop_parts("neutral"), COP_RIG, 340, 520, (170, 265))

    out["props/saw"] = prop_sprite(hand.saw(), 270, 90, (40, 44))
    out["props/laser_gun"] = prop_sprite(hand.laser_gun(), 170, 120, (36, 74))
    out["props/phone"] = prop_sprite(hand.phone(), 64, 112, (32, 56))
    out["props/laser_beam"] = prop_sprite(effects.laser_beam(), 440, 44, (0, 0))
    out["props/sparks"] = prop_sprite(effects.sparks(), 120, 120, (60, 60))
    out["props/shout_bubble"] = prop_sprite(marks.shout_bubble(), 200, 170, (0, 0))
    out["props/alert_bubble"] = prop_sprite(marks.alert_bubble(), 120, 130, (0, 0))
    return out

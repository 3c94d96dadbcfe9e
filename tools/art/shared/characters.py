"""Every skin's part sprites, and a whole-figure sprite of the player and the cop for menus."""
from characters.skins import all_skins, skin


def sprites():
    out = {}
    for each in all_skins():
        out.update(each.sprites())
    # Whole figures, for menus, ads and quick mock-ups; the levels use the parts.
    player, cop = skin("player"), skin("cop")
    out["common/player"] = player.figure(300, 480, (150, 245))
    out["common/player_happy"] = player.figure(300, 480, (150, 245), face="happy",
                                               rotations={"ArmL": 150, "ArmR": -150})
    out["common/cop"] = cop.figure(340, 520, (170, 265))
    return out

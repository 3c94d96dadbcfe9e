"""Props that stand alone, each drawn with its grip (or its middle) at a known point of its
sprite, and the story marks drawn over characters."""
from draw.svg import Sprite, g, translate
from props import effects, hand, marks


def prop_sprite(drawing, width, height, grip):
    return Sprite(width, height).add(g(drawing, transform=translate(*grip)))


def sprites():
    return {
        "props/saw": prop_sprite(hand.saw(), 270, 90, (40, 44)),
        "props/laser_gun": prop_sprite(hand.laser_gun(), 170, 120, (36, 74)),
        "props/phone": prop_sprite(hand.phone(), 64, 112, (32, 56)),
        "props/laser_beam": prop_sprite(effects.laser_beam(), 440, 44, (0, 0)),
        "props/sparks": prop_sprite(effects.sparks(), 120, 120, (60, 60)),
        "props/shout_bubble": prop_sprite(marks.shout_bubble(), 200, 170, (0, 0)),
        "props/alert_bubble": prop_sprite(marks.alert_bubble(), 120, 130, (0, 0)),
    }

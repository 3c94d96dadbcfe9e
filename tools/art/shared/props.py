"""Props that stand alone, each drawn with its grip (or its middle) at a known point of its
sprite, and the story marks drawn over characters."""
from props import effects, hand, marks
from props.cutout import prop


def sprites():
    return {
        "props/saw": prop(hand.saw(), 270, 90, (40, 44)),
        "props/laser_gun": prop(hand.laser_gun(), 170, 120, (36, 74)),
        "props/phone": prop(hand.phone(), 64, 112, (32, 56)),
        "props/laser_beam": prop(effects.laser_beam(), 440, 44, (0, 0)),
        "props/sparks": prop(effects.sparks(), 120, 120, (60, 60)),
        "props/shout_bubble": prop(marks.shout_bubble(), 200, 170, (0, 0)),
        "props/alert_bubble": prop(marks.alert_bubble(), 120, 130, (0, 0)),
    }

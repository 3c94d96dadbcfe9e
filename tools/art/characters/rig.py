"""The humanoid rig: the parts every person in the game is made of, how they hang together and
in what order they are drawn. A skin (characters/skins/) puts pictures on these parts and says
where its joints sit; the clip library (clips.py) moves the parts by name, so any clip plays on
any skin.

Every part is drawn on a canvas whose centre is its pivot: a head turns round its middle, an
arm swings round its shoulder, a leg round its hip. The root is the figure's middle."""


class Part:
    def __init__(self, name, order, parent=None, sprite=None):
        self.name = name
        self.order = order          # drawing order within the figure
        self.parent = parent        # None: directly below the root
        self.sprite = sprite        # the skin's sprite it shows at rest

    def path(self):
        """The part's path from the root, as clip tracks and overrides name it."""
        return f"{self.parent}/{self.name}" if self.parent else self.name


class Rig:
    def __init__(self, name, parts, front):
        self.name = name
        self.parts = parts
        self.front = front          # the first order above every part: marks, bubbles, held effects

    def part(self, name):
        return next(part for part in self.parts if part.name == name)

    def path(self, name):
        return self.part(name).path()


# Legs first, then the body, the head, the face on it, and the arms in front. The face is a
# child of the head at the head's own pivot, so it follows every move of the head.
HUMANOID = Rig("humanoid", (
    Part("LegL", 0, sprite="leg"),
    Part("LegR", 0, sprite="leg"),
    Part("Body", 1, sprite="body"),
    Part("Head", 2, sprite="head"),
    Part("Face", 3, parent="Head", sprite="face_neutral"),
    Part("ArmL", 4, sprite="arm"),
    Part("ArmR", 4, sprite="arm"),
), front=5)


class Build:
    """Where a humanoid skin's joints sit, relative to the root: hips and shoulders are a
    mirrored pair (x is the right one's), body and head are on the middle line."""

    def __init__(self, hip, body, head, shoulder):
        self.hip, self.body, self.head, self.shoulder = hip, body, head, shoulder

    def offsets(self):
        """Each part's position relative to its parent."""
        (hx, hy), (sx, sy) = self.hip, self.shoulder
        return {"LegL": (-hx, hy), "LegR": (hx, hy), "Body": (0, self.body),
                "Head": (0, self.head), "Face": (0, 0), "ArmL": (-sx, sy), "ArmR": (sx, sy)}

    def placements(self, rig=HUMANOID):
        """Each part's position relative to the root, through its parents."""
        offsets = self.offsets()
        out = {}
        for part in rig.parts:
            x, y = offsets[part.name]
            if part.parent:
                px, py = out[part.parent]
                x, y = x + px, y + py
            out[part.name] = (x, y)
        return out

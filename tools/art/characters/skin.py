"""A skin: one character's pictures on a rig. It names its sprites under characters/<name>/,
says where its joints sit (a Build) and how it draws each part and face."""
from characters.faces import EXPRESSIONS
from characters.rig import HUMANOID
from draw.svg import Sprite, g, translate

# Every humanoid skin has these faces, so the clip library (and any level) can name them.
STANDARD_FACES = ("neutral", "blink", "happy", "laugh", "angry", "worried", "talk", "surprised",
                  "ko", "love")


class Skin:
    """name: the folder of its sprites and the name of its prefab (characters/<name>).
    title: the prefab root's name. build: its joints. limbs: its arms and legs (limbs.py).
    face: where its features sit on the head canvas (faces.FaceLayout). head, body: functions
    drawing those parts, each a Sprite round its pivot. extra_faces: expressions beyond the
    standard ones. arm_poses: arms holding things, {sprite name: arm pose (Limbs.arm_group's
    arguments, plus the arm sprite's reach)}. height: from the top of the head to the soles,
    for the style guide and for placing it."""

    def __init__(self, *, name, title, build, limbs, face, head, body, height, head_size,
                 extra_faces=(), arm_poses=None, rig=HUMANOID, comment=""):
        self.name, self.title, self.build, self.limbs, self.face = name, title, build, limbs, face
        self.draw_head, self.draw_body = head, body
        self.height, self.head_size = height, head_size
        self.faces = STANDARD_FACES + tuple(extra_faces)
        self.arm_poses = arm_poses or {}
        self.rig = rig
        self.comment = comment

    def sprite_id(self, sprite):
        return f"characters/{self.name}/{sprite}"

    def face_sprite(self, expression):
        return Sprite(self.head_size, self.head_size).add(EXPRESSIONS[expression](self.face))

    def pose_sprite(self, pose_name):
        pose = dict(self.arm_poses[pose_name])
        return self.limbs.arm_sprite(pose.pop("reach", None), **pose)

    def sprites(self):
        """Every sprite of the skin, by id: head, body, arm, leg, the faces and the arm poses."""
        out = {self.sprite_id("head"): self.draw_head(), self.sprite_id("body"): self.draw_body(),
               self.sprite_id("arm"): self.limbs.arm_sprite(),
               self.sprite_id("leg"): self.limbs.leg_sprite()}
        for expression in self.faces:
            out[self.sprite_id("face_" + expression)] = self.face_sprite(expression)
        for pose_name in self.arm_poses:
            out[self.sprite_id(pose_name)] = self.pose_sprite(pose_name)
        return out

    def part_sprites(self, face="neutral", arms=None):
        """The sprite each part shows, with the given face and arm poses ({part: pose name})."""
        arm = self.limbs.arm_sprite()
        leg = self.limbs.leg_sprite()
        out = {"LegL": leg, "LegR": leg, "Body": self.draw_body(), "Head": self.draw_head(),
               "Face": self.face_sprite(face), "ArmL": arm, "ArmR": arm}
        for part, pose_name in (arms or {}).items():
            out[part] = self.pose_sprite(pose_name)
        return out

    def head_and_face(self, face):
        """The head with a face on it: the drawing's elements, on the head's canvas."""
        return [*self.draw_head().body, *self.face_sprite(face).body]

    def figure(self, width, height, root, face="neutral", rotations=None, arms=None):
        """The whole character as one sprite, for menus and cards: the parts at their places
        round `root`, turned by `rotations` ({part: degrees})."""
        return figure(self.part_sprites(face, arms), self.build.placements(self.rig), self.rig,
                      width, height, root, rotations)


def part_group(sprite):
    """A sprite's drawing, as a group, with its canvas centre at (0, 0)."""
    return g(*sprite.body, transform=translate(-sprite.width / 2, -sprite.height / 2))


def figure(parts, placements, rig, width, height, root, rotations=None):
    rotations = rotations or {}
    sprite = Sprite(width, height)
    # Sorted by order, stably, so parts of one order keep the rig's order, as in a scene.
    for part in sorted(rig.parts, key=lambda part: part.order):
        x, y = placements[part.name]
        # A child turns with its parent, round the parent's pivot (the face with the head).
        turn = rotations.get(part.parent) if part.parent else rotations.get(part.name)
        sprite.add(g(part_group(parts[part.name]),
                     transform=translate(root[0] + x, root[1] + y, rotate=turn)))
    return sprite

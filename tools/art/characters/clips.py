"""The humanoid clip library, written to assets/animations/humanoid.json and used by every
humanoid prefab by name ("humanoid/idle").

Clips move the rig's parts by name, so one clip plays on every skin; faces are skin-relative
sprites ("./face_angry" is the playing skin's own). Every clip keys every channel the library
uses (what it leaves alone it holds at rest), so changing clips never leaves an arm where the
last clip put it. Loops start and end at rest. The clips that take up a pose (worried,
celebrate) ease into it and then repeat their motion for a long while instead of looping, so
the pose is not dropped each cycle; the clips that travel end where they went and hold.

Directions: run_in enters from the right edge of the view, run_off leaves by it, fall topples
to the right; the *_left clips are their mirror images. Characters face the viewer: place one
the other way round by picking the mirrored clip, never with a negative scale (a part's turn
is not mirrored by its parent's scale)."""
import math

FACE = "Head/Face"
REST = {"position": [0, 0], "rotation": 0, "scale": [1, 1], "sprite": "./face_neutral"}

# The root is the figure's middle: its soles are about this far below it, and lying on its side
# its flank is about this far from it. Skins differ by a few tens of units; these suit them all.
TO_SOLES = 235
FLANK = 95
# Far enough to start or end out of view wherever on the canvas the character stands.
OFF_VIEW = 1300


def repeat(count, every, keys):
    """`count` copies of `keys`, copy i shifted by i * every seconds."""
    return {"repeat": count, "every": every, "keys": keys}


def face(name):
    return f"./face_{name}"


class Clip:
    def __init__(self, comment, loop=False):
        self.comment, self.loop = comment, loop
        self.tracks = {}

    def key(self, target, prop, keys, ease="inout"):
        self.tracks[(target, prop)] = (keys, ease)
        return self

    def faces(self, keys):
        return self.key(FACE, "sprite", [[t, face(name)] for t, name in keys], ease=None)

    def bob(self, parts, start, count, every, depth):
        """The upper body rising and falling `count` times, `every` seconds apart."""
        for part in parts:
            self.key(part, "position",
                     [[0, [0, 0]], repeat(count, every, [[start, [0, 0]],
                                                         [start + every / 2, [0, -depth]]]),
                      [start + count * every, [0, 0]]])
        return self

    def run(self, start, end, stride=0.26, swing=28):
        """Legs and arms swinging from `start` to `end`, the upper body bobbing each step."""
        strides = max(1, int((end - start) / stride))
        half = stride / 2
        stop = start + strides * stride
        for part, sign in (("LegL", 1), ("LegR", -1), ("ArmL", -1.15), ("ArmR", 1.15)):
            a = round(swing * sign, 1)
            self.key(part, "rotation",
                     [[0, 0], repeat(strides, stride, [[start, a], [start + half, -a]]),
                      [stop + half / 2, 0]])
        return self.bob(("Body", "Head", "ArmL", "ArmR"), start, strides * 2, half, 9)

    def json(self, channels):
        tracks = []
        for target, prop in channels:
            keys, ease = self.tracks.get((target, prop), ([[0, REST[prop]]], None))
            track = {"target": target, "property": prop, "keys": _rounded(keys)}
            if ease and _key_count(keys) > 1:
                track["ease"] = ease
            tracks.append(track)
        out = {"comment": self.comment}
        if self.loop:
            out["loop"] = True
        out["length"] = round(self.length(), 3)
        out["tracks"] = tracks
        return out

    def length(self):
        return max(_last_time(keys) for keys, _ in self.tracks.values())

    def mirrored(self, comment):
        """The same clip seen in a mirror: left and right swapped, turns and x reversed."""
        out = Clip(comment, self.loop)
        swap = {"ArmL": "ArmR", "ArmR": "ArmL", "LegL": "LegR", "LegR": "LegL"}
        for (target, prop), (keys, ease) in self.tracks.items():
            out.tracks[(swap.get(target, target), prop)] = (_mirror_keys(keys, prop), ease)
        return out


def _key_count(keys):
    return sum(len(key["keys"]) * key["repeat"] if isinstance(key, dict) else 1 for key in keys)


def _last_time(keys):
    last = 0
    for key in keys:
        if isinstance(key, dict):
            last = max(last, _last_time(key["keys"]) + (key["repeat"] - 1) * key["every"])
        else:
            last = max(last, key[0])
    return last


def _mirror_keys(keys, prop):
    out = []
    for key in keys:
        if isinstance(key, dict):
            out.append(dict(key, keys=_mirror_keys(key["keys"], prop)))
        elif prop == "rotation":
            out.append([key[0], -key[1]])
        elif prop == "position":
            out.append([key[0], [-key[1][0], key[1][1]]])
        else:
            out.append(key)
    return out


def _rounded(value):
    if isinstance(value, float):
        out = round(value, 3)
        return int(out) if out == int(out) else out
    if isinstance(value, list):
        return [_rounded(item) for item in value]
    if isinstance(value, dict):
        return {key: _rounded(item) for key, item in value.items()}
    return value


# -- the clips ------------------------------------------------------------------------------

def idle():
    c = Clip("Standing at ease: breathing, a look round, a blink.", loop=True)
    breath = [repeat(2, 2, [[0, [1, 1]], [1, [1.025, 0.982]]]), [4, [1, 1]]]
    c.key("Body", "scale", breath)
    for part in ("Head", "ArmL", "ArmR"):
        c.key(part, "position", [repeat(2, 2, [[0, [0, 0]], [1, [0, 3]]]), [4, [0, 0]]])
    c.key("Head", "rotation", [[0, 0], [1, -4], [2, 0], [3, 3], [4, 0]])
    c.key("ArmL", "rotation", [repeat(2, 2, [[0, 0], [1, 3]]), [4, 0]])
    c.key("ArmR", "rotation", [repeat(2, 2, [[0, 0], [1, -3]]), [4, 0]])
    return c.faces([(0, "neutral"), (2.6, "blink"), (2.72, "neutral")])


def talk():
    c = Clip("Speaking: the mouth working, nods, a hand making the point.", loop=True)
    c.key(FACE, "sprite", [repeat(4, 0.4, [[0, face("talk")], [0.2, face("neutral")]])], ease=None)
    c.key("Head", "rotation", [[0, 0], [0.4, -4], [0.8, 2], [1.2, -3], [1.6, 0]])
    c.key("Head", "position", [repeat(4, 0.4, [[0, [0, 0]], [0.2, [0, -3]]]), [1.6, [0, 0]]])
    c.key("ArmR", "rotation", [[0, 0], [0.25, -38], [0.55, -26], [0.85, -42], [1.25, -14],
                               [1.6, 0]])
    c.key("Body", "rotation", [[0, 0], [0.6, 1.5], [1.2, -1], [1.6, 0]])
    return c


def angry():
    c = Clip("A tantrum: a crouch, a stamping hop, then a fist shaken overhead.", loop=True)
    c.key(".", "position", [[0, [0, 0]], [0.15, [0, 6]], [0.35, [0, -24]], [0.5, [0, 0]],
                            [2.4, [0, 0]]])
    c.key("Body", "scale", [[0, [1, 1]], [0.15, [1.05, 0.94]], [0.35, [0.96, 1.05]],
                            [0.5, [1.07, 0.92]], [0.64, [0.99, 1.01]], [0.75, [1, 1]]])
    shake = 0.16
    c.key("ArmR", "rotation", [[0, 0], [0.15, -20], [0.35, -165], [0.5, -140],
                               repeat(8, shake, [[0.6, -152], [0.68, -132]]), [2.0, -140],
                               [2.3, -10], [2.4, 0]])
    c.key("ArmL", "rotation", [[0, 0], [0.15, 8], [0.35, 26], [0.5, 16], [2.1, 16], [2.4, 0]])
    c.key("Head", "rotation", [[0, 0], [0.35, -6], repeat(8, shake, [[0.6, 5], [0.68, -5]]),
                               [2.0, 0]])
    c.key("Head", "position", [[0, [0, 0]], [0.15, [0, 4]], [0.5, [0, 6]], [2.1, [0, 6]],
                               [2.4, [0, 0]]])
    c.key("LegL", "rotation", [[0, 0], [0.35, 10], [0.5, 0]])
    c.key("LegR", "rotation", [[0, 0], [0.35, -10], [0.5, 0]])
    return c.faces([(0, "angry")])


def happy():
    c = Clip("Delighted: little bouncing hops, arms flapping out, the head rocking.", loop=True)
    hop = 0.6
    c.key(".", "position", [repeat(2, hop, [[0, [0, 0]], [0.1, [0, 4]], [0.3, [0, -18]],
                                            [0.48, [0, 0]]]), [1.2, [0, 0]]])
    c.key("Body", "scale", [repeat(2, hop, [[0, [1, 1]], [0.1, [1.04, 0.95]],
                                            [0.3, [0.98, 1.03]], [0.48, [1.04, 0.96]]]),
                            [1.2, [1, 1]]])
    c.key("ArmL", "rotation", [repeat(2, hop, [[0, 0], [0.3, 30]]), [1.2, 0]])
    c.key("ArmR", "rotation", [repeat(2, hop, [[0, 0], [0.3, -30]]), [1.2, 0]])
    c.key("Head", "rotation", [[0, 0], [0.3, -5], [0.6, 0], [0.9, 5], [1.2, 0]])
    return c.faces([(0, "happy")])


def worried():
    c = Clip("Afraid: hunching into the shoulders, hands drawn in, trembling, glancing "
             "about; holds the pose for as long as it plays.")
    settle, tremble = 0.35, 0.2
    shakes = 120
    c.key("Head", "position", [[0, [0, 0]], [settle, [0, 12]]])
    c.key("Head", "rotation", [[0, 0], repeat(20, 1.2, [[settle, -7], [settle + 0.6, 7]])])
    c.key("Body", "scale", [[0, [1, 1]], [settle, [1.02, 0.97]]])
    c.key("ArmL", "rotation", [[0, 0], [settle, -20]])
    c.key("ArmR", "rotation", [[0, 0], [settle, 20]])
    c.key("ArmL", "position", [[0, [0, 0]], [settle, [0, -5]]])
    c.key("ArmR", "position", [[0, [0, 0]], [settle, [0, -5]]])
    c.key("Body", "rotation", [[0, 0], repeat(shakes, tremble, [[settle, -1.2],
                                                                 [settle + tremble / 2, 1.2]])],
          ease=None)
    c.key("LegL", "rotation", [[0, 0], repeat(shakes, tremble, [[settle, -5],
                                                                 [settle + tremble / 2, -2]])],
          ease=None)
    c.key("LegR", "rotation", [[0, 0], repeat(shakes, tremble, [[settle, 5],
                                                                 [settle + tremble / 2, 2]])],
          ease=None)
    return c.faces([(0, "worried")])


def run_in():
    c = Clip("Runs in from beyond the right edge of the view and skids to a stop at its "
             "place, leaning back.")
    arrive = 1.2
    c.key(".", "position", [[0, [OFF_VIEW, 0]], [arrive, [-26, 0]], [arrive + 0.18, [8, 0]],
                            [arrive + 0.32, [0, 0]]], ease=None)
    c.key("Body", "rotation", [[0, -9], [arrive - 0.05, -9], [arrive + 0.1, 7], [arrive + 0.3, 0]])
    c.key("Head", "rotation", [[0, -4], [arrive, -4], [arrive + 0.15, 6], [arrive + 0.35, 0]])
    c.key("Body", "scale", [[0, [1, 1]], [arrive, [1, 1]], [arrive + 0.1, [1.05, 0.95]],
                            [arrive + 0.25, [1, 1]]])
    c.run(0, arrive)
    return c.faces([(0, "neutral"), (arrive + 0.3, "blink"), (arrive + 0.42, "neutral")])


def run_off():
    c = Clip("Starts back, then dashes off beyond the right edge of the view, and stays "
             "there.")
    go, gone = 0.3, 1.5
    c.key(".", "position", [[0, [0, 0]], [0.15, [-16, 4]], [go, [20, 0]], [gone, [OFF_VIEW, 0]]],
          ease=None)
    c.key("Body", "rotation", [[0, 0], [0.15, -6], [go + 0.05, 10]])
    c.key("Body", "scale", [[0, [1, 1]], [0.15, [1.04, 0.95]], [go, [1, 1]]])
    c.key("Head", "rotation", [[0, 0], [0.15, -8], [go + 0.05, 4]])
    c.run(go - 0.05, gone)
    return c.faces([(0, "worried")])


def fall():
    c = Clip("Startled, flails, topples over to the right, lands with a bump and lies still "
             "(knocked out).")
    land = 0.8
    # Up to the landing it tips over its feet; then it settles onto its flank.
    turns = [(0.3, 4), (0.5, 25), (0.65, 55)]
    position = [[0, [0, 0]], [0.12, [0, -14]]]
    rotation = [[0, 0], [0.12, 0]]
    for t, degrees in turns:
        a = math.radians(degrees)
        position.append([t, [TO_SOLES * math.sin(a), TO_SOLES * (1 - math.cos(a))]])
        rotation.append([t, degrees])
    position += [[land, [TO_SOLES - 10, TO_SOLES - FLANK]], [0.9, [TO_SOLES - 8, TO_SOLES - FLANK - 20]],
                 [1.02, [TO_SOLES - 7, TO_SOLES - FLANK]]]
    rotation += [[land, 90], [0.9, 84], [1.02, 90]]
    c.key(".", "position", position, ease=None)
    c.key(".", "rotation", rotation, ease=None)
    c.key("Body", "scale", [[0, [1, 1]], [0.12, [0.96, 1.05]], [0.3, [1, 1]], [land, [1, 1]],
                            [land + 0.08, [1.05, 0.95]], [1.0, [1, 1]]])
    c.key("ArmL", "rotation", [[0, 0], [0.12, 70], [0.3, 50], [0.55, 120], [land, 40],
                               [0.95, 60], [1.1, 30]])
    c.key("ArmR", "rotation", [[0, 0], [0.12, -70], [0.3, -50], [0.55, -100], [land, -20],
                               [1.1, -10]])
    c.key("LegL", "rotation", [[0, 0], [land, 0], [0.9, 20], [1.1, 6]])
    c.key("LegR", "rotation", [[0, 0], [land, 0], [0.9, 30], [1.1, 10]])
    c.key("Head", "rotation", [[0, 0], [0.12, -6], [land, 0], [0.9, 10], [1.1, 4]])
    return c.faces([(0, "surprised"), (land + 0.02, "ko")])


def celebrate():
    c = Clip("Arms flung up, then hop after hop for joy; holds the arms up when it ends.")
    up, hop, hops = 0.4, 0.7, 30
    c.key("ArmL", "rotation", [[0, 0], [0.18, -10], [up, 160],
                               repeat(hops, hop, [[up + 0.15, 145], [up + 0.5, 165]])])
    c.key("ArmR", "rotation", [[0, 0], [0.18, 10], [up, -160],
                               repeat(hops, hop, [[up + 0.15, -145], [up + 0.5, -165]])])
    c.key(".", "position", [[0, [0, 0]], [0.18, [0, 10]],
                            repeat(hops, hop, [[up, [0, -70]], [up + 0.22, [0, 0]],
                                               [up + 0.35, [0, 8]], [up + 0.5, [0, 0]]])])
    c.key("Body", "scale", [[0, [1, 1]], [0.18, [1.06, 0.93]],
                            repeat(hops, hop, [[up, [0.96, 1.05]], [up + 0.22, [1.07, 0.92]],
                                               [up + 0.35, [1.03, 0.96]], [up + 0.5, [1, 1]]])])
    c.key("LegL", "rotation", [[0, 0], repeat(hops, hop, [[up - 0.05, 0], [up, 14],
                                                          [up + 0.22, 0]])])
    c.key("LegR", "rotation", [[0, 0], repeat(hops, hop, [[up - 0.05, 0], [up, -14],
                                                          [up + 0.22, 0]])])
    c.key("Head", "rotation", [[0, 0], repeat(hops // 2, 2 * hop, [[up, -6], [up + hop, 6]])])
    c.key(FACE, "sprite", [[0, face("happy")],
                           repeat(hops, hop, [[up - 0.1, face("laugh")], [up + 0.22, face("happy")]])],
          ease=None)
    return c


def library():
    """{clip name: Clip}, in the order the file lists them."""
    clips = {"idle": idle(), "talk": talk(), "angry": angry(), "happy": happy(),
             "worried": worried(), "run_in": run_in(), "run_off": run_off(), "fall": fall(),
             "celebrate": celebrate()}
    clips["run_in_left"] = clips["run_in"].mirrored(
        "run_in's mirror image: runs in from beyond the left edge of the view.")
    clips["run_off_left"] = clips["run_off"].mirrored(
        "run_off's mirror image: dashes off beyond the left edge of the view.")
    clips["fall_left"] = clips["fall"].mirrored("fall's mirror image: topples over to the left.")
    return clips


def channels(clips):
    """Every (target, property) the library moves, in a fixed order."""
    order = [".", "Body", "Head", FACE, "ArmL", "ArmR", "LegL", "LegR"]
    used = {channel for clip in clips.values() for channel in clip.tracks}
    return sorted(used, key=lambda channel: (order.index(channel[0]), channel[1]))


def library_json():
    clips = library()
    used = channels(clips)
    return {"comment": "The humanoid rig's shared clips, generated by tools/art/build_sprites.py "
                       "(characters/clips.py): edit them there. Faces are the playing skin's own "
                       "(\"./face_angry\").",
            "clips": {name: clip.json(used) for name, clip in clips.items()}}

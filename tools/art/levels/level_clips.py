#!/usr/bin/env python3
"""A level's own clips: what its characters and props do in each answer, written as a clip
library assets/animations/levelNN.json that the level's scene names ("level02/player_cash").

A level module that has a `clips()` function returns {animator: {clip name: Act}}; every
clip of one animator keys every channel any of them uses (what one leaves alone it holds at
rest), so switching clips never leaves an arm raised or a prop showing. Run

    python3 tools/art/levels/level_clips.py

after changing a level's clips (build_sprites.py draws the pictures; this writes the moves).
Rerunning writes the same files."""
import importlib
import os
import pkgutil
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ART = os.path.dirname(HERE)
if ART not in sys.path:
    sys.path.insert(0, ART)

sys.path.insert(0, os.path.dirname(ART))
import format_json  # noqa: E402
from characters.clips import (Clip, FACE, REST as RIG_REST, repeat, face,  # noqa: E402,F401
                              _rounded)

ANIMATIONS = os.path.normpath(os.path.join(ART, "..", "..", "assets", "animations"))
RIG_PARTS = [".", "Body", "Head", FACE, "ArmL", "ArmR", "LegL", "LegR"]
REST = {"position": [0, 0], "rotation": 0, "scale": [1, 1], "opacity": 1, "active": False}
REST_SPRITES = {FACE: "./face_neutral", "ArmL": "./arm", "ArmR": "./arm"}


def shifted(keys, by):
    out = []
    for key in keys:
        if isinstance(key, dict):
            out.append(dict(key, keys=shifted(key["keys"], by)))
        else:
            out.append([key[0] + by, key[1]])
    return out


class Act(Clip):
    """A clip of the story. Beyond a Clip's keys: props shown and hidden, sprites swapped, and
    other clips played from a moment on."""

    def shown(self, target, keys):
        """`target` shown (True) or hidden (False) at each key's time."""
        return self.key(target, "active", [[t, bool(v)] for t, v in keys], ease=None)

    def sprites(self, target, keys):
        return self.key(target, "sprite", [[t, sprite] for t, sprite in keys], ease=None)

    def then(self, start, clip, rest=None):
        """Plays `clip` from `start` on: its keys, shifted, follow this clip's own (a channel
        this clip has not keyed starts from its rest, or from `rest`, {channel: value})."""
        for channel, (keys, ease) in clip.tracks.items():
            own = self.tracks.get(channel)
            if own:
                merged = own[0] + [key for key in shifted(keys, start)
                                   if isinstance(key, dict) or key[0] > start]
                self.tracks[channel] = (merged, own[1] if ease is None else ease)
            else:
                first = (rest or {}).get(channel, rest_of(channel))
                lead = [[0, first], [start, first]] if start > 0 else []
                self.tracks[channel] = (lead + shifted(keys, start), ease)
        return self

    def more(self, target, prop, keys, ease="inout"):
        """Keys after the ones the channel already has (all of them later than those)."""
        own = self.tracks.get((target, prop))
        if own is None:
            return self.key(target, prop, [[0, rest_of((target, prop))]] + keys, ease)
        self.tracks[(target, prop)] = (own[0] + keys, own[1])
        return self

    def walk(self, start, end, stride=0.4, swing=18, arms=True, bob=7):
        """Steps from `start` to `end` (the root's travel is the caller's): legs swinging,
        the arms too unless they are busy, the body bobbing; all back at rest after."""
        steps = max(1, int((end - start) / stride))
        half = stride / 2
        stop = start + steps * stride
        swings = [("LegL", 1), ("LegR", -1)] + ([("ArmL", -0.8), ("ArmR", 0.8)] if arms else [])
        for part, sign in swings:
            a = round(swing * sign, 1)
            self.more(part, "rotation", [repeat(steps, stride, [[start, a], [start + half, -a]]),
                                         [stop + half / 2, 0]])
        for part in ("Body", "Head") + (("ArmL", "ArmR") if arms else ()):
            self.more(part, "position", [repeat(steps * 2, half, [[start, [0, 0]],
                                                                 [start + half / 2, [0, -bob]]]),
                                         [stop, [0, 0]]])
        return self

    def whole(self, build, keys, ease=None):
        """The figure moved and sized as a whole without touching the root, so that a prop
        below the root stays put: keys are (time, x, y, size); every rig part is offset by
        (x, y) plus its own place drawn in or out by the size. `build` is the skin's."""
        offsets = build.offsets()
        for part in ("Body", "Head", "ArmL", "ArmR", "LegL", "LegR"):
            px, py = offsets[part]
            self.key(part, "position", [[t, [x + (k - 1) * px, y + (k - 1) * py]]
                                        for t, x, y, k in keys], ease)
            self.key(part, "scale", [[t, [k, k]] for t, _x, _y, k in keys], ease)
        return self


def rest_of(channel):
    target, prop = channel
    if prop == "sprite":
        return REST_SPRITES.get(target, "./arm")
    return REST[prop]


def channels(acts):
    used = {channel for act in acts.values() for channel in act.tracks}
    rank = {part: i for i, part in enumerate(RIG_PARTS)}
    return sorted(used, key=lambda c: (rank.get(c[0], len(RIG_PARTS)), c[0], c[1]))


def clip_json(act, used):
    """The clip as the library writes it, with every channel of `used` keyed: those the clip
    leaves alone are held at their rest. The rig's channels are written as the humanoid
    library writes them; a prop's shown/hidden and opacity keys are added here."""
    rig = [channel for channel in used if channel in act.tracks and channel[1] in RIG_REST]
    out = Clip.json(act, rig)
    tracks = {(track["target"], track["property"]): track for track in out["tracks"]}
    for channel in used:
        if channel in act.tracks and channel not in tracks:
            keys, ease = act.tracks[channel]
            tracks[channel] = dict({"target": channel[0], "property": channel[1],
                                    "keys": _rounded(keys)}, **({"ease": ease} if ease else {}))
    out["tracks"] = [tracks.get(channel) or {"target": channel[0], "property": channel[1],
                                             "keys": [[0, rest_of(channel)]]}
                     for channel in used]
    return out


def library_json(level, animators):
    clips = {}
    for animator, acts in animators.items():
        used = channels(acts)
        for name, act in acts.items():
            clips[f"{animator}_{name}"] = clip_json(act, used)
    return {"comment": f"Level {int(level[5:])}'s own clips, generated by "
                       f"tools/art/levels/level_clips.py from tools/art/levels/{level}.py: edit "
                       "them there. Each is named animator_clip; the clips of one animator key "
                       "the same channels.",
            "clips": clips}


def main():
    for info in sorted(pkgutil.iter_modules([HERE]), key=lambda found: found.name):
        module = importlib.import_module(f"levels.{info.name}")
        if callable(getattr(module, "clips", None)):
            path = os.path.join(ANIMATIONS, info.name + ".json")
            format_json.write(path, library_json(info.name, module.clips()))
            print(f"wrote {os.path.relpath(path, os.path.join(ART, '..', '..'))}")


if __name__ == "__main__":
    main()

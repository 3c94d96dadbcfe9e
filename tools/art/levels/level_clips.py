"""A level's own clips: what its characters and props do in each answer, written by
build_sprites.py as a clip library assets/animations/levelNN.json that the level's scene names
("level02/player_cash").

A level module that has a `level_clips()` function returns {group: {clip name: Act}}; the
clips keep their names in the library. The clips of one group play on one kind of animator and
key every channel any of them uses (what one leaves alone it holds at rest), so switching
between them never leaves an arm raised or a prop showing. A group whose name starts with
"humanoid" plays where the shared humanoid clips play too, so it also keys every channel of
those. Nothing is guessed: a clip of a group that shows or hides an object says whether it
shows, and a sprite channel is held at rest only on a rig part whose rest is known."""
import importlib
import os
import pkgutil

from characters import clips as humanoid
from characters.clips import Clip, FACE, REST, repeat, face  # noqa: F401

HERE = os.path.dirname(os.path.abspath(__file__))
RIG_PARTS = [".", "Body", "Head", FACE, "ArmL", "ArmR", "LegL", "LegR"]
# What a part shows at rest, for sprite channels a clip leaves alone.
REST_SPRITES = {FACE: "./face_neutral", "ArmL": "./arm", "ArmR": "./arm"}


def shifted(keys, by):
    out = []
    for key in keys:
        if isinstance(key, dict):
            out.append(dict(key, keys=shifted(key["keys"], by)))
        else:
            out.append([key[0] + by, key[1]])
    return out


def rest_of(channel):
    """The value a channel holds when nothing keys it, where one is known."""
    target, prop = channel
    if prop == "sprite":
        return REST_SPRITES.get(target)
    if prop == "active":
        return None
    return REST[prop]


class Act(Clip):
    """A clip of the story. Beyond a Clip's keys: props shown and hidden, sprites swapped, and
    other clips played from a moment on."""

    def shown(self, target, keys):
        """`target` shown (True) or hidden (False) at each key's time."""
        return self.key(target, "active", [[t, bool(v)] for t, v in keys], ease=None)

    def hidden(self, *targets):
        """`targets` hidden all through: props of the group that this clip does not use."""
        for target in targets:
            self.shown(target, [(0, False)])
        return self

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
                lead = []
                if start > 0:
                    first = (rest or {}).get(channel)
                    first = _known_rest(channel) if first is None else first
                    lead = [[0, first], [start, first]]
                self.tracks[channel] = (lead + shifted(keys, start), ease)
        return self

    def more(self, target, prop, keys, ease="inout"):
        """Keys after the ones the channel already has (all of them later than those)."""
        own = self.tracks.get((target, prop))
        if own is None:
            return self.key(target, prop, [[0, _known_rest((target, prop))]] + keys, ease)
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

    def breathe(self, start, count, every=2.0, parts=("Head", "ArmL", "ArmR")):
        """Breathing from `start` on, `count` breaths `every` seconds apart: the body swelling
        a little, `parts` rising and falling with it."""
        breath = [[start, [1, 1]], [start + every / 2, [1.02, 0.985]]]
        self.key("Body", "scale", [[0, [1, 1]], repeat(count, every, breath)])
        for part in parts:
            self.key(part, "position", [[0, [0, 0]],
                                        repeat(count, every, [[start, [0, 0]],
                                                              [start + every / 2, [0, 3]]])])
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


def _known_rest(channel):
    value = rest_of(channel)
    if value is None:
        raise ValueError(f"{channel[0]}'s {channel[1]} has no rest to start from: key it first")
    return value


def alternate(start, count, every, a, b):
    """Keys swinging between a and b `count` times from `start`, `every` seconds a swing."""
    return repeat(count, every, [[start, a], [start + every / 2, b]])


def delayed(clip, seconds):
    """The clip starting `seconds` later, each channel holding its first value until then."""
    out = Act(clip.comment, clip.loop)
    for channel, (keys, ease) in clip.tracks.items():
        first = keys[0]["keys"][0] if isinstance(keys[0], dict) else keys[0]
        out.tracks[channel] = ([[0, first[1]]] + shifted(keys, seconds), ease)
    return out


def channels(group, acts):
    """Every channel the clips of `group` key, in a fixed order: the rig's parts first."""
    used = {channel for act in acts.values() for channel in act.tracks}
    if group.startswith("humanoid"):
        used |= set(humanoid.channels(humanoid.library()))
    rank = {part: i for i, part in enumerate(RIG_PARTS)}
    return sorted(used, key=lambda c: (rank.get(c[0], len(RIG_PARTS)), c[0], c[1]))


def clip_json(where, act, used):
    """The clip as the library writes it, with every channel of `used` keyed: those the clip
    leaves alone are held at their rest."""
    for target, prop in used:
        if (target, prop) in act.tracks or prop not in ("sprite", "active"):
            continue
        if prop == "active":
            raise SystemExit(f"{where}: say whether {target} shows (another clip of its group "
                             "shows or hides it)")
        if target not in REST_SPRITES:
            raise SystemExit(f"{where}: key {target}'s sprite (another clip of its group does, "
                             "and its rest is not known)")
    rests = Clip(act.comment, act.loop)
    rests.tracks = dict(act.tracks)
    for channel in used:
        if channel not in act.tracks and channel[1] == "sprite":
            rests.key(*channel, [[0, REST_SPRITES[channel[0]]]], ease=None)
    return rests.json(used)


def library_json(level, groups):
    """`level` is the module's name ("level02")."""
    clips = {}
    for group, acts in groups.items():
        used = channels(group, acts)
        for name, act in acts.items():
            where = f"levels/{level}.py, clip {name}"
            if name in clips:
                raise SystemExit(f"{where}: a clip of that name is in another group too")
            clips[name] = clip_json(where, act, used)
    return {"comment": f"Level {int(level[5:])}'s own clips, generated by "
                       f"tools/art/build_sprites.py from tools/art/levels/{level}.py: edit them "
                       "there. The clips of one group key the same channels.",
            "clips": clips}


def libraries():
    """{name: library} for every level module that has clips of its own ("level02")."""
    out = {}
    for info in sorted(pkgutil.iter_modules([HERE]), key=lambda found: found.name):
        module = importlib.import_module(f"levels.{info.name}")
        if callable(getattr(module, "level_clips", None)):
            out[info.name] = library_json(info.name, module.level_clips())
    return out

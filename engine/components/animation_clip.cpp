/*
 * Turns the JSON of an animation into tracks of keyframes and computes a track's value at a given
 * time. Parsing does not stop at the first mistake: it records each problem with a pointer to its
 * place and carries on, so a caller must look at the list before using the result. The skin is
 * read before the clips, which need it for their sprites, and the clips and parameters before the
 * idle and trigger entries that name them. Parsing also settles that the values of one track share
 * one type, which sampling relies on when it mixes neighbouring keys.
 */
#include "engine/components/animation_clip.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {
namespace {

using nlohmann::json;

// Maps progress from 0 to 1 onto 0 to 1, with both ends fixed. A quarter of the way, In gives
// 0.0625, Out 0.4375 and InOut 0.15625.
double eased(Ease ease, double t) {
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::In:
      return t * t;
    case Ease::Out:
      return 1 - (1 - t) * (1 - t);
    case Ease::InOut:
      return t * t * (3 - 2 * t);
  }
  return t;
}

// The table is built on the first call and kept. Names must match exactly, case included.
std::optional<AnimatedProperty> propertyNamed(const std::string& name) {
  static const std::map<std::string, AnimatedProperty> names = {
      {"position", AnimatedProperty::Position}, {"rotation", AnimatedProperty::Rotation},
      {"scale", AnimatedProperty::Scale},       {"opacity", AnimatedProperty::Opacity},
      {"sprite", AnimatedProperty::Sprite},     {"active", AnimatedProperty::Active}};
  auto it = names.find(name);
  if (it == names.end()) return std::nullopt;
  return it->second;
}

std::optional<Ease> easeNamed(const std::string& name) {
  if (name == "linear") return Ease::Linear;
  if (name == "in") return Ease::In;
  if (name == "out") return Ease::Out;
  if (name == "inout") return Ease::InOut;
  return std::nullopt;
}

// The property alone decides which type the value gets, so all keys of a track hold the same
// alternative. The type is checked before get, which would throw on a mismatch. Whole numbers are
// accepted where a float is stored.
std::optional<KeyValue> valueFor(AnimatedProperty property, const json& value) {
  switch (property) {
    case AnimatedProperty::Rotation:
    case AnimatedProperty::Opacity:
      if (value.is_number()) return KeyValue(value.get<float>());
      return std::nullopt;
    case AnimatedProperty::Position:
    case AnimatedProperty::Scale:
      if (value.is_array() && value.size() == 2 && value[0].is_number() && value[1].is_number()) {
        return KeyValue(Vec2{value[0].get<float>(), value[1].get<float>()});
      }
      return std::nullopt;
    case AnimatedProperty::Sprite:
      if (value.is_string()) return KeyValue(value.get<std::string>());
      return std::nullopt;
    case AnimatedProperty::Active:
      if (value.is_boolean()) return KeyValue(value.get<bool>());
      return std::nullopt;
  }
  return std::nullopt;
}

// Completes the sentence "expected ..." in a problem; keep it in step with what valueFor accepts.
const char* expectedFor(AnimatedProperty property) {
  switch (property) {
    case AnimatedProperty::Rotation:
      return "degrees";
    case AnimatedProperty::Opacity:
      return "a number from 0 to 1";
    case AnimatedProperty::Position:
    case AnimatedProperty::Scale:
      return "[x, y]";
    case AnimatedProperty::Sprite:
      return "a sprite id";
    case AnimatedProperty::Active:
      return "true or false";
  }
  return "a value";
}

// Enforced where repeats are written out, because there a few characters of JSON can ask for any
// number of keys.
constexpr std::size_t kMostKeysPerTrack = 10000;

// Reads one clip at a time: clip() walks the tracks, keys() a track's list, and key() or repeat()
// each entry of it. It holds references only, so the skin, the sources and the problem list must
// outlive it.
struct ClipReader {
  const std::string& skin;
  const AnimationSources& sources;
  std::vector<AnimationProblem>& problems;

  void problem(std::string pointer, std::string message) {
    problems.push_back({std::move(pointer), std::move(message)});
  }

  // A key's value; sprites written "./name" are the skin's.
  std::optional<KeyValue> value(AnimatedProperty property, const json& data,
                                const std::string& at) {
    auto read = valueFor(property, data);
    if (!read) {
      problem(at, std::string("expected ") + expectedFor(property));
      return std::nullopt;
    }
    // Null for properties that are not sprites, so the pointer may be used only after the check on
    // the next line.
    auto* sprite = std::get_if<std::string>(&*read);
    if (property != AnimatedProperty::Sprite) return read;
    if (!sprite->starts_with("./")) {
      if (sources.spriteExists(*sprite)) return read;
      problem(at, "no sprite \"" + *sprite + "\" in the assets");
      return std::nullopt;
    }
    if (skin.empty()) {
      problem(at, "\"" + *sprite + "\" is relative to the skin, but the animation has no \"skin\"");
      return std::nullopt;
    }
    // Dropping the dot keeps the slash: skin "hero" and sprite "./run" give "hero/run".
    std::string id = skin + sprite->substr(1);
    if (!sources.spriteExists(id)) {
      problem(at, "no sprite \"" + id + "\" in the assets");
      return std::nullopt;
    }
    return KeyValue(std::move(id));
  }

  // One [seconds, value] key, added to `out`.
  bool key(AnimatedProperty property, const json& data, const std::string& at,
           std::vector<Keyframe>& out) {
    // The checks run left to right: shape and size come before the elements are touched, and the
    // type before the time is read. Negative times are refused.
    if (!data.is_array() || data.size() != 2 || !data[0].is_number() || data[0].get<double>() < 0) {
      problem(at, "expected [seconds, value]");
      return false;
    }
    auto read = value(property, data[1], at);
    if (!read) return false;
    out.push_back({data[0].get<double>(), std::move(*read)});
    return true;
  }

  // {"repeat": N, "every": S, "keys": [...]}: N copies of the keys, copy i at t + i * S.
  void repeat(AnimatedProperty property, const json& data, const std::string& at,
              std::vector<Keyframe>& out) {
    // An unknown name is reported but does not stop the reading, so a misspelt field shows up
    // together with the one it leaves missing.
    for (const auto& [name, value] : data.items()) {
      if (name != "repeat" && name != "every" && name != "keys" && name != "comment") {
        problem(at, "unknown key \"" + name + "\" in a repeat");
      }
    }
    const json* count = data.contains("repeat") ? &data["repeat"] : nullptr;
    // Only a JSON integer counts: 3 is accepted, 3.0 is not.
    if (!count || !count->is_number_integer() || count->get<std::int64_t>() < 1) {
      problem(at + "/repeat", "expected a whole number of copies, 1 or more");
      return;
    }
    const json* every = data.contains("every") ? &data["every"] : nullptr;
    if (!every || !every->is_number() || every->get<double>() <= 0) {
      problem(at + "/every", "expected the seconds from one copy to the next, above 0");
      return;
    }
    const json* keys = data.contains("keys") ? &data["keys"] : nullptr;
    if (!keys || !keys->is_array() || keys->empty()) {
      problem(at + "/keys", "expected a list of [seconds, value] keys to repeat");
      return;
    }
    auto copies = count->get<std::int64_t>();
    // The number of copies is bounded first, so the multiplication after it works on a small
    // factor. Keys already on the track count too: with 100 there, 200 copies of 50 keys would
    // make 10100 and are refused.
    if (copies > static_cast<std::int64_t>(kMostKeysPerTrack) ||
        out.size() + static_cast<std::size_t>(copies) * keys->size() > kMostKeysPerTrack) {
      problem(at + "/repeat", "a track holds at most " + std::to_string(kMostKeysPerTrack) +
                                  " keys, repeats included");
      return;
    }
    // The keys are read once and then copied, so a bad key is reported once and not per copy, and
    // a failed repeat adds nothing to the track.
    std::vector<Keyframe> once;
    for (std::size_t k = 0; k < keys->size(); ++k) {
      const json& inner = (*keys)[k];
      std::string place = at + "/keys/" + std::to_string(k);
      if (inner.is_object()) {
        problem(place, "a repeat cannot hold another repeat");
        return;
      }
      if (!key(property, inner, place, once)) return;
    }
    double step = every->get<double>();
    // Keys at 0 and 0.2 with "every" 0.5 and three copies give 0, 0.2, 0.5, 0.7, 1.0, 1.2.
    // Multiplying by the copy's number avoids the rounding error that repeated adding would build
    // up. Copies that overlap are caught by the order check in keys().
    for (std::int64_t i = 0; i < copies; ++i) {
      for (const Keyframe& k : once)
        out.push_back({k.time + static_cast<double>(i) * step, k.value});
    }
  }

  // A track's keys, repeats written out, in time order.
  void keys(const json& list, const std::string& at, Track& track) {
    if (list.empty()) problem(at, "a track needs at least one key");
    for (std::size_t k = 0; k < list.size(); ++k) {
      std::string place = at + "/" + std::to_string(k);
      std::size_t first = track.keys.size();
      if (list[k].is_object()) {
        repeat(track.property, list[k], place, track.keys);
      } else {
        key(track.property, list[k], place, track.keys);
      }
      // Starts at the entry's first new key, so it is also compared with the last key of the entry
      // before; the very first key has nothing before it. Equal times are allowed and make a jump.
      // A repeat of keys at 0 and 0.2 every 0.1 gives 0, 0.2, 0.1 and is reported once.
      for (std::size_t i = std::max<std::size_t>(first, 1); i < track.keys.size(); ++i) {
        if (track.keys[i].time < track.keys[i - 1].time) {
          problem(place, "keys must be in time order");
          break;
        }
      }
    }
  }

  // Returns a clip even when there were problems, built from the parts that could be read. A track
  // with an unusable shape, target or property is skipped and the next one is still checked.
  Clip clip(const json& data, const std::string& at) {
    Clip clip;
    if (!data.is_object()) {
      problem(at, "expected a clip {\"length\", \"loop\", \"tracks\"}");
      return clip;
    }
    for (const auto& [key, value] : data.items()) {
      if (key != "length" && key != "loop" && key != "tracks" && key != "comment") {
        problem(at, "unknown key \"" + key + "\"");
      }
    }
    if (data.contains("loop")) {
      if (data["loop"].is_boolean()) {
        clip.loop = data["loop"].get<bool>();
      } else {
        problem(at + "/loop", "expected true or false");
      }
    }
    // A clip without "tracks" reads as one with an empty list, which is not a problem in itself.
    // The const reference keeps the returned temporary alive to the end of the function.
    const json& tracks = data.value("tracks", json::array());
    if (!tracks.is_array()) {
      problem(at + "/tracks", "expected a list of tracks");
      return clip;
    }
    double lastKey = 0;
    for (std::size_t i = 0; i < tracks.size(); ++i) {
      std::string place = at + "/tracks/" + std::to_string(i);
      const json& spec = tracks[i];
      if (!spec.is_object() || !spec.contains("property") || !spec["property"].is_string() ||
          !spec.contains("keys") || !spec["keys"].is_array()) {
        problem(place, "expected {\"target\", \"property\", \"keys\"}");
        continue;
      }
      Track track;
      const json& target = spec.value("target", json("."));
      if (!target.is_string()) {
        problem(place + "/target", "expected a path below the animator's object");
        continue;
      }
      track.target = target.get<std::string>();
      auto property = propertyNamed(spec["property"].get<std::string>());
      if (!property) {
        problem(place + "/property", "no property \"" + spec["property"].get<std::string>() + "\"");
        continue;
      }
      track.property = *property;
      if (spec.contains("ease")) {
        // A wrong ease is reported, but the track keeps its default ease and its keys are still
        // checked.
        auto ease =
            spec["ease"].is_string() ? easeNamed(spec["ease"].get<std::string>()) : std::nullopt;
        if (!ease) {
          problem(place + "/ease", "expected \"linear\", \"in\", \"out\" or \"inout\"");
        } else {
          track.ease = *ease;
        }
      }
      keys(spec["keys"], place + "/keys", track);
      // Gathers the latest key over all tracks, and must run before the track is moved into the
      // clip below.
      for (const Keyframe& key : track.keys) lastKey = std::max(lastKey, key.time);
      if (!track.target.empty() && track.target.front() == '/') {
        problem(place + "/target", "a track animates its animator's object or one below it");
      }
      // A track without keys never enters the clip: sample() reads the first and last key without
      // looking whether there are any.
      if (!track.keys.empty()) clip.tracks.push_back(std::move(track));
    }
    clip.length = lastKey;
    if (data.contains("length")) {
      if (data["length"].is_number() && data["length"].get<double>() > 0) {
        // The length can extend a clip but not cut it. With the last key at 1.5, a length of 1
        // gives 1.5, and a length of 2 leaves half a second in which the last values hold.
        clip.length = std::max(lastKey, data["length"].get<double>());
      } else {
        problem(at + "/length", "expected seconds above 0");
      }
    }
    // A single key at 0 and no "length" gives a length of 0, which a loop cannot repeat over.
    if (clip.loop && clip.length <= 0) problem(at, "a looping clip needs a length");
    return clip;
  }
};

}  // namespace

// Needs at least one key, and keys in time order. Before the first key and after the last the
// value holds still; there is no extrapolation.
KeyValue Track::sample(double time) const {
  // Finds the first key strictly later than `time`, so a key takes effect at its exact time. Of
  // two keys at the same time the one listed later wins from that moment on.
  auto after =
      std::find_if(keys.begin(), keys.end(), [&](const Keyframe& k) { return k.time > time; });
  if (after == keys.begin()) return keys.front().value;
  if (after == keys.end()) return keys.back().value;
  const Keyframe& from = *(after - 1);
  const Keyframe& to = *after;
  double span = to.time - from.time;
  // With 10 at 1 s and 20 at 3 s, time 1.5 is a quarter of the way: linear gives 12.5, In gives
  // 10.625.
  double t = span > 0 ? eased(ease, (time - from.time) / span) : 1.0;
  auto mix = [t](float a, float b) { return static_cast<float>(a + (b - a) * t); };
  // std::get would throw if the next key held another type; keys read for one property do not
  // differ.
  if (const auto* a = std::get_if<float>(&from.value)) return mix(*a, std::get<float>(to.value));
  if (const auto* a = std::get_if<Vec2>(&from.value)) {
    const Vec2& b = std::get<Vec2>(to.value);
    return Vec2{mix(a->x, b.x), mix(a->y, b.y)};
  }
  return from.value;  // sprites and shown state change at their key
}

// An entry in `on` takes precedence; without one, the parameter plays the clip of its own name.
// Null means that neither leads to a clip. The pointer refers into `clips`, so it is good only
// while that entry exists.
const Clip* Animation::clipFor(std::string_view parameter) const {
  auto named = on.find(parameter);
  auto clip = clips.find(named != on.end() ? std::string_view(named->second) : parameter);
  return clip == clips.end() ? nullptr : &clip->second;
}

bool Animation::declares(std::string_view parameter) const {
  return std::find(parameters.begin(), parameters.end(), parameter) != parameters.end();
}

// The default for sources without libraries: each clip given by name then becomes a problem with
// this reason.
const json* AnimationSources::libraryClip(std::string_view, std::string&, std::string& why) const {
  why = "no animation libraries to take clips from";
  return nullptr;
}

// Accepts every id by default, so an animation can be parsed without assets at hand and no sprite
// is reported as absent.
bool AnimationSources::spriteExists(std::string_view) const {
  return true;
}

Animation parseAnimation(const json& data, const AnimationSources& sources,
                         std::vector<AnimationProblem>& problems) {
  Animation animation;
  // No animation at all is valid: it yields an empty one and no problem, unlike any other value
  // that is not an object.
  if (data.is_null()) return animation;
  auto problem = [&](std::string pointer, std::string message) {
    problems.push_back({std::move(pointer), std::move(message)});
  };
  if (!data.is_object()) {
    problem("", "expected {\"parameters\", \"idle\", \"clips\", \"on\"}");
    return animation;
  }
  for (const auto& [key, value] : data.items()) {
    if (key != "parameters" && key != "idle" && key != "clips" && key != "on" && key != "skin" &&
        key != "comment") {
      problem("/" + key, "unknown key");
    }
  }
  if (data.contains("skin")) {
    const json& skin = data["skin"];
    if (skin.is_string() && !skin.get<std::string>().empty()) {
      animation.skin = skin.get<std::string>();
    } else {
      problem("/skin", "expected the sprite folder that \"./\" sprites are in");
    }
  }
  if (data.contains("parameters")) {
    const json& list = data["parameters"];
    if (!list.is_array()) {
      problem("/parameters", "expected a list of names");
    } else {
      for (const auto& name : list) {
        if (name.is_string()) {
          animation.parameters.push_back(name.get<std::string>());
        } else {
          problem("/parameters", "expected names");
        }
      }
    }
  }
  if (data.contains("clips")) {
    const json& clips = data["clips"];
    if (!clips.is_object()) {
      problem("/clips", "expected an object of clips by name");
    } else {
      // Refers to the skin read above; were the clips read first, each "./" sprite would be
      // reported as having no skin.
      ClipReader reader{animation.skin, sources, problems};
      for (const auto& [name, clip] : clips.items()) {
        std::string at = "/clips/" + name;
        if (!clip.is_string()) {
          animation.clips.emplace(name, reader.clip(clip, at));
          continue;
        }
        // A library clip, read as if written here: with this animation's skin.
        std::string where;
        std::string why;
        const json* shared = sources.libraryClip(clip.get<std::string>(), where, why);
        std::vector<AnimationProblem> inside;
        // Problems inside a shared clip are collected apart, because their pointers start at the
        // library clip and not at this document. They are then reported at the clip's entry here,
        // with the library place and pointer in the message.
        ClipReader library{animation.skin, sources, inside};
        // A library clip that was not found still takes its name with an empty clip, so "idle" and
        // "on" entries naming it do not add further problems for the same cause.
        animation.clips.emplace(name, shared ? library.clip(*shared, "") : Clip{});
        if (!shared) problem(at, why);
        for (const auto& found : inside) {
          problem(at, "in " + where + found.pointer + ": " + found.message);
        }
      }
    }
  }
  if (data.contains("idle")) {
    // Checked against the clips already read, library ones included, so this has to stay below
    // them.
    if (!data["idle"].is_string() || !animation.clips.contains(data["idle"].get<std::string>())) {
      problem("/idle", "expected the name of one of the clips");
    } else {
      animation.idle = data["idle"].get<std::string>();
    }
  }
  if (data.contains("on")) {
    const json& on = data["on"];
    if (!on.is_object()) {
      problem("/on", "expected {parameter: clip}");
    } else {
      for (const auto& [parameter, clip] : on.items()) {
        // An undeclared parameter is reported, but its clip is still checked, so both mistakes in
        // one entry appear in the same pass.
        if (!animation.declares(parameter)) {
          problem("/on/" + parameter, "not one of the parameters");
        }
        if (!clip.is_string() || !animation.clips.contains(clip.get<std::string>())) {
          problem("/on/" + parameter, "expected the name of one of the clips");
        } else {
          animation.on.emplace(parameter, clip.get<std::string>());
        }
      }
    }
  }
  return animation;
}

}  // namespace engine

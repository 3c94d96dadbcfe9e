#include "engine/components/animation_clip.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

using nlohmann::json;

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

Clip parseClip(const json& data, const std::string& at, std::vector<std::string>& problems) {
  Clip clip;
  if (!data.is_object()) {
    problems.push_back(at + ": expected a clip {\"length\", \"loop\", \"tracks\"}");
    return clip;
  }
  for (const auto& [key, value] : data.items()) {
    if (key != "length" && key != "loop" && key != "tracks" && key != "comment") {
      problems.push_back(at + ": unknown key \"" + key + "\"");
    }
  }
  if (data.contains("loop")) {
    if (data["loop"].is_boolean()) {
      clip.loop = data["loop"].get<bool>();
    } else {
      problems.push_back(at + "/loop: expected true or false");
    }
  }
  const json& tracks = data.value("tracks", json::array());
  if (!tracks.is_array()) {
    problems.push_back(at + "/tracks: expected a list of tracks");
    return clip;
  }
  double lastKey = 0;
  for (std::size_t i = 0; i < tracks.size(); ++i) {
    std::string place = at + "/tracks/" + std::to_string(i);
    const json& spec = tracks[i];
    if (!spec.is_object() || !spec.contains("property") || !spec["property"].is_string() ||
        !spec.contains("keys") || !spec["keys"].is_array()) {
      problems.push_back(place + ": expected {\"target\", \"property\", \"keys\"}");
      continue;
    }
    Track track;
    track.target = spec.value("target", ".");
    auto property = propertyNamed(spec["property"].get<std::string>());
    if (!property) {
      problems.push_back(place + "/property: no property \"" + spec["property"].get<std::string>() +
                         "\"");
      continue;
    }
    track.property = *property;
    if (spec.contains("ease")) {
      auto ease =
          spec["ease"].is_string() ? easeNamed(spec["ease"].get<std::string>()) : std::nullopt;
      if (!ease) {
        problems.push_back(place + "/ease: expected \"linear\", \"in\", \"out\" or \"inout\"");
      } else {
        track.ease = *ease;
      }
    }
    double previous = -1;
    const json& keys = spec["keys"];
    if (keys.empty()) problems.push_back(place + "/keys: a track needs at least one key");
    for (std::size_t k = 0; k < keys.size(); ++k) {
      std::string keyPlace = place + "/keys/" + std::to_string(k);
      const json& key = keys[k];
      if (!key.is_array() || key.size() != 2 || !key[0].is_number() || key[0].get<double>() < 0) {
        problems.push_back(keyPlace + ": expected [seconds, value]");
        continue;
      }
      double time = key[0].get<double>();
      if (time < previous) problems.push_back(keyPlace + ": keys must be in time order");
      previous = time;
      auto value = valueFor(track.property, key[1]);
      if (!value) {
        problems.push_back(keyPlace + ": expected " + expectedFor(track.property));
        continue;
      }
      track.keys.push_back({time, *value});
      lastKey = std::max(lastKey, time);
    }
    if (!track.target.empty() && track.target.front() == '/') {
      problems.push_back(place + "/target: a track animates its animator's object or one below it");
    }
    clip.tracks.push_back(std::move(track));
  }
  clip.length = lastKey;
  if (data.contains("length")) {
    if (data["length"].is_number() && data["length"].get<double>() > 0) {
      clip.length = std::max(lastKey, data["length"].get<double>());
    } else {
      problems.push_back(at + "/length: expected seconds above 0");
    }
  }
  if (clip.loop && clip.length <= 0) problems.push_back(at + ": a looping clip needs a length");
  return clip;
}

}  // namespace

KeyValue Track::sample(double time) const {
  auto after =
      std::find_if(keys.begin(), keys.end(), [&](const Keyframe& k) { return k.time > time; });
  if (after == keys.begin()) return keys.front().value;
  if (after == keys.end()) return keys.back().value;
  const Keyframe& from = *(after - 1);
  const Keyframe& to = *after;
  double span = to.time - from.time;
  double t = span > 0 ? eased(ease, (time - from.time) / span) : 1.0;
  auto mix = [t](float a, float b) { return static_cast<float>(a + (b - a) * t); };
  if (const auto* a = std::get_if<float>(&from.value)) return mix(*a, std::get<float>(to.value));
  if (const auto* a = std::get_if<Vec2>(&from.value)) {
    const Vec2& b = std::get<Vec2>(to.value);
    return Vec2{mix(a->x, b.x), mix(a->y, b.y)};
  }
  return from.value;  // sprites and shown state change at their key
}

const Clip* Animation::clipFor(std::string_view parameter) const {
  auto named = on.find(parameter);
  auto clip = clips.find(named != on.end() ? std::string_view(named->second) : parameter);
  return clip == clips.end() ? nullptr : &clip->second;
}

bool Animation::declares(std::string_view parameter) const {
  return std::find(parameters.begin(), parameters.end(), parameter) != parameters.end();
}

Animation parseAnimation(const json& data, std::vector<std::string>& problems) {
  Animation animation;
  if (data.is_null()) return animation;
  if (!data.is_object()) {
    problems.push_back("/: expected {\"parameters\", \"idle\", \"clips\", \"on\"}");
    return animation;
  }
  for (const auto& [key, value] : data.items()) {
    if (key != "parameters" && key != "idle" && key != "clips" && key != "on" && key != "comment") {
      problems.push_back("/" + key + ": unknown key");
    }
  }
  if (data.contains("parameters")) {
    const json& list = data["parameters"];
    if (!list.is_array()) {
      problems.push_back("/parameters: expected a list of names");
    } else {
      for (const auto& name : list) {
        if (name.is_string()) {
          animation.parameters.push_back(name.get<std::string>());
        } else {
          problems.push_back("/parameters: expected names");
        }
      }
    }
  }
  if (data.contains("clips")) {
    const json& clips = data["clips"];
    if (!clips.is_object()) {
      problems.push_back("/clips: expected an object of clips by name");
    } else {
      for (const auto& [name, clip] : clips.items()) {
        animation.clips.emplace(name, parseClip(clip, "/clips/" + name, problems));
      }
    }
  }
  if (data.contains("idle")) {
    if (!data["idle"].is_string() || !animation.clips.contains(data["idle"].get<std::string>())) {
      problems.push_back("/idle: expected the name of one of the clips");
    } else {
      animation.idle = data["idle"].get<std::string>();
    }
  }
  if (data.contains("on")) {
    const json& on = data["on"];
    if (!on.is_object()) {
      problems.push_back("/on: expected {parameter: clip}");
    } else {
      for (const auto& [parameter, clip] : on.items()) {
        if (!animation.declares(parameter)) {
          problems.push_back("/on/" + parameter + ": not one of the parameters");
        }
        if (!clip.is_string() || !animation.clips.contains(clip.get<std::string>())) {
          problems.push_back("/on/" + parameter + ": expected the name of one of the clips");
        } else {
          animation.on.emplace(parameter, clip.get<std::string>());
        }
      }
    }
  }
  return animation;
}

}  // namespace engine

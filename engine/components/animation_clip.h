#pragma once
// Animation clips as scene data: keyframed tracks of an object's position, rotation, scale,
// opacity, sprite or shown state. The format is in engine/SCENE_FORMAT.md.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/math.h"

namespace engine {

enum class AnimatedProperty { Position, Rotation, Scale, Opacity, Sprite, Active };
enum class Ease { Linear, In, Out, InOut };

using KeyValue = std::variant<float, Vec2, std::string, bool>;

struct Keyframe {
  double time;
  KeyValue value;
};

struct Track {
  std::string target;  // "." or a path below the animator's object
  AnimatedProperty property;
  Ease ease = Ease::Linear;
  std::vector<Keyframe> keys;

  // The value at `time` into the clip: interpolated for numbers and pairs, held for the rest.
  KeyValue sample(double time) const;
};

struct Clip {
  double length = 0;
  bool loop = false;
  std::vector<Track> tracks;
};

struct Animation {
  std::vector<std::string> parameters;
  std::string skin;  // the sprite folder that sprite keys written "./name" are in
  std::optional<std::string> idle;
  std::map<std::string, Clip, std::less<>> clips;
  std::map<std::string, std::string, std::less<>> on;  // parameter -> clip

  // The clip a parameter starts, if it has one.
  const Clip* clipFor(std::string_view parameter) const;
  bool declares(std::string_view parameter) const;
};

// A problem with an animation's data: where in it ("/clips/saw/tracks/0/keys/2") and what.
struct AnimationProblem {
  std::string pointer;
  std::string message;
};

// What an animation's data draws on besides itself: the library clips it names and the sprites
// of the assets. By default, no libraries and every sprite.
class AnimationSources {
 public:
  virtual ~AnimationSources() = default;
  // The clip "library/clip": its data and where that is written, for messages
  // ("animations/humanoid.json /clips/idle"); null, saying why, when there is none.
  virtual const nlohmann::json* libraryClip(std::string_view name, std::string& where,
                                            std::string& why) const;
  virtual bool spriteExists(std::string_view id) const;
};

// Reads an animator's data: library clips fetched, repeats written out, skinned sprites
// resolved. Problems go to `problems`; what could be read is returned.
Animation parseAnimation(const nlohmann::json& data, const AnimationSources& sources,
                         std::vector<AnimationProblem>& problems);

}  // namespace engine

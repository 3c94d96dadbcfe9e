#pragma once
// Values that name scene data: a sprite to draw, an audio clip to play.
#include <string>

namespace engine {

struct Sprite {
  std::string id;  // a key of the asset catalogue's sprite table
  bool operator==(const Sprite&) const = default;
};

struct AudioClip {
  std::string id;  // a key of the asset catalogue's clip table
  bool operator==(const AudioClip&) const = default;
};

}  // namespace engine

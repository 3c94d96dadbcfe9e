#pragma once
// The sound catalogue's cues: each cue plays one clip field, once, at a fixed volume (or, for
// the background music, at the volume its caller gives).
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace game::audio {

// Marks the one cue whose volume is its caller's argument.
inline constexpr float kArgumentVolume = -1.0f;

struct Cue {
  std::string_view name;       // the cue operation: "PlayerSaw"
  std::string_view clipField;  // the clip field it plays: "playerSaw"
  float volume;                // 1 for nearly all; kArgumentVolume for "Bg"
};

// All cues in declaration order.
std::span<const Cue> allCues();
// The position of a cue in allCues(), or nothing for a name the catalogue does not have.
std::optional<std::size_t> cueIndex(std::string_view name);

}  // namespace game::audio

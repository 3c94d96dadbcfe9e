#pragma once
// The sound catalogue: one clip field per sound and one cue operation per clip. A cue plays
// its clip once at the catalogue's position and returns at once; cues overlap freely.
#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/core/assets.h"
#include "engine/core/component.h"
#include "engine/core/component_registry.h"

namespace game::audio {

class SoundsCtrl final : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "SoundsCtrl";

  SoundsCtrl();

  // Registers in the instance slot, unless a live catalogue already holds it.
  void onSceneStart() override;

  // Plays the cue at that position of the catalogue at its own volume.
  void play(std::size_t cue);
  // The background music, at the caller's volume.
  void Bg(float volume);

  // One per cue, in the catalogue's order.
  std::vector<engine::AudioClip> clips;
};

void registerSoundsCtrl(engine::ComponentRegistry& registry);

}  // namespace game::audio

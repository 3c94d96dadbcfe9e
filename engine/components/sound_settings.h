#pragma once
// The mute button and the volume keys: the player's own sound settings, which outlast the run.
#include <string_view>

#include "engine/core/assets.h"
#include "engine/core/component.h"

namespace engine {

class SoundSettings final : public Component {
 public:
  static constexpr std::string_view kTypeName = "SoundSettings";

  Sprite onSprite;   // the button's look while sound plays
  Sprite offSprite;  // and while muted

  void onSceneStart() override { showState(); }
  void onFrame() override { showState(); }  // another scene's button may have changed it

  void ToggleMute();
  void VolumeUp();
  void VolumeDown();

 private:
  void showState();
};

}  // namespace engine

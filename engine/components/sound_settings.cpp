/*
 * Changes the engine's shared audio state on request and mirrors its mute flag onto the sprite of
 * the object that carries this component, every frame as well as after each change.
 */
#include "engine/components/sound_settings.h"

#include "engine/components/basic_ui.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace engine {

namespace {
constexpr float kVolumeStep = 0.1f;
}

void SoundSettings::ToggleMute() {
  engine().audio().setMuted(!engine().audio().muted());
  showState();
}

void SoundSettings::VolumeUp() {
  // Raising the volume also ends a mute, while lowering it leaves the mute as it is.
  engine().audio().setMuted(false);
  engine().audio().setVolume(engine().audio().volume() + kVolumeStep);
  showState();
}

void SoundSettings::VolumeDown() {
  engine().audio().setVolume(engine().audio().volume() - kVolumeStep);
  showState();
}

void SoundSettings::showState() {
  auto* renderer = gameObject().get<SpriteRenderer>();
  if (!renderer) return;
  const Sprite& wanted = engine().audio().muted() ? offSprite : onSprite;
  // An empty id keeps the present picture.
  if (!wanted.id.empty()) renderer->sprite = wanted;
}

}  // namespace engine

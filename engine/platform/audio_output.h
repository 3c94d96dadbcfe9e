#pragma once
// Where sounds go. The headless backend plays nothing; the windowed one mixes them.
#include "engine/core/assets.h"
#include "engine/core/math.h"

namespace engine {

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  // Plays the clip once, on a voice of its own that ends with the clip.
  virtual void play(const AudioClip& clip, Vec2 position, float volume) = 0;
  // The global pause: every sound playing now or started while paused is held.
  virtual void setPaused(bool paused) = 0;
  // The player's volume, 0 (muted) to 1, over everything.
  virtual void setMasterVolume(float volume) = 0;
};

class SilentAudio final : public AudioOutput {
 public:
  void play(const AudioClip&, Vec2, float) override {}
  void setPaused(bool) override {}
  void setMasterVolume(float) override {}
};

}  // namespace engine

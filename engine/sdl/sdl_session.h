#pragma once
// SDL and its image, font and sound libraries, started for as long as this object lives.
#include <string>

namespace engine::sdl {

class SdlSession {
 public:
  // `video` and `audio`: which subsystems to start. Throws std::runtime_error when SDL itself
  // cannot start; a missing audio device only means silence.
  SdlSession(bool video, bool audio);
  ~SdlSession();
  SdlSession(const SdlSession&) = delete;
  SdlSession& operator=(const SdlSession&) = delete;
  bool audio() const { return audio_; }

 private:
  bool audio_ = false;
};

}  // namespace engine::sdl

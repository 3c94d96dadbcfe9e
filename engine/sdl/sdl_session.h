#pragma once
// SDL and its image, font and sound libraries, started for as long as this object lives.
#include <stdexcept>
#include <string>

namespace engine::sdl {

// SDL found no display to open a window on and would fall back to drawing into memory, where
// nobody sees it; the message says what is missing.
class NoDisplayError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class SdlSession {
 public:
  // `video` and `audio`: which subsystems to start. Throws std::runtime_error when SDL itself
  // cannot start, NoDisplayError when video has no display (unless SDL_VIDEODRIVER asks for
  // one of the drivers without one); a missing audio device only means silence.
  SdlSession(bool video, bool audio);
  ~SdlSession();
  SdlSession(const SdlSession&) = delete;
  SdlSession& operator=(const SdlSession&) = delete;
  bool audio() const { return audio_; }

 private:
  bool audio_ = false;
};

}  // namespace engine::sdl

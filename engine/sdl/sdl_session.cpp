/*
 * Starts SDL's events, with video and sound if asked, then SDL_ttf, and ends them in the
 * destructor. The constructor refuses a video driver that nobody can see unless it was asked for
 * by name. A constructor that throws gets no destructor call, so the later failures quit SDL by
 * hand.
 */
#include "engine/sdl/sdl_session.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <string_view>

namespace engine::sdl {

namespace {

bool headlessDriver(std::string_view driver) {
  return driver == "offscreen" || driver == "dummy";
}

std::string missingDisplay() {
  const char* x = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  std::string what;
  // An empty variable counts as unset.
  if ((!x || !*x) && (!wayland || !*wayland)) {
    what = "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
  } else {
    what = "no display could be opened (";
    if (x && *x) what += "DISPLAY=" + std::string(x);
    if (wayland && *wayland)
      what += std::string(x && *x ? ", " : "") + "WAYLAND_DISPLAY=" + wayland;
    what += ")";
  }
  return what + "; without one, play with --headless or draw a scene with --screenshot FILE";
}

}  // namespace

SdlSession::SdlSession(bool video, bool audio) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  Uint32 systems = SDL_INIT_EVENTS | (video ? SDL_INIT_VIDEO : 0u);
  if (SDL_Init(systems) != 0) {
    if (video && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) throw NoDisplayError(missingDisplay());
    throw std::runtime_error(std::string("SDL: ") + SDL_GetError());
  }
  // With no display SDL falls back to a driver that draws into memory: a window nobody sees.
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  const char* driver = video ? SDL_GetCurrentVideoDriver() : nullptr;
  // SDL_GetHint also reads the environment variable SDL_VIDEODRIVER, so a driver asked for there
  // passes, while the same driver reached by SDL's own fallback is refused.
  if (driver && headlessDriver(driver) && !(asked && headlessDriver(asked))) {
    SDL_Quit();
    throw NoDisplayError(missingDisplay());
  }
  if (audio) {
    // Started apart from SDL_Init, so that a failure here leaves events and video running.
    audio_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!audio_) std::cerr << "tightspot: no sound: " << SDL_GetError() << '\n';
  }
  if (TTF_Init() != 0) {
    SDL_Quit();
    throw std::runtime_error(std::string("SDL_ttf: ") + TTF_GetError());
  }
}

SdlSession::~SdlSession() {
  TTF_Quit();
  SDL_Quit();
}

}  // namespace engine::sdl

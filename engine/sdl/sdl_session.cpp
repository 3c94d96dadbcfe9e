#include "engine/sdl/sdl_session.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <iostream>
#include <stdexcept>

namespace engine::sdl {

SdlSession::SdlSession(bool video, bool audio) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  Uint32 systems = SDL_INIT_EVENTS | (video ? SDL_INIT_VIDEO : 0u);
  if (SDL_Init(systems) != 0) throw std::runtime_error(std::string("SDL: ") + SDL_GetError());
  if (audio) {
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

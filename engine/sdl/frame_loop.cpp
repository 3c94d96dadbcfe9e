#include "engine/sdl/frame_loop.h"

#include <SDL.h>

namespace engine::sdl {

namespace {
constexpr Uint32 kFrameMs = 16;  // about 60 frames a second when the display does not pace us
}

void runFrames(WindowedHost& host, const std::function<bool()>& done,
               const std::function<void(const FrameReport&)>& observe) {
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  while (host.handleEvents()) {
    Uint64 started = SDL_GetPerformanceCounter();
    Uint32 startedMs = SDL_GetTicks();
    const Scene* scene = host.engine().scenes().active();
    host.step();
    host.present();
    FrameReport report;
    report.workSeconds = static_cast<double>(SDL_GetPerformanceCounter() - started) / frequency;
    report.sceneChanged = host.engine().scenes().active() != scene;
    if (observe) observe(report);
    if (done()) break;
    Uint32 spent = SDL_GetTicks() - startedMs;
    if (!host.fixedStep() && spent < kFrameMs) SDL_Delay(kFrameMs - spent);
  }
}

}  // namespace engine::sdl

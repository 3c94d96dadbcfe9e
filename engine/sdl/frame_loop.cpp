#include "engine/sdl/frame_loop.h"

#include <SDL.h>

namespace engine::sdl {

void runFrames(WindowedHost& host, const std::function<bool()>& done,
               const std::function<void(const FrameReport&)>& observe) {
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  auto since = [&](Uint64 counter) {
    return static_cast<double>(SDL_GetPerformanceCounter() - counter) / frequency;
  };
  while (host.handleEvents()) {
    Uint64 started = SDL_GetPerformanceCounter();
    const Scene* scene = host.engine().scenes().active();
    host.step();
    bool drew = host.present();
    FrameReport report;
    report.workSeconds = since(started);
    report.drew = drew;
    report.sceneChanged = host.engine().scenes().active() != scene;
    if (observe) observe(report);
    if (done()) break;
    if (host.fixedStep()) continue;  // a repeatable run goes as fast as it can
    // A frame shown waits for the display when the display paces us; otherwise, and when the
    // picture did not change, the loop sleeps out the frame, waking for an event.
    if (drew && host.presentWaits()) continue;
    double left = host.framePeriod() - since(started);
    if (left <= 0) continue;
    if (drew) {
      SDL_Delay(static_cast<Uint32>(left * 1000));
    } else {
      host.waitForEvents(left);
    }
  }
}

}  // namespace engine::sdl

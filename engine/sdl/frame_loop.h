#pragma once
// The window's main loop: events, a step of the game, the picture of it when it changed, and
// the wait until the next frame is due (woken early by an event).
#include <functional>

#include "engine/sdl/windowed_host.h"

namespace engine::sdl {

// What one pass of the loop did, for the benchmarks and the first-frame signal.
struct FrameReport {
  double workSeconds = 0;     // events, step and drawing, without the wait that followed
  bool sceneChanged = false;  // another scene took over in this pass and was drawn
  bool drew = false;          // the picture changed and was shown
};

// Runs passes until the window is closed or `done` (asked after each pass) says so.
void runFrames(WindowedHost& host, const std::function<bool()>& done,
               const std::function<void(const FrameReport&)>& observe = {});

}  // namespace engine::sdl

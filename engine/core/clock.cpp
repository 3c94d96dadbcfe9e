/*
 * Adds each frame's step to unscaled time as it is and to game time scaled.
 */
#include "engine/core/clock.h"

#include <cmath>

namespace engine {

void Clock::beginFrame(std::int64_t stepNs) {
  ++frame_;
  unscaledNs_ += stepNs;
  // Scale 1 bypasses floating point; at 0.5, a step of 5 ns rounds to 3.
  deltaNs_ = timeScale_ == 1.0 ? stepNs : std::llround(static_cast<double>(stepNs) * timeScale_);
  gameNs_ += deltaNs_;
}

std::int64_t secondsToNs(double seconds) {
  return std::llround(seconds * 1e9);
}

}  // namespace engine

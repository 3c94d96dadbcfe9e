#pragma once
// Frame time. Game time is kept in whole nanoseconds so that runs with a fixed frame step are
// exactly repeatable; it advances by the frame step times the time scale, so it stands still
// while the time scale is 0. Unscaled time always advances and is for the engine's own use.
#include <cstdint>

namespace engine {

class Clock {
 public:
  // Starts a frame that follows `stepNs` of real time.
  void beginFrame(std::int64_t stepNs);
  // Real time that passes while no frame runs (the game paused behind an ad, say).
  void advanceUnscaled(std::int64_t stepNs) { unscaledNs_ += stepNs; }

  // The frame's scaled delta in seconds; 0 while the time scale is 0.
  float deltaTime() const { return static_cast<float>(static_cast<double>(deltaNs_) * 1e-9); }
  std::int64_t deltaNs() const { return deltaNs_; }
  double timeScale() const { return timeScale_; }
  void setTimeScale(double scale) { timeScale_ = scale < 0 ? 0 : scale; }

  std::int64_t gameTimeNs() const { return gameNs_; }
  double gameTime() const { return static_cast<double>(gameNs_) * 1e-9; }
  std::int64_t unscaledTimeNs() const { return unscaledNs_; }
  double unscaledTime() const { return static_cast<double>(unscaledNs_) * 1e-9; }
  // Frames run so far; the first frame is frame 1.
  std::uint64_t frame() const { return frame_; }

 private:
  double timeScale_ = 1.0;
  std::int64_t deltaNs_ = 0;
  std::int64_t gameNs_ = 0;
  std::int64_t unscaledNs_ = 0;
  std::uint64_t frame_ = 0;
};

std::int64_t secondsToNs(double seconds);

}  // namespace engine

#pragma once
// The last steps of every clip: no DC, no peak above the ceiling, no click at either end.
#include <span>

namespace engine::synth {

// -3 dBFS: our clips peak here, leaving the mixer room to play several at once.
inline constexpr float kCeiling = 0.70794576f;

// Removes any offset from zero (a lopsided square wave has one), below about 20 Hz. A clip
// that loops is filtered as if it had already played once, so its seam stays smooth.
void removeDc(std::span<float> samples, int sampleRate, bool loop);

// Turns the level down, smoothly, wherever a peak would pass `ceiling`: it looks a few
// milliseconds ahead so that the gain is already down when the peak arrives, and lets go
// slowly so that the gain does not flutter.
void limit(std::span<float> samples, float ceiling, int sampleRate);

// Short fades at the start and the end, for a clip cut off mid-sound.
void fadeEnds(std::span<float> samples, int sampleRate);

}  // namespace engine::synth

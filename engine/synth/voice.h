#pragma once
// One note of one layer: an oscillator through the layer's filters and envelope.
#include <cstdint>
#include <optional>
#include <span>

#include "engine/synth/recipe.h"

namespace engine::synth {

struct NoteVoice {
  const Layer& layer;
  const Note& note;
  std::optional<double> pitch;  // MIDI; none for unpitched noise
  double gain = 1.0;
  std::uint32_t seed = 1;  // for noise
};

// Adds the voice into `mix` from its start time on. Sound past the end is dropped, or, for a
// clip that loops, wraps round to the beginning.
void addVoice(const NoteVoice& voice, std::span<float> mix, int sampleRate, bool wrap);

// How long a note of the layer sounds, release included.
double soundingSeconds(const Layer& layer, const Note& note);

}  // namespace engine::synth

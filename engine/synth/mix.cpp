#include "engine/synth/mix.h"

#include <algorithm>
#include <cmath>

#include "engine/synth/voice.h"

namespace engine::synth {
namespace {

// Lets a resonant filter ring out before the clip ends.
constexpr double kTailSeconds = 0.02;

std::uint32_t voiceSeed(std::uint32_t seed, std::size_t layer, std::size_t note,
                        std::size_t pitch) {
  std::uint64_t x = (static_cast<std::uint64_t>(seed) << 32) ^ (layer * 0x9e3779b97f4a7c15ull) ^
                    (note * 0xbf58476d1ce4e5b9ull) ^ (pitch * 0x94d049bb133111ebull);
  x ^= x >> 30;
  x *= 0xbf58476d1ce4e5b9ull;
  x ^= x >> 27;
  x *= 0x94d049bb133111ebull;
  x ^= x >> 31;
  return static_cast<std::uint32_t>(x) | 1u;
}

}  // namespace

std::size_t clipSamples(const Recipe& recipe, int sampleRate) {
  double seconds = 0.0;
  if (recipe.length) {
    seconds = *recipe.length;
  } else {
    for (const Layer& layer : recipe.layers) {
      for (const Note& note : layer.notes) {
        seconds = std::max(seconds, note.at + soundingSeconds(layer, note));
      }
    }
    seconds += kTailSeconds;
  }
  seconds = std::min(seconds, kMaxClipSeconds);
  return std::max<std::size_t>(1, static_cast<std::size_t>(std::ceil(seconds * sampleRate)));
}

std::vector<float> mixLayers(const Recipe& recipe, int sampleRate) {
  std::vector<float> mix(clipSamples(recipe, sampleRate), 0.0f);
  for (std::size_t l = 0; l < recipe.layers.size(); ++l) {
    const Layer& layer = recipe.layers[l];
    for (std::size_t n = 0; n < layer.notes.size(); ++n) {
      const Note& note = layer.notes[n];
      if (note.pitches.empty()) {
        addVoice({layer, note, std::nullopt, recipe.gain, voiceSeed(recipe.seed, l, n, 0)}, mix,
                 sampleRate, recipe.loop);
        continue;
      }
      // A chord's notes share the layer's level, so that it sounds about as loud as one note.
      const double share = recipe.gain / std::sqrt(static_cast<double>(note.pitches.size()));
      for (std::size_t p = 0; p < note.pitches.size(); ++p) {
        addVoice({layer, note, note.pitches[p], share, voiceSeed(recipe.seed, l, n, p)}, mix,
                 sampleRate, recipe.loop);
      }
    }
  }
  return mix;
}

}  // namespace engine::synth

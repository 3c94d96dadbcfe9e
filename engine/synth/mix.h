#pragma once
// Every note of every layer summed, at the recipe's gain: the clip before its last steps.
#include <vector>

#include "engine/synth/recipe.h"

namespace engine::synth {

// How many samples the clip runs: its "length", or until the last note has died away.
std::size_t clipSamples(const Recipe& recipe, int sampleRate);

std::vector<float> mixLayers(const Recipe& recipe, int sampleRate);

}  // namespace engine::synth

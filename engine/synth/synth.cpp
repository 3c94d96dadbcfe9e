#include "engine/synth/synth.h"

#include <algorithm>
#include <cmath>

#include "engine/synth/limiter.h"
#include "engine/synth/mix.h"
#include "engine/synth/recipe.h"

namespace engine::synth {

double Pcm::seconds() const {
  if (sampleRate <= 0 || channels <= 0) return 0.0;
  return static_cast<double>(samples.size()) / channels / sampleRate;
}

std::vector<std::string> check(const nlohmann::json& recipe) {
  std::vector<std::string> problems;
  readRecipe(recipe, problems);
  return problems;
}

Pcm render(const nlohmann::json& json, int sampleRate) {
  if (sampleRate < 8000 || sampleRate > 192000) {
    throw RecipeError("sample rate " + std::to_string(sampleRate) +
                      " is out of range: expected 8000 to 192000");
  }
  std::vector<std::string> problems;
  Recipe recipe = readRecipe(json, problems);
  if (!problems.empty()) {
    std::string message = problems.front();
    if (problems.size() > 1) {
      message += " (and " + std::to_string(problems.size() - 1) + " more)";
    }
    throw RecipeError(message);
  }

  std::vector<float> mix = mixLayers(recipe, sampleRate);
  removeDc(mix, sampleRate, recipe.loop);
  limit(mix, kCeiling, sampleRate);
  // A loop's ends meet each other, so fading them would put a dip in every turn.
  if (!recipe.loop) fadeEnds(mix, sampleRate);

  Pcm pcm;
  pcm.sampleRate = sampleRate;
  pcm.samples.resize(mix.size());
  for (std::size_t i = 0; i < mix.size(); ++i) {
    const float scaled = std::clamp(mix[i], -1.0f, 1.0f) * 32767.0f;
    pcm.samples[i] = static_cast<std::int16_t>(scaled + (scaled < 0 ? -0.5f : 0.5f));
  }
  return pcm;
}

}  // namespace engine::synth

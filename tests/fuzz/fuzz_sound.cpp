// A sound recipe, as in assets/sounds/clips.json: checked, and rendered when the check finds
// nothing wrong. A recipe the check passes must render, within the clip's longest length.
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/synth/recipe.h"
#include "engine/synth/synth.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const nlohmann::json recipe =
      nlohmann::json::parse(fuzz::bytesOf(data, size), nullptr, /*allow_exceptions=*/false);
  if (recipe.is_discarded()) return 0;
  const std::vector<std::string> problems = engine::synth::check(recipe);
  if (!problems.empty()) {
    try {
      (void)engine::synth::render(recipe);
    } catch (const engine::synth::RecipeError&) {
      return 0;
    }
    fuzz::broken("a recipe with problems rendered: " + problems.front());
  }
  engine::synth::Pcm pcm;
  try {
    pcm = engine::synth::render(recipe);
  } catch (const engine::synth::RecipeError& error) {
    fuzz::broken(std::string("a recipe that passed its check did not render: ") + error.what());
  }
  const double longest = engine::synth::kMaxClipSeconds + 1;
  if (pcm.seconds() > longest) fuzz::broken("a clip longer than the longest clip");
  return 0;
}

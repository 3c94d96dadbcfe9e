#pragma once
// Our sounds are not recorded: each clip is a small JSON recipe of layered notes that is
// rendered to samples when a scene loads. assets/sounds/README.md describes the recipes.
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine::synth {

struct Pcm {
  int sampleRate = 44100;
  int channels = 1;
  std::vector<std::int16_t> samples;  // interleaved when there is more than one channel
  double seconds() const;
};

// A recipe that cannot be rendered. The message starts with the place in the recipe, as a JSON
// pointer: "/layers/2/attack: expected a number of seconds from 0 to 30".
class RecipeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Renders a recipe; the same recipe always gives the same samples. Throws RecipeError.
Pcm render(const nlohmann::json& recipe, int sampleRate = 44100);

// Every problem of the recipe, each as render would report it; empty when it renders.
std::vector<std::string> check(const nlohmann::json& recipe);

// Writes 16-bit PCM WAV, for listening to a clip outside the game. False when it cannot.
bool writeWav(const std::filesystem::path& file, const Pcm& pcm);

}  // namespace engine::synth

// How fast the clips render: every shipped recipe, as a scene that plays them all would load
// them, and the longest one (the music) alone.
//   cmake --preset bench && cmake --build --preset bench && build/bench/benchmarks/tightspot_bench
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "engine/synth/synth.h"

namespace {

const nlohmann::json& shippedClips() {
  static const nlohmann::json clips = nlohmann::json::parse(
      std::ifstream(std::filesystem::path(TIGHTSPOT_ASSETS_DIR) / "sounds" / "clips.json"));
  return clips;
}

void RenderEveryShippedClip(benchmark::State& state) {
  double seconds = 0;
  for (auto _ : state) {
    for (const auto& [id, recipe] : shippedClips().items()) {
      seconds += engine::synth::render(recipe).seconds();
    }
  }
  state.counters["clips"] = static_cast<double>(shippedClips().size());
  state.counters["audio_s_per_s"] = benchmark::Counter(seconds, benchmark::Counter::kIsRate);
}
BENCHMARK(RenderEveryShippedClip)->Unit(benchmark::kMillisecond);

void RenderTheMusic(benchmark::State& state) {
  const auto& recipe = shippedClips().at("bg");
  for (auto _ : state) benchmark::DoNotOptimize(engine::synth::render(recipe));
}
BENCHMARK(RenderTheMusic)->Unit(benchmark::kMillisecond);

}  // namespace

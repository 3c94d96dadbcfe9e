// The windowed game's costs: start-up to the first frame, one drawn frame of level 1, and what
// preparing level 1 costs and how much of it a background load keeps off the main thread.
// SDL's offscreen video driver and dummy audio driver stand in for a display and a sound card.
//   cmake --preset bench && cmake --build --preset bench && build/bench/benchmarks/tightspot_bench
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "engine/headless/headless_host.h"
#include "engine/scenefile/scene_builder.h"
#include "engine/sdl/mixer_audio.h"
#include "engine/sdl/sdl_session.h"
#include "engine/sdl/sprite_cache.h"
#include "engine/sdl/threaded_loads.h"
#include "engine/sdl/windowed_host.h"
#include "engine/synth/synth.h"
#include "game/game_setup.h"

namespace {

const engine::AssetCatalog& assets() {
  static const engine::AssetCatalog catalog =
      engine::AssetCatalog::loadFolder(TIGHTSPOT_ASSETS_DIR);
  return catalog;
}

void offscreen() {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
}

// The whole program, from exec to the first frame on screen (and out again).
void StartToFirstFrame(benchmark::State& state) {
  std::string command = std::string(
                            "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "
                            "TIGHTSPOT_PREFS=/tmp/tightspot-bench.sqlite '") +
                        TIGHTSPOT_BINARY +
                        "' --scene 'Level 1' --network lan --frames 1 2>/dev/null";
  for (auto _ : state) {
    int status = std::system(command.c_str());
    if (status != 0) state.SkipWithError("the game did not start");
  }
}
BENCHMARK(StartToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

struct Window {
  engine::MemoryPreferenceStore prefs;
  engine::FixedReachability network{engine::Reachability::LocalArea};
  engine::HouseAdService ads{{.loadSeconds = 0.5, .autoCloseSeconds = 0.0}};
  engine::Trace trace;
  std::unique_ptr<engine::sdl::WindowedHost> host;
  Window() {
    offscreen();
    host = std::make_unique<engine::sdl::WindowedHost>(
        game::componentRegistry(), assets(),
        engine::sdl::WindowedHost::Services{prefs, network, ads}, trace,
        engine::sdl::WindowOptions{.fixedStep = 1.0 / 60});
    host->start("Level 1");
  }
};

// One frame of level 1 with its answer panel up: the step and the drawing of it.
void LevelOneDrawnFrame(benchmark::State& state) {
  Window window;
  for (int i = 0; i < 300; ++i) {
    window.host->step();
    window.host->present();
  }
  for (auto _ : state) {
    window.host->handleEvents();
    window.host->step();
    window.host->present();
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_rss_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(LevelOneDrawnFrame)->Unit(benchmark::kMicrosecond);

// Preparing level 1, piece by piece: reading and checking the scene file, rasterising its
// sprites at the window's scale, synthesising its clips. All of it runs on the loader's thread.
void PrepareLevelOneParse(benchmark::State& state) {
  engine::SceneBuilder builder(game::componentRegistry(), assets(), nullptr);
  for (auto _ : state) benchmark::DoNotOptimize(builder.build("Level 1"));
}
BENCHMARK(PrepareLevelOneParse)->Unit(benchmark::kMillisecond);

void PrepareLevelOneRasterise(benchmark::State& state) {
  offscreen();
  engine::sdl::SdlSession sdl(false, false);
  auto scene = engine::SceneBuilder(game::componentRegistry(), assets(), nullptr).build("Level 1");
  for (auto _ : state) {
    engine::sdl::SpriteCache cache(assets());  // cold every time, no disk cache
    for (const auto& id : scene->assets().sprites) cache.make(id, 0.5f);
  }
  state.counters["sprites"] = static_cast<double>(scene->assets().sprites.size());
}
BENCHMARK(PrepareLevelOneRasterise)->Unit(benchmark::kMillisecond);

void PrepareLevelOneSynthesise(benchmark::State& state) {
  auto scene = engine::SceneBuilder(game::componentRegistry(), assets(), nullptr).build("Level 1");
  for (auto _ : state) {
    for (const auto& id : scene->assets().clips) {
      if (const auto* recipe = assets().clipRecipe(id)) {
        try {
          benchmark::DoNotOptimize(engine::synth::render(*recipe));
        } catch (const engine::synth::RecipeError&) {
        }
      }
    }
  }
  state.counters["clips"] = static_cast<double>(scene->assets().clips.size());
}
BENCHMARK(PrepareLevelOneSynthesise)->Unit(benchmark::kMillisecond);

// What the main thread still does when a level that was loaded in the background takes over:
// the frame in which the switch happens, drawing included. Level 1's own loader is not in play;
// the start menu hands over to level 1 through the same threaded load.
void HandOverFrame(benchmark::State& state) {
  offscreen();
  double longest = 0;
  for (auto _ : state) {
    state.PauseTiming();
    engine::MemoryPreferenceStore prefs;
    engine::FixedReachability network{engine::Reachability::LocalArea};
    engine::HouseAdService ads{{.loadSeconds = 0.5, .autoCloseSeconds = 0.0}};
    engine::Trace trace;
    engine::sdl::WindowedHost host(game::componentRegistry(), assets(), {prefs, network, ads},
                                   trace, engine::sdl::WindowOptions{.fixedStep = 1.0 / 60});
    host.start("Start Menu");
    auto load = host.engine().scenes().loadAsync("Level 1");
    load->setAllowSceneActivation(false);
    while (load->progress() < 0.9f) {
      host.step();
      host.present();
    }
    load->setAllowSceneActivation(true);
    state.ResumeTiming();
    auto started = std::chrono::steady_clock::now();
    host.step();  // the switch happens at the end of this frame
    host.step();  // the new scene starts
    host.present();
    longest = std::max(longest, std::chrono::duration<double, std::milli>(
                                    std::chrono::steady_clock::now() - started)
                                    .count());
  }
  state.counters["longest_ms"] = longest;
}
BENCHMARK(HandOverFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

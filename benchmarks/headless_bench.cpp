// How fast the headless game runs: one frame of level 1, one routine started and resumed, and
// level 1's longest answer played whole.
//   cmake --preset bench && cmake --build --preset bench && build/bench/benchmarks/tightspot_bench
#include <benchmark/benchmark.h>

#include "engine/components/register_engine_components.h"
#include "engine/headless/headless_host.h"
#include "engine/headless/press_script.h"
#include "game/game_setup.h"

namespace {

const engine::AssetCatalog& assets() {
  static const engine::AssetCatalog catalog =
      engine::AssetCatalog::loadFolder(TIGHTSPOT_ASSETS_DIR);
  return catalog;
}

struct Game {
  engine::MemoryPreferenceStore prefs;
  engine::FixedReachability network{engine::Reachability::LocalArea};
  engine::HouseAdService ads{{.loadSeconds = 0.5, .autoCloseSeconds = 0.0}};
  engine::Trace trace;  // no sink: the trace is off, as in play
  engine::HeadlessHost host{game::componentRegistry(), assets(), {prefs, network, ads}, trace};
};

void LevelOneFrame(benchmark::State& state) {
  Game game;
  game.host.start("Level 1");
  for (int i = 0; i < 600; ++i) game.host.step();  // past both countdowns: the answer panel is up
  for (auto _ : state) game.host.step();
}
BENCHMARK(LevelOneFrame);

class Idle final : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "Idle";
};

engine::Routine twoStages(int& stages) {
  ++stages;
  co_await engine::NextFrame{};
  ++stages;
}

void RoutineStartAndResume(benchmark::State& state) {
  engine::ComponentRegistry registry;
  engine::registerEngineComponents(registry);
  registry.define<Idle>("Idle");
  engine::AssetCatalog catalog;
  catalog.addScene(
      "S", {"s.json", {}, R"({"objects": [{"name": "i", "components": [{"type": "Idle"}]}]})"});
  engine::MemoryPreferenceStore prefs;
  engine::FixedReachability network{engine::Reachability::LocalArea};
  engine::RecordingAdService ads;
  engine::Trace trace;
  engine::HeadlessHost host(registry, catalog, {prefs, network, ads}, trace);
  host.start("S");
  host.step();
  auto* idle = host.engine().scenes().active()->find("i")->get<Idle>();
  int stages = 0;
  for (auto _ : state) {
    idle->startRoutine(twoStages(stages));
    host.engine().scheduler().resumeDue();  // nothing is due within the same frame
    host.step();                            // resumed here
  }
  benchmark::DoNotOptimize(stages);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(RoutineStartAndResume);

// The correct answer of level 1 is its longest routine: from the scene's start through the
// answer to the success panel and on to the next level.
void LevelOneLongestAnswer(benchmark::State& state) {
  double gameSeconds = 0;
  for (auto _ : state) {
    Game game;
    engine::PressScript presses({{"Saw", std::nullopt}, {"LoadNextScene", std::nullopt}});
    game.host.engine().addInputPhase([&](engine::Engine& e) { presses(e); });
    game.host.start("Level 1");
    while (game.host.engine().scenesStarted() < 2) game.host.step();
    gameSeconds += game.host.engine().clock().gameTime();
  }
  state.counters["game_s_per_wall_s"] =
      benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
}
BENCHMARK(LevelOneLongestAnswer)->Unit(benchmark::kMillisecond);

}  // namespace

#include "app/headless_run.h"

#include <fstream>
#include <iostream>
#include <memory>

#include "engine/headless/headless_host.h"
#include "engine/headless/press_script.h"
#include "engine/platform/data_directory.h"
#include "engine/platform/preference_store.h"
#include "engine/platform/settings.h"
#include "game/game_setup.h"

namespace app {
namespace {

// A run with nothing left to wait for ends by itself: once no press is left to make, no
// routine runs and nothing has happened for a while of game time; after a number of frames in
// which time stood still with no press left; and in any case after an hour of game time.
constexpr double kQuietSecondsBeforeEnding = 30;
constexpr int kFrozenFramesBeforeGivingUp = 600;
constexpr double kLongestRun = 3600;

std::unique_ptr<engine::ReachabilitySource> networkFor(const Options& options) {
  if (options.network) return std::make_unique<engine::FixedReachability>(*options.network);
  return std::make_unique<engine::SystemReachability>();
}

bool attachTrace(engine::Trace& trace, const Options& options) {
  if (!options.trace) return true;
  if (*options.trace == "-") {
    trace.addSink(engine::jsonLinesSink(std::shared_ptr<std::ostream>(&std::cout, [](auto*) {})));
    return true;
  }
  auto file = std::make_shared<std::ofstream>(*options.trace, std::ios::trunc);
  if (!*file) {
    std::cerr << "tightspot: cannot write the trace to " << *options.trace << '\n';
    return false;
  }
  trace.addSink(engine::jsonLinesSink(file));
  return true;
}

}  // namespace

int runHeadless(const Options& options, const engine::AssetCatalog& catalog) {
  engine::Trace trace;
  if (!attachTrace(trace, options)) return 1;
  double lastEventAt = 0;
  engine::Engine* running = nullptr;
  trace.addSink([&](const engine::Json&) {
    if (running) lastEventAt = running->clock().gameTime();
  });

  auto prefsPath = engine::preferenceStorePath(options.prefs);
  auto store = engine::SqlitePreferenceStore::open(prefsPath);
  if (!store.problem.empty()) std::cerr << "tightspot: " << store.problem << '\n';
  auto settings = engine::loadSettings(prefsPath.parent_path() / "settings.json");
  for (const auto& note : settings.notes) std::cerr << "tightspot: " << note << '\n';

  auto network = networkFor(options);
  engine::HouseAdService ads({.loadSeconds = 0.5, .autoCloseSeconds = options.adSeconds});
  engine::HeadlessOptions host{options.dt, options.loadSeconds};
  engine::HeadlessHost game(game::componentRegistry(), catalog, {*store.store, *network, ads},
                            trace, host);
  engine::Engine& engine = game.engine();
  running = &engine;
  engine.ads().setConfiguredKey(settings.settings.adSdkKey.value_or(engine::Secret{}));
  engine::PressScript presses(options.presses);
  engine.setInputPhase([&presses](engine::Engine& e) { presses(e); });

  std::string first =
      options.scene.value_or(catalog.buildList().empty() ? std::string() : catalog.buildList()[0]);
  try {
    game.start(first);
  } catch (const engine::SceneLoadError& error) {
    std::cerr << "tightspot: " << error.what() << '\n';
    return 1;
  }

  const double until = options.until.value_or(kLongestRun);
  int frozenFrames = 0;
  std::string reason;
  try {
    while (reason.empty()) {
      game.step();
      if (engine.scenesStarted() > options.scenes && !options.until) {
        reason = "scene_replaced";
      } else if (engine.clock().gameTime() + 1e-9 >= until) {
        reason = options.until ? "until" : "time_limit";
      } else if (!presses.pending() && engine.scheduler().running() == 0 &&
                 engine.clock().gameTime() - lastEventAt >= kQuietSecondsBeforeEnding &&
                 !options.until) {
        reason = "idle";
      } else if (engine.clock().timeScale() == 0 && !presses.pending()) {
        if (++frozenFrames >= kFrozenFramesBeforeGivingUp) reason = "frozen";
      } else {
        frozenFrames = 0;
      }
    }
    engine.shutdown();
  } catch (const std::exception& error) {
    std::cerr << "tightspot: the game stopped: " << error.what() << '\n';
    trace.emit("run_end", {{"reason", "error"}});
    return 3;
  }
  trace.emit("run_end", {{"reason", reason}});
  return 0;
}

}  // namespace app

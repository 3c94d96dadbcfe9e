/*
 * Holds what a run needs around the engine: the trace, the preference store and settings, the
 * network and ad services, the scripted presses, and the judgement of when the run ends. The
 * constructor sets these up, and attach() then ties them to an engine, which has to happen before
 * over() is called. The loop asks over() after each step, and finish() shuts the engine down and
 * writes the closing trace event.
 */
#include "app/run_session.h"

#include <fstream>
#include <iostream>

#include <cmath>

#include "app/stop_signals.h"
#include "engine/platform/data_directory.h"
#include "engine/sdl/user_data_folder.h"
#include "game/game_setup.h"

namespace app {
namespace {

// A scripted run ends by itself, and every one of its limits counts steps of the loop, never
// game time (which stands still while the game is frozen or paused behind an ad): once no
// press is left to make, no routine runs and nothing has happened for 30 seconds' worth of
// frames; after 600 frames in which time stood still, whatever presses are still waiting; and
// in any case after an hour's worth of frames.
constexpr double kQuietSeconds = 30;
constexpr int kFrozenStepsBeforeGivingUp = 600;

}  // namespace

// Problems do not throw. An unwritable trace or a missing place for the preferences prints a line
// and clears ready_, while a problem reported on opening the store is only printed.
RunSession::RunSession(const Options& options, bool interactive)
    : options_(options), presses_(options.presses) {
  if (options.trace) {
    if (*options.trace == "-") {
      // The deleter does nothing because std::cout is not the sink's to delete.
      trace_.addSink(
          engine::jsonLinesSink(std::shared_ptr<std::ostream>(&std::cout, [](auto*) {})));
    } else {
      auto file = std::make_shared<std::ofstream>(*options.trace, std::ios::trunc);
      if (*file) {
        trace_.addSink(engine::jsonLinesSink(file));
      } else {
        std::cerr << "tightspot: cannot write the trace to " << *options.trace << '\n';
        ready_ = false;
      }
    }
  }
  // Writes nothing: it notes the step of the latest event for the idle test in over(). It holds
  // this, so the session must not move.
  trace_.addSink([this](const engine::Json&) { lastEventStep_ = steps_; });

  const engine::DataPlace prefsPlace =
      engine::preferenceStorePath(options.prefs, engine::sdl::userDataFolder);
  if (!prefsPlace.path) {
    std::cerr << "tightspot: " << prefsPlace.problem << '\n';
    ready_ = false;
    store_ = std::make_unique<engine::MemoryPreferenceStore>();
  } else {
    auto opened = engine::SqlitePreferenceStore::open(*prefsPlace.path);
    if (!opened.problem.empty()) std::cerr << "tightspot: " << opened.problem << '\n';
    if (!opened.leftAlone.empty()) std::cerr << "tightspot: " << opened.leftAlone << '\n';
    store_ = std::move(opened.store);
    // Kept beside the store, so --prefs moves both.
    settingsFile_ = prefsPlace.path->parent_path() / "settings.json";
    settings_ = engine::loadSettings(settingsFile_);
    for (const auto& note : settings_.notes) std::cerr << "tightspot: " << note << '\n';
  }

  if (options.network) {
    network_ = std::make_unique<engine::FixedReachability>(*options.network);
  } else {
    network_ = std::make_unique<engine::SystemReachability>();
  }
  engine::HouseAdService::Options ads;
  ads.loadSeconds = 0.5;
  if (options.adSeconds) {
    ads.autoCloseSeconds = *options.adSeconds;
  } else if (!interactive) {
    ads.autoCloseSeconds = 0.0;  // nobody is there to close it
  }
  ads_ = std::make_unique<engine::HouseAdService>(ads);
}

std::string RunSession::firstScene(const engine::AssetCatalog& catalog) const {
  if (options_.scene) return *options_.scene;
  return catalog.buildList().empty() ? std::string() : catalog.buildList().front();
}

void RunSession::attach(engine::Engine& engine) {
  engine_ = &engine;
  engine.ads().setConfiguredKey(settings_.settings.adSdkKey.value_or(engine::Secret{}));
  engine.addInputPhase([this](engine::Engine& e) { presses_(e); });
  // Restored before the callback is registered, so that restoring cannot set off a save.
  engine.audio().restoreSettings(settings_.settings.volume, settings_.settings.muted);
  engine.audio().onSettingsChanged([this](float volume, bool muted) {
    settings_.settings.volume = volume;
    settings_.settings.muted = muted;
    engine::saveUserSettings(settingsFile_, settings_.settings);
  });
}

std::int64_t RunSession::stepsFor(double seconds) const {
  // Rounded up, so a part step counts as a whole one: 30 seconds at a step of 0.7 are 43 steps,
  // not 42.
  return static_cast<std::int64_t>(std::ceil(seconds / options_.dt));
}

std::int64_t RunSession::stepLimit() const {
  return stepsFor(kLongestGameSeconds) + 1;
}

// Call it once after each step, as each call counts one until a reason is found. The first test
// that holds names the reason, which then stays.
bool RunSession::over() {
  if (!reason_.empty()) return true;
  ++steps_;
  engine::Engine& engine = *engine_;
  // A pause is not a freeze, and a single step that is not frozen sets the count back to 0.
  const bool frozen = engine.clock().timeScale() == 0 && !engine.paused();
  frozenSteps_ = frozen ? frozenSteps_ + 1 : 0;
  if (stopSignal() != 0) {
    reason_ = "signal";
  } else if (engine.quitRequested()) {
    reason_ = "quit";
  } else if (engine.scenesStarted() > options_.scenes && !options_.until) {
    // With the default of 1 this comes once a second scene has started. --until turns it off, and
    // the idle end too.
    reason_ = "scene_replaced";
  } else if (options_.until && engine.clock().gameTime() + 1e-9 >= *options_.until) {
    // Added-up steps can land a hair below the asked time; without the 1e-9 the run would take one
    // step more.
    reason_ = "until";
  } else if (frozenSteps_ >= kFrozenStepsBeforeGivingUp) {
    reason_ = "frozen";
  } else if (steps_ >= stepLimit()) {
    reason_ = "time_limit";
  } else if (!presses_.pending() && engine.scheduler().running() == 0 && !options_.until &&
             steps_ - lastEventStep_ >= stepsFor(kQuietSeconds)) {
    reason_ = "idle";
  }
  if (reason_.empty()) return false;
  // Presses still waiting are never made; the trace says so, and why.
  presses_.abandon(
      engine, reason_ == "frozen"
                  ? "the game is frozen"
                  : "no button it names could be clicked before the run ended (" + reason_ + ")");
  return true;
}

std::unique_ptr<engine::HeadlessHost> RunSession::headlessHost(
    const engine::AssetCatalog& catalog) {
  auto host = std::make_unique<engine::HeadlessHost>(
      game::componentRegistry(), catalog, engine::HeadlessHost::Services{prefs(), network(), ads()},
      trace_, engine::HeadlessOptions{options_.dt, options_.loadSeconds});
  // Done here, so callers must not attach this engine again.
  attach(host->engine());
  return host;
}

int RunSession::guarded(const std::function<int()>& body) {
  // Handlers are tried in order, so the one for scene loading has to stand before the general one
  // to give 1 and not 3.
  try {
    return body();
  } catch (const engine::SceneLoadError& error) {
    std::cerr << "tightspot: " << error.what() << '\n';
    return 1;
  } catch (const std::exception& error) {
    std::cerr << "tightspot: the game stopped: " << error.what() << '\n';
    trace_.emit("run_end", {{"reason", "error"}});
    return 3;
  }
}

void RunSession::finish(const std::string& reason) {
  // Shut down first, so that whatever this traces comes before run_end.
  if (engine_) engine_->shutdown();
  trace_.emit("run_end", {{"reason", reason}});
}

}  // namespace app

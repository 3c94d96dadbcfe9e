#include "app/run_session.h"

#include <fstream>
#include <iostream>

#include "engine/platform/data_directory.h"
#include "game/game_setup.h"

namespace app {
namespace {

// A scripted run with nothing left to wait for ends by itself: once no press is left to make,
// no routine runs and nothing has happened for a while of game time; after a number of frames
// in which time stood still with no press left; and in any case after an hour of game time.
constexpr double kQuietSecondsBeforeEnding = 30;
constexpr int kFrozenFramesBeforeGivingUp = 600;
constexpr double kLongestRun = 3600;

}  // namespace

RunSession::RunSession(const Options& options, bool interactive)
    : options_(options), interactive_(interactive), presses_(options.presses) {
  if (options.trace) {
    if (*options.trace == "-") {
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
  trace_.addSink([this](const engine::Json&) {
    if (engine_) lastEventAt_ = engine_->clock().gameTime();
  });

  auto prefsPath = engine::preferenceStorePath(options.prefs);
  auto opened = engine::SqlitePreferenceStore::open(prefsPath);
  if (!opened.problem.empty()) std::cerr << "tightspot: " << opened.problem << '\n';
  store_ = std::move(opened.store);
  settingsFile_ = prefsPath.parent_path() / "settings.json";
  settings_ = engine::loadSettings(settingsFile_);
  for (const auto& note : settings_.notes) std::cerr << "tightspot: " << note << '\n';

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
  engine.audio().restoreSettings(settings_.settings.volume, settings_.settings.muted);
  engine.audio().onSettingsChanged([this](float volume, bool muted) {
    settings_.settings.volume = volume;
    settings_.settings.muted = muted;
    engine::saveUserSettings(settingsFile_, settings_.settings);
  });
}

bool RunSession::over() {
  if (!reason_.empty()) return true;
  engine::Engine& engine = *engine_;
  const double until = options_.until.value_or(kLongestRun);
  if (engine.scenesStarted() > options_.scenes && !options_.until) {
    reason_ = "scene_replaced";
  } else if (engine.clock().gameTime() + 1e-9 >= until) {
    reason_ = options_.until ? "until" : "time_limit";
  } else if (!presses_.pending() && engine.scheduler().running() == 0 && !options_.until &&
             engine.clock().gameTime() - lastEventAt_ >= kQuietSecondsBeforeEnding) {
    reason_ = "idle";
  } else if (engine.clock().timeScale() == 0 && !presses_.pending()) {
    if (++frozenFrames_ >= kFrozenFramesBeforeGivingUp) reason_ = "frozen";
  } else {
    frozenFrames_ = 0;
  }
  return !reason_.empty();
}

std::unique_ptr<engine::HeadlessHost> RunSession::headlessHost(
    const engine::AssetCatalog& catalog) {
  auto host = std::make_unique<engine::HeadlessHost>(
      game::componentRegistry(), catalog, engine::HeadlessHost::Services{prefs(), network(), ads()},
      trace_, engine::HeadlessOptions{options_.dt, options_.loadSeconds});
  attach(host->engine());
  return host;
}

int RunSession::guarded(const std::function<int()>& body) {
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
  if (engine_) engine_->shutdown();
  trace_.emit("run_end", {{"reason", reason}});
}

}  // namespace app

#pragma once
// What every way of running the game sets up around the engine: the trace, the player's store
// and settings, the network, the ads, the presses asked for on the command line, and the rule
// for when a scripted run is over.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/options.h"
#include "engine/core/engine.h"
#include "engine/core/trace.h"
#include "engine/headless/headless_host.h"
#include "engine/headless/press_script.h"
#include "engine/platform/ad_service.h"
#include "engine/platform/preference_store.h"
#include "engine/platform/reachability.h"
#include "engine/platform/settings.h"
#include "engine/scenefile/asset_catalog.h"

namespace app {

class RunSession {
 public:
  // `interactive`: a person plays, so house ads wait to be closed unless --ad-time says
  // otherwise. Problems with the store or the settings are reported on stderr.
  RunSession(const Options& options, bool interactive);

  // False when the trace file cannot be written or the player's data has no place.
  bool ready() const { return ready_; }
  engine::Trace& trace() { return trace_; }
  engine::PreferenceStore& prefs() { return *store_; }
  engine::ReachabilitySource& network() { return *network_; }
  engine::AdService& ads() { return *ads_; }
  engine::PressScript& presses() { return presses_; }
  std::string firstScene(const engine::AssetCatalog& catalog) const;

  // Hooks the session into the engine: presses, the ad key, the player's sound settings.
  void attach(engine::Engine& engine);
  // Whether the run has done what the command line asked for, or reached one of its limits;
  // sets the reason. Called once a step of the loop.
  bool over();
  // The most steps any run takes: an hour of game time at its step, counted in steps, so
  // that frozen or paused game time does not hold it back.
  std::int64_t stepLimit() const;
  const std::string& reason() const { return reason_; }
  // Leaves the scene (its destruction steps run) and ends the trace.
  void finish(const std::string& reason);

  // The headless engine of a run, hooked into the session.
  std::unique_ptr<engine::HeadlessHost> headlessHost(const engine::AssetCatalog& catalog);
  // Runs a front end's body and turns what it throws into the exit status: 1 for a scene that
  // does not load, 3 for a game that stopped.
  int guarded(const std::function<int()>& body);

 private:
  const Options& options_;
  bool ready_ = true;
  engine::Trace trace_;
  std::unique_ptr<engine::PreferenceStore> store_;
  std::filesystem::path settingsFile_;
  engine::SettingsLoad settings_;
  std::unique_ptr<engine::ReachabilitySource> network_;
  std::unique_ptr<engine::AdService> ads_;
  engine::PressScript presses_;
  engine::Engine* engine_ = nullptr;
  std::int64_t stepsFor(double seconds) const;
  std::int64_t steps_ = 0;
  std::int64_t lastEventStep_ = 0;
  int frozenSteps_ = 0;
  std::string reason_;
};

}  // namespace app

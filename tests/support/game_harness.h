#pragma once
// Runs the real game headless for a test, on the shipped assets, and drives it the way a
// player does: by pressing the buttons the scene binds. Tests read what happened off the trace.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/trace.h"
#include "engine/headless/headless_host.h"
#include "engine/headless/press_script.h"
#include "engine/platform/ad_service.h"
#include "engine/platform/preference_store.h"
#include "engine/platform/reachability.h"
#include "engine/scenefile/asset_catalog.h"

namespace testing_support {

using engine::Json;

// The shipped assets, loaded once.
const engine::AssetCatalog& shippedAssets();

class GameHarness {
 public:
  struct Options {
    engine::Reachability network = engine::Reachability::LocalArea;
    bool recordAds = false;  // a RecordingAdService instead of house ads closing at once
    double loadSeconds = 0.5;
    double dt = 1.0 / 60.0;
    // Scenes for this test only, added to the end of the shipped build list: {name, JSON}.
    std::vector<std::pair<std::string, std::string>> extraScenes = {};
  };

  GameHarness() : GameHarness(Options{}) {}
  explicit GameHarness(Options options);
  ~GameHarness();

  void start(std::string_view scene);
  void step() { host_->step(); }
  // Presses the named button (as --press names it) as soon as it can be clicked; runs at
  // most `patience` seconds of game time for that. True when the click landed.
  bool press(const std::string& button, double patience = 60);
  // A press at this game time exactly (or the first frame after it), landed or not.
  void pressAt(const std::string& button, double gameTime);
  // Runs frames until game time reaches `gameTime`; false if time stood still on the way.
  bool runUntil(double gameTime);
  bool runFor(double seconds) { return runUntil(time() + seconds); }
  // Runs until `count` more scenes have started; false if that takes over `patience` seconds
  // or time stands still.
  bool runUntilScenesStarted(int count, double patience = 120);
  // Runs a number of loop steps, whether or not time moves.
  void runSteps(int steps);

  double time() const;
  engine::Engine& engine() { return host_->engine(); }
  engine::MemoryPreferenceStore& prefs() { return prefs_; }
  engine::FixedReachability& network() { return network_; }
  engine::RecordingAdService& recordedAds() { return *recording_; }

  const std::vector<Json>& trace() const { return recorder_.lines(); }
  // The trace lines with that event (and, when given, whose fields contain `match`).
  std::vector<Json> events(std::string_view event, const Json& match = Json::object()) const;
  // The first line after index `from` that is that event and contains `match`.
  std::optional<std::size_t> find(std::string_view event, const Json& match = Json::object(),
                                  std::size_t from = 0) const;

 private:
  engine::AssetCatalog catalog_;
  engine::MemoryPreferenceStore prefs_;
  engine::FixedReachability network_;
  std::unique_ptr<engine::AdService> ads_;
  engine::RecordingAdService* recording_ = nullptr;
  engine::TraceRecorder recorder_;
  engine::Trace trace_;
  std::unique_ptr<engine::HeadlessHost> host_;
  std::unique_ptr<engine::PressScript> presses_;
};

// Whether `line` holds every field of `match` with the same value.
bool contains(const Json& line, const Json& match);

}  // namespace testing_support

/*
 * Builds a headless game on its own copy of the shipped assets and steps it until a condition
 * holds or a limit is hit. The constructor wires preferences, network, ads and trace into one host
 * that the later calls drive. Presses go through a script run by an input phase, and tests then
 * search the recorded trace by event name and fields.
 */
#include "tests/support/game_harness.h"

#include "engine/core/clock.h"
#include "game/game_setup.h"

namespace testing_support {

const engine::AssetCatalog& shippedAssets() {
  static const engine::AssetCatalog catalog =
      engine::AssetCatalog::loadFolder(TIGHTSPOT_ASSETS_DIR);
  return catalog;
}

// An empty `match` fits every line, which is how events and find work without a filter.
bool contains(const Json& line, const Json& match) {
  for (const auto& [key, value] : match.items()) {
    if (!line.contains(key) || line[key] != value) return false;
  }
  return true;
}

GameHarness::GameHarness(Options options) : catalog_(shippedAssets()), network_(options.network) {
  for (const auto& [name, text] : options.extraScenes) {
    catalog_.addScene(name, {name + ".json", {}, text});
  }
  if (options.recordAds) {
    auto recording = std::make_unique<engine::RecordingAdService>();
    // The plain pointer is taken before the move hands ownership to ads_. It stays null with house
    // ads, so recordedAds() may be called only when recordAds was set.
    recording_ = recording.get();
    ads_ = std::move(recording);
  } else {
    ads_ = std::make_unique<engine::HouseAdService>(
        engine::HouseAdService::Options{.loadSeconds = 0.5, .autoCloseSeconds = 0.0});
  }
  trace_.addSink(recorder_.sink());
  host_ = std::make_unique<engine::HeadlessHost>(
      game::componentRegistry(), catalog_, engine::HeadlessHost::Services{prefs_, network_, *ads_},
      trace_, engine::HeadlessOptions{options.dt, options.loadSeconds});
  presses_ = std::make_unique<engine::PressScript>(std::vector<engine::Press>{});
  // The phase looks up presses_ on every run, so press and pressAt can swap in a new script
  // without registering another phase.
  host_->engine().addInputPhase([this](engine::Engine& e) { (*presses_)(e); });
}

GameHarness::~GameHarness() = default;

void GameHarness::start(std::string_view scene) {
  host_->start(scene);
}

double GameHarness::time() const {
  return host_->engine().clock().gameTime();
}

bool GameHarness::press(const std::string& button, double patience) {
  *presses_ = engine::PressScript({{button, std::nullopt}});
  double giveUp = time() + patience;
  int steps = 0;
  while (presses_->pending()) {
    // Game time cannot run out while it is frozen, so the step count ends the wait then. At 60
    // steps a second the default patience takes about 3600 steps, far below that cap.
    if (time() > giveUp || ++steps > 100'000) {
      *presses_ = engine::PressScript({});
      return false;
    }
    step();
  }
  return true;
}

void GameHarness::pressAt(const std::string& button, double gameTime) {
  *presses_ = engine::PressScript({{button, gameTime}});
  while (presses_->pending()) step();
}

bool GameHarness::runUntil(double gameTime) {
  int still = 0;  // steps in which time did not move: frozen, or paused behind an ad
  // Summed frames of 1/60 s can land a hair short of the target; the tolerance avoids running one
  // frame too many.
  while (time() + 1e-9 < gameTime) {
    double before = time();
    step();
    still = time() == before ? still + 1 : 0;
    if (still > 1000) return false;
  }
  return true;
}

bool GameHarness::runUntilScenesStarted(int count, double patience) {
  int target = engine().scenesStarted() + count;
  double giveUp = time() + patience;
  int still = 0;
  while (engine().scenesStarted() < target) {
    if (time() > giveUp || still > 1000) return false;
    double before = time();
    step();
    still = time() == before ? still + 1 : 0;
  }
  return true;
}

void GameHarness::runSteps(int steps) {
  for (int i = 0; i < steps; ++i) step();
}

std::vector<Json> GameHarness::events(std::string_view event, const Json& match) const {
  std::vector<Json> found;
  for (const auto& line : trace()) {
    if (line["event"] == event && contains(line, match)) found.push_back(line);
  }
  return found;
}

std::optional<std::size_t> GameHarness::find(std::string_view event, const Json& match,
                                             std::size_t from) const {
  // The line at `from` itself is tested too.
  const auto& lines = trace();
  for (std::size_t i = from; i < lines.size(); ++i) {
    if (lines[i]["event"] == event && contains(lines[i], match)) return i;
  }
  return std::nullopt;
}

}  // namespace testing_support

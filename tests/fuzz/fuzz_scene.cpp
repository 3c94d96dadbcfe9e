// A scene file, as a player or a modder could change it: built as the game builds it, then run
// headless for a few hundred frames, with one of the buttons that can be clicked clicked now
// and then. What every input shares (the component registry, the catalogue of prefabs,
// sprites and sounds, the manifest) is loaded once.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/components/button.h"
#include "engine/core/scene_source.h"
#include "engine/headless/headless_host.h"
#include "engine/platform/ad_service.h"
#include "engine/platform/preference_store.h"
#include "engine/platform/reachability.h"
#include "engine/scenefile/asset_catalog.h"
#include "game/game_setup.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

constexpr int kFrames = 300;
constexpr double kStep = 1.0 / 20;  // 15 seconds of game time: past every level's countdowns
constexpr int kFramesBetweenClicks = 15;
constexpr int kMostClicks = 4;

// The shipped catalogue, with the first scene of the build list taking each input's text and
// every other one an empty scene (a load costs next to nothing). The prefabs and animation
// libraries are read and parsed once, for every input.
struct Shared {
  engine::AssetCatalog catalog = engine::AssetCatalog::loadFolder(TIGHTSPOT_ASSETS_DIR);
  std::string fuzzed = catalog.buildList().front();

  Shared() {
    for (const std::string& name : catalog.buildList()) {
      catalog.replaceSceneText(name, R"({"objects": []})");
    }
  }
};

void clickOneOf(engine::Engine& engine, std::size_t choice) {
  engine::Scene* scene = engine.scenes().active();
  if (!scene) return;
  std::vector<engine::Button*> clickable;
  for (const auto& component : scene->components()) {
    if (component->typeName() != engine::Button::kTypeName) continue;
    auto* button = static_cast<engine::Button*>(component.get());
    if (button->clickable()) clickable.push_back(button);
  }
  if (!clickable.empty()) clickable[choice % clickable.size()]->click();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Shared shared;
  const std::string_view bytes = fuzz::bytesOf(data, size);
  shared.catalog.replaceSceneText(shared.fuzzed, std::string(bytes));
  const std::size_t seed = std::hash<std::string_view>{}(bytes);

  engine::Trace trace;
  // The trace writer's own check: no string a scene holds may stop it.
  trace.addSink([](const engine::Json& line) {
    (void)line.dump(-1, ' ', false, engine::Json::error_handler_t::replace);
  });
  engine::MemoryPreferenceStore prefs;
  engine::FixedReachability network(seed % 2 == 0 ? engine::Reachability::LocalArea
                                                  : engine::Reachability::NotReachable);
  engine::HouseAdService ads({0.5, 0.0, 5.0});
  engine::HeadlessHost host(game::componentRegistry(), shared.catalog, {prefs, network, ads}, trace,
                            {kStep, 0.5});
  try {
    host.start(shared.fuzzed);
    for (int frame = 1; frame <= kFrames; ++frame) {
      host.step();
      if (frame % kFramesBetweenClicks == 0 && frame / kFramesBetweenClicks <= kMostClicks) {
        clickOneOf(host.engine(), seed + frame);
      }
    }
    host.engine().shutdown();
  } catch (const engine::SceneLoadError&) {
    // Refused with a message naming the place: what the builder is for.
  }
  return 0;
}

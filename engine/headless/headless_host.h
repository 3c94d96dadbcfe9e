#pragma once
// The headless backend: no window and no audio device, a fixed frame step and a virtual clock,
// so a run is deterministic and as fast as the machine allows.
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/core/component_registry.h"
#include "engine/core/engine.h"
#include "engine/platform/audio_output.h"
#include "engine/scenefile/asset_catalog.h"
#include "engine/scenefile/catalog_scene_source.h"

namespace engine {

struct HeadlessOptions {
  double stepSeconds = 1.0 / 60.0;
  double loadSeconds = 0.5;  // how long a background scene load takes, in real time
};

class HeadlessHost {
 public:
  struct Services {
    PreferenceStore& prefs;
    ReachabilitySource& network;
    AdService& ads;
  };

  HeadlessHost(const ComponentRegistry& registry, const AssetCatalog& catalog, Services services,
               Trace& trace, HeadlessOptions options = {});

  Engine& engine() { return engine_; }
  // Builds and enters the first scene. Throws SceneLoadError.
  void start(std::string_view scene) { engine_.start(scene); }
  // One step of the loop: a frame, unless the game is paused behind an ad. The steps are
  // whole nanoseconds that add up exactly: 60 steps of 1/60 s make one second.
  void step();

 private:
  HeadlessOptions options_;
  std::int64_t steps_ = 0;
  SilentAudio audio_;
  CatalogSceneSource source_;
  Engine engine_;
};

}  // namespace engine

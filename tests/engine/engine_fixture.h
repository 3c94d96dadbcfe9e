#pragma once
// A small engine with scenes written inline and a probe component that records what the
// engine calls, for testing the engine's own rules.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/components/register_engine_components.h"
#include "engine/core/engine.h"
#include "engine/headless/headless_host.h"
#include "engine/platform/ad_service.h"
#include "engine/platform/preference_store.h"
#include "engine/platform/reachability.h"
#include "engine/scenefile/asset_catalog.h"

namespace engine_testing {

using engine::Json;

// Records its lifecycle into a shared log as "<object>:<step>".
class Probe : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "Probe";
  static std::vector<std::string>* log;
  std::string tag;  // what the log calls it; the object's name when empty

  std::string name() const { return tag.empty() ? gameObject().name() : tag; }
  void onCreate() override { record("create"); }
  void onSceneStart() override { record("start"); }
  void onFrame() override {
    if (logFrames) record("frame");
  }
  void onDestroy() override { record("destroy"); }
  void record(const std::string& what) const {
    if (log) log->push_back(name() + ":" + what);
  }
  bool logFrames = false;
};

// The same, running before everything else.
class EarlyProbe final : public Probe {
 public:
  static constexpr std::string_view kTypeName = "EarlyProbe";
};

// Fills its class's instance slot when created.
class SlotHolder final : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "SlotHolder";
  void onCreate() override { engine().slots().claim(*this); }
};

class EngineFixture {
 public:
  EngineFixture();
  // Adds a scene to the build list: {"objects": ...} text.
  void scene(const std::string& name, const std::string& text);
  void start(const std::string& name);
  engine::Engine& engine() { return host_->engine(); }
  void step() { host_->step(); }
  void steps(int count) {
    for (int i = 0; i < count; ++i) step();
  }
  engine::Scene& active() { return *engine().scenes().active(); }
  template <class T>
  T& component(const std::string& path) {
    return *active().find(path)->get<T>();
  }
  double time() { return engine().clock().gameTime(); }
  engine::RecordingAdService& ads() { return ads_; }
  engine::AssetCatalog& catalog() { return catalog_; }
  engine::ComponentRegistry& registry() { return registry_; }
  std::vector<std::string> log;
  engine::TraceRecorder recorder;

 private:
  void build();
  engine::ComponentRegistry registry_;
  engine::AssetCatalog catalog_;
  engine::MemoryPreferenceStore prefs_;
  engine::FixedReachability network_{engine::Reachability::LocalArea};
  engine::RecordingAdService ads_;
  engine::Trace trace_;
  std::unique_ptr<engine::HeadlessHost> host_;
};

// A scene of objects named `names`, each holding a Probe.
std::string probeScene(const std::vector<std::string>& names, const std::string& type = "Probe");

}  // namespace engine_testing

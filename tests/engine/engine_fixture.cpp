/*
 * Sets up the small engine that the tests drive. The constructor registers the engine's components
 * and the probes, and points the probes' shared log at this fixture. Scenes then go into the
 * catalogue as text, and the first start builds the host over the registry, catalogue and services
 * the fixture owns.
 */
#include "tests/engine/engine_fixture.h"

namespace engine_testing {

std::vector<std::string>* Probe::log = nullptr;

EngineFixture::EngineFixture() {
  engine::registerEngineComponents(registry_);
  registry_.define<Probe>("Probe").field("tag", &Probe::tag).field("logFrames", &Probe::logFrames);
  registry_.define<EarlyProbe>("EarlyProbe")
      .order(-100)
      .field("tag", &EarlyProbe::tag)
      .field("logFrames", &EarlyProbe::logFrames);
  registry_.define<SlotHolder>("SlotHolder");
  trace_.addSink(recorder.sink());
  Probe::log = &log;
}

void EngineFixture::scene(const std::string& name, const std::string& text) {
  catalog_.addScene(name, {name + ".json", {}, text});
}

void EngineFixture::build() {
  host_ = std::make_unique<engine::HeadlessHost>(
      registry_, catalog_, engine::HeadlessHost::Services{prefs_, network_, ads_}, trace_,
      engine::HeadlessOptions{0.1, 0.5});
}

void EngineFixture::start(const std::string& name) {
  // The host is made once, so a later start reuses it and its state.
  if (!host_) build();
  host_->start(name);
}

std::string probeScene(const std::vector<std::string>& names, const std::string& type) {
  Json objects = Json::array();
  for (const auto& name : names) {
    objects.push_back({{"name", name}, {"components", Json::array({{{"type", type}}})}});
  }
  return Json{{"objects", objects}}.dump();
}

}  // namespace engine_testing

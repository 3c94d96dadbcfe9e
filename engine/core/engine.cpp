/*
 * Runs the game one step at a time and carries scenes from entry to exit. A step ticks the ads,
 * settles whether the game is paused and, if it is not, runs components, input phases, routines
 * and late phases in that order. A scene change waits for the end of the step, so the component
 * list is not swapped while it is being walked. Entering, starting and leaving a scene are
 * separate passes over that list, the last in reverse.
 */
#include "engine/core/engine.h"

#include "engine/core/component.h"
#include "engine/core/component_type.h"
#include "engine/platform/url_opener.h"

namespace engine {

// The scheduler is handed clock_, so the class must go on declaring clock_ before scheduler_.
Engine::Engine(Platform platform, Trace& trace)
    : trace_(trace),
      scheduler_(clock_),
      scenes_(platform.scenes, trace,
              {[this](Scene& scene) { leaveScene(scene); },
               [this](Scene& scene) { enterScene(scene); }}),
      audio_(platform.audio, trace),
      prefs_(platform.prefs, trace),
      network_(platform.network, trace),
      ads_(platform.ads, trace) {
  trace_.setStampSource([this] {
    return TraceStamp{clock_.gameTime(), clock_.frame(), scenes_.activeName()};
  });
}

Engine::~Engine() {
  shutdown();
  // The stamp source captures this, and the trace outlives the engine, so it must be taken away
  // here.
  trace_.setStampSource(nullptr);
}

void Engine::shutdown() {
  // The destructor calls this again after an explicit shutdown; the flag keeps onDestroy from
  // running twice.
  if (shutDown_) return;
  shutDown_ = true;
  // Quitting leaves the scene too: its destruction steps (the progress write among them) run.
  if (Scene* scene = scenes_.active()) leaveScene(*scene);
}

void Engine::start(std::string_view firstScene) {
  scenes_.startWith(firstScene);
}

void Engine::openUrl(std::string_view url) {
  bool openable = isOpenableUrl(url);
  trace_.emit("open_url", {{"url", url}, {"opened", openable && urlOpener_ != nullptr}});
  if (openable && urlOpener_) urlOpener_->open(url);
}

void Engine::setTimeScale(double scale) {
  clock_.setTimeScale(scale);
  // Traces the value read back from the clock, which turns a negative scale into 0.
  trace_.emit("time_scale", {{"value", clock_.timeScale()}});
}

void Engine::setPaused(PauseReason reason, bool paused) {
  pauses_.set(static_cast<std::size_t>(reason), paused);
}

void Engine::tracePauses() {
  // Traced as the loop sees them, so that a window that loses and regains focus between two
  // steps (as windows do when they open) leaves nothing on the trace.
  for (PauseReason reason : {PauseReason::AdOnScreen, PauseReason::InBackground}) {
    auto bit = static_cast<std::size_t>(reason);
    if (pauses_.test(bit) == tracedPauses_.test(bit)) continue;
    tracedPauses_.set(bit, pauses_.test(bit));
    trace_.emit("pause", {{"reason", reason == PauseReason::AdOnScreen ? "ad" : "background"},
                          {"value", pauses_.test(bit)}});
  }
}

void Engine::step(std::int64_t stepNs) {
  if (shutDown_) return;
  // The ad service keeps its own clock, in real time, whether or not the game runs.
  ads_.service().tick(static_cast<double>(stepNs) * 1e-9);
  // Read after the tick and before the pause test, so an ad that appears or closes in this tick
  // takes effect in the same step.
  setPaused(PauseReason::AdOnScreen, ads_.service().shownAd().has_value());
  tracePauses();
  if (paused()) {
    clock_.advanceUnscaled(stepNs);
    return;
  }

  clock_.beginFrame(stepNs);
  // Loads advance by the unscaled step, so a time scale of 0 does not hold them up.
  scenes_.advanceLoads(stepNs);
  startSceneIfNeeded();
  Scene* scene = scenes_.active();
  for (const auto& component : scene->components()) {
    // Tested as each component's turn comes: an object hidden by an earlier component in this
    // frame is skipped at once.
    if (component->alive() && component->gameObject().activeInHierarchy()) component->onFrame();
  }
  for (const auto& phase : inputPhases_) phase(*this);
  scheduler_.resumeDue();
  for (const auto& phase : latePhases_) phase(*this);
  scenes_.applyPendingChange();
}

void Engine::startSceneIfNeeded() {
  Scene* scene = scenes_.active();
  if (scene->started()) return;
  scene->markStarted();
  ++scenesStarted_;
  trace_.emit("scene_start", {{"index", scene->buildIndex()}});
  // Unlike onFrame, this runs for components on inactive objects too.
  for (const auto& component : scene->components()) component->onSceneStart();
}

void Engine::enterScene(Scene& scene) {
  // Every onCreate finishes before the first hook sees the scene.
  for (const auto& component : scene.components()) component->onCreate();
  for (const auto& hook : enteredHooks_) hook(scene);
}

void Engine::leaveScene(Scene& scene) {
  trace_.emit("scene_end");
  const auto& components = scene.components();
  // All routines go before the first onDestroy, so none can resume on a component that has been
  // torn down.
  for (const auto& component : components) scheduler_.dropOwnedBy(*component);
  for (auto it = components.rbegin(); it != components.rend(); ++it) (*it)->onDestroy();
  scene.markDestroyed();
}

}  // namespace engine

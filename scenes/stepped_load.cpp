/*
 * Runs a scene load as a coroutine that advances one step per frame and drives the loading panel.
 * The slider value paces the switch: the scene is released when the shown value, not the load
 * itself, reaches 0.9.
 */
#include "scenes/stepped_load.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "common/action_trace.h"

namespace game::scenes {

engine::Routine SteppedLoad::operator()(engine::Component& owner, std::string routineName,
                                        std::string sceneName, LoadingPanel loading) const {
  engine::Engine& engine = owner.engine();
  const ActionSource source{routineName, {}};
  if (auto* slider = loading.slider.get()) slider->setValue(0);
  traceAction(engine, owner.typeName(), source, {{"action", "show"}, {"field", "LoaderUI"}});
  if (auto* panel = loading.panel.get()) panel->setActive(true);
  auto load = engine.scenes().loadAsync(sceneName);
  load->setAllowSceneActivation(false);
  float shown = 0;
  while (!load->isDone()) {
    // Towards the load's own progress by at most this frame's game time, never past it.
    float target = load->progress();
    float step = engine.clock().deltaTime();
    // With 0.2 shown, a target of 0.9 and a step of 0.02, this gives 0.22. Reaching 0.9 therefore
    // takes about 0.9 seconds of game time, however quick the load is.
    shown = shown < target ? std::min(target, shown + step) : std::max(target, shown - step);
    // Looked up again in each pass, so no raw pointer is kept across the suspension below.
    auto* slider = loading.slider.get();
    if (slider) slider->setValue(shown);
    if (shown >= 0.9f) {
      if (slider) slider->setValue(1);
      load->setAllowSceneActivation(true);
    }
    co_await engine::NextFrame{};
  }
}

}  // namespace game::scenes

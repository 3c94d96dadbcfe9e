#pragma once
// The answer panel's arrival, shown counting down: the whole seconds left on a stopwatch face
// and a bar that drains, read each frame off the level controller's panel countdown. Shown
// only while that countdown runs and will bring the panel up; nothing of it is traced.
#include <string_view>

#include "engine/components/basic_ui.h"
#include "engine/core/component.h"
#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"

namespace game::levels {

class LevelController;

class PanelCountdown final : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "PanelCountdown";

  engine::ObjectRef level;    // the object holding the level controller
  engine::ObjectRef display;  // shown while counting, hidden otherwise
  engine::Ref<engine::TextLabel> seconds;
  engine::Ref<engine::Slider> bar;

  void onSceneStart() override;
  void onFrame() override;

 private:
  LevelController* controller_ = nullptr;
  float full_ = 0;  // the countdown's length, as first seen
};

void registerPanelCountdown(engine::ComponentRegistry& registry);

}  // namespace game::levels

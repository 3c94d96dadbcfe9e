/*
 * Finds the level controller on a linked object at scene start, then each frame asks it for the
 * time left and mirrors that into the display, label and bar. No time left, or no controller,
 * hides the display.
 */
#include "levels/panel_countdown.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "levels/level_controller.h"

namespace game::levels {

void PanelCountdown::onSceneStart() {
  controller_ = nullptr;
  if (engine::GameObject* holder = level.get()) {
    for (const auto& component : holder->components()) {
      if (auto* found = dynamic_cast<LevelController*>(component.get())) controller_ = found;
    }
  }
}

void PanelCountdown::onFrame() {
  std::optional<float> left = controller_ ? controller_->panelDueIn() : std::nullopt;
  // Keeps the longest time seen as the full length: with 8 seen first and 2 left, the bar stands
  // at 0.25.
  if (left) full_ = std::max(full_, *left);
  if (engine::GameObject* shown = display.get()) {
    if (shown->activeSelf() != left.has_value()) shown->setActive(left.has_value());
  }
  if (!left) return;
  // Written straight into the label and the bar: a change every frame is too frequent to trace.
  if (auto* label = seconds.get()) label->text = std::to_string(static_cast<int>(std::ceil(*left)));
  if (auto* fill = bar.get()) fill->value = full_ > 0 ? std::clamp(*left / full_, 0.0f, 1.0f) : 0;
}

void registerPanelCountdown(engine::ComponentRegistry& registry) {
  // The label and bar are optional, which is why onFrame tests both before writing.
  registry.define<PanelCountdown>(std::string(PanelCountdown::kTypeName))
      .field("level", &PanelCountdown::level, {.required = true})
      .field("display", &PanelCountdown::display, {.required = true})
      .field("seconds", &PanelCountdown::seconds)
      .field("bar", &PanelCountdown::bar);
}

}  // namespace game::levels

#include "engine/ui/input_router.h"

#include "engine/components/button.h"
#include "engine/core/engine.h"

namespace engine {

void InputRouter::operator()(Engine& engine) {
  if (queue_.empty()) return;
  Scene* scene = engine.scenes().active();
  if (!scene) return;
  std::vector<Drawable> layout = layoutScene(*scene, sizes_);
  while (!queue_.empty()) {
    auto event = std::move(queue_.front());
    queue_.pop_front();
    if (auto* key = std::get_if<Key>(&event)) {
      dispatchKey(engine, layout, key->name);
      continue;
    }
    const auto& pointer = std::get<Pointer>(event);
    Button* under = buttonAt(layout, pointer.point);
    if (pointer.down) {
      held_ = under;
    } else {
      // A click is a press and a release on the same button, as on any touch screen.
      if (under && under == held_) under->click("pointer");
      held_ = nullptr;
    }
  }
}

void InputRouter::dispatchKey(Engine& engine, const std::vector<Drawable>& layout,
                              const std::string& name) {
  auto buttons = buttonsForKey(layout, name);
  for (Button* button : buttons) {
    if (button->clickable()) {
      button->click("key");
      return;
    }
  }
  if (!buttons.empty()) {
    buttons.front()->click("key");  // traced as ignored: nothing it presses can be pressed now
  } else {
    engine.trace().emit("press_ignored", {{"key", name}, {"reason", "no button for that key"}});
  }
}

const Button* InputRouter::hovered(const std::vector<Drawable>& layout) const {
  return hoverPoint_ ? buttonAt(layout, *hoverPoint_) : nullptr;
}

}  // namespace engine

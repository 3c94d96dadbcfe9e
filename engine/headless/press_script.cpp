/*
 * Parses scripted presses and plays them against the active scene's buttons, taking at most one
 * from the front of the queue per call. A press at the front holds back those behind it, even ones
 * whose time has come.
 */
#include "engine/headless/press_script.h"

#include <charconv>
#include <cmath>

#include "engine/components/button.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace engine {

std::optional<Press> parsePress(const std::string& text) {
  // The last '@' splits the name from the time, so "A@B@2" is a press of "A@B" at 2 seconds.
  auto at = text.rfind('@');
  if (at == std::string::npos) return Press{text, std::nullopt};
  double seconds = 0;
  const char* first = text.data() + at + 1;
  const char* last = text.data() + text.size();
  auto [end, error] = std::from_chars(first, last, seconds);
  // from_chars stops at the first character it cannot use, so `end != last` turns away "7.5s"; it
  // also accepts "inf" and "nan", hence the finite check.
  if (error != std::errc() || end != last || first == last || !std::isfinite(seconds) ||
      seconds < 0) {
    return std::nullopt;
  }
  return Press{text.substr(0, at), seconds};
}

bool PressScript::names(const Button& button, const std::string& name) {
  bool byOperation = button.onClick.operation && button.onClick.operation->name == name;
  return byOperation || button.bindingName() == name || button.gameObject().path() == name;
}

std::vector<Button*> PressScript::matching(Engine& engine, const std::string& name) {
  std::vector<Button*> found;
  Scene* scene = engine.scenes().active();
  if (!scene) return found;
  for (const auto& component : scene->components()) {
    // The type name check is what makes the static_cast below valid.
    if (component->typeName() != Button::kTypeName) continue;
    auto* button = static_cast<Button*>(component.get());
    if (names(*button, name)) found.push_back(button);
  }
  return found;
}

void PressScript::operator()(Engine& engine) {
  if (queue_.empty()) return;
  const Press& next = queue_.front();
  // The tiny slack lets a frame whose time falls a hair short through rounding still count.
  if (next.at && engine.clock().gameTime() + 1e-9 < *next.at) return;
  auto buttons = matching(engine, next.button);
  for (Button* button : buttons) {
    if (button->clickable()) {
      button->click();
      queue_.pop_front();
      return;
    }
  }
  if (!next.at) return;  // wait until one can be clicked
  if (!buttons.empty()) {
    buttons.front()->click();  // traced as ignored: it cannot be clicked now
  } else {
    engine.trace().emit("press_ignored",
                        {{"operation", next.button}, {"reason", "no such button"}});
  }
  queue_.pop_front();
}

void PressScript::abandon(Engine& engine, const std::string& reason) {
  for (const Press& press : queue_) {
    engine.trace().emit("press_ignored", {{"operation", press.button}, {"reason", reason}});
  }
  queue_.clear();
}

}  // namespace engine

/*
 * Decides when a click lands and runs the bound operation. onFrame() tracks how long the button
 * has been shown, which clickable() compares with its delay, and click() sets the flag that later
 * frames use to show the chosen mark.
 */
#include "engine/components/button.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace engine {

void Button::onFrame() {
  const Clock& clock = engine().clock();
  // A gap in the frame numbers restarts the delay: last run on frame 7 and now on 12, it counts as
  // newly shown.
  if (lastShownFrame_ + 1 != clock.frame()) shownSince_ = clock.gameTime();
  lastShownFrame_ = clock.frame();
  showChosenMark();
}

void Button::showChosenMark() {
  GameObject* mark = chosenMark.get();
  if (!mark) return;
  // Made pressable again after being locked: the choice is over.
  if (chosen_ && !interactable) lockedSinceChosen_ = true;
  // The choice survives until a lock has been seen and then lifted, so the lock may come some
  // frames after the click.
  if (lockedSinceChosen_ && interactable) chosen_ = lockedSinceChosen_ = false;
  const bool shown = chosen_ && !interactable;
  if (mark->activeSelf() != shown) mark->setActive(shown);
}

bool Button::clickable() const {
  if (!alive() || !interactable || !gameObject().activeInHierarchy()) return false;
  if (clickableAfter <= 0) return true;
  const Clock& clock = engine().clock();
  // With a delay, onFrame() must already have run this frame. The small tolerance absorbs
  // floating-point rounding at the boundary.
  return lastShownFrame_ == clock.frame() &&
         clock.gameTime() - shownSince_ + 1e-9 >= clickableAfter;
}

std::string Button::bindingName() const {
  if (!onClick.operation) return {};
  return onClick.argument ? onClick.operation->name + "(" + *onClick.argument + ")"
                          : onClick.operation->name;
}

bool Button::click(std::string_view via) {
  Json fields = Json::object();
  if (onClick.operation) fields["operation"] = onClick.operation->name;
  if (onClick.argument) fields["argument"] = *onClick.argument;
  fields["object"] = gameObject().path();
  if (!via.empty()) fields["via"] = via;
  Component* target = onClick.target.get();
  if (!clickable() || !target || !onClick.operation) {
    engine().trace().emit("press_ignored", fields);
    return false;
  }
  engine().trace().emit("press", fields);
  chosen_ = true;
  onClick.operation->invoke(*target, onClick.argument ? &*onClick.argument : nullptr);
  return true;
}

}  // namespace engine

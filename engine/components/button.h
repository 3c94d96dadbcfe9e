#pragma once
// A button: when the player clicks it while its object is active and it is interactable, it
// calls the operation that the scene bound it to.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/field.h"

namespace engine {

class Button final : public Component {
 public:
  static constexpr std::string_view kTypeName = "Button";

  bool interactable = true;
  OperationBinding onClick;
  // A button that has just appeared ignores clicks for this many seconds of game time, so that
  // a tap meant for what was on screen before cannot land on it.
  float clickableAfter = 0;
  // The text drawn on the button, and its size in canvas units.
  std::string label;
  float labelSize = 44;
  std::string labelColor = "#3a2f2a";
  // A keyboard key that presses it as a click would: "1", "Return", "Escape", "M", ...
  std::string key;
  // Optional: an object shown while the button is locked after a click of it landed, so the
  // player sees which of several buttons that lock together was the one picked.
  ObjectRef chosenMark;

  void onFrame() override;
  bool clickable() const;
  // A click as the player makes it: it lands only when clickable. Traced as "press" or
  // "press_ignored", with how it came ("pointer", "key") when given; true when it landed.
  bool click(std::string_view via = {});
  // The operation's name, with its argument in brackets when it has one: "LoadScene(Level 6)".
  std::string bindingName() const;

 private:
  void showChosenMark();

  std::uint64_t lastShownFrame_ = 0;
  double shownSince_ = 0;
  bool chosen_ = false;  // a click of it landed
  bool lockedSinceChosen_ = false;
};

}  // namespace engine

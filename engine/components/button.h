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
  // How the button looks (the renderer's business): a sprite id or empty for the plain style.
  std::string label;

  void onFrame() override;
  bool clickable() const;
  // A click as the player makes it: it lands only when clickable. Traced as "press" or
  // "press_ignored"; true when it landed.
  bool click();
  // The operation's name, with its argument in brackets when it has one: "LoadScene(Level 6)".
  std::string bindingName() const;

 private:
  std::uint64_t lastShownFrame_ = 0;
  double shownSince_ = 0;
};

}  // namespace engine

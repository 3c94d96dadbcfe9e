#pragma once
// The rate-this-game prompt. It keeps its own state in the preference store: "remindRating"
// (the launch count from which it asks; its configured reminder value when missing) and
// "isAppRated" (1 once the player has rated). Given the launch count it shows its rating
// panel, with no rating chosen and the confirm button not pressable, when the reminder is due
// and the player has not rated; its two follow-up panels start hidden. Choosing stars and
// confirming records the rating: a high one offers the store page, a low one the feedback
// panel. "Later" asks again a few launches on. It never stands in the way of play.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/components/basic_ui.h"
#include "engine/components/button.h"
#include "engine/core/component.h"
#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"

namespace game::services {

class RatingPrompt final : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "RatingPrompt";
  static constexpr std::string_view kRemindKey = "remindRating";
  static constexpr std::string_view kRatedKey = "isAppRated";

  engine::ObjectRef ratingPanel;
  engine::ObjectRef storePanel;
  engine::ObjectRef feedbackPanel;
  engine::Ref<engine::Button> confirmButton;
  std::array<engine::Ref<engine::SpriteRenderer>, 5> stars;
  engine::Sprite starOn;
  engine::Sprite starOff;
  std::int32_t reminderValue = 3;     // the launch count at which it first asks
  std::int32_t postponeLaunches = 3;  // "later" asks again this many launches on
  std::int32_t highRating = 4;        // from this many stars on, the store page is offered
  std::string storeUrl;
  std::string feedbackUrl;

  // The game's only call: the launch count, just stored.
  void initialize(std::int32_t launchCount);

  void ChooseRating(const std::string& stars);
  void Confirm();
  void Later();
  void OpenStore();
  void SendFeedback();
  void CloseStore();
  void CloseFeedback();

  std::int32_t chosenRating() const { return chosen_; }

 private:
  void showPanel(const engine::ObjectRef& panel, std::string_view name, bool shown);
  void showStars();

  std::int32_t launchCount_ = 0;
  std::int32_t chosen_ = 0;
};

void registerRatingPrompt(engine::ComponentRegistry& registry);

}  // namespace game::services

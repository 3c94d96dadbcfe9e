/*
 * Runs the rating dialogue as three panels driven by scene operations. A launch count comes in
 * through initialize, which decides from two stored values whether to ask; the buttons' operations
 * then move from the rating panel to a follow-up or put the question off. The chosen star count is
 * the state they share: zero means nothing is picked, and Confirm does nothing until ChooseRating
 * has set it. Initialize has to come before Later, which counts on from the launch count kept
 * there.
 */
#include "services/rating_prompt.h"

#include "engine/core/engine.h"
#include "engine/platform/url_opener.h"

namespace game::services {

namespace {

// Accepts exactly one character, so "4" gives 4 while "", "0", "6" and "10" give nothing.
// ChooseRating and its scene check both use it, which keeps what a scene may bind and what play
// accepts the same.
std::optional<std::int32_t> starsIn(const std::string& text) {
  if (text.size() == 1 && text[0] >= '1' && text[0] <= '5') return text[0] - '0';
  return std::nullopt;
}

}  // namespace

// The trace line is written even when the reference resolves to no object, so it records the
// request, not proof that a panel changed.
void RatingPrompt::showPanel(const engine::ObjectRef& panel, std::string_view name, bool shown) {
  if (auto* object = panel.get()) object->setActive(shown);
  engine().trace().emit("rating_prompt", {{"panel", name}, {"shown", shown}});
}

void RatingPrompt::showStars() {
  for (std::size_t i = 0; i < stars.size(); ++i) {
    // Star indices start at 0, so a rating of 3 lights 0, 1 and 2 and leaves 3 and 4 off.
    if (auto* star = stars[i].get())
      star->sprite = static_cast<std::int32_t>(i) < chosen_ ? starOn : starOff;
  }
}

void RatingPrompt::initialize(std::int32_t launchCount) {
  launchCount_ = launchCount;
  auto& prefs = engine().prefs();
  std::int32_t remindAt = prefs.getInt(kRemindKey, reminderValue);
  bool rated = prefs.getInt(kRatedKey, 0) == 1;
  // Due means at or past the stored count: with 3 stored, launches 3, 4 and later ask until the
  // player rates or postpones.
  bool ask = remindAt <= launchCount && !rated;
  // Must be cleared before showStars, which draws from it.
  chosen_ = 0;
  showStars();
  if (auto* confirm = confirmButton.get()) confirm->interactable = false;
  showPanel(ratingPanel, "rating", ask);
  showPanel(storePanel, "store", false);
  showPanel(feedbackPanel, "feedback", false);
}

void RatingPrompt::ChooseRating(const std::string& text) {
  auto chosen = starsIn(text);
  if (!chosen) return;
  chosen_ = *chosen;
  showStars();
  if (auto* confirm = confirmButton.get()) confirm->interactable = true;
}

void RatingPrompt::Confirm() {
  if (chosen_ == 0) return;
  // Stored before any follow-up opens, so closing that panel unused still counts as rated.
  engine().prefs().setInt(kRatedKey, 1);
  showPanel(ratingPanel, "rating", false);
  // With the default threshold of 4, ratings 4 and 5 lead to the store and 1 to 3 to feedback.
  if (chosen_ >= highRating) {
    showPanel(storePanel, "store", true);
  } else {
    showPanel(feedbackPanel, "feedback", true);
  }
}

void RatingPrompt::Later() {
  // An absolute launch count is stored: postponing at launch 3 with the default 3 writes 6, so
  // launches 4 and 5 stay quiet.
  engine().prefs().setInt(kRemindKey, launchCount_ + postponeLaunches);
  showPanel(ratingPanel, "rating", false);
}

void RatingPrompt::OpenStore() {
  engine().openUrl(storeUrl);
  showPanel(storePanel, "store", false);
}

void RatingPrompt::SendFeedback() {
  engine().openUrl(feedbackUrl);
  showPanel(feedbackPanel, "feedback", false);
}

void RatingPrompt::CloseStore() {
  showPanel(storePanel, "store", false);
}

void RatingPrompt::CloseFeedback() {
  showPanel(feedbackPanel, "feedback", false);
}

void registerRatingPrompt(engine::ComponentRegistry& registry) {
  registry.define<RatingPrompt>(std::string(RatingPrompt::kTypeName))
      .field("ratingPanel", &RatingPrompt::ratingPanel, {.required = true})
      .field("storePanel", &RatingPrompt::storePanel, {.required = true})
      .field("feedbackPanel", &RatingPrompt::feedbackPanel, {.required = true})
      .field("confirmButton", &RatingPrompt::confirmButton, {.required = true})
      .numberedFields("star", 1, &RatingPrompt::stars, {.required = true})
      .field("starOn", &RatingPrompt::starOn, {.required = true})
      .field("starOff", &RatingPrompt::starOff, {.required = true})
      .field("reminderValue", &RatingPrompt::reminderValue)
      .field("postponeLaunches", &RatingPrompt::postponeLaunches)
      .field("highRating", &RatingPrompt::highRating)
      .field("storeUrl", &RatingPrompt::storeUrl, {.required = true})
      .field("feedbackUrl", &RatingPrompt::feedbackUrl, {.required = true})
      .operation("ChooseRating", &RatingPrompt::ChooseRating,
                 [](const std::string& text, engine::SceneCheck& check) {
                   // Reports a bad button argument when the scene is checked; in play ChooseRating
                   // would just ignore it.
                   if (!starsIn(text))
                     check.problem("a rating is \"1\" to \"5\", not \"" + text + "\"");
                 })
      .operation("Confirm", &RatingPrompt::Confirm)
      .operation("Later", &RatingPrompt::Later)
      .operation("OpenStore", &RatingPrompt::OpenStore)
      .operation("SendFeedback", &RatingPrompt::SendFeedback)
      .operation("CloseStore", &RatingPrompt::CloseStore)
      .operation("CloseFeedback", &RatingPrompt::CloseFeedback)
      .check([](const RatingPrompt& prompt, engine::SceneCheck& check) {
        for (const auto* url : {&prompt.storeUrl, &prompt.feedbackUrl}) {
          if (!engine::isOpenableUrl(*url))
            check.problem("\"" + *url + "\" is not an https address");
        }
      });
}

}  // namespace game::services

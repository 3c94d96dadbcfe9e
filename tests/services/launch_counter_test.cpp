// The launch counter and the rating prompt it feeds.
#include <gtest/gtest.h>

#include "engine/components/button.h"
#include "tests/support/game_harness.h"

namespace {

using testing_support::GameHarness;

// The path must name an object of the active scene, since the result of find is dereferenced
// directly.
bool panelShown(GameHarness& game, const char* path) {
  return game.engine().scenes().active()->find(path)->activeSelf();
}

// Preferences a test relies on have to be set before this call: the count and the choice to prompt
// are made while the menu starts.
void startMenu(GameHarness& game) {
  game.start("Start Menu");
  game.step();
}

TEST(LaunchCounter, TheFirstStartCountsOneAndHandsItOn) {
  GameHarness game;
  startMenu(game);
  EXPECT_EQ(game.prefs().getInt("gameOpenCounter", 0), 1);
  // The read of remindRating shows the prompt was consulted, so the hidden panels below are its
  // decision and not a sign that it never ran.
  EXPECT_EQ(game.events("prefs_get", {{"key", "remindRating"}}).size(), 1u);
  EXPECT_FALSE(panelShown(game, "Rating/RatingPanel"));
  EXPECT_FALSE(panelShown(game, "Rating/StorePanel"));
  EXPECT_FALSE(panelShown(game, "Rating/FeedbackPanel"));
}

// Levels, Back, Levels, Back: the menu starts three times in one run of the program, which is
// one launch, so a fresh profile is not asked to rate a game it has not played.
TEST(LaunchCounter, ComingBackToTheMenuIsNotALaunch) {
  GameHarness game;
  startMenu(game);
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(game.press("LoadScene(Level Select)"));
    ASSERT_TRUE(game.runUntilScenesStarted(1));
    ASSERT_TRUE(game.press("LoadNextScene(Start Menu)"));
    ASSERT_TRUE(game.runUntilScenesStarted(1));
  }
  EXPECT_EQ(game.prefs().getInt("gameOpenCounter", 0), 1);
  // The stored 1 alone could not tell one write from three writes of the same value, so the writes
  // are counted too.
  EXPECT_EQ(game.events("prefs_set", {{"key", "gameOpenCounter"}}).size(), 1u);
  EXPECT_EQ(game.events("prefs_get", {{"key", "remindRating"}}).size(), 3u)
      << "the prompt is still consulted on every start of the menu";
  EXPECT_FALSE(panelShown(game, "Rating/RatingPanel"));
}

TEST(LaunchCounter, ThePromptAsksFromTheThirdStartUntilThePlayerRates) {
  engine::MemoryPreferenceStore carried;  // one store across the starts
  // Each call stands for one run of the program: a new harness takes the carried preferences
  // before the menu starts and hands them back after the check, so the count grows from call to
  // call.
  auto launch = [&](auto&& check) {
    GameHarness game;
    game.prefs() = carried;
    startMenu(game);
    check(game);
    carried = game.prefs();
  };
  launch([](GameHarness& game) { EXPECT_FALSE(panelShown(game, "Rating/RatingPanel")); });
  launch([](GameHarness& game) { EXPECT_FALSE(panelShown(game, "Rating/RatingPanel")); });
  launch([](GameHarness& game) {
    EXPECT_TRUE(panelShown(game, "Rating/RatingPanel"));
    auto* confirm =
        game.engine().scenes().active()->find("Rating/RatingPanel/Confirm")->get<engine::Button>();
    EXPECT_FALSE(confirm->interactable) << "no rating is chosen yet";
    // A disabled button would keep press waiting for the default 60 s, so the patience is cut to
    // 0.1 s, about six frames.
    EXPECT_FALSE(game.press("Confirm", 0.1));
  });
  // The third start ended with neither a rating nor a postponement, so the fourth asks again.
  launch([](GameHarness& game) {
    EXPECT_TRUE(panelShown(game, "Rating/RatingPanel"));
    ASSERT_TRUE(game.press("ChooseRating(5)"));
    ASSERT_TRUE(game.press("Confirm"));
    EXPECT_FALSE(panelShown(game, "Rating/RatingPanel"));
    EXPECT_TRUE(panelShown(game, "Rating/StorePanel"));
    ASSERT_TRUE(game.press("OpenStore"));
    EXPECT_EQ(game.events("open_url", {{"url", "https://tightspot.example/store"}}).size(), 1u);
  });
  launch([](GameHarness& game) { EXPECT_FALSE(panelShown(game, "Rating/RatingPanel")); });
  EXPECT_EQ(carried.getInt("gameOpenCounter", 0), 5);
  EXPECT_EQ(carried.getInt("isAppRated", 0), 1);
}

TEST(LaunchCounter, ALowRatingOffersFeedbackAndLaterAsksAgainAFewStartsOn) {
  GameHarness low;
  // Starting the menu turns this 5 into 6, past the third start, so the prompt is up.
  low.prefs().setInt("gameOpenCounter", 5);
  startMenu(low);
  ASSERT_TRUE(low.press("ChooseRating(2)"));
  ASSERT_TRUE(low.press("Confirm"));
  EXPECT_TRUE(panelShown(low, "Rating/FeedbackPanel"));
  EXPECT_FALSE(panelShown(low, "Rating/StorePanel"));

  GameHarness later;
  later.prefs().setInt("gameOpenCounter", 5);
  startMenu(later);
  ASSERT_TRUE(later.press("Later"));
  EXPECT_FALSE(panelShown(later, "Rating/RatingPanel"));
  EXPECT_EQ(later.prefs().getInt("remindRating", 0), 9);  // launch 6, asked again at 9
  // Postponing is not rating, so the prompt may still return.
  EXPECT_EQ(later.prefs().getInt("isAppRated", 0), 0);
}

}  // namespace

// The level select's fifteen buttons for each checkpoint.
#include <gtest/gtest.h>

#include "engine/components/basic_ui.h"
#include "engine/components/button.h"
#include "engine/ui/layout.h"
#include "tests/support/game_harness.h"

namespace {

using testing_support::GameHarness;

// An empty key is left out of the stored preferences, which is not the same as storing 0. With at
// least one key present, the larger one gives the number of open buttons, capped at 15: keys 2 and
// 3 open three, 5 and 3 open five, 16 and 3 open fifteen.
struct Row {
  std::optional<std::int32_t> key1;
  std::optional<std::int32_t> key2;
  int open;  // btn1..btnOpen interactable, the rest not; -1: the scene's own states stay
};

class LevelSelectRows : public ::testing::TestWithParam<Row> {};

TEST_P(LevelSelectRows, OpenTheButtonsUpToTheCheckpoint) {
  const Row& row = GetParam();
  GameHarness game;
  if (row.key1) game.prefs().setInt("1", *row.key1);
  if (row.key2) game.prefs().setInt("2", *row.key2);
  game.start("Level Select");
  // More than one step, so that a button reporting its state again in a later frame would push the
  // count past fifteen.
  game.runSteps(3);
  auto states = game.events("button");
  if (row.open < 0) {
    EXPECT_TRUE(states.empty());
    return;
  }
  ASSERT_EQ(states.size(), 15u) << "each button's state once, and no changes after";
  for (int i = 0; i < 15; ++i) {
    EXPECT_EQ(states[static_cast<std::size_t>(i)]["field"], "btn" + std::to_string(i + 1));
    // The index starts at 0 and the button names at 1: with open at 2, indexes 0 and 1 are btn1
    // and btn2, and btn3 onwards must be locked.
    EXPECT_EQ(states[static_cast<std::size_t>(i)]["interactable"], i < row.open) << i + 1;
  }
}

INSTANTIATE_TEST_SUITE_P(Checkpoints, LevelSelectRows,
                         ::testing::Values(Row{std::nullopt, std::nullopt, -1},
                                           Row{2, std::nullopt, 2}, Row{2, 3, 3},
                                           Row{std::nullopt, 3, 3}, Row{4, std::nullopt, 4},
                                           Row{5, 3, 5}, Row{9, std::nullopt, 9}, Row{14, 3, 14},
                                           Row{15, std::nullopt, 15}, Row{16, 3, 15}));

// Shows that the lock is applied again in a later frame, not just once at the start. A stored 2
// opens two buttons, so the ninth starts out locked.
TEST(LevelSelect, AButtonOpenedFromElsewhereIsLockedAgainTheNextFrame) {
  GameHarness game;
  game.prefs().setInt("1", 2);
  game.start("Level Select");
  game.runSteps(2);
  auto* locked = game.engine().scenes().active()->find("Grid/Checkpoint9")->get<engine::Button>();
  ASSERT_FALSE(locked->interactable);
  locked->interactable = true;  // what some other code might do
  game.runSteps(1);
  EXPECT_FALSE(locked->interactable);
}

TEST(LevelSelect, ACheckpointButtonOpensTheFirstLevelAfterIt) {
  GameHarness game;
  // A stored 4 opens four buttons, and the fourth is the one for Level 6, so this presses the
  // furthest open button.
  game.prefs().setInt("1", 4);
  game.start("Level Select");
  ASSERT_TRUE(game.press("LoadScene(Level 6)"));
  ASSERT_TRUE(game.runUntilScenesStarted(1));
  EXPECT_EQ(game.engine().scenes().activeName(), "Level 6");
}

// What the player reads on each checkpoint button, as drawn: the number of the level it opens,
// and nothing else on it that says another.
TEST(LevelSelect, EachButtonShowsTheLevelItOpens) {
  GameHarness game;
  game.start("Level Select");
  game.runSteps(1);
  const auto& catalog = testing_support::shippedAssets();
  auto layout = engine::layoutScene(*game.engine().scenes().active(), [&](const engine::Sprite& s) {
    return catalog.spriteSize(s.id);
  });
  std::vector<std::string> shown;
  for (const auto& drawable : layout) {
    // Searching backwards from position 0 can match only at the very start, so this keeps the
    // objects below Grid and skips the rest of the scene.
    if (drawable.object->path().rfind("Grid/", 0) != 0) continue;
    if (drawable.kind == engine::Drawable::Kind::ButtonLabel) {
      const auto* button = static_cast<const engine::Button*>(drawable.component);
      // Ties the text to the action: a button labelled 6 must be bound to LoadScene(Level 6), so
      // changing one without the other fails.
      EXPECT_EQ(button->bindingName(), "LoadScene(Level " + button->label + ")")
          << drawable.object->path();
      shown.push_back(button->label);
    }
    EXPECT_NE(drawable.kind, engine::Drawable::Kind::Text)
        << drawable.object->path() << ": a second text on a checkpoint button";
  }
  // Fixes the order of the layout as well as the labels: 1, 2 and 3, then steps of three up to 39,
  // fifteen in all.
  EXPECT_EQ(shown, (std::vector<std::string>{"1", "2", "3", "6", "9", "12", "15", "18", "21", "24",
                                             "27", "30", "33", "36", "39"}));
}

// The target scene alone would not tell the two ways of loading apart, so the trace is also
// checked for the absence of a panel action and of an asynchronous load.
TEST(LevelSelect, BackGoesToTheMenuAtOnceWithoutTheLoadingPanel) {
  GameHarness game;
  game.start("Level Select");
  ASSERT_TRUE(game.press("LoadNextScene"));
  ASSERT_TRUE(game.runUntilScenesStarted(1));
  EXPECT_EQ(game.engine().scenes().activeName(), "Start Menu");
  EXPECT_TRUE(game.events("action", {{"field", "LoaderUI"}}).empty());
  EXPECT_TRUE(game.events("load", {{"async", true}}).empty());
}

}  // namespace

// The checkpoint write when a level's scene is left: it never lowers a stored score, a wrong
// answer writes nothing, and a restart writes before the level starts again.
#include <gtest/gtest.h>

#include "tests/support/game_harness.h"

namespace {

using testing_support::GameHarness;

constexpr std::int32_t kUnset = -12345;

struct Case {
  const char* name;
  std::optional<std::int32_t> stored;  // under key "1" before the level
  const char* answer;
  const char* leaveWith;  // the button that leaves the scene, if the answer does not
  std::int32_t expected;  // under key "1" afterwards; kUnset for nothing stored
};

class ProgressWrite : public ::testing::TestWithParam<Case> {};

TEST_P(ProgressWrite, StoresOnlyAHigherScoreWhenTheSceneIsLeft) {
  const Case& c = GetParam();
  GameHarness game;
  if (c.stored) {
    game.prefs().setInt("1", *c.stored);
  }
  game.start("Level 1");
  ASSERT_TRUE(game.press(c.answer));
  if (c.leaveWith) {
    ASSERT_TRUE(game.press(c.leaveWith));
  }
  ASSERT_TRUE(game.runUntilScenesStarted(1));
  EXPECT_EQ(game.prefs().getInt("1", kUnset), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Level1, ProgressWrite,
    ::testing::Values(Case{"FirstSolveStoresTwo", std::nullopt, "Saw", "LoadNextScene", 2},
                      Case{"AHigherScoreStays", 5, "Saw", "LoadNextScene", 5},
                      Case{"AWrongAnswerStoresNothing", std::nullopt, "Shoot", nullptr, kUnset},
                      Case{"TheOtherWrongAnswerToo", std::nullopt, "Cell", nullptr, kUnset}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(ProgressWrite, ARestartRunsTheOldScenesWriteBeforeTheLevelStartsAgain) {
  GameHarness game;
  game.start("Level 1");
  ASSERT_TRUE(game.press("Shoot"));
  ASSERT_TRUE(game.runUntilScenesStarted(1));
  auto end = game.find("scene_end");
  ASSERT_TRUE(end);
  auto read = game.find("prefs_get", {{"key", "1"}, {"value", 1}}, *end);
  auto restart = game.find("scene_start", {{"index", 1}}, *end);
  ASSERT_TRUE(read && restart);
  EXPECT_LT(*read, *restart);
  EXPECT_TRUE(game.events("prefs_set").empty());
}

TEST(ProgressWrite, TheNextLevelButtonLoadsTheSceneAfterLevelOneInTheBuildOrder) {
  GameHarness game;
  game.start("Level 1");
  ASSERT_TRUE(game.press("Saw"));
  ASSERT_TRUE(game.press("LoadNextScene"));
  ASSERT_TRUE(game.runUntilScenesStarted(1));
  EXPECT_EQ(game.events("load", {{"index", 2}}).size(), 1u);
  EXPECT_EQ(game.engine().scenes().activeName(), "Level 2");
  EXPECT_EQ(game.events("prefs_set", {{"key", "1"}, {"value", 2}}).size(), 1u);
}

}  // namespace

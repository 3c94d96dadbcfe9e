// A level hands over to the next one, which has been loading in the background since it
// started: when solved, before the load is held back too, and never after the level was left.
#include <gtest/gtest.h>

#include "tests/support/game_harness.h"

namespace {

using testing_support::GameHarness;

// A stand-in level: it loads `next` in the background; "ActivateNextScene" solves it and
// "LoadNextScene" (to itself) restarts it.
std::pair<std::string, std::string> level(const std::string& name, const std::string& next) {
  return {name, R"({"objects": [
    {"name": "Loader", "components": [
      {"type": "LoadLevelsCtrl", "fields": {"nextSceneName": ")" +
                    next + R"("}},
      {"type": "SceneLoader", "fields": {"LoaderUI": "Panel", "progressSlider": "Panel/Slider"}}]},
    {"name": "Solve", "components": [{"type": "Button", "fields":
      {"onClick": {"target": "Loader", "operation": "ActivateNextScene"}}}]},
    {"name": "Restart", "components": [{"type": "Button", "fields":
      {"onClick": {"target": "Loader", "operation": "LoadNextScene", "argument": ")" +
                    name + R"("}}}]},
    {"name": "Panel", "active": false, "children": [
      {"name": "Slider", "components": [{"type": "Slider"}]}]}]})"};
}

GameHarness::Options threeLevels() {
  return {.extraScenes = {level("A", "B"), level("B", "C"), level("C", "A")}};
}

TEST(HandOver, TheSolvedLevelGivesWayToTheBackgroundLoadedOne) {
  GameHarness game(threeLevels());
  game.start("A");
  game.runFor(2);  // the background load of B is complete and held back
  ASSERT_TRUE(game.press("ActivateNextScene"));
  ASSERT_TRUE(game.runUntilScenesStarted(1, 0.05));  // at the end of that very frame
  EXPECT_EQ(game.engine().scenes().activeName(), "B");
  // The loader in the slot is B's own: solving B goes on to C, not back to what A loaded.
  game.runFor(2);
  ASSERT_TRUE(game.press("ActivateNextScene"));
  ASSERT_TRUE(game.runUntilScenesStarted(1));
  EXPECT_EQ(game.engine().scenes().activeName(), "C");
}

TEST(HandOver, ALevelSolvedBeforeItsLoadIsHeldStillSwitchesWhenTheLoadCompletes) {
  GameHarness game(threeLevels());  // loads take 0.5 s
  game.start("A");
  ASSERT_TRUE(game.press("ActivateNextScene"));
  double solvedAt = game.time();
  ASSERT_TRUE(game.runUntilScenesStarted(1));
  EXPECT_EQ(game.engine().scenes().activeName(), "B");
  EXPECT_NEAR(game.time() - solvedAt, 0.5, 0.05);
}

TEST(HandOver, ARestartCancelsTheHeldBackLoadSoItCannotSwitchLater) {
  GameHarness game(threeLevels());
  game.start("A");
  game.runFor(2);
  ASSERT_TRUE(game.press("LoadNextScene"));
  ASSERT_TRUE(game.runUntilScenesStarted(1));
  EXPECT_EQ(game.engine().scenes().activeName(), "A");
  EXPECT_EQ(game.events("load_cancelled", {{"target", "B"}}).size(), 1u);
  game.runFor(5);
  EXPECT_EQ(game.engine().scenes().activeName(), "A");  // nothing switched on its own
  ASSERT_TRUE(game.press("ActivateNextScene"));
  ASSERT_TRUE(game.runUntilScenesStarted(1));
  EXPECT_EQ(game.engine().scenes().activeName(), "B");
}

}  // namespace

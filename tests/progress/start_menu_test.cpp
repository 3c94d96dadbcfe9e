// Where the start menu continues, for every stored state, and its play button.
#include <gtest/gtest.h>

#include "tests/support/game_harness.h"

namespace {

using testing_support::GameHarness;

// An empty key is not stored at all, which the rows keep apart from a stored 0 even though both
// lead to Level 1.
struct Stored {
  std::optional<std::int32_t> key1;
  std::optional<std::int32_t> key2;
  const char* continuesAt;
};

class ContinueScene : public ::testing::TestWithParam<Stored> {};

TEST_P(ContinueScene, IsTheFirstLevelAfterTheFurthestCheckpoint) {
  const Stored& stored = GetParam();
  GameHarness game;
  if (stored.key1) game.prefs().setInt("1", *stored.key1);
  if (stored.key2) game.prefs().setInt("2", *stored.key2);
  game.start("Start Menu");
  game.step();
  auto chosen = game.events("continue");
  ASSERT_EQ(chosen.size(), 1u);
  EXPECT_EQ(chosen[0]["target"], stored.continuesAt);
}

// Builds 34 rows: eight by hand, where either key can decide, then thirteen values of the first
// key, each with and without the second. From 4 upwards a stored 3 in the second key is the
// smaller one and must change nothing.
std::vector<Stored> everyStoredState() {
  std::vector<Stored> rows = {
      {std::nullopt, std::nullopt, "Level 1"},
      {0, std::nullopt, "Level 1"},
      {1, std::nullopt, "Level 1"},
      {2, std::nullopt, "Level 2"},
      {std::nullopt, 3, "Level 3"},
      {0, 3, "Level 3"},
      {1, 3, "Level 3"},
      {2, 3, "Level 3"},
  };
  const char* after[] = {"Level 6", "Level 9", "Level 12", "Level 15", "Level 18", "Level 21",
                         "Level 24", "Level 27", "Level 30", "Level 33",
                         // 14: the scene's own start value; 15 and 16 past the menu's fields.
                         "Level 36", "Level 39", "Level Select"};
  for (int key1 = 4; key1 <= 16; ++key1) {
    for (std::optional<std::int32_t> key2 : {std::optional<std::int32_t>(), std::optional(3)}) {
      // The array starts at key 4, so 4 picks Level 6 and 16 picks the last entry, Level Select.
      // The loop bounds and the array must change together, or the index runs outside it.
      rows.push_back({key1, key2, after[key1 - 4]});
    }
  }
  return rows;
}

INSTANTIATE_TEST_SUITE_P(EveryStoredState, ContinueScene, ::testing::ValuesIn(everyStoredState()),
                         [](const auto& param) {
                           auto text = [](std::optional<std::int32_t> v) {
                             return v ? std::to_string(*v) : std::string("none");
                           };
                           return "key1_" + text(param.param.key1) + "_key2_" +
                                  text(param.param.key2);
                         });

TEST(StartMenu, PlayShowsTheLoadingPanelAtOnceAndReleasesTheSwitchAtPointNine) {
  GameHarness game;
  game.start("Start Menu");
  ASSERT_TRUE(game.press("StartLevel"));
  auto pressed = game.find("press", {{"operation", "StartLevel"}});
  auto shown = game.find("action", {{"controller", "StartGame"}, {"field", "LoaderUI"}});
  ASSERT_TRUE(pressed && shown);
  // Both finds give positions in the trace, and equal frame numbers there mean the panel came up
  // in the very frame of the press.
  EXPECT_EQ(game.trace()[*shown]["frame"], game.trace()[*pressed]["frame"]);
  EXPECT_TRUE(game.engine().scenes().active()->find("Loading")->activeSelf());

  ASSERT_TRUE(game.runUntilScenesStarted(1));
  EXPECT_EQ(game.engine().scenes().activeName(), "Level 1");
  // The slider never moves by more than a frame's game time, and jumps to 1 at 0.9.
  auto values = game.events("slider");
  ASSERT_GT(values.size(), 2u);
  double last = 0;
  // Stops before the last value, because the final jump to 1 is larger than one frame's step and
  // would break the limit. The 1e-6 absorbs rounding.
  for (std::size_t i = 0; i + 1 < values.size(); ++i) {
    double value = values[i]["value"];
    EXPECT_LE(value - last, 1.0 / 60 + 1e-6);
    last = value;
  }
  // The last value before the jump must lie within one frame of 0.9, so at least about 0.883; a
  // jump made earlier fails here.
  EXPECT_GE(last, 0.9 - 1.0 / 60);
  EXPECT_EQ(values.back()["value"], 1.0);
  auto full = game.find("slider", {{"value", 1.0}});
  auto activate = game.find("activate", {{"target", "Level 1"}});
  ASSERT_TRUE(full && activate);
  EXPECT_EQ(game.trace()[*activate]["frame"], game.trace()[*full]["frame"]);
}

TEST(StartMenu, WithGameTimeFrozenTheSliderStandsStillAndTheSwitchNeverComes) {
  GameHarness game;
  game.start("Start Menu");
  ASSERT_TRUE(game.press("StartLevel"));
  // Ten frames move the slider by at most 10/60, about 0.17, so time is frozen well before the 0.9
  // that releases the switch.
  game.runSteps(10);
  game.engine().setTimeScale(0);
  auto before = game.events("slider").size();
  // At 1/60 a frame, 0.9 takes 54 frames, so 600 would be ample if the slider followed real time
  // or a frame count.
  game.runSteps(600);
  EXPECT_EQ(game.events("slider").size(), before);
  EXPECT_EQ(game.engine().scenes().activeName(), "Start Menu");
  game.engine().setTimeScale(1);
  // With time running again the same load finishes, which shows that freezing paused it and did
  // not cancel it.
  EXPECT_TRUE(game.runUntilScenesStarted(1));
}

}  // namespace

// The connectivity watchdog in level 1: nothing when online; offline, the panel at once and
// frozen time and paused audio a tenth of a second later, until a retry with the network back.
#include <gtest/gtest.h>

#include "tests/support/game_harness.h"

namespace {

using engine::Reachability;
using testing_support::GameHarness;

// The level's watchdog is part of the level frame.
bool offlinePanelShown(GameHarness& game) {
  const auto* panel = game.engine().scenes().active()->find("Canvas/Watchdog/OfflinePanel");
  EXPECT_NE(panel, nullptr) << "the level has no offline panel where the frame puts it";
  return panel != nullptr && panel->activeSelf();
}

TEST(Watchdog, OnlineNothingIsShownAndTimeRuns) {
  GameHarness game;
  game.start("Level 1");
  game.runFor(8);
  EXPECT_EQ(game.events("reachability", {{"value", 2}}).size(), 1u);
  EXPECT_FALSE(offlinePanelShown(game));
  EXPECT_TRUE(game.events("time_scale").empty());
  EXPECT_EQ(game.engine().clock().timeScale(), 1.0);
}

class OfflineLevel : public ::testing::Test {
 protected:
  OfflineLevel() : game({.network = Reachability::NotReachable}) {}
  void SetUp() override {
    game.start("Level 1");
    ASSERT_TRUE(game.press("Saw"));  // the panel comes at 4 s; the check at 6 s
    game.runFor(3);
  }
  GameHarness game;
};

TEST_F(OfflineLevel, FreezesTimeAndAudioAndHoldsEveryRoutineAtItsStage) {
  auto shown = game.find("action", {{"controller", "CheckInternet"}, {"field", "internetPanel"}});
  ASSERT_TRUE(shown);
  auto frozen = game.find("time_scale", {{"value", 0.0}});
  ASSERT_TRUE(frozen);
  EXPECT_NEAR(game.trace()[*frozen]["t"].get<double>() - game.trace()[*shown]["t"].get<double>(),
              0.1, 1.0 / 60);
  EXPECT_TRUE(game.find("audio_pause", {{"value", true}}, *frozen));
  EXPECT_TRUE(offlinePanelShown(game));

  double frozenAt = game.time();
  game.runSteps(600);
  EXPECT_EQ(game.time(), frozenAt);
  // SawIenu was waiting for its second stage (due at 7.2 s) when time stood still.
  EXPECT_TRUE(game.events("action", {{"source", "SawIenu"}, {"stage", 2}}).empty());
}

TEST_F(OfflineLevel, RetryWhileStillOfflineChangesNothing) {
  ASSERT_TRUE(game.press("Retry"));
  game.runSteps(60);
  EXPECT_EQ(game.engine().clock().timeScale(), 0.0);
  EXPECT_TRUE(offlinePanelShown(game));
  EXPECT_TRUE(game.events("load").empty());
}

class RetryOnline : public OfflineLevel, public ::testing::WithParamInterface<Reachability> {};

TEST_P(RetryOnline, ReloadsTheLevelByNameWithTimeRunningAndAudioOn) {
  game.network().set(GetParam());
  ASSERT_TRUE(game.press("Retry"));
  ASSERT_TRUE(game.runUntilScenesStarted(1));
  EXPECT_EQ(game.engine().clock().timeScale(), 1.0);
  EXPECT_FALSE(game.engine().audio().paused());
  EXPECT_FALSE(offlinePanelShown(game));
  EXPECT_EQ(game.events("load", {{"target", "Level 1"}}).size(), 1u);
  game.runFor(1);
  EXPECT_GT(game.time(), 7.0);
}

INSTANTIATE_TEST_SUITE_P(NetworkBack, RetryOnline,
                         ::testing::Values(Reachability::CarrierData, Reachability::LocalArea));

TEST_F(OfflineLevel, RestartingTheLevelFromThePanelNeverLeavesThePlayerFrozen) {
  ASSERT_TRUE(game.press("CurrentScene"));
  ASSERT_TRUE(game.runUntilScenesStarted(1));
  EXPECT_EQ(game.engine().clock().timeScale(), 1.0);
  EXPECT_FALSE(game.engine().audio().paused());
  // Still offline: the fresh scene's own countdown finds it out and shows its panel again.
  game.runFor(7);
  EXPECT_TRUE(offlinePanelShown(game));
  EXPECT_EQ(game.engine().clock().timeScale(), 0.0);
}

}  // namespace

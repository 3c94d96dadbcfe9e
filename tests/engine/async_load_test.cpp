// Background scene loads: the 0.9 halt, the activation gate, and cancelling on leaving.
#include <gtest/gtest.h>

#include "tests/engine/engine_fixture.h"

namespace engine_testing {
namespace {

class AsyncLoadTest : public ::testing::Test {
 protected:
  // Each test begins in A with one frame already run; B is the scene loaded in the background and
  // C the other way out.
  void SetUp() override {
    fx.scene("A", probeScene({"a"}));
    fx.scene("B", probeScene({"b"}));
    fx.scene("C", probeScene({"c"}));
    fx.start("A");
    fx.step();
  }
  bool traced(const std::string& event, const std::string& target) {
    for (const auto& line : fx.recorder.lines()) {
      // Lines without a target read as an empty string, so they match no scene name.
      if (line["event"] == event && line.value("target", "") == target) return true;
    }
    return false;
  }
  EngineFixture fx;  // frames of 0.1 s; a background load takes 0.5 s
};

TEST_F(AsyncLoadTest, ProgressRisesToPointNineAndHaltsUntilActivationIsAllowed) {
  auto load = fx.engine().scenes().loadAsync("B");
  std::vector<float> seen;
  for (int i = 0; i < 8; ++i) {
    fx.step();
    seen.push_back(load->progress());
  }
  // Progress is the elapsed share of the load time scaled to 0.9: one frame gives 0.1 / 0.5 * 0.9
  // = 0.18, four give 0.72, and the fifth reaches the halt.
  EXPECT_NEAR(seen[0], 0.18f, 1e-6);
  EXPECT_NEAR(seen[3], 0.72f, 1e-6);
  for (std::size_t i = 4; i < seen.size(); ++i) EXPECT_NEAR(seen[i], 0.9f, 1e-6);
  EXPECT_FALSE(load->isDone());
  EXPECT_EQ(fx.engine().scenes().activeName(), "A");

  load->setAllowSceneActivation(true);
  EXPECT_EQ(fx.engine().scenes().activeName(), "A");  // at the end of the frame, not before
  fx.step();
  EXPECT_TRUE(load->isDone());
  EXPECT_EQ(load->progress(), 1.0f);
  EXPECT_EQ(fx.engine().scenes().activeName(), "B");
  EXPECT_TRUE(traced("activate", "B"));
}

// Four frames make 0.4 s, just short of the 0.5 s load, so A must still be active; the fifth
// completes it and switches in that same frame.
TEST_F(AsyncLoadTest, AllowedEarlyItSwitchesAsSoonAsTheLoadIsComplete) {
  auto load = fx.engine().scenes().loadAsync("B");
  load->setAllowSceneActivation(true);
  fx.steps(4);
  EXPECT_EQ(fx.engine().scenes().activeName(), "A");
  fx.step();
  EXPECT_EQ(fx.engine().scenes().activeName(), "B");
}

TEST_F(AsyncLoadTest, ItRunsOnRealTimeWhileGameTimeIsFrozen) {
  auto load = fx.engine().scenes().loadAsync("B");
  // At scale 0 game time stands still, yet five frames still bring the load to its halt.
  fx.engine().setTimeScale(0);
  fx.steps(5);
  EXPECT_NEAR(load->progress(), 0.9f, 1e-6);
}

TEST_F(AsyncLoadTest, LeavingTheSceneAnotherWayCancelsTheHeldBackLoad) {
  auto load = fx.engine().scenes().loadAsync("B");
  // Six frames are one more than the load needs, so B is complete and only waiting for permission
  // when C is requested.
  fx.steps(6);
  fx.engine().scenes().load("C");
  fx.step();
  EXPECT_EQ(fx.engine().scenes().activeName(), "C");
  EXPECT_TRUE(load->cancelled());
  EXPECT_TRUE(traced("load_cancelled", "B"));
  load->setAllowSceneActivation(true);  // a stale handle must not switch scenes later
  // Ten frames are 1 s, twice a full load, enough for a late switch to show.
  fx.steps(10);
  EXPECT_EQ(fx.engine().scenes().activeName(), "C");
}

}  // namespace
}  // namespace engine_testing

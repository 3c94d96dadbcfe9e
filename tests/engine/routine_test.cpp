// Timed routines: when they run, when they resume, and when they stop.
#include <gtest/gtest.h>

#include "tests/engine/engine_fixture.h"

namespace engine_testing {
namespace {

// Logs once before and once after the wait, so the log tells which side of it the routine has
// reached.
engine::Routine twoStages(Probe& probe, double seconds) {
  probe.record("stage 1");
  co_await engine::WaitSeconds{seconds};
  probe.record("stage 2");
}

// Waits by frames and not by game time, so it moves on even when the time scale is zero.
engine::Routine countFrames(Probe& probe, int frames) {
  for (int i = 1; i <= frames; ++i) {
    probe.record("frame wait " + std::to_string(i));
    co_await engine::NextFrame{};
  }
}

engine::Routine ticking(Probe& probe, std::string name, double every, int times) {
  for (int i = 1; i <= times; ++i) {
    probe.record(name + std::to_string(i));
    co_await engine::WaitSeconds{every};
  }
}

class RoutineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fx.scene("A", probeScene({"p"}));
    fx.scene("B", probeScene({"q"}));
    fx.start("A");
    fx.step();  // the scene starts; game time is now 0.1
    fx.log.clear();
  }
  Probe& probe() { return fx.component<Probe>("p"); }
  // The game time at which `entry` was logged, stepping until it is (at most 100 steps).
  std::optional<double> timeOf(const std::string& entry) {
    // Steps first and then notes the game time for entries not seen before; try_emplace keeps the
    // earliest time for each. Clear both the log and at_ before timing the same entry again.
    for (int i = 0; i < 100; ++i) {
      if (std::find(fx.log.begin(), fx.log.end(), entry) != fx.log.end()) return at_[entry];
      fx.step();
      for (const auto& line : fx.log) at_.try_emplace(line, fx.time());
    }
    return std::nullopt;
  }
  EngineFixture fx;
  std::map<std::string, double> at_;
};

TEST_F(RoutineTest, FirstStageRunsInsideTheCallThatStartsIt) {
  probe().startRoutine(twoStages(probe(), 1.0));
  EXPECT_EQ(fx.log, (std::vector<std::string>{"p:stage 1"}));
}

TEST_F(RoutineTest, ResumesInTheFirstFrameInWhichTheWaitHasElapsed) {
  struct Case {
    double wait;
    double resumesAfter;  // seconds after the start, with frames of 0.1 s
  };
  // With frames of 0.1 s, a wait of 0.25 is still short at 0.2 and resumes at 0.3. A wait of 0.0
  // still gives up the current call and resumes one frame later.
  for (Case c : {Case{0.3, 0.3}, Case{0.25, 0.3}, Case{0.0001, 0.1}, Case{0.0, 0.1}}) {
    SCOPED_TRACE(c.wait);
    fx.log.clear();
    at_.clear();
    double started = fx.time();
    probe().startRoutine(twoStages(probe(), c.wait));
    auto resumed = timeOf("p:stage 2");
    ASSERT_TRUE(resumed);
    EXPECT_NEAR(*resumed - started, c.resumesAfter, 1e-9);
  }
}

TEST_F(RoutineTest, NothingAdvancesWhileTheTimeScaleIsZeroButFrameWaitsDo) {
  probe().startRoutine(twoStages(probe(), 0.2));
  probe().startRoutine(countFrames(probe(), 2));
  fx.engine().setTimeScale(0);
  double frozenAt = fx.time();
  fx.steps(20);
  EXPECT_EQ(fx.time(), frozenAt);
  EXPECT_EQ(fx.engine().clock().deltaTime(), 0.0f);
  // The second frame wait is logged although time stands still, while stage 2 is held back through
  // all 20 steps.
  EXPECT_EQ(fx.log, (std::vector<std::string>{"p:stage 1", "p:frame wait 1", "p:frame wait 2"}));
  fx.engine().setTimeScale(1);
  // Two frames of 0.1 s make up the whole 0.2 s wait, so none of it had passed while time was
  // frozen.
  fx.steps(2);
  EXPECT_EQ(fx.log.back(), "p:stage 2");
}

TEST_F(RoutineTest, RoutinesOfOneComponentRunSideBySideAndEndWithIt) {
  probe().startRoutine(ticking(probe(), "a", 0.2, 3));
  probe().startRoutine(ticking(probe(), "b", 0.1, 3));
  fx.steps(2);
  // Both log once when started. The first step brings b2 at 0.1 s; the second brings a2 and then
  // b3 at 0.2 s, in the order the routines were started.
  EXPECT_EQ(fx.log, (std::vector<std::string>{"p:a1", "p:b1", "p:b2", "p:a2", "p:b3"}));
  fx.engine().scenes().load("B");
  fx.step();
  EXPECT_EQ(fx.engine().scheduler().running(), 0u);
  fx.steps(5);
  // a3 was due 0.4 s after the start, but its component was destroyed with scene A in the third
  // frame.
  EXPECT_EQ(std::count(fx.log.begin(), fx.log.end(), "p:a3"), 0);
}

}  // namespace
}  // namespace engine_testing

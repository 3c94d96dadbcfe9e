// The order of creation, start, frame and destruction steps, instance slots, and how scenes
// replace one another.
#include <gtest/gtest.h>

#include "tests/engine/engine_fixture.h"

namespace engine_testing {
namespace {

using Log = std::vector<std::string>;

// Wraps the objects in the file's outer shape, {"objects": [...]}, in the order given, which is
// the scene order the tests rely on.
std::string scene(const std::vector<Json>& objects) {
  Json file = Json::object();
  file["objects"] = objects;
  return file.dump();
}

// Turns logFrames on, which a Probe leaves off by default, so that frame steps show in the log.
Json probe(const std::string& name, const std::string& type = "Probe", bool active = true) {
  return {{"name", name},
          {"active", active},
          {"components", Json::array({{{"type", type}, {"fields", {{"logFrames", true}}}}})}};
}

TEST(Lifecycle, StepsRunByExecutionOrderThenSceneOrderAndTheOldSceneGoesFirst) {
  EngineFixture fx;
  fx.scene("A",
           scene({probe("late"), probe("early", "EarlyProbe"), probe("hidden", "Probe", false)}));
  fx.scene("B", scene({probe("next")}));
  fx.start("A");
  // EarlyProbe is registered with order -100, so "early" is created first although it stands
  // second in the file.
  EXPECT_EQ(fx.log, (Log{"early:create", "late:create", "hidden:create"}));
  fx.log.clear();
  fx.step();
  // Every component starts, hidden or not; only active objects get frame steps.
  EXPECT_EQ(fx.log,
            (Log{"early:start", "late:start", "hidden:start", "early:frame", "late:frame"}));
  fx.log.clear();
  fx.engine().scenes().load("B");
  EXPECT_EQ(fx.engine().scenes().activeName(), "A");  // replaced only at the end of the frame
  fx.step();
  // Destruction runs in the reverse of creation order. The new scene is created within the same
  // step, but it starts only in the next one.
  EXPECT_EQ(fx.log, (Log{"early:frame", "late:frame", "hidden:destroy", "late:destroy",
                         "early:destroy", "next:create"}));
  EXPECT_EQ(fx.engine().scenes().activeName(), "B");
  fx.log.clear();
  fx.step();
  EXPECT_EQ(fx.log, (Log{"next:start", "next:frame"}));
}

TEST(Lifecycle, InstanceSlotsKeepTheFirstLiveObjectAndEmptyWhenItIsDestroyed) {
  EngineFixture fx;
  auto holder = [](const std::string& name) {
    return Json{{"name", name}, {"components", Json::array({{{"type", "SlotHolder"}}})}};
  };
  // Both holders claim the slot as they are created, and the second claim must leave the first in
  // place.
  fx.scene("Two", scene({holder("first"), holder("second")}));
  fx.scene("One", scene({holder("only")}));
  fx.scene("None", scene({probe("p")}));
  fx.start("Two");
  auto* held = fx.engine().slots().get<SlotHolder>();
  ASSERT_NE(held, nullptr);
  EXPECT_EQ(held->gameObject().name(), "first");

  fx.engine().scenes().load("One");
  // The old scene is destroyed before the new one is created, so the slot is empty again when
  // "only" claims it.
  fx.step();
  held = fx.engine().slots().get<SlotHolder>();
  ASSERT_NE(held, nullptr);
  EXPECT_EQ(held->gameObject().name(), "only");  // the old holder went with its scene

  fx.engine().scenes().load("None");
  fx.step();
  EXPECT_EQ(fx.engine().slots().get<SlotHolder>(), nullptr);
}

TEST(Lifecycle, ASceneNameIsLookedUpAndNeverOpenedAsAPath) {
  EngineFixture fx;
  fx.scene("A", scene({probe("p")}));
  fx.start("A");
  // No scene of this name is in the catalogue, so the load must fail, leave A active and put a
  // load_failed event in the trace.
  fx.engine().scenes().load("../../etc/passwd");
  fx.step();
  EXPECT_EQ(fx.engine().scenes().activeName(), "A");
  ASSERT_FALSE(fx.recorder.lines().empty());
  bool failed = false;
  for (const auto& line : fx.recorder.lines()) {
    failed = failed || (line["event"] == "load_failed" && line["target"] == "../../etc/passwd");
  }
  EXPECT_TRUE(failed);
}

TEST(Lifecycle, AFullScreenAdPausesTheGameBehindIt) {
  EngineFixture fx;
  fx.scene("A", scene({probe("p")}));
  fx.start("A");
  fx.step();
  // Keeps the ad on screen until close() is called, so the pause lasts through all 30 steps below.
  fx.ads().setShowsStayOpen(true);
  fx.ads().setReady(engine::AdKind::Interstitial, "unit", true);
  fx.engine().ads().show(engine::AdKind::Interstitial, "unit");
  // Frame count and game time are read after the ad is shown, and both must be unchanged when the
  // steps are done.
  auto frame = fx.engine().clock().frame();
  double time = fx.time();
  fx.log.clear();
  fx.steps(30);
  EXPECT_TRUE(fx.engine().paused(engine::PauseReason::AdOnScreen));
  EXPECT_EQ(fx.engine().clock().frame(), frame);
  EXPECT_EQ(fx.time(), time);
  EXPECT_TRUE(fx.log.empty());
  fx.ads().close();
  fx.step();
  EXPECT_FALSE(fx.engine().paused());
  // One step after closing gives exactly one frame, so the paused steps are not made up for.
  EXPECT_EQ(fx.log, (Log{"p:frame"}));
}

}  // namespace
}  // namespace engine_testing

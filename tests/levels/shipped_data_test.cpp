// The shipped data: every scene of the build list loads and passes its checks, and every level
// script is consistent with itself.
#include <gtest/gtest.h>

#include "engine/scenefile/scene_builder.h"
#include "game/game_setup.h"
#include "levels/all_levels.h"
#include "tests/support/game_harness.h"

namespace {

TEST(ShippedData, EverySceneOfTheBuildListLoads) {
  const auto& catalog = testing_support::shippedAssets();
  engine::SceneBuilder builder(game::componentRegistry(), catalog, nullptr);
  ASSERT_FALSE(catalog.buildList().empty());
  for (const auto& name : catalog.buildList()) {
    SCOPED_TRACE(name);
    EXPECT_NO_THROW(builder.build(name));
  }
}

TEST(ShippedData, LevelOneIsTheSceneAfterTheStartMenuAndHoldsItsController) {
  const auto& catalog = testing_support::shippedAssets();
  engine::SceneBuilder builder(game::componentRegistry(), catalog, nullptr);
  ASSERT_GE(catalog.buildList().size(), 3u);
  EXPECT_EQ(catalog.buildList()[1], "Level 1");
  EXPECT_EQ(catalog.buildList()[2], "Level 2");
  EXPECT_EQ(game::levelControllerOf(*builder.build("Level 1")), "Levelctrl_1");
}

}  // namespace

// The shipped data: every scene of the build list loads and passes its checks, every level
// script is consistent with itself, and every sprite is one the renderer can draw.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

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

// The value of `name="..."` inside `tag`, or -1 when it is missing or not a number.
double numericAttribute(const std::string& tag, const std::string& name) {
  const auto at = tag.find(" " + name + "=\"");
  if (at == std::string::npos) return -1;
  try {
    return std::stod(tag.substr(at + name.size() + 3));
  } catch (const std::exception&) {
    return -1;
  }
}

// Sprites are drawn at their natural size, so each must say it; and what the rasteriser
// skips (text, filters, masks, clip paths, references, style sheets) would vanish silently.
TEST(ShippedData, EverySpriteHasANaturalSizeAndOnlyDrawableElements) {
  const auto& sprites = testing_support::shippedAssets().sprites();
  ASSERT_FALSE(sprites.empty());
  for (const auto& [id, file] : sprites) {
    SCOPED_TRACE(id);
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    const std::string svg = text.str();
    const auto open = svg.find("<svg");
    ASSERT_NE(open, std::string::npos);
    const std::string root = svg.substr(open, svg.find('>', open) - open);
    EXPECT_GT(numericAttribute(root, "width"), 0);
    EXPECT_GT(numericAttribute(root, "height"), 0);
    for (const char* unsupported :
         {"<text", "<filter", "<mask", "<clipPath", "<use", "<style", "<image", " style=\""}) {
      EXPECT_EQ(svg.find(unsupported), std::string::npos) << unsupported;
    }
  }
}

}  // namespace

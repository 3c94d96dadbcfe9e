// A sprite's size is read from its SVG's root element, whatever the quotes and spacing.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/scenefile/asset_catalog.h"
#include "tests/support/run_binary.h"

namespace {

// The head is all the text before the inner rect; an empty size means that none can be read from
// it.
struct SvgCase {
  const char* head;
  std::optional<engine::Vec2> size;
};

class SpriteSizeTest : public ::testing::TestWithParam<SvgCase> {};

// The 9 by 9 rect in each file must never be taken for the size, even when the root gives none.
TEST_P(SpriteSizeTest, IsTheRootElementsWidthAndHeight) {
  testing_support::ScratchFolder scratch;
  auto file = scratch.path() / "s.svg";
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // catalogue reads it.
  std::ofstream(file) << GetParam().head << "<rect width=\"9\" height=\"9\"/></svg>";
  engine::AssetCatalog catalog;
  catalog.addSprite("s", file);
  auto size = catalog.spriteSize("s");
  // Stops here on a mismatch, since the comparisons below dereference both sizes.
  ASSERT_EQ(size.has_value(), GetParam().size.has_value()) << GetParam().head;
  if (size) {
    EXPECT_FLOAT_EQ(size->x, GetParam().size->x) << GetParam().head;
    EXPECT_FLOAT_EQ(size->y, GetParam().size->y) << GetParam().head;
  }
}

// "12.5px" counts as 12.5, but "100%" gives no size. The stroke-width of 3 must not pass for the
// width, and a viewBox does not stand in for missing sides.
INSTANTIATE_TEST_SUITE_P(
    Heads, SpriteSizeTest,
    ::testing::Values(
        SvgCase{R"(<svg xmlns="http://www.w3.org/2000/svg" width="1080" height="1920">)",
                engine::Vec2{1080, 1920}},
        SvgCase{"<?xml version='1.0'?>\n<svg\n  width = '12.5px'\theight='40'>",
                engine::Vec2{12.5f, 40}},
        SvgCase{R"(<svg stroke-width="3" width="20" height="30">)", engine::Vec2{20, 30}},
        SvgCase{R"(<svg height="30" width="20" viewBox="0 0 20 30">)", engine::Vec2{20, 30}},
        SvgCase{R"(<svg width="100%" height="30">)", std::nullopt},
        SvgCase{R"(<svg viewBox="0 0 20 30">)", std::nullopt},
        SvgCase{R"(<svg width="20">)", std::nullopt},
        SvgCase{R"(<svg width="1.2.3" height="4">)", std::nullopt},
        SvgCase{"<g width=\"20\" height=\"30\"/>", std::nullopt}));

}  // namespace

// The clip recipes, read on a thread of their own while the window opens: the same clips as
// read at once, a bad recipe file reported when they are settled, and a copy of the catalogue
// that adds a clip keeps it to itself.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/scenefile/asset_catalog.h"
#include "tests/support/run_binary.h"

namespace {

using engine::AssetCatalog;

TEST(ClipReading, InTheBackgroundGivesTheSameClips) {
  auto now = AssetCatalog::loadFolder(TIGHTSPOT_ASSETS_DIR, AssetCatalog::ClipReading::Now);
  auto later =
      AssetCatalog::loadFolder(TIGHTSPOT_ASSETS_DIR, AssetCatalog::ClipReading::InBackground);
  ASSERT_FALSE(now.clips().empty());
  EXPECT_EQ(later.clips(), now.clips());
  for (const auto& [id, recipe] : now.clips()) {
    ASSERT_TRUE(later.hasClip(id)) << id;
    EXPECT_EQ(*later.clipRecipe(id), recipe) << id;
    EXPECT_EQ(later.clipFile(id) != nullptr, now.clipFile(id) != nullptr) << id;
  }
}

TEST(ClipReading, ABadRecipeFileIsReportedWhenSettled) {
  testing_support::ScratchFolder scratch;
  std::filesystem::create_directory(scratch.path() / "sounds");
  std::ofstream(scratch.path() / "manifest.json") << R"({"clips": "sounds/clips.json"})";
  for (const char* text : {"{\"click\": ", "[1, 2]"}) {
    std::ofstream(scratch.path() / "sounds" / "clips.json", std::ios::trunc) << text;
    EXPECT_THROW(AssetCatalog::loadFolder(scratch.path()), std::runtime_error) << text;
    auto catalog =
        AssetCatalog::loadFolder(scratch.path(), AssetCatalog::ClipReading::InBackground);
    try {
      catalog.settleClips();
      ADD_FAILURE() << "no word of " << text;
    } catch (const std::runtime_error& error) {
      EXPECT_NE(std::string(error.what()).find("sounds/clips.json"), std::string::npos)
          << error.what();
    }
    EXPECT_THROW((void)catalog.hasClip("click"), std::runtime_error) << text;
  }
}

TEST(ClipReading, ACopyThatAddsAClipKeepsItToItself) {
  auto shipped =
      AssetCatalog::loadFolder(TIGHTSPOT_ASSETS_DIR, AssetCatalog::ClipReading::InBackground);
  AssetCatalog copy = shipped;
  copy.addClip("only-in-the-copy", nlohmann::json::object());
  EXPECT_TRUE(copy.hasClip("only-in-the-copy"));
  EXPECT_FALSE(shipped.hasClip("only-in-the-copy"));
  EXPECT_EQ(copy.clips().size(), shipped.clips().size() + 1);
  AssetCatalog second = copy;
  second.addClip("only-in-the-second", nlohmann::json::object());
  EXPECT_FALSE(copy.hasClip("only-in-the-second"));
}

}  // namespace

// The typewriter reveals a text one 16-bit unit at a time, a step per delay of game time.
#include <gtest/gtest.h>

#include "scenes/type_writer_effect.h"
#include "tests/support/game_harness.h"

namespace {

using testing_support::GameHarness;

std::pair<std::string, std::string> typing(const std::string& text) {
  return {"Typing", R"({"objects": [{"name": "Line", "components": [
      {"type": "TextLabel"},
      {"type": "TypeWriterEffect", "fields": {"fullText": ")" +
                        text + R"("}}]}]})"};
}

// Each text the label shows, with the game time since the scene started.
std::vector<std::pair<std::string, double>> shown(GameHarness& game) {
  double start = game.events("scene_start").front()["t"];
  std::vector<std::pair<std::string, double>> seen;
  for (const auto& line : game.events("text")) {
    seen.emplace_back(line["text"], line["t"].get<double>() - start);
  }
  return seen;
}

TEST(TypeWriter, ThreeLettersAtTheDefaultPace) {
  GameHarness game({.extraScenes = {typing("Run")}});
  game.start("Typing");
  game.runFor(1);
  auto seen = shown(game);
  // The label starts empty (as it was, so no change is traced), then one letter per 0.1 s.
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].first, "R");
  EXPECT_NEAR(seen[0].second, 0.1, 1e-6);
  EXPECT_EQ(seen[1].first, "Ru");
  EXPECT_NEAR(seen[1].second, 0.2, 1e-6);
  EXPECT_EQ(seen[2].first, "Run");
  EXPECT_NEAR(seen[2].second, 0.3, 1e-6);
  EXPECT_EQ(game.engine().scheduler().running(), 0u);  // ended one delay after the last letter
}

TEST(TypeWriter, AnEmptyTextEndsAfterOneDelay) {
  GameHarness game({.extraScenes = {typing("")}});
  game.start("Typing");
  game.step();
  EXPECT_EQ(game.engine().scheduler().running(), 1u);
  game.runFor(0.1);
  EXPECT_EQ(game.engine().scheduler().running(), 0u);
  EXPECT_TRUE(shown(game).empty());
}

TEST(TypeWriter, FrozenTimeStopsTheReveal) {
  GameHarness game({.extraScenes = {typing("Stop")}});
  game.start("Typing");
  game.runFor(0.15);
  game.engine().setTimeScale(0);
  game.runSteps(120);
  EXPECT_EQ(shown(game).size(), 1u);
  game.engine().setTimeScale(1);
  game.runFor(1);
  EXPECT_EQ(shown(game).back().first, "Stop");
}

TEST(TypeWriter, CountsSixteenBitUnitsAndNeverShowsHalfALetter) {
  using game::scenes::firstUtf16Units;
  using game::scenes::utf16Length;
  const std::string text = "a\xC3\xA9\xF0\x9F\x99\x82";  // a, e-acute, a smiley outside the BMP
  EXPECT_EQ(utf16Length(text), 4u);
  EXPECT_EQ(firstUtf16Units(text, 1), "a");
  EXPECT_EQ(firstUtf16Units(text, 2), "a\xC3\xA9");
  EXPECT_EQ(firstUtf16Units(text, 3), "a\xC3\xA9");  // half the smiley: not yet
  EXPECT_EQ(firstUtf16Units(text, 4), text);
}

}  // namespace

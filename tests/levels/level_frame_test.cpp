// What the level frame shows the player around the answers, in every level standing on it:
// the panel's arrival counting down, and the answer picked marked once the three lock.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/components/basic_ui.h"
#include "engine/scenefile/scene_builder.h"
#include "game/game_setup.h"
#include "tests/support/game_harness.h"
#include "tests/support/level_scenes.h"

namespace {

using testing_support::GameHarness;

// The shipped level scenes that stand on the frame.
std::vector<testing_support::LevelScene> framedLevels() {
  std::vector<testing_support::LevelScene> framed;
  engine::SceneBuilder builder(game::componentRegistry(), testing_support::shippedAssets(),
                               nullptr);
  for (const auto& level : testing_support::shippedLevelScenes()) {
    // Levels without answers are ruled out first, which spares building their scenes. The built
    // scene lasts only for this expression, so just the fact that the object was found is kept.
    if (!level.type->answers().empty() && builder.build(level.name)->find("Canvas/Countdown")) {
      framed.push_back(level);
    }
  }
  return framed;
}

class Framed : public ::testing::TestWithParam<testing_support::LevelScene> {
 protected:
  // A missing object is reported but does not stop the test, because an ASSERT cannot be used in a
  // function that returns a value. Callers must check for null. The pointer is good only while its
  // scene is loaded.
  engine::GameObject* object(GameHarness& game, const std::string& path) {
    auto* found = game.engine().scenes().active()->find(path);
    EXPECT_NE(found, nullptr) << path;
    return found;
  }
};

TEST_P(Framed, TheCountdownShowsTheWholeSecondsLeftUntilThePanelArrives) {
  GameHarness game;
  game.start(GetParam().name);
  auto* display = object(game, "Canvas/Countdown/Display");
  auto* seconds = object(game, "Canvas/Countdown/Display/Watch/Seconds");
  ASSERT_TRUE(display && seconds);
  const testing_support::Json panelUp = {
      {"source", "frame"}, {"action", "show"}, {"field", "btnPanel"}};
  std::vector<std::pair<double, int>> shown;  // game time, seconds on the face
  while (!game.find("action", panelUp)) {
    ASSERT_LT(game.time(), 60) << "the panel never came";
    game.runFor(0.25);
    if (display->activeInHierarchy())
      shown.emplace_back(game.time(), std::stoi(seconds->get<engine::TextLabel>()->text));
  }
  double arrived = game.trace()[*game.find("action", panelUp)]["t"];
  // Without enough samples the loop below could pass having compared nothing.
  ASSERT_GE(shown.size(), 4u);
  for (const auto& [at, face] : shown) {
    // The game moves in steps of 0.25 s, so the last sample may fall after the arrival.
    if (at >= arrived) continue;
    // Part seconds round up: with 1.25 s left the face shows 2. The tiny subtraction keeps an
    // exact 1.0, stored as slightly more, from becoming 2.
    EXPECT_EQ(face, static_cast<int>(std::ceil(arrived - at - 1e-6))) << "at " << at;
  }
  game.runFor(0.1);
  EXPECT_FALSE(display->activeInHierarchy()) << "gone once the panel is up";
}

TEST_P(Framed, TheAnswerPickedIsMarkedWhenTheThreeLock) {
  const auto& answers = GetParam().type->answers();
  for (const auto& picked : answers) {
    // A new game for each answer, since the first press locks the choices.
    GameHarness game;
    game.start(GetParam().name);
    ASSERT_TRUE(game.press(std::string(picked.operation))) << picked.operation;
    game.runFor(0.1);
    for (const auto& answer : answers) {
      // The path relies on each button's object being named after its operation.
      auto* mark = object(game, "Canvas/BtnPanel/" + std::string(answer.operation) + "/Chosen");
      ASSERT_NE(mark, nullptr);
      // Checks both sides: the picked answer's mark is visible and the others' are not.
      EXPECT_EQ(mark->activeInHierarchy(), answer.operation == picked.operation)
          << answer.operation << " after " << picked.operation;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, Framed, ::testing::ValuesIn(framedLevels()),
                         [](const auto& shown) {
                           return testing_support::testNameOf(shown.param.name);
                         });

}  // namespace

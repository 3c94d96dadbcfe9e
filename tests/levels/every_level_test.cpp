// Every answer of every level scene, pressed as a player presses it: its routine traces its
// stage table exactly (each action in order, each stage at its time after the press) and ends
// the way the script says, in a restart or by leading on. A new level is covered without
// editing this test.
#include <gtest/gtest.h>

#include <numeric>

#include "engine/scenefile/scene_builder.h"
#include "game/game_setup.h"
#include "levels/level_controller.h"
#include "tests/support/game_harness.h"

namespace {

using game::levels::Ending;
using game::levels::LevelController;
using game::levels::LevelType;
using testing_support::GameHarness;
using testing_support::Json;

// Turns each answer of the shipped level scenes into a test case and holds the traced play against
// the script's own stage table. The cases are gathered by building the scenes on the build list
// before any test runs; each case then plays its scene in a harness of its own. What the stages
// should trace is worked out from the live controller before the press, since the scene may be
// gone afterwards. The trace is then sorted by stage and compared, with times allowed a slack
// counted in frames.
constexpr double kFrame = 1.0 / 60.0;

// The type pointer is used after the scene it came from is destroyed, so a level type must outlive
// its scenes.
struct LevelAnswer {
  std::string scene;
  const LevelType* type;
  game::levels::Answer answer;
};

// GoogleTest finds this through the namespace of LevelAnswer, so the two must stay together.
void PrintTo(const LevelAnswer& shown, std::ostream* out) {
  *out << shown.scene << ": " << shown.answer.operation;
}

std::vector<LevelAnswer> everyAnswer() {
  std::vector<LevelAnswer> all;
  engine::SceneBuilder builder(game::componentRegistry(), testing_support::shippedAssets(),
                               nullptr);
  for (const auto& name : testing_support::shippedAssets().buildList()) {
    auto scene = builder.build(name);
    const LevelType* type = game::levelTypeOf(*scene);
    if (!type) continue;
    for (const auto& answer : type->answers()) all.push_back({name, type, answer});
  }
  return all;
}

// The cast holds only because the type name is matched first. The reference belongs to the active
// scene, so use it before a load can replace that scene.
const LevelController& controllerOf(GameHarness& game, const LevelType& type) {
  for (const auto& component : game.engine().scenes().active()->components()) {
    if (component->typeName() == type.name()) {
      return static_cast<const LevelController&>(*component);
    }
  }
  throw std::logic_error("no controller in the scene");
}

// A trace line without its stamp and its source: what the action itself says.
Json actionOf(Json line) {
  for (const char* key : {"t", "frame", "scene", "event", "controller", "source", "stage"}) {
    line.erase(key);
  }
  return line;
}

class EveryLevel : public ::testing::TestWithParam<LevelAnswer> {};

TEST_P(EveryLevel, TheAnswerTracesItsTableAndEndsAsItSays) {
  const LevelAnswer& param = GetParam();
  const auto& routine = *param.type->routine(param.answer.routine);
  GameHarness game;
  game.start(param.scene);
  const LevelController& level = controllerOf(game, *param.type);
  // What each stage must trace, read before the press: a load names the scene it loads.
  std::vector<std::vector<Json>> expected;
  for (const auto& stage : routine.stages) {
    // A stage without actions still gets its empty list, which keeps index 0 for stage 1.
    auto& lines = expected.emplace_back();
    for (const auto& action : stage.actions) {
      lines.push_back(game::levels::vocabulary::traced(action, level));
    }
  }
  ASSERT_TRUE(game.press(std::string(param.answer.operation)))
      << param.answer.operation << " never came up";
  auto pressed = game.find("press", {{"operation", param.answer.operation}});
  ASSERT_TRUE(pressed);
  const double pressedAt = game.trace()[*pressed]["t"];
  double length = 0;
  for (const auto& stage : routine.stages) length += stage.then.seconds;
  game.runFor(length + 3);

  std::vector<std::vector<Json>> traced(routine.stages.size());
  std::vector<double> startedAt(routine.stages.size(), -1);
  bool restarted = false, ledOn = false, succeeded = false;
  for (std::size_t i = *pressed; i < game.trace().size(); ++i) {
    const Json& line = game.trace()[i];
    // The scan begins at the press, so the scene's first start is not taken for a restart. Once
    // either flag is set, later lines are skipped: after a restart they bear the same scene name
    // but belong to a new run.
    if (line["event"] == "scene_start" && line["scene"] == param.scene) restarted = true;
    if (line["event"] == "scene_start" && line["scene"] != param.scene) ledOn = true;
    if (line["scene"] != param.scene || restarted || ledOn) continue;
    if (line["event"] != "action" || line["source"] != routine.name) continue;
    // Traced stages count from 1. A stage of 0 would wrap to a huge index, which the next check
    // stops.
    auto stage = line["stage"].get<std::size_t>() - 1;
    ASSERT_LT(stage, traced.size());
    traced[stage].push_back(actionOf(line));
    if (startedAt[stage] < 0) startedAt[stage] = line["t"].get<double>() - pressedAt;
    succeeded = succeeded || (line["action"] == "show" && line["field"] == "success");
  }
  double after = 0;
  for (std::size_t i = 0; i < routine.stages.size(); ++i) {
    SCOPED_TRACE("stage " + std::to_string(i + 1));
    EXPECT_EQ(traced[i], expected[i]);
    if (!expected[i].empty()) {
      // Each wait can end up to a frame late and the delays add up, so stage 3 is allowed 3/60 =
      // 0.05 s. A stage without actions has no start time to check.
      EXPECT_NEAR(startedAt[i], after, kFrame * (i + 1));
    }
    after += routine.stages[i].then.seconds;
  }
  if (param.answer.ending == Ending::Restart) {
    EXPECT_TRUE(restarted) << "a wrong answer starts its level again";
  } else {
    EXPECT_TRUE(ledOn || succeeded) << "the right answer leads on";
    EXPECT_FALSE(restarted);
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, EveryLevel, ::testing::ValuesIn(everyAnswer()),
                         [](const auto& shown) {
                           std::string name =
                               shown.param.scene + "_" + std::string(shown.param.answer.operation);
                           for (char& c : name) {
                             // Test names may hold only letters, digits and underscores: "Level 1"
                             // with "Saw" becomes Level_1_Saw.
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           }
                           return name;
                         });

}  // namespace

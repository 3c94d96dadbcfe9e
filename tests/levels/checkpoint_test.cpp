// Every checkpoint level, solved as a player solves it: its score is stored under its key when
// the scene is left, and a higher score already stored stays. The cases come from the level
// scripts and the build list, so a new checkpoint level is covered without editing this test.
#include <gtest/gtest.h>

#include "levels/vocabulary.h"
#include "tests/support/game_harness.h"
#include "tests/support/level_scenes.h"

namespace {

using game::levels::Ending;
using game::levels::LevelType;
using testing_support::GameHarness;

constexpr std::int32_t kUnset = -12345;

struct Checkpoint {
  std::string scene;
  const LevelType* type;
  std::string_view answer;  // the right one
  std::string key;
  std::int32_t score;  // what the right answer's routine scores
};

void PrintTo(const Checkpoint& shown, std::ostream* out) {
  *out << shown.scene;
}

// The score the routine (or one it starts) sets in the checkpoint's field.
std::optional<std::int32_t> scoreOf(const LevelType& type, std::string_view routine) {
  for (const auto& stage : type.routine(routine)->stages) {
    for (const auto& action : stage.actions) {
      const auto* score = std::get_if<game::levels::word::Score>(&action);
      if (score && score->field.slot == type.progress()->score) return score->value;
    }
  }
  return std::nullopt;
}

std::vector<Checkpoint> everyCheckpoint() {
  std::vector<Checkpoint> all;
  for (const auto& [name, type] : testing_support::shippedLevelScenes()) {
    if (!type->progress()) continue;
    for (const auto& answer : type->answers()) {
      if (answer.ending != Ending::Success) continue;
      auto score = scoreOf(*type, answer.routine);
      if (!score) continue;
      std::string key(type->fields()[type->progress()->key].constant);
      all.push_back({name, type, answer.operation, key, *score});
    }
  }
  return all;
}

class Checkpoints : public ::testing::TestWithParam<Checkpoint> {
 protected:
  // Solves the level and leaves it as a player does: through the success panel's button when
  // the level has one, else by the load the right answer starts.
  void solveAndLeave(GameHarness& game) {
    const Checkpoint& level = GetParam();
    game.start(level.scene);
    ASSERT_TRUE(game.press(std::string(level.answer)));
    if (auto next = level.type->nextLevelOperation()) {
      ASSERT_TRUE(game.press(std::string(*next))) << *next << " never came up";
    }
    ASSERT_TRUE(game.runUntilScenesStarted(1)) << level.scene << " was never left";
  }
};

TEST_P(Checkpoints, TheScoreIsStoredUnderTheLevelsKeyWhenTheSceneIsLeft) {
  GameHarness game;
  solveAndLeave(game);
  EXPECT_EQ(game.prefs().getInt(GetParam().key, kUnset), GetParam().score);
}

TEST_P(Checkpoints, AHigherScoreAlreadyStoredStays) {
  GameHarness game;
  game.prefs().setInt(GetParam().key, GetParam().score + 10);
  solveAndLeave(game);
  EXPECT_EQ(game.prefs().getInt(GetParam().key, kUnset), GetParam().score + 10);
}

INSTANTIATE_TEST_SUITE_P(Levels, Checkpoints, ::testing::ValuesIn(everyCheckpoint()),
                         [](const auto& shown) {
                           return testing_support::testNameOf(shown.param.scene);
                         });

}  // namespace

#pragma once
// A timed routine written as a stage table: each stage runs its actions in order, without
// interruption, and then waits a number of seconds of game time or ends. Where levels write
// the same run of actions or stages again and again, a named group stands for it; a group is
// only shorthand and is flattened where it is written.
#include <initializer_list>
#include <string_view>
#include <vector>

#include "levels/vocabulary.h"

namespace game::levels {

struct Then {
  bool ends = true;
  double seconds = 0;
  bool operator==(const Then&) const = default;
};

namespace words {
inline constexpr Then end{true, 0};
constexpr Then wait(double seconds) {
  return {false, seconds};
}
}  // namespace words

// One action, or a group of them, as a stage lists it.
struct Step {
  Step(Action action) : actions{action} {}  // NOLINT: a table lists plain actions
  Step(std::vector<Action> group) : actions(std::move(group)) {}  // NOLINT: and groups
  std::vector<Action> actions;
};

std::vector<Action> flatten(std::initializer_list<Step> steps);

struct Stage {
  Stage(std::initializer_list<Step> steps, Then after) : actions(flatten(steps)), then(after) {}
  std::vector<Action> actions;
  Then then;
  bool operator==(const Stage&) const = default;
};

// One stage, or a group of them, as a routine lists it.
struct StageStep {
  StageStep(std::initializer_list<Step> steps, Then after) : stages{Stage(steps, after)} {}
  StageStep(std::vector<Stage> group) : stages(std::move(group)) {}  // NOLINT: and groups
  std::vector<Stage> stages;
};

struct RoutineTable {
  RoutineTable(std::string_view routineName, std::initializer_list<StageStep> steps);
  std::string_view name;  // "SawIenu"
  std::vector<Stage> stages;
};

// The groups. Each says in its name and comment exactly what it stands for, in order: use one
// only where the level's table has those actions in that order.
namespace groups {
// preload interstitial; cue `BtnClick`; lock choices
std::vector<Action> openingInterstitial();
// preload rewarded; cue `BtnClick`; lock choices
std::vector<Action> openingRewarded();
// sprite `bar1` := `green`; show `tick`; cue `CorrectAnswer`
std::vector<Action> greenTick();
// show `cross`; sprite `bar1` := `red`; cue `WrongAnswer`
std::vector<Action> redCross(std::string_view cross);
// hide `btnPanel`; show `gameOver`; cue `GameOver`
std::vector<Action> gameOver();
// show rewarded, wait; load `restartLevel`, end
std::vector<Stage> rewardedThenRestart(double seconds);
// show rewarded, wait; reload level, end
std::vector<Stage> rewardedThenReload(double seconds);
}  // namespace groups

}  // namespace game::levels

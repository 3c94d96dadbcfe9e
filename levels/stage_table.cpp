/*
 * Turns the nested lists a level is written with into flat vectors of actions and stages. A step
 * holds a vector whether it was written as one item or as a group, so both are appended the same
 * way.
 */
#include "levels/stage_table.h"

namespace game::levels {

using namespace words;

std::vector<Action> flatten(std::initializer_list<Step> steps) {
  std::vector<Action> all;
  // Written order is kept: one action followed by greenTick() gives four entries.
  for (const Step& step : steps) all.insert(all.end(), step.actions.begin(), step.actions.end());
  return all;
}

// `name` is a view, so the text passed in must outlive the table.
RoutineTable::RoutineTable(std::string_view routineName, std::initializer_list<StageStep> steps)
    : name(routineName) {
  for (const StageStep& step : steps)
    stages.insert(stages.end(), step.stages.begin(), step.stages.end());
}

namespace groups {

std::vector<Action> openingInterstitial() {
  return {preloadInterstitial(), cue("BtnClick"), lockChoices()};
}

std::vector<Action> openingRewarded() {
  return {preloadRewarded(), cue("BtnClick"), lockChoices()};
}

std::vector<Action> greenTick() {
  return {sprite("bar1", "green"), show("tick"), cue("CorrectAnswer")};
}

std::vector<Action> redCross(std::string_view cross) {
  return {show(cross), sprite("bar1", "red"), cue("WrongAnswer")};
}

std::vector<Action> gameOver() {
  return {hide("btnPanel"), show("gameOver"), cue("GameOver")};
}

std::vector<Stage> rewardedThenRestart(double seconds) {
  // With 1.5 this gives two stages: show the ad and wait 1.5 s, then load and end.
  return {Stage{{showRewarded()}, wait(seconds)}, Stage{{load("restartLevel")}, end}};
}

std::vector<Stage> rewardedThenReload(double seconds) {
  return {Stage{{showRewarded()}, wait(seconds)}, Stage{{reloadLevel()}, end}};
}

}  // namespace groups

}  // namespace game::levels

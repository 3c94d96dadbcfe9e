#pragma once
// The words a level script is written in. Each action is a plain value: a verb and what it
// names, so a stage table can be printed, compared and checked before it runs.
#include <ostream>
#include <string>
#include <string_view>

namespace game::levels {

enum class Verb {
  Show,                 // show `field`: its scene object becomes active
  Hide,                 // hide `field`
  Anim,                 // anim `field` "name" = flag
  Cue,                  // cue `name`
  CueAtVolume,          // cue `name` at volume `number` (the music)
  Sprite,               // sprite `field` := `name` (a sprite field)
  LockChoices,          // btn1, btn2, btn3 made non-interactable, in this order
  Enable,               // enable `field` (a button)
  Disable,              // disable `field`
  PreloadInterstitial,  // ad placements
  ShowInterstitial,
  PreloadRewarded,
  ShowRewarded,
  Score,              // score `field` := number
  ReloadLevel,        // the active scene again, by its build index
  Load,               // the scene named in string `field`
  LoadNextIndex,      // the scene at build index nextSceneIndex
  ActivateNextScene,  // the background-loaded next level may take over
  Start,              // start routine `name`
  // The frame's own steps.
  Arm,                    // arm the countdowns: the panel one, and the connectivity one if flag
  ComputeNextSceneIndex,  // nextSceneIndex := the active scene's build index + 1
  ConnectivityCheck,      // the watchdog checks reachability once
};

struct Action {
  Verb verb;
  std::string_view field = {};
  std::string_view name = {};
  bool flag = false;
  float number = 0;

  bool operator==(const Action&) const = default;
};

// "anim animPlayer \"saw\" = true", as the tables write it.
std::string describe(const Action& action);
std::ostream& operator<<(std::ostream& out, const Action& action);

// The vocabulary, for writing stage tables.
namespace words {
constexpr Action show(std::string_view field) {
  return {Verb::Show, field};
}
constexpr Action hide(std::string_view field) {
  return {Verb::Hide, field};
}
constexpr Action anim(std::string_view animator, std::string_view parameter, bool value) {
  return {Verb::Anim, animator, parameter, value};
}
constexpr Action cue(std::string_view name) {
  return {Verb::Cue, {}, name};
}
constexpr Action cueAtVolume(std::string_view name, float volume) {
  return {Verb::CueAtVolume, {}, name, false, volume};
}
constexpr Action sprite(std::string_view renderer, std::string_view spriteField) {
  return {Verb::Sprite, renderer, spriteField};
}
constexpr Action lockChoices() {
  return {Verb::LockChoices};
}
constexpr Action enable(std::string_view button) {
  return {Verb::Enable, button};
}
constexpr Action disable(std::string_view button) {
  return {Verb::Disable, button};
}
constexpr Action preloadInterstitial() {
  return {Verb::PreloadInterstitial};
}
constexpr Action showInterstitial() {
  return {Verb::ShowInterstitial};
}
constexpr Action preloadRewarded() {
  return {Verb::PreloadRewarded};
}
constexpr Action showRewarded() {
  return {Verb::ShowRewarded};
}
constexpr Action score(std::string_view field, int value) {
  return {Verb::Score, field, {}, false, static_cast<float>(value)};
}
constexpr Action reloadLevel() {
  return {Verb::ReloadLevel};
}
constexpr Action load(std::string_view sceneNameField) {
  return {Verb::Load, sceneNameField};
}
constexpr Action loadNextIndex() {
  return {Verb::LoadNextIndex};
}
constexpr Action activateNextScene() {
  return {Verb::ActivateNextScene};
}
constexpr Action start(std::string_view routine) {
  return {Verb::Start, {}, routine};
}
constexpr Action armBoth() {
  return {Verb::Arm, {}, {}, true};
}
constexpr Action armPanelOnly() {
  return {Verb::Arm, {}, {}, false};
}
constexpr Action computeNextSceneIndex() {
  return {Verb::ComputeNextSceneIndex};
}
constexpr Action connectivityCheck() {
  return {Verb::ConnectivityCheck};
}
}  // namespace words

}  // namespace game::levels

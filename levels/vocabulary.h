#pragma once
// The words a level script is written in. Each word is a small value type that names its own
// arguments (a field, a cue, a routine, a number) and carries, in vocabulary.cpp, everything
// the game does with it: how it is checked and compiled when the level's type is built, how it
// runs, how it goes on the trace and what the scene must hold for it. An action is one word.
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <string_view>
#include <variant>

#include <nlohmann/json.hpp>  // the trace's ordered objects

namespace engine {
class SceneCheck;
}

namespace game {
struct ActionSource;
}

namespace game::levels {

class LevelController;
class ScriptCompiler;
class SceneNeeds;

// A name a table uses, and where it was found when the script was compiled: a field's slot in
// the controller, a cue's place in the catalogue, a routine's place in the script.
struct Name {
  static constexpr std::uint16_t kUnresolved = std::numeric_limits<std::uint16_t>::max();
  std::string_view text;
  std::uint16_t slot = kUnresolved;
  // Two actions are the same when they say the same thing, compiled or not.
  bool operator==(const Name& other) const { return text == other.text; }
};

namespace word {

struct Show {
  static constexpr std::string_view kWord = "show";
  Name object;
  bool operator==(const Show&) const = default;
};
struct Hide {
  static constexpr std::string_view kWord = "hide";
  Name object;
  bool operator==(const Hide&) const = default;
};
struct Anim {
  static constexpr std::string_view kWord = "anim";
  Name animator;
  std::string_view parameter;
  bool value;
  bool operator==(const Anim&) const = default;
};
struct Cue {
  static constexpr std::string_view kWord = "cue";
  Name cue;
  bool operator==(const Cue&) const = default;
};
// The background music, at the volume the table gives.
struct CueAtVolume {
  static constexpr std::string_view kWord = "cue";
  Name cue;
  float volume;
  bool operator==(const CueAtVolume&) const = default;
};
struct SetSprite {
  static constexpr std::string_view kWord = "sprite";
  Name renderer;
  Name sprite;
  bool operator==(const SetSprite&) const = default;
};
struct LockChoices {
  static constexpr std::string_view kWord = "lock_choices";
  bool operator==(const LockChoices&) const = default;
};
struct Enable {
  static constexpr std::string_view kWord = "enable";
  Name button;
  bool operator==(const Enable&) const = default;
};
struct Disable {
  static constexpr std::string_view kWord = "disable";
  Name button;
  bool operator==(const Disable&) const = default;
};
struct PreloadInterstitial {
  static constexpr std::string_view kWord = "preload_interstitial";
  bool operator==(const PreloadInterstitial&) const = default;
};
struct ShowInterstitial {
  static constexpr std::string_view kWord = "show_interstitial";
  bool operator==(const ShowInterstitial&) const = default;
};
struct PreloadRewarded {
  static constexpr std::string_view kWord = "preload_rewarded";
  bool operator==(const PreloadRewarded&) const = default;
};
struct ShowRewarded {
  static constexpr std::string_view kWord = "show_rewarded";
  bool operator==(const ShowRewarded&) const = default;
};
struct Score {
  static constexpr std::string_view kWord = "score";
  Name field;
  std::int32_t value;
  bool operator==(const Score&) const = default;
};
struct ReloadLevel {
  static constexpr std::string_view kWord = "reload_level";
  bool operator==(const ReloadLevel&) const = default;
};
// The scene whose name is in a string field (usually restartLevel).
struct Load {
  static constexpr std::string_view kWord = "load";
  Name sceneName;
  bool operator==(const Load&) const = default;
};
struct LoadNextIndex {
  static constexpr std::string_view kWord = "load_next_index";
  bool operator==(const LoadNextIndex&) const = default;
};
struct ActivateNextScene {
  static constexpr std::string_view kWord = "activate_next_scene";
  bool operator==(const ActivateNextScene&) const = default;
};
struct Start {
  static constexpr std::string_view kWord = "start";
  Name routine;
  bool operator==(const Start&) const = default;
};
// The frame's own steps.
struct Arm {
  static constexpr std::string_view kWord = "arm";
  bool connectivityToo;  // false: the panel countdown only
  bool operator==(const Arm&) const = default;
};
struct ComputeNextSceneIndex {
  static constexpr std::string_view kWord = "next_scene_index";
  bool operator==(const ComputeNextSceneIndex&) const = default;
};
struct ConnectivityCheck {
  static constexpr std::string_view kWord = "connectivity_check";
  bool operator==(const ConnectivityCheck&) const = default;
};

}  // namespace word

using Action =
    std::variant<word::Show, word::Hide, word::Anim, word::Cue, word::CueAtVolume, word::SetSprite,
                 word::LockChoices, word::Enable, word::Disable, word::PreloadInterstitial,
                 word::ShowInterstitial, word::PreloadRewarded, word::ShowRewarded, word::Score,
                 word::ReloadLevel, word::Load, word::LoadNextIndex, word::ActivateNextScene,
                 word::Start, word::Arm, word::ComputeNextSceneIndex, word::ConnectivityCheck>;

// What each word does; one definition per word, in vocabulary.cpp.
namespace vocabulary {
// "anim `animPlayer` \"saw\" = true", as the tables write it.
std::string describe(const Action& action);
// Checks the action against the script and resolves its names; problems go to the compiler.
void compile(Action& action, ScriptCompiler& compiler);
void run(const Action& action, LevelController& controller, const ActionSource& source);
// The trace line's fields: {"action": word, ...what it names}.
nlohmann::ordered_json traced(const Action& action, const LevelController& controller);
// What the scene must hold for the action, and what can only be checked against the scene.
void checkScene(const Action& action, const LevelController& controller, SceneNeeds& needs);
}  // namespace vocabulary

std::ostream& operator<<(std::ostream& out, const Action& action);

// The vocabulary, for writing stage tables.
namespace words {
constexpr Action show(std::string_view object) {
  return word::Show{{object}};
}
constexpr Action hide(std::string_view object) {
  return word::Hide{{object}};
}
constexpr Action anim(std::string_view animator, std::string_view parameter, bool value) {
  return word::Anim{{animator}, parameter, value};
}
constexpr Action cue(std::string_view name) {
  return word::Cue{{name}};
}
constexpr Action cueAtVolume(std::string_view name, float volume) {
  return word::CueAtVolume{{name}, volume};
}
constexpr Action sprite(std::string_view renderer, std::string_view spriteField) {
  return word::SetSprite{{renderer}, {spriteField}};
}
constexpr Action lockChoices() {
  return word::LockChoices{};
}
constexpr Action enable(std::string_view button) {
  return word::Enable{{button}};
}
constexpr Action disable(std::string_view button) {
  return word::Disable{{button}};
}
constexpr Action preloadInterstitial() {
  return word::PreloadInterstitial{};
}
constexpr Action showInterstitial() {
  return word::ShowInterstitial{};
}
constexpr Action preloadRewarded() {
  return word::PreloadRewarded{};
}
constexpr Action showRewarded() {
  return word::ShowRewarded{};
}
constexpr Action score(std::string_view field, std::int32_t value) {
  return word::Score{{field}, value};
}
constexpr Action reloadLevel() {
  return word::ReloadLevel{};
}
constexpr Action load(std::string_view sceneNameField) {
  return word::Load{{sceneNameField}};
}
constexpr Action loadNextIndex() {
  return word::LoadNextIndex{};
}
constexpr Action activateNextScene() {
  return word::ActivateNextScene{};
}
constexpr Action start(std::string_view routine) {
  return word::Start{{routine}};
}
constexpr Action armBoth() {
  return word::Arm{true};
}
constexpr Action armPanelOnly() {
  return word::Arm{false};
}
constexpr Action computeNextSceneIndex() {
  return word::ComputeNextSceneIndex{};
}
constexpr Action connectivityCheck() {
  return word::ConnectivityCheck{};
}
}  // namespace words

}  // namespace game::levels

// The meaning of every word of the level scripts, one word after another: how it reads in a
// message, what it checks and resolves when the script is compiled, what it does, how it is
// traced and what it needs of the scene.
#include "levels/vocabulary.h"

#include <sstream>

#include "audio/cue_catalogue.h"
#include "audio/sounds_ctrl.h"
#include "engine/components/animator.h"
#include "engine/components/basic_ui.h"
#include "engine/components/button.h"
#include "engine/core/engine.h"
#include "levels/level_controller.h"
#include "levels/level_type.h"
#include "scenes/load_levels_ctrl.h"
#include "services/ad_placements.h"
#include "services/check_internet.h"

namespace game::levels {
namespace {

using engine::FieldKind;
using Json = nlohmann::ordered_json;

// Only the text is shown and never the slot, so an action reads the same before and after it is
// compiled.
std::string quoted(const Name& name) {
  return "`" + std::string(name.text) + "`";
}

// The kinds of field a word accepts.
bool isShowable(const FieldDecl& decl) {
  // A component field is accepted as well as an object field, because Show and Hide reach their
  // target through objectIn and switch the whole object.
  return decl.kind == FieldKind::Object || decl.kind == FieldKind::Component;
}
template <const char* Type>
bool isComponent(const FieldDecl& decl) {
  return decl.kind == FieldKind::Component && decl.componentType == Type;
}
// These are named arrays because a pointer template parameter cannot take a string literal
// directly. The ad texts further down are named for the same reason.
constexpr char kAnimator[] = "Animator";
constexpr char kButton[] = "Button";
constexpr char kSpriteRenderer[] = "SpriteRenderer";
bool isSpriteField(const FieldDecl& decl) {
  return decl.kind == FieldKind::Sprite;
}
// Being an integer is not enough: an Int field that is not public is refused as a score.
bool isUnlockScore(const FieldDecl& decl) {
  return decl.kind == FieldKind::Int && decl.access == Access::Public;
}
bool isSceneName(const FieldDecl& decl) {
  return decl.kind == FieldKind::String;
}

// Declared but not defined, so a word added to the Action variant without a specialisation here
// stops the build. Each specialisation provides describe, compile, run and traced as static
// functions; checkScene is optional and is found by sceneCheckOf.
template <class W>
struct Meaning;

// Show and hide differ only in the state they leave the object in.
template <class W, bool Shown>
struct VisibilityMeaning {
  static std::string describe(const W& w) { return std::string(W::kWord) + " " + quoted(w.object); }
  // The word is taken by non-const reference because compiling resolves its name in place. The
  // predicate says which declarations fit, and the phrase says what was expected.
  static void compile(W& w, ScriptCompiler& c) { c.field(w.object, isShowable, "a scene object"); }
  static void run(const W& w, LevelController& level, const ActionSource&) {
    // If objectIn gives null the action does nothing, and whatever follows it still runs.
    if (auto* object = level.objectIn(w.object)) object->setActive(Shown);
  }
  static Json traced(const W& w, const LevelController&) {
    // nlohmann reads a list made up of two-item lists that start with a string as an object, so
    // show("tick") becomes {"action": "show", "field": "tick"}.
    return {{"action", W::kWord}, {"field", w.object.text}};
  }
};
template <>
struct Meaning<word::Show> : VisibilityMeaning<word::Show, true> {};
template <>
struct Meaning<word::Hide> : VisibilityMeaning<word::Hide, false> {};

template <>
struct Meaning<word::Anim> {
  static std::string describe(const word::Anim& w) {
    return "anim " + quoted(w.animator) + " \"" + std::string(w.parameter) +
           "\" = " + (w.value ? "true" : "false");
  }
  static void compile(word::Anim& w, ScriptCompiler& c) {
    // Only the field is checked here. Whether the parameter exists depends on the animator in the
    // scene, so that waits for checkScene.
    c.field(w.animator, isComponent<kAnimator>, "an animator");
  }
  static void run(const word::Anim& w, LevelController& level, const ActionSource&) {
    if (auto* animator = level.componentIn<engine::Animator>(w.animator)) {
      animator->setBool(w.parameter, w.value);
    }
  }
  static Json traced(const word::Anim& w, const LevelController&) {
    return {
        {"action", "anim"}, {"field", w.animator.text}, {"param", w.parameter}, {"value", w.value}};
  }
  static void checkScene(const word::Anim& w, const LevelController& level, SceneNeeds& needs) {
    const auto* animator = level.componentIn<engine::Animator>(w.animator);
    // A null animator is passed over, so this reports a missing parameter only for an animator
    // that was found.
    if (animator && !animator->declares(w.parameter)) {
      needs.problem(std::string(needs.where()) + " sets \"" + std::string(w.parameter) + "\" on " +
                    quoted(w.animator) + ", but the animator at " + animator->gameObject().path() +
                    " has no such parameter");
    }
  }
};

template <>
struct Meaning<word::Cue> {
  static std::string describe(const word::Cue& w) { return "cue " + quoted(w.cue); }
  // The flag is the only difference from CueAtVolume, which passes true to the same check.
  static void compile(word::Cue& w, ScriptCompiler& c) { c.cue(w.cue, false); }
  static void run(const word::Cue& w, LevelController& level, const ActionSource& source) {
    // The cue is played by its slot, not its text, so the action must have been compiled first;
    // until then the slot is kUnresolved, 65535. service hands back a reference, so there is no
    // null case here as there is for fields, and checkScene states the need beforehand.
    level.service<audio::SoundsCtrl>(source, "a cue").play(w.cue.slot);
  }
  static Json traced(const word::Cue& w, const LevelController&) {
    return {{"action", "cue"}, {"name", w.cue.text}};
  }
  static void checkScene(const word::Cue&, const LevelController&, SceneNeeds& needs) {
    needs.service(audio::SoundsCtrl::kTypeName);
  }
};

template <>
struct Meaning<word::CueAtVolume> {
  static std::string describe(const word::CueAtVolume& w) {
    // A stream writes a volume of 0.5 as "0.5", where std::to_string would give "0.500000".
    std::ostringstream out;
    out << "cue " << quoted(w.cue) << " at volume " << w.volume;
    return out.str();
  }
  static void compile(word::CueAtVolume& w, ScriptCompiler& c) { c.cue(w.cue, true); }
  static void run(const word::CueAtVolume& w, LevelController& level, const ActionSource& source) {
    // Only the volume is passed on. The cue's name serves the compile check, the messages and the
    // trace.
    level.service<audio::SoundsCtrl>(source, "a cue").Bg(w.volume);
  }
  static Json traced(const word::CueAtVolume& w, const LevelController&) {
    // The action is "cue" here as well, so a reader of the trace tells the two words apart by the
    // "volume" key.
    return {{"action", "cue"}, {"name", w.cue.text}, {"volume", w.volume}};
  }
  static void checkScene(const word::CueAtVolume&, const LevelController&, SceneNeeds& needs) {
    needs.service(audio::SoundsCtrl::kTypeName);
  }
};

template <>
struct Meaning<word::SetSprite> {
  static std::string describe(const word::SetSprite& w) {
    return "sprite " + quoted(w.renderer) + " := " + quoted(w.sprite);
  }
  static void compile(word::SetSprite& w, ScriptCompiler& c) {
    c.field(w.renderer, isComponent<kSpriteRenderer>, "a sprite renderer");
    // An undeclared sprite gets a message of its own, and the return keeps the kind check from
    // being made on a name that does not exist. The renderer is checked before this, so a bad
    // sprite name does not hide a bad renderer.
    if (!c.declares(w.sprite.text)) {
      c.problem(quoted(w.sprite) + " is not a declared sprite");
      return;
    }
    c.field(w.sprite, isSpriteField, "a declared sprite");
  }
  static void run(const word::SetSprite& w, LevelController& level, const ActionSource&) {
    if (auto* renderer = level.componentIn<engine::SpriteRenderer>(w.renderer)) {
      // The sprite is looked up only once a renderer has been found, and the result of spriteIn is
      // assigned without a test.
      renderer->sprite = level.spriteIn(w.sprite);
    }
  }
  static Json traced(const word::SetSprite& w, const LevelController&) {
    return {{"action", "sprite"}, {"field", w.renderer.text}, {"sprite", w.sprite.text}};
  }
};

template <>
struct Meaning<word::LockChoices> {
  static std::string describe(const word::LockChoices&) { return "lock choices"; }
  static void compile(word::LockChoices&, ScriptCompiler& c) {
    // The word has no arguments, so it must tell the compiler itself which three roster buttons it
    // relies on. Keep this list the same as the one in run.
    for (auto button : {roster::btn1, roster::btn2, roster::btn3}) c.uses(button);
  }
  static void run(const word::LockChoices&, LevelController& level, const ActionSource&) {
    for (auto button : {roster::btn1, roster::btn2, roster::btn3}) {
      // The name has an empty text and takes its slot from the roster, so the lookup can only go
      // by slot. Each button is tested separately, so one that is not found does not keep the
      // others from being locked.
      if (auto* found = level.componentIn<engine::Button>(Name{{}, button})) {
        found->interactable = false;
      }
    }
  }
  static Json traced(const word::LockChoices&, const LevelController&) {
    return {{"action", "lock_choices"}};
  }
};

// Enable and disable differ only in the state they leave the button in.
template <class W, bool Interactable>
struct ButtonMeaning {
  static std::string describe(const W& w) { return std::string(W::kWord) + " " + quoted(w.button); }
  static void compile(W& w, ScriptCompiler& c) {
    c.field(w.button, isComponent<kButton>, "a button");
  }
  static void run(const W& w, LevelController& level, const ActionSource&) {
    if (auto* button = level.componentIn<engine::Button>(w.button)) {
      // This is the same flag LockChoices clears, so enabling btn2 after a lock makes that one
      // button usable again and leaves btn1 and btn3 locked.
      button->interactable = Interactable;
    }
  }
  static Json traced(const W& w, const LevelController&) {
    return {{"action", W::kWord}, {"field", w.button.text}};
  }
};
template <>
struct Meaning<word::Enable> : ButtonMeaning<word::Enable, true> {};
template <>
struct Meaning<word::Disable> : ButtonMeaning<word::Disable, false> {};

// The four ad words differ only in the placement they call and what they ask of it.
template <class W, class Placement, void (Placement::*Call)(), const char* Text>
struct AdMeaning {
  static std::string describe(const W&) { return Text; }
  // There are no names to resolve, so nothing is checked at this point; what an ad word needs is
  // the service named in checkScene.
  static void compile(W&, ScriptCompiler&) {}
  // `Call` is a member function pointer fixed at compile time. The parentheses around the .*
  // expression are required, because the call operator would otherwise bind first.
  static void run(const W&, LevelController& level, const ActionSource& source) {
    (level.service<Placement>(source, "an ad").*Call)();
  }
  static Json traced(const W&, const LevelController&) { return {{"action", W::kWord}}; }
  static void checkScene(const W&, const LevelController&, SceneNeeds& needs) {
    // The service checked for and the one used by run both come from `Placement`, so the two
    // cannot drift apart.
    needs.service(Placement::kTypeName);
  }
};
constexpr char kPreloadInterstitial[] = "preload interstitial";
constexpr char kShowInterstitial[] = "show interstitial";
constexpr char kPreloadRewarded[] = "preload rewarded";
constexpr char kShowRewarded[] = "show rewarded";
using services::AdsCtrl;
using services::InterstitialAdsCtrl;
// The two interstitial words go to InterstitialAdsCtrl and the two rewarded words to AdsCtrl, so
// the rewarded words alone ask the scene only for AdsCtrl.
template <>
struct Meaning<word::PreloadInterstitial>
    : AdMeaning<word::PreloadInterstitial, InterstitialAdsCtrl,
                &InterstitialAdsCtrl::LoadInterstitial, kPreloadInterstitial> {};
template <>
struct Meaning<word::ShowInterstitial>
    : AdMeaning<word::ShowInterstitial, InterstitialAdsCtrl, &InterstitialAdsCtrl::ShowInterstitial,
                kShowInterstitial> {};
template <>
struct Meaning<word::PreloadRewarded>
    : AdMeaning<word::PreloadRewarded, AdsCtrl, &AdsCtrl::LoadRewardedAd, kPreloadRewarded> {};
template <>
struct Meaning<word::ShowRewarded>
    : AdMeaning<word::ShowRewarded, AdsCtrl, &AdsCtrl::ShowRewardedAd, kShowRewarded> {};

template <>
struct Meaning<word::Score> {
  static std::string describe(const word::Score& w) {
    return "score " + quoted(w.field) + " := " + std::to_string(w.value);
  }
  static void compile(word::Score& w, ScriptCompiler& c) {
    c.field(w.field, isUnlockScore, "an unlock-score field");
  }
  static void run(const word::Score& w, LevelController& level, const ActionSource&) {
    // integerIn gives a reference to the controller's own value. The assignment replaces it and
    // does not add: a score of 5 followed by one of 7 leaves 7.
    level.integerIn(w.field) = w.value;
  }
  static Json traced(const word::Score& w, const LevelController&) {
    return {{"action", "score"}, {"field", w.field.text}, {"value", w.value}};
  }
};

template <>
struct Meaning<word::ReloadLevel> {
  static std::string describe(const word::ReloadLevel&) { return "reload level"; }
  static void compile(word::ReloadLevel&, ScriptCompiler&) {}
  static void run(const word::ReloadLevel&, LevelController& level, const ActionSource&) {
    auto& scenes = level.engine().scenes();
    // The index is read when the action runs, so the scene loaded again is whichever one is active
    // at that moment.
    scenes.load(scenes.activeIndex());
  }
  static Json traced(const word::ReloadLevel&, const LevelController&) {
    return {{"action", "reload_level"}};
  }
};

template <>
struct Meaning<word::Load> {
  static std::string describe(const word::Load& w) { return "load " + quoted(w.sceneName); }
  static void compile(word::Load& w, ScriptCompiler& c) {
    // The argument names a string field, not a scene. Compiling can only confirm the kind of
    // field; the scene name inside it is checked in checkScene.
    c.field(w.sceneName, isSceneName, "a scene name");
  }
  static void run(const word::Load& w, LevelController& level, const ActionSource&) {
    level.engine().scenes().load(level.textIn(w.sceneName));
  }
  static Json traced(const word::Load& w, const LevelController& level) {
    // Both the field and the text it holds go on the trace, which is why this word needs the
    // controller when others ignore it.
    return {{"action", "load"}, {"field", w.sceneName.text}, {"target", level.textIn(w.sceneName)}};
  }
  static void checkScene(const word::Load& w, const LevelController& level, SceneNeeds& needs) {
    const std::string& name = level.textIn(w.sceneName);
    // The name is compared with the build list before the level runs, using the value the field
    // holds at the time of the check.
    if (!needs.check().sceneExists(name)) {
      needs.problem(std::string(needs.where()) + " loads " + quoted(w.sceneName) + " = \"" + name +
                    "\", which is not in the build list");
    }
  }
};

template <>
struct Meaning<word::LoadNextIndex> {
  static std::string describe(const word::LoadNextIndex&) { return "load next index"; }
  static void compile(word::LoadNextIndex&, ScriptCompiler& c) {
    // The field is not an argument of the word, so there is no Name to resolve and only its
    // declaration is checked.
    if (!c.declares("nextSceneIndex")) c.problem("`nextSceneIndex` is not declared");
  }
  static void run(const word::LoadNextIndex&, LevelController& level, const ActionSource&) {
    // Loads the stored index and does not work it out here. ComputeNextSceneIndex is the word that
    // stores it, so it has to run before this one for the index to follow the active scene.
    level.engine().scenes().load(level.nextSceneIndex());
  }
  static Json traced(const word::LoadNextIndex&, const LevelController&) {
    return {{"action", "load_next_index"}};
  }
};

template <>
struct Meaning<word::ActivateNextScene> {
  static std::string describe(const word::ActivateNextScene&) { return "activate next scene"; }
  static void compile(word::ActivateNextScene&, ScriptCompiler&) {}
  static void run(const word::ActivateNextScene&, LevelController& level,
                  const ActionSource& source) {
    level.service<scenes::LoadLevelsCtrl>(source, "activating the next scene").ActivateNextScene();
  }
  static Json traced(const word::ActivateNextScene&, const LevelController&) {
    return {{"action", "activate_next_scene"}};
  }
  static void checkScene(const word::ActivateNextScene&, const LevelController&,
                         SceneNeeds& needs) {
    needs.service(scenes::LoadLevelsCtrl::kTypeName);
  }
};

template <>
struct Meaning<word::Start> {
  static std::string describe(const word::Start& w) { return "start " + quoted(w.routine); }
  // Resolves the routine's name to its place in the script, which is all that run passes to the
  // controller.
  static void compile(word::Start& w, ScriptCompiler& c) { c.routine(w.routine); }
  static void run(const word::Start& w, LevelController& level, const ActionSource&) {
    level.start(w.routine.slot);
  }
  static Json traced(const word::Start& w, const LevelController&) {
    return {{"action", "start"}, {"routine", w.routine.text}};
  }
};

template <>
struct Meaning<word::Arm> {
  static std::string describe(const word::Arm& w) {
    return w.connectivityToo ? "arm both" : "arm the panel countdown";
  }
  static void compile(word::Arm& w, ScriptCompiler& c) {
    // Both forms use the panel countdown. The connectivity form adds its own field and also tells
    // the compiler that this script arms connectivity.
    c.uses(roster::panelTime);
    if (w.connectivityToo) {
      c.uses(roster::internetPanelTime);
      c.armsConnectivity();
    }
  }
  static void run(const word::Arm& w, LevelController& level, const ActionSource&) {
    level.arm(w.connectivityToo);
  }
  static Json traced(const word::Arm& w, const LevelController&) {
    // Json::array is spelled out because a conditional expression cannot choose between bare brace
    // lists. armBoth() traces ["panel", "internet"] and armPanelOnly() traces ["panel"].
    return {{"action", "arm"},
            {"countdowns",
             w.connectivityToo ? Json::array({"panel", "internet"}) : Json::array({"panel"})}};
  }
};

template <>
struct Meaning<word::ComputeNextSceneIndex> {
  static std::string describe(const word::ComputeNextSceneIndex&) {
    return "nextSceneIndex := build index + 1";
  }
  static void compile(word::ComputeNextSceneIndex&, ScriptCompiler& c) {
    if (!c.declares("nextSceneIndex")) c.problem("`nextSceneIndex` is not declared");
  }
  static void run(const word::ComputeNextSceneIndex&, LevelController& level, const ActionSource&) {
    // nextSceneIndex() gives a reference, so this writes into the controller: with build index 4
    // active, it stores 5 for LoadNextIndex to use later.
    level.nextSceneIndex() = level.engine().scenes().activeIndex() + 1;
  }
  static Json traced(const word::ComputeNextSceneIndex&, const LevelController&) {
    return {{"action", "next_scene_index"}};
  }
};

template <>
struct Meaning<word::ConnectivityCheck> {
  static std::string describe(const word::ConnectivityCheck&) { return "connectivity check"; }
  static void compile(word::ConnectivityCheck&, ScriptCompiler&) {}
  static void run(const word::ConnectivityCheck&, LevelController& level,
                  const ActionSource& source) {
    // The call's result, if any, is not used here, so the actions after this one do not depend on
    // it.
    level.service<services::CheckInternet>(source, "the connectivity check")
        .CheckIenternetconnection();
  }
  static Json traced(const word::ConnectivityCheck&, const LevelController&) {
    return {{"action", "connectivity_check"}};
  }
  static void checkScene(const word::ConnectivityCheck&, const LevelController&,
                         SceneNeeds& needs) {
    needs.service(services::CheckInternet::kTypeName);
  }
};

// Most words need nothing of the scene; those that do say so with a checkScene of their own.
template <class W>
void sceneCheckOf(const W& w, const LevelController& level, SceneNeeds& needs) {
  // For a word without checkScene the condition is false and the call is left out at compile time.
  // A checkScene whose parameters do not match this call also counts as absent, so the check would
  // be skipped without any error; keep the signature exact.
  if constexpr (requires { Meaning<W>::checkScene(w, level, needs); }) {
    Meaning<W>::checkScene(w, level, needs);
  }
}

}  // namespace

namespace vocabulary {

std::string describe(const Action& action) {
  // decay_t strips the const and the reference from the visited type; without it the lookup would
  // be for Meaning<const Show&>, which has no definition.
  return std::visit([](const auto& w) { return Meaning<std::decay_t<decltype(w)>>::describe(w); },
                    action);
}

// Changes the action in place, so compile the stored action and not a copy. Cue and Start depend
// on the slots filled in here when they run.
void compile(Action& action, ScriptCompiler& compiler) {
  std::visit([&](auto& w) { Meaning<std::decay_t<decltype(w)>>::compile(w, compiler); }, action);
}

void run(const Action& action, LevelController& controller, const ActionSource& source) {
  std::visit([&](const auto& w) { Meaning<std::decay_t<decltype(w)>>::run(w, controller, source); },
             action);
}

// The ordered JSON type keeps keys in the order they were written, so "action" comes first in each
// object.
nlohmann::ordered_json traced(const Action& action, const LevelController& controller) {
  return std::visit(
      [&](const auto& w) { return Meaning<std::decay_t<decltype(w)>>::traced(w, controller); },
      action);
}

void checkScene(const Action& action, const LevelController& controller, SceneNeeds& needs) {
  std::visit([&](const auto& w) { sceneCheckOf(w, controller, needs); }, action);
}

}  // namespace vocabulary

// Action is an alias of std::variant, so argument-dependent lookup searches std and the `word`
// namespace but not this one. Code outside game::levels has to bring the operator into scope.
std::ostream& operator<<(std::ostream& out, const Action& action) {
  return out << vocabulary::describe(action);
}

}  // namespace game::levels

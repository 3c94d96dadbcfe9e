/*
 * Checks a loaded scene against what a level's script will ask of it. checkScene walks the
 * script's actions through forEachAction, collecting the services they call and reporting animator
 * parameters and scene names that do not match. The services are compared with the scene only
 * after the walk, when the set is complete.
 */
#include <set>
#include <string>

#include "audio/sounds_ctrl.h"
#include "engine/components/animator.h"
#include "levels/level_controller.h"
#include "levels/level_type.h"
#include "scenes/load_levels_ctrl.h"
#include "services/ad_placements.h"
#include "services/check_internet.h"

namespace game::levels {

// Passes a readable place with each action, used to open the messages; all stages of a routine
// share the routine's name.
void LevelType::forEachAction(
    const std::function<void(const Action&, std::string_view where)>& fn) const {
  for (const auto& action : script_.onCreation) fn(action, "creation");
  for (const auto& action : script_.onSceneStart) fn(action, "scene start");
  for (const auto& action : script_.frame.whenPanelDue) fn(action, "the frame step");
  for (const auto& entry : script_.entryPoints) {
    for (const auto& action : entry.actions) fn(action, entry.name);
  }
  for (const auto& routine : script_.routines) {
    for (const auto& stage : routine.stages) {
      for (const auto& action : stage.actions) fn(action, routine.name);
    }
  }
}

void LevelType::checkScene(const LevelController& controller, engine::SceneCheck& check) const {
  std::set<std::string_view> needed;
  if (armsConnectivityCountdown()) needed.insert(services::CheckInternet::kTypeName);
  std::set<std::string> reported;
  // The place is part of some messages, so the same fault is reported once per place rather than
  // once per scene.
  auto once = [&](const std::string& message) {
    if (reported.insert(message).second) check.problem(message);
  };
  forEachAction([&](const Action& action, std::string_view where) {
    switch (action.verb) {
      case Verb::Cue:
      case Verb::CueAtVolume:
        needed.insert(audio::SoundsCtrl::kTypeName);
        break;
      case Verb::PreloadInterstitial:
      case Verb::ShowInterstitial:
        needed.insert(services::InterstitialAdsCtrl::kTypeName);
        break;
      case Verb::PreloadRewarded:
      case Verb::ShowRewarded:
        needed.insert(services::AdsCtrl::kTypeName);
        break;
      case Verb::ActivateNextScene:
        needed.insert(scenes::LoadLevelsCtrl::kTypeName);
        break;
      // Reads the value the scene has put in the controller's field. A missing field, another kind
      // of value or an empty reference is passed over here, so only an animator that is present
      // can fail for an undeclared parameter.
      case Verb::Anim: {
        const auto* held = controller.value(action.field);
        const auto* ref = held ? std::get_if<engine::Ref<engine::Component>>(held) : nullptr;
        const auto* animator = ref ? static_cast<const engine::Animator*>(ref->get()) : nullptr;
        if (animator && !animator->declares(action.name)) {
          once(std::string(where) + " sets \"" + std::string(action.name) + "\" on `" +
               std::string(action.field) + "`, but the animator at " +
               animator->gameObject().path() + " has no such parameter");
        }
        break;
      }
      // The action names a field, not a scene: the text held in that field is what must be in the
      // build list, and the message shows both.
      case Verb::Load: {
        const auto* held = controller.value(action.field);
        const auto* name = held ? std::get_if<std::string>(held) : nullptr;
        if (name && !check.sceneExists(*name)) {
          once(std::string(where) + " loads `" + std::string(action.field) + "` = \"" + *name +
               "\", which is not in the build list");
        }
        break;
      }
      // The remaining verbs need nothing from the scene that is checked here; a new verb that
      // calls a service needs its own case.
      default:
        break;
    }
  });
  // One message per absent service type, however many actions call it.
  for (auto type : needed) {
    if (!check.sceneHas(type)) {
      once("the level's tables call " + std::string(type) + ", but the scene has none");
    }
  }
}

}  // namespace game::levels

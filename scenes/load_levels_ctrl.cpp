/*
 * Starts an asynchronous load of the next scene at scene start and keeps its handle, so that a
 * later ActivateNextScene can release the switch. The component claims its slot on creation,
 * before its own onSceneStart begins the load.
 */
#include "scenes/load_levels_ctrl.h"

#include "engine/core/engine.h"
#include "common/execution_order.h"

namespace game::scenes {

void LoadLevelsCtrl::onCreate() {
  engine().slots().claim(*this);
}

void LoadLevelsCtrl::onSceneStart() {
  loadingOperation_ = engine().scenes().loadAsync(nextSceneName);
  // Set right after the load is requested; without it the game could leave the level as soon as
  // loading finished.
  loadingOperation_->setAllowSceneActivation(false);
}

void LoadLevelsCtrl::ActivateNextScene() {
  // The handle is null until onSceneStart has run, so an earlier call does nothing and is not
  // remembered.
  if (loadingOperation_) loadingOperation_->setAllowSceneActivation(true);
}

void registerLoadLevelsCtrl(engine::ComponentRegistry& registry) {
  registry.define<LoadLevelsCtrl>(std::string(LoadLevelsCtrl::kTypeName))
      .order(kServicesRunFirst)
      .field("nextSceneName", &LoadLevelsCtrl::nextSceneName, {.required = true})
      .operation("ActivateNextScene", &LoadLevelsCtrl::ActivateNextScene)
      .check([](const LoadLevelsCtrl& loader, engine::SceneCheck& check) {
        if (!check.sceneExists(loader.nextSceneName)) {
          check.problem("LoadLevelsCtrl.nextSceneName \"" + loader.nextSceneName +
                        "\" is not in the build list");
        }
      });
}

}  // namespace game::scenes

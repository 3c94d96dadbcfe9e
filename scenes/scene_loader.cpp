/*
 * Offers two scene-changing operations to buttons: LoadScene hands over to the stepped load as a
 * routine, while LoadNextScene goes straight to the scene manager. Both are registered with
 * requireSceneName, which other components' scene checks use as well.
 */
#include "scenes/scene_loader.h"

#include "engine/core/engine.h"
#include "common/execution_order.h"
#include "scenes/stepped_load.h"

namespace game::scenes {

void SceneLoader::onCreate() {
  engine().slots().claim(*this);
}

void SceneLoader::LoadScene(const std::string& sceneName) {
  // The routine copies the name and the panel references, so it does not depend on the caller's
  // string after this returns.
  startRoutine(steppedLoad(*this, "LoadScene", sceneName, {LoaderUI, progressSlider}));
}

void SceneLoader::LoadNextScene(const std::string& sceneName) {
  engine().scenes().load(sceneName);
}

void requireSceneName(const std::string& sceneName, engine::SceneCheck& check) {
  // An unknown name is reported as a problem to the scene check; nothing is loaded or changed
  // here.
  if (!check.sceneExists(sceneName)) {
    check.problem("\"" + sceneName + "\" is not a scene of the build list");
  }
}

void registerSceneLoader(engine::ComponentRegistry& registry) {
  registry.define<SceneLoader>(std::string(SceneLoader::kTypeName))
      .order(kServicesRunFirst)
      .field("LoaderUI", &SceneLoader::LoaderUI, {.required = true})
      .field("progressSlider", &SceneLoader::progressSlider, {.required = true})
      .operation("LoadScene", &SceneLoader::LoadScene, requireSceneName)
      .operation("LoadNextScene", &SceneLoader::LoadNextScene, requireSceneName);
}

}  // namespace game::scenes

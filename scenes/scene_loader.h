#pragma once
// Loads a scene that a button names: behind the loading panel with its slider, or at once.
#include <string>
#include <string_view>

#include "engine/components/basic_ui.h"
#include "engine/core/component.h"
#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"

namespace game::scenes {

class SceneLoader final : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "SceneLoader";

  engine::ObjectRef LoaderUI;
  engine::Ref<engine::Slider> progressSlider;

  void onCreate() override;
  // The stepped load behind the loading panel; returns at once.
  void LoadScene(const std::string& sceneName);
  // At once, without the panel.
  void LoadNextScene(const std::string& sceneName);
};

void registerSceneLoader(engine::ComponentRegistry& registry);

// For operations whose argument is a scene name: it must be in the build list.
void requireSceneName(const std::string& sceneName, engine::SceneCheck& check);

}  // namespace game::scenes

#pragma once
// Loads the following level in the background as soon as a level scene starts, holds the
// switch back, and lets it happen when the level's script says so: the player moves on from a
// solved level without a visible load.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/component_registry.h"
#include "engine/core/scene_manager.h"

namespace game::scenes {

class LoadLevelsCtrl final : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "LoadLevelsCtrl";

  std::string nextSceneName;

  void onCreate() override;
  void onSceneStart() override;
  // Lets the background load take over as soon as it is complete; nothing without a load.
  void ActivateNextScene();

  const std::shared_ptr<engine::AsyncLoad>& loadingOperation() const { return loadingOperation_; }

 private:
  std::shared_ptr<engine::AsyncLoad> loadingOperation_;
};

void registerLoadLevelsCtrl(engine::ComponentRegistry& registry);

}  // namespace game::scenes

#include "game/game_setup.h"

#include "game/registration.h"
#include "levels/all_levels.h"
#include "progress/start_game.h"
#include "progress/unlock_levels.h"

namespace game {

const engine::ComponentRegistry& componentRegistry() {
  static const engine::ComponentRegistry registry = [] {
    engine::ComponentRegistry all;
    registerComponents(all);
    return all;
  }();
  return registry;
}

const levels::LevelType* levelTypeOf(const engine::Scene& scene) {
  for (const auto& component : scene.components()) {
    for (const auto* type : levels::allLevelTypes()) {
      if (component->typeName() == type->name()) return type;
    }
  }
  return nullptr;
}

std::string levelControllerOf(const engine::Scene& scene) {
  const auto* type = levelTypeOf(scene);
  return type ? std::string(type->name()) : std::string();
}

SceneRole roleOf(const engine::Scene& scene) {
  if (levelTypeOf(scene)) return SceneRole::Level;
  for (const auto& component : scene.components()) {
    if (component->typeName() == progress::StartGame::kTypeName) return SceneRole::StartMenu;
    if (component->typeName() == progress::UnlockLevels::kTypeName) return SceneRole::LevelSelect;
  }
  // A scene of the build list that is neither a menu nor a level stands in for a level that
  // is still being written.
  return SceneRole::Placeholder;
}

}  // namespace game

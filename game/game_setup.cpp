#include "game/game_setup.h"

#include "game/registration.h"
#include "levels/all_levels.h"

namespace game {

const engine::ComponentRegistry& componentRegistry() {
  static const engine::ComponentRegistry registry = [] {
    engine::ComponentRegistry all;
    registerComponents(all);
    return all;
  }();
  return registry;
}

std::string levelControllerOf(const engine::Scene& scene) {
  for (const auto& component : scene.components()) {
    for (const auto* type : levels::allLevelTypes()) {
      if (component->typeName() == type->name()) return component->typeName();
    }
  }
  return {};
}

}  // namespace game

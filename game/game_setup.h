#pragma once
// The pieces every way of running the game shares.
#include <string>

#include "engine/core/component_registry.h"
#include "engine/core/scene.h"
#include "levels/level_type.h"

namespace game {

// Every component type the game's scenes use, registered once for the life of the program.
const engine::ComponentRegistry& componentRegistry();

// What a built scene is to the game.
enum class SceneRole { StartMenu, LevelSelect, Level, Placeholder };
SceneRole roleOf(const engine::Scene& scene);

// The level controller's type a built scene holds, or null when it holds none.
const levels::LevelType* levelTypeOf(const engine::Scene& scene);
// Its class name, or "" when the scene holds no level controller.
std::string levelControllerOf(const engine::Scene& scene);

}  // namespace game

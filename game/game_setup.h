#pragma once
// The pieces every way of running the game shares.
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/component_registry.h"
#include "engine/core/scene.h"

namespace game {

// Every component type the game's scenes use, registered once for the life of the program.
const engine::ComponentRegistry& componentRegistry();

// The level controller class a built scene holds, or "" when it holds none.
std::string levelControllerOf(const engine::Scene& scene);

}  // namespace game

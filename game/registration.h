#pragma once
#include "engine/core/component_registry.h"

namespace game {

// Every component type that the game's scene files may create, the engine's own included.
void registerComponents(engine::ComponentRegistry& registry);

}  // namespace game

#pragma once
// The level scripts, one file each, and their registration as component types.
#include <span>

#include "engine/core/component_registry.h"
#include "levels/level_script.h"
#include "levels/level_type.h"

namespace game::levels {

const LevelScript& level01();

// Every level script, checked, in build order.
std::span<const LevelType* const> allLevelTypes();
void registerLevelControllers(engine::ComponentRegistry& registry);

}  // namespace game::levels

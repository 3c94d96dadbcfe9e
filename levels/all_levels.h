#pragma once
// The level scripts, one file each, and their registration as component types.
#include <span>

#include "engine/core/component_registry.h"
#include "levels/level_script.h"
#include "levels/level_type.h"

namespace game::levels {

const LevelScript& level01();
const LevelScript& level02();
const LevelScript& level03();
const LevelScript& level04();
const LevelScript& level05();
const LevelScript& level06();
const LevelScript& level07();
const LevelScript& level08();
const LevelScript& level09();
const LevelScript& level10();
const LevelScript& level11();
const LevelScript& level12();
const LevelScript& level13();
const LevelScript& level14();
const LevelScript& level15();

// Every level script, checked, in build order.
std::span<const LevelType* const> allLevelTypes();
void registerLevelControllers(engine::ComponentRegistry& registry);

}  // namespace game::levels

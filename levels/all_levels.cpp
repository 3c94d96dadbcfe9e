/*
 * Builds a LevelType from each level script once, on first use, and lends the same objects to
 * every caller, including the component registration below.
 */
#include "levels/all_levels.h"

#include <memory>
#include <vector>

namespace game::levels {

std::span<const LevelType* const> allLevelTypes() {
  // Built once and kept for the life of the program: the registered component types refer to
  // them.
  static const std::vector<std::unique_ptr<const LevelType>> owned = [] {
    std::vector<std::unique_ptr<const LevelType>> all;
    // The order of this list is the order callers see, so a new level goes in at its place in the
    // build.
    for (const LevelScript* script : {&level01(), &level02(), &level03(), &level04(), &level05(),
                                      &level06(), &level07(), &level08(), &level09(), &level10(),
                                      &level11(), &level12(), &level13(), &level14(), &level15()})
      all.push_back(std::make_unique<LevelType>(*script));
    return all;
  }();
  // Plain pointers for the span, which cannot expose the owning ones; it must come after owned,
  // which it reads.
  static const std::vector<const LevelType*> types = [] {
    std::vector<const LevelType*> all;
    for (const auto& type : owned) all.push_back(type.get());
    return all;
  }();
  return types;
}

void registerLevelControllers(engine::ComponentRegistry& registry) {
  for (const LevelType* type : allLevelTypes()) registry.add(type->componentType());
}

}  // namespace game::levels

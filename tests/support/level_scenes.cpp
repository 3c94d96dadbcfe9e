/*
 * Derives the level list and the first placeholder by building each scene of the build list and
 * asking the game code what it is.
 */
#include "tests/support/level_scenes.h"

#include <cctype>

#include "engine/scenefile/scene_builder.h"
#include "game/game_setup.h"
#include "tests/support/game_harness.h"

namespace testing_support {

const std::vector<LevelScene>& shippedLevelScenes() {
  static const std::vector<LevelScene> levels = [] {
    std::vector<LevelScene> all;
    engine::SceneBuilder builder(game::componentRegistry(), shippedAssets(), nullptr);
    for (const auto& name : shippedAssets().buildList()) {
      // The type pointer is kept for the rest of the program, so it must not point into the scene
      // built here.
      if (const auto* type = game::levelTypeOf(*builder.build(name))) all.push_back({name, type});
    }
    return all;
  }();
  return levels;
}

std::optional<std::string> firstPlaceholderScene() {
  engine::SceneBuilder builder(game::componentRegistry(), shippedAssets(), nullptr);
  for (const auto& name : shippedAssets().buildList()) {
    if (game::roleOf(*builder.build(name)) == game::SceneRole::Placeholder) return name;
  }
  return std::nullopt;
}

std::string testNameOf(std::string text) {
  for (char& c : text) {
    // isalnum is undefined for negative values, hence the cast. "Level 7" becomes "Level_7".
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return text;
}

}  // namespace testing_support

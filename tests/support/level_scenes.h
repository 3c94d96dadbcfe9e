#pragma once
// The level scenes the game ships, for tests whose cases come from the build list and the
// level scripts: a level added to the game is covered without editing them.
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "levels/level_type.h"

namespace testing_support {

struct LevelScene {
  std::string name;  // "Level 7"
  const game::levels::LevelType* type;
};

inline void PrintTo(const LevelScene& level, std::ostream* out) {
  *out << level.name;
}

// In the order of the build list; scenes that are no level (menus, placeholders) left out.
const std::vector<LevelScene>& shippedLevelScenes();

// The first scene of the build list that stands in for a level still being written, if any.
std::optional<std::string> firstPlaceholderScene();

// `text` as a test name: letters and digits kept, anything else an underscore.
std::string testNameOf(std::string text);

}  // namespace testing_support

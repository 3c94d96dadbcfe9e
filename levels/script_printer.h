#pragma once
// A compiled level script printed as its tables: the scene start, the frame variant, the entry
// points and one table per routine, in the words the scripts are written in. For reading a
// level over, and for comparing it with what it should be.
#include <ostream>

#include "levels/level_type.h"

namespace game::levels {

void printTables(const LevelType& type, std::ostream& out);

}  // namespace game::levels

#pragma once
// A timed routine written as a stage table: each stage runs its actions in order, without
// interruption, and then waits a number of seconds of game time or ends.
#include <string_view>
#include <vector>

#include "levels/actions.h"

namespace game::levels {

struct Then {
  bool ends = true;
  double seconds = 0;
  bool operator==(const Then&) const = default;
};

namespace words {
inline constexpr Then end{true, 0};
constexpr Then wait(double seconds) {
  return {false, seconds};
}
}  // namespace words

struct Stage {
  std::vector<Action> actions;
  Then then;
  bool operator==(const Stage&) const = default;
};

struct RoutineTable {
  std::string_view name;  // "SawIenu"
  std::vector<Stage> stages;
};

}  // namespace game::levels

#pragma once
// The progress record: the unlock scores that the checkpoint levels store, read back the same
// way by the start menu and the level select.
//
// Reading: the fields unlockScore2 up to unlockScoreM are read one by one, each with default 0:
// unlockScore3 from key "2", all others from key "1". Then the cascade: for N = 3..M in order,
// a field that holds its own number N pulls every lower field to its own number. The checkpoint
// number is the highest N whose field holds N afterwards, if any.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/traced_services.h"

namespace game::progress {

// The preference keys of the unlock scores.
inline constexpr std::string_view kScoreKey = "1";
inline constexpr std::string_view kLevelTwoKey = "2";

struct ProgressReading {
  // fields[n] is unlockScoreN for n in 2..highest; fields[0] and fields[1] are unused.
  std::vector<std::int32_t> fields;
  std::optional<int> checkpoint;

  std::int32_t field(int n) const { return fields[static_cast<std::size_t>(n)]; }
};

// Reads unlockScore2..unlockScore`highest` (highest at most 16) and applies the cascade.
ProgressReading readProgress(engine::TracedPrefs& prefs, int highest);

// The cascade and the checkpoint number over fields already read (fields[2..]).
ProgressReading cascade(std::vector<std::int32_t> fields);

// Reads the record for `reader` and puts its checkpoint on the trace.
ProgressReading readProgressFor(engine::Engine& engine, std::string_view reader, int highest);

// Copies unlockScore`first`.. into a reader's fields.
template <std::size_t N>
void fillReaderFields(const ProgressReading& reading, int first,
                      std::array<std::int32_t, N>& fields) {
  for (std::size_t i = 0; i < N; ++i) fields[i] = reading.field(first + static_cast<int>(i));
}

}  // namespace game::progress

/*
 * Builds a ProgressReading in two stages: readProgress gathers the raw scores into a vector
 * indexed by number, and cascade works on that vector alone. readProgressFor runs both for a
 * component and traces the outcome, with null for no checkpoint. Nothing is written back to the
 * preferences.
 */
#include "progress/progress_record.h"

namespace game::progress {

ProgressReading readProgress(engine::TracedPrefs& prefs, int highest) {
  std::vector<std::int32_t> fields(static_cast<std::size_t>(highest) + 1, 0);
  for (int n = 2; n <= highest; ++n) {
    fields[static_cast<std::size_t>(n)] = prefs.getInt(n == 3 ? kLevelTwoKey : kScoreKey, 0);
  }
  return cascade(std::move(fields));
}

ProgressReading cascade(std::vector<std::int32_t> fields) {
  const int highest = static_cast<int>(fields.size()) - 1;
  // With key "1" at 5 and key "2" at 0, field 5 matches, so fields 2 to 4 become 2, 3 and 4 and
  // the checkpoint is 5. Fields above 5 still hold 5 and match nothing.
  for (int n = 3; n <= highest; ++n) {
    if (fields[static_cast<std::size_t>(n)] != n) continue;
    for (int lower = 2; lower < n; ++lower) fields[static_cast<std::size_t>(lower)] = lower;
  }
  ProgressReading reading{std::move(fields), std::nullopt};
  for (int n = 2; n <= highest; ++n) {
    if (reading.field(n) == n) reading.checkpoint = n;
  }
  return reading;
}

ProgressReading readProgressFor(engine::Engine& engine, std::string_view reader, int highest) {
  ProgressReading reading = readProgress(engine.prefs(), highest);
  engine.trace().emit("progress",
                      {{"reader", reader},
                       {"checkpoint", reading.checkpoint ? engine::Json(*reading.checkpoint)
                                                         : engine::Json(nullptr)}});
  return reading;
}

}  // namespace game::progress

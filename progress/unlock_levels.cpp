/*
 * Reads the progress record once at scene start and applies it to the level buttons on every frame
 * after that. The checkpoint is cached in checkpoint_, so a score stored while the scene runs does
 * not show until the scene starts again. Trace entries are written on changes, not per frame.
 */
#include "progress/unlock_levels.h"

#include <string>

#include "engine/core/engine.h"
#include "progress/progress_record.h"

namespace game::progress {

namespace {
// Must be at least 16: unlockScore has 15 entries starting at number 2, so the copy in
// onSceneStart reads field 16.
constexpr int kLadderTop = 16;
}

void UnlockLevels::onSceneStart() {
  ProgressReading reading = readProgressFor(engine(), kTypeName, kLadderTop);
  fillReaderFields(reading, 2, unlockScore);
  checkpoint_ = reading.checkpoint;
}

void UnlockLevels::onFrame() {
  // No checkpoint yet: the buttons keep the states the scene gave them.
  if (unlockScore[0] != 2 || !checkpoint_) return;
  // Past the last checkpoint (level 41 solved) everything stays open to replay.
  const int open = std::min(*checkpoint_, kButtons);
  // Checkpoint 5 opens btn1 to btn5 and closes the rest; checkpoint 16 is capped to 15, which
  // opens them all.
  for (int i = 0; i < kButtons; ++i) {
    engine::Button* button = btn[static_cast<std::size_t>(i)].get();
    if (!button) continue;
    const bool interactable = i < open;
    button->interactable = interactable;
    auto& said = traced_[static_cast<std::size_t>(i)];
    // An empty optional differs from both true and false, so a button that starts out closed is
    // traced too.
    if (said != interactable) {
      said = interactable;
      engine().trace().emit(
          "button", {{"field", "btn" + std::to_string(i + 1)}, {"interactable", interactable}});
    }
  }
}

void registerUnlockLevels(engine::ComponentRegistry& registry) {
  registry.define<UnlockLevels>(std::string(UnlockLevels::kTypeName))
      .numberedFields("btn", 1, &UnlockLevels::btn, {.required = true})
      .numberedFields("unlockScore", 2, &UnlockLevels::unlockScore, {.isPrivate = true});
}

}  // namespace game::progress

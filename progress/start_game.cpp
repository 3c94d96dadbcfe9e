/*
 * Turns the stored checkpoint into a scene name and loads that scene on request. onSceneStart must
 * run before StartLevel, because the two share nextSceneName: the first may replace the value the
 * scene gave it, the second hands it to the stepped load. The choice itself sits in
 * continueSceneFor, which depends on nothing but its arguments and the table above it.
 */
#include "progress/start_game.h"

#include "engine/core/engine.h"
#include "progress/progress_record.h"
#include "scenes/scene_loader.h"
#include "scenes/stepped_load.h"

namespace game::progress {

namespace {

// The menu's own fields end at unlockScore14; it reads the whole ladder so that it can tell
// the last two checkpoints from no progress at all.
constexpr int kMenuFields = 14;
constexpr int kLadderTop = 16;

// Checkpoint N continues at this level (checkpoints 2..15).
constexpr std::array<std::string_view, 16> kContinueAt = {
    "",         "",         "Level 2",  "Level 3",  "Level 6",  "Level 9",  "Level 12", "Level 15",
    "Level 18", "Level 21", "Level 24", "Level 27", "Level 30", "Level 33", "Level 36", "Level 39"};

}  // namespace

// No checkpoint gives "Level 1", 4 gives "Level 6", 15 gives "Level 39", and 16 gives the finished
// scene.
std::optional<std::string> continueSceneFor(std::optional<int> checkpoint,
                                            const std::string& finishedSceneName) {
  if (!checkpoint) return "Level 1";
  if (*checkpoint == kMenuFields) return std::nullopt;  // the scene's own start value
  if (*checkpoint >= kLadderTop) return finishedSceneName;
  // The index stays within 2 to 15: cascade reports no checkpoint below 2, and 16 or more has
  // already returned.
  return std::string(kContinueAt[static_cast<std::size_t>(*checkpoint)]);
}

void StartGame::onSceneStart() {
  // Reading up to 16 also covers the copy below, which takes 13 fields from number 2 and so ends
  // at 14.
  ProgressReading reading = readProgressFor(engine(), kTypeName, kLadderTop);
  fillReaderFields(reading, 2, unlockScore);
  // An empty result leaves nextSceneName as the scene set it; the trace then reports that kept
  // value.
  if (auto target = continueSceneFor(reading.checkpoint, finishedSceneName)) {
    nextSceneName = *target;
  }
  engine().trace().emit("continue", {{"target", nextSceneName}});
}

void StartGame::StartLevel() {
  startRoutine(
      scenes::steppedLoad(*this, "StartLevelIenu", nextSceneName, {LoaderUI, progressSlider}));
}

void StartGame::Quit() {
  engine().requestQuit();
}

void registerStartGame(engine::ComponentRegistry& registry) {
  registry.define<StartGame>(std::string(StartGame::kTypeName))
      .field("LoaderUI", &StartGame::LoaderUI, {.required = true})
      .field("progressSlider", &StartGame::progressSlider, {.required = true})
      .numberedFields("unlockScore", 2, &StartGame::unlockScore, {.isPrivate = true})
      .field("nextSceneName", &StartGame::nextSceneName, {.required = true})
      .field("finishedSceneName", &StartGame::finishedSceneName, {.required = true})
      .operation("StartLevel", &StartGame::StartLevel)
      .operation("Quit", &StartGame::Quit)
      .check([](const StartGame& menu, engine::SceneCheck& check) {
        // Both names can become the load target: nextSceneName is kept at checkpoint 14,
        // finishedSceneName is used from 16 on.
        scenes::requireSceneName(menu.nextSceneName, check);
        scenes::requireSceneName(menu.finishedSceneName, check);
      });
}

}  // namespace game::progress

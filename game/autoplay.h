#pragma once
// Plays the whole game headless as a player would, choosing each level's answers from its
// script: from the start menu into the first level, then level after level in the order of
// play, until the game leads back to a menu. It says which levels it reached and stops at the
// first level that does not behave: one that stands still, fails to hand over, or ends its
// right answer in game over.
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>

#include "engine/core/engine.h"
#include "engine/headless/press_script.h"
#include "levels/level_type.h"

namespace game {

enum class AutoplayMode {
  Right,       // the right answer only
  WrongFirst,  // each wrong answer once (game over and the restart), then the right one
};

enum class AutoplayOutcome {
  Playing,
  PlayedThrough,       // the game led back to a menu after its last level
  ReachedPlaceholder,  // a level that is still being written
  LevelFailed,         // a level stood still, did not hand over, or misbehaved
};

class Autoplayer {
 public:
  Autoplayer(AutoplayMode mode, std::ostream& out) : mode_(mode), out_(out) {}
  // Watches the engine's trace and makes its presses in its input phase. The autoplayer must
  // outlive the engine.
  void attach(engine::Engine& engine);
  // After each step of the loop: watches time and decides when the run is over.
  AutoplayOutcome afterStep();
  AutoplayOutcome outcome() const { return outcome_; }

 private:
  void onTrace(const engine::Json& line);
  void sceneStarted(const std::string& name);
  void enterLevel(const levels::LevelType& type);
  void action(const engine::Json& line);
  void press(std::string_view operation);
  void fail(const std::string& what);
  void finish(AutoplayOutcome outcome, const std::string& line);
  std::string at() const;

  engine::Engine* engine_ = nullptr;
  AutoplayMode mode_;
  std::ostream& out_;
  engine::PressScript presses_{{}};
  AutoplayOutcome outcome_ = AutoplayOutcome::Playing;

  // The scene being played, and what was pressed in it.
  std::string scene_;
  const levels::LevelType* level_ = nullptr;
  std::optional<levels::Answer> pressed_;
  bool pressedNext_ = false;
  double sceneStartedAt_ = 0;
  double lastEventAt_ = 0;
  int frozenFrames_ = 0;

  std::map<std::string, std::set<std::string>, std::less<>> triedWrong_;
  std::set<std::string, std::less<>> reached_;
  int levelsPlayed_ = 0;
};

}  // namespace game

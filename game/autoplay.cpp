/*
 * Plays the game unattended by pressing answers and watching the engine's trace to judge whether
 * each one leads where it should. attach must come first, since it sets the engine the other
 * methods use and hooks up the trace and the input phase. A scene_start event checks the previous
 * answer and chooses the next press, an action event of the current level leads to its next-level
 * press, and afterStep catches runs that stall. The first outcome reached is final, and the trace
 * is ignored from then on.
 */
#include "game/autoplay.h"

#include <algorithm>
#include <cstdio>

#include "game/game_setup.h"

namespace game {
namespace {

// A level that shows no sign of life for this long has soft-locked: nothing to press and
// nothing happening. One that takes longer than this in all has failed to hand over.
constexpr double kQuietSeconds = 30;
constexpr double kLongestLevel = 600;
// Counted in calls of afterStep, not seconds, as game time cannot measure its own standstill.
constexpr int kFrozenFrames = 600;

}  // namespace

// Both callbacks capture this, so the player must stay alive for as long as the engine may call
// them.
void Autoplayer::attach(engine::Engine& engine) {
  engine_ = &engine;
  engine.trace().addSink([this](const engine::Json& line) { onTrace(line); });
  engine.addInputPhase([this](engine::Engine& e) { presses_(e); });
}

std::string Autoplayer::at() const {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f s", engine_->clock().gameTime());
  return text;
}

// Later outcomes are dropped, so a failure cannot be overwritten by what follows it.
void Autoplayer::finish(AutoplayOutcome outcome, const std::string& line) {
  if (outcome_ != AutoplayOutcome::Playing) return;
  outcome_ = outcome;
  out_ << line << '\n' << std::flush;
}

void Autoplayer::fail(const std::string& what) {
  finish(AutoplayOutcome::LevelFailed, "autoplay: " + scene_ + ": " + what + " (at " + at() + ")");
}

void Autoplayer::press(std::string_view operation) {
  presses_.add({std::string(operation), std::nullopt});
}

void Autoplayer::onTrace(const engine::Json& line) {
  if (outcome_ != AutoplayOutcome::Playing) return;
  // An event of whatever kind counts as a sign of life and restarts the quiet period that
  // afterStep measures.
  lastEventAt_ = engine_->clock().gameTime();
  const std::string& event = line["event"].get_ref<const std::string&>();
  if (event == "scene_start") {
    sceneStarted(line["scene"].get<std::string>());
  } else if (event == "action" && level_ && line.value("controller", "") == level_->name()) {
    action(line);
  }
}

void Autoplayer::sceneStarted(const std::string& name) {
  // What the last scene's answer should have led to.
  if (pressed_) {
    // scene_ still names the scene the answer was pressed in; it is replaced only after these
    // checks, so a failure is reported against that level.
    bool again = name == scene_;
    if (pressed_->ending == levels::Ending::Success && again) {
      fail("the right answer " + std::string(pressed_->operation) + " restarted the level");
      return;
    }
    if (pressed_->ending == levels::Ending::Restart && !again) {
      fail("the wrong answer " + std::string(pressed_->operation) + " led on to " + name);
      return;
    }
    if (pressed_->ending == levels::Ending::Restart) {
      out_ << "  " << pressed_->operation << ": game over, and the level starts again\n";
    }
  }
  // Presses still queued for the old scene must not reach the new one.
  presses_.clear();
  pressed_.reset();
  pressedNext_ = false;
  level_ = nullptr;
  scene_ = name;
  sceneStartedAt_ = engine_->clock().gameTime();

  const engine::Scene* scene = engine_->scenes().active();
  switch (scene ? roleOf(*scene) : SceneRole::Placeholder) {
    case SceneRole::StartMenu:
    case SceneRole::LevelSelect:
      // The first menu starts the game; a menu met after at least one level means the run came
      // full circle.
      if (levelsPlayed_ > 0) {
        finish(AutoplayOutcome::PlayedThrough, "autoplay: played through " +
                                                   std::to_string(levelsPlayed_) +
                                                   " levels, back at " + name + " at " + at());
      } else {
        press("StartLevel");
      }
      return;
    case SceneRole::Placeholder:
      finish(AutoplayOutcome::ReachedPlaceholder,
             "autoplay: " + name + " is still a placeholder; stopping here (at " + at() + ")");
      return;
    case SceneRole::Level:
      enterLevel(*levelTypeOf(*scene));
      return;
  }
}

void Autoplayer::enterLevel(const levels::LevelType& type) {
  level_ = &type;
  // Keyed by scene name, so a level restarted after a wrong answer is counted and printed once.
  if (reached_.insert(scene_).second) {
    ++levelsPlayed_;
    out_ << scene_ << " at " << at() << '\n' << std::flush;
  }
  const auto& answers = type.answers();
  auto right = std::find_if(answers.begin(), answers.end(), [](const levels::Answer& answer) {
    return answer.ending == levels::Ending::Success;
  });
  // A level without a right answer leads on by itself (its intro does).
  if (right == answers.end()) return;
  // One wrong answer is spent per visit, since each should restart the level. With two wrong
  // answers the level is entered three times: wrong, wrong, then right. The record is kept per
  // scene and survives the restarts.
  if (mode_ == AutoplayMode::WrongFirst) {
    auto& tried = triedWrong_[scene_];
    for (const auto& answer : answers) {
      if (answer.ending != levels::Ending::Restart) continue;
      if (tried.insert(std::string(answer.operation)).second) {
        pressed_ = answer;
        press(answer.operation);
        return;
      }
    }
  }
  pressed_ = *right;
  press(right->operation);
}

void Autoplayer::action(const engine::Json& line) {
  // After a wrong answer the game over is expected, so only a right answer is followed here.
  if (!pressed_ || pressed_->ending != levels::Ending::Success) return;
  if (line.value("action", "") != "show") return;
  const std::string field = line.value("field", "");
  if (field == "gameOver") {
    fail("the right answer " + std::string(pressed_->operation) + " ended in game over");
  } else if (field == "success" && !pressedNext_) {
    // pressedNext_ keeps a repeated success event from pressing twice. Without a next-level
    // operation, the level has to hand over by itself.
    if (auto next = level_->nextLevelOperation()) {
      pressedNext_ = true;
      press(*next);
    }
  }
}

AutoplayOutcome Autoplayer::afterStep() {
  if (outcome_ != AutoplayOutcome::Playing) return outcome_;
  const double now = engine_->clock().gameTime();
  if (engine_->clock().timeScale() == 0) {
    if (++frozenFrames_ >= kFrozenFrames) fail("time stands still (is the device offline?)");
    return outcome_;
  }
  frozenFrames_ = 0;
  // Needs both an idle scheduler and silence: with the last event at 12 s it fails at 42 s.
  // Running tasks hold this check off, but not the limit on the whole level below.
  if (engine_->scheduler().running() == 0 && now - lastEventAt_ >= kQuietSeconds) {
    fail("stands still: nothing to press and nothing happening");
  } else if (now - sceneStartedAt_ >= kLongestLevel) {
    fail("did not hand over to the next scene");
  }
  return outcome_;
}

}  // namespace game

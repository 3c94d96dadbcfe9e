#pragma once
// Presses buttons the way a player does, for headless runs and tests. A press names a button
// by its bound operation ("Saw"), by its operation with its argument ("LoadScene(Level 6)") or
// by its object's path ("Canvas/BtnPanel/Saw"). Without a time it is made as soon as such a
// button can be clicked; with one, in the first frame at or after that game time, and traced
// as ignored if no such button can be clicked then. Presses are made one after another.
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Engine;
class Button;

struct Press {
  std::string button;
  std::optional<double> at;  // game seconds
};

// "Saw" or "Saw@7.5". Nothing when the time after "@" is not a finite number of seconds.
std::optional<Press> parsePress(const std::string& text);

class PressScript {
 public:
  explicit PressScript(std::vector<Press> presses) : queue_(presses.begin(), presses.end()) {}
  // The engine's input phase.
  void operator()(Engine& engine);
  bool pending() const { return !queue_.empty(); }
  void add(Press press) { queue_.push_back(std::move(press)); }
  void clear() { queue_.clear(); }
  // Gives up every press still waiting, each traced as "press_ignored" with `reason`.
  void abandon(Engine& engine, const std::string& reason);
  // Buttons of the active scene that the press names.
  static std::vector<Button*> matching(Engine& engine, const std::string& name);
  // Whether a press of that name is one for this button: by its operation, its operation with
  // the argument, or its object's path.
  static bool names(const Button& button, const std::string& name);

 private:
  std::deque<Press> queue_;
};

}  // namespace engine

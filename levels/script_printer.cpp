/*
 * Writes one level type to a stream as Markdown, reading it through a const reference. The summary
 * lines come first, then one pipe table per routine, with each stage's actions and ending turned
 * into text by two small helpers. The wording of an action comes from vocabulary::describe, so a
 * new word needs no change here.
 */
#include "levels/script_printer.h"

#include <cstdio>

namespace game::levels {
namespace {

std::string joined(const std::vector<Action>& actions) {
  if (actions.empty()) return "none";
  std::string text;
  for (const auto& action : actions) {
    if (!text.empty()) text += "; ";
    text += vocabulary::describe(action);
  }
  return text;
}

std::string then(const Then& after) {
  // When `ends` is set, `seconds` is not looked at.
  if (after.ends) return "end";
  char seconds[32];
  // %g drops trailing zeros, so 2.0 reads "wait 2 s" and 0.5 reads "wait 0.5 s".
  std::snprintf(seconds, sizeof seconds, "%g", after.seconds);
  return std::string("wait ") + seconds + " s";
}

}  // namespace

void printTables(const LevelType& type, std::ostream& out) {
  out << "### " << type.name() << "\n\n";
  if (!type.onCreation().empty()) out << "Creation: " << joined(type.onCreation()) << "\n";
  out << "Scene start: " << joined(type.onSceneStart()) << "\n";
  out << "Frame: " << type.frame().name << ": " << joined(type.frame().whenPanelDue) << "\n";
  for (const auto& entry : type.entryPoints()) {
    out << "Entry point `" << entry.name << "`: " << joined(entry.actions) << "\n";
  }
  for (const auto& answer : type.answers()) {
    // The parentheses are needed because << binds tighter than the conditional operator.
    out << "Answer `" << answer.operation << "` ends in "
        << (answer.ending == Ending::Success   ? "success"
            : answer.ending == Ending::Restart ? "a restart"
                                               : "neither")
        << "\n";
  }
  // `score` and `key` are indexes into fields(), not names.
  if (const auto& progress = type.progress()) {
    out << "Progress write: `" << type.fields()[progress->score].name << "` under `"
        << type.fields()[progress->key].name << "` = \"" << type.fields()[progress->key].constant
        << "\"\n";
  }
  for (const auto& routine : type.routines()) {
    out << "\nRoutine `" << routine.name << "`:\n\n";
    out << "| Stage | Actions, in order | Then |\n|---|---|---|\n";
    for (std::size_t i = 0; i < routine.stages.size(); ++i) {
      const Stage& stage = routine.stages[i];
      out << "| " << i + 1 << " | " << joined(stage.actions) << " | " << then(stage.then) << " |\n";
    }
  }
  out << "\n";
}

}  // namespace game::levels

#pragma once
// Every action a script performs goes on the trace in one shape:
// {"event":"action","controller":C,"source":S[,"stage":N], ...the action}.
#include <optional>
#include <string_view>

#include "engine/core/engine.h"

namespace game {

struct ActionSource {
  std::string_view name;     // a routine's name, or "scene_start", "creation", "frame", ...
  std::optional<int> stage;  // for routines: the stage, from 1
};

inline void traceAction(engine::Engine& engine, std::string_view controller,
                        const ActionSource& source, const engine::Json& action) {
  if (!engine.trace().enabled()) return;
  engine::Json fields = {{"controller", controller}, {"source", source.name}};
  if (source.stage) fields["stage"] = *source.stage;
  for (const auto& [key, value] : action.items()) fields[key] = value;
  engine.trace().emit("action", fields);
}

}  // namespace game

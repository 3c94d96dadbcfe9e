#pragma once
// A prefab's arguments: its root declares them ("arguments": {name: default, or null when the
// instance must pass it}), each instance passes its own, and they go into the prefab's strings
// before it is built. The format is in engine/SCENE_FORMAT.md.
#include <cstddef>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/scenefile/scene_problems.h"

namespace engine {

// The instance that brings a prefab in.
struct PrefabUse {
  std::string prefab;              // its id
  const nlohmann::json& instance;  // as written
  Place place;                     // where it is written
};

// The prefab's JSON with the instance's arguments in it: a string "$name" becomes the
// argument's value, whatever its kind; "${name}" inside a longer string is spliced in (strings
// and numbers only); "$$" is a "$". Comments stay as they are. Gives `prefab` itself when none
// of its strings has a "$", else a copy without the root's "arguments"; null when it grows past
// `budget`, which counts down the JSON values written. Problems are reported at `at` (the
// prefab file) or at the instance.
std::shared_ptr<const nlohmann::json> withArguments(std::shared_ptr<const nlohmann::json> prefab,
                                                    const Place& at, const PrefabUse& use,
                                                    Problems& problems, std::size_t& budget);

}  // namespace engine

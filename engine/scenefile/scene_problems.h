#pragma once
// Where a piece of scene data is written, and the list of problems found while a scene is
// built: every one names its file and its place, and the scene loads only when there is none.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json_pointer.h"

namespace engine {

struct Place {
  std::string file;      // "scenes/level_01.json"
  std::string pointer;   // "/objects/2/components/0", a JSON pointer into the file
  std::string via = {};  // for places inside a prefab or an override: what brought it in

  std::string describe() const {
    return file + " " + (pointer.empty() ? "/" : pointer) + (via.empty() ? "" : " (" + via + ")");
  }
  // The place `suffix` ("/fields/sprite") further in.
  Place at(std::string_view suffix) const { return {file, pointer + std::string(suffix), via}; }
};

class Problems {
 public:
  void at(const Place& place, const std::string& message) {
    lines_.push_back(place.describe() + ": " + message);
  }
  void add(std::string line) { lines_.push_back(std::move(line)); }
  bool empty() const { return lines_.empty(); }
  const std::vector<std::string>& lines() const { return lines_; }

 private:
  std::vector<std::string> lines_;
};

}  // namespace engine

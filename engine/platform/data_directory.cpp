/*
 * Picks the preference store's path from the first source that offers one, asking for the data
 * folder only as a last resort.
 */
#include "engine/platform/data_directory.h"

#include <cstdlib>

namespace engine {

DataPlace preferenceStorePath(const std::optional<std::filesystem::path>& override,
                              const std::function<DataPlace()>& dataFolder) {
  if (override && !override->empty()) return {*override, {}};
  // An empty variable counts as unset, just as an empty override does.
  if (const char* fromEnvironment = std::getenv("TIGHTSPOT_PREFS");
      fromEnvironment != nullptr && *fromEnvironment != '\0') {
    return {std::filesystem::path(fromEnvironment), {}};
  }
  DataPlace folder = dataFolder ? dataFolder() : DataPlace{std::nullopt, "no data folder"};
  if (!folder.path) return folder;
  return {*folder.path / "prefs.sqlite", {}};
}

}  // namespace engine

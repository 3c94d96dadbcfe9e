#include "engine/platform/data_directory.h"

#include <SDL.h>

#include <cstdlib>

namespace engine {

std::optional<std::filesystem::path> userDataDirectory() {
  char* raw = SDL_GetPrefPath("TightSpot", "tightspot");
  if (raw == nullptr) return std::nullopt;
  std::filesystem::path folder(raw);
  SDL_free(raw);
  // SDL ends the path with a separator; without it the path joins and prints like any other.
  if (!folder.has_filename()) folder = folder.parent_path();
  return folder;
}

std::filesystem::path preferenceStorePath(const std::optional<std::filesystem::path>& override) {
  if (override && !override->empty()) return *override;
  if (const char* fromEnvironment = std::getenv("TIGHTSPOT_PREFS");
      fromEnvironment != nullptr && *fromEnvironment != '\0') {
    return fromEnvironment;
  }
  if (auto folder = userDataDirectory()) return *folder / "prefs.sqlite";
  return std::filesystem::path(".") / "prefs.sqlite";
}

}  // namespace engine

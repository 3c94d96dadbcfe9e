#include "engine/sdl/cache_folder.h"

#include <cstdlib>
#include <string_view>

#ifdef __ANDROID__
#include <SDL_system.h>
#endif

namespace engine::sdl {

namespace {

std::optional<std::filesystem::path> fromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  if (!value || !*value) return std::nullopt;
  return std::filesystem::path(value);
}

}  // namespace

std::optional<std::filesystem::path> cacheFolder() {
  if (auto chosen = fromEnvironment("TIGHTSPOT_CACHE")) {
    if (*chosen == "off") return std::nullopt;
    return chosen;
  }
#ifdef __ANDROID__
  // The app's files folder is <app>/files; the system empties <app>/cache when space runs low.
  if (const char* files = SDL_AndroidGetInternalStoragePath()) {
    return std::filesystem::path(files).parent_path() / "cache";
  }
  return std::nullopt;
#else
  // Relative values are to be ignored, as the base directory specification says.
  if (auto xdg = fromEnvironment("XDG_CACHE_HOME"); xdg && xdg->is_absolute()) {
    return *xdg / "tightspot";
  }
  if (auto home = fromEnvironment("HOME"); home && home->is_absolute()) {
    return *home / ".cache" / "tightspot";
  }
  return std::nullopt;
#endif
}

}  // namespace engine::sdl

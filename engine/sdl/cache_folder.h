#pragma once
// Where the game keeps what it can always make again (its sprites' rasters, its sounds'
// samples), so that the next launch need not: the user's cache folder.
#include <filesystem>
#include <optional>

namespace engine::sdl {

// TIGHTSPOT_CACHE when it is set ("off" keeps nothing; tests and benchmarks give a folder of
// their own); otherwise the platform's per-user cache folder: $XDG_CACHE_HOME/tightspot, or
// ~/.cache/tightspot, on Linux; the app's own cache folder on Android. Nothing when there is
// none. The folder is not created here.
std::optional<std::filesystem::path> cacheFolder();

}  // namespace engine::sdl

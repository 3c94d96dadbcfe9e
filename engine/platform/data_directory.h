#pragma once
// Where the player's data (the preference store, the settings file) lives. The per-user folder
// itself comes from the platform layer (engine/sdl/user_data_folder.h gives SDL's), which the
// app hands in, so this layer needs no platform library.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace engine {

// A place for the player's data, or why there is none: one line that says what to set.
struct DataPlace {
  std::optional<std::filesystem::path> path;
  std::string problem;  // empty when `path` is set
};

// The preference store's file: `override` when given, else the TIGHTSPOT_PREFS environment
// variable when set, else "prefs.sqlite" in the player's data folder, which `dataFolder` is
// asked for only then. Never a file in the working folder that nobody asked for: without a
// data folder the result has no path and carries the folder's problem.
DataPlace preferenceStorePath(const std::optional<std::filesystem::path>& override,
                              const std::function<DataPlace()>& dataFolder);

}  // namespace engine

#pragma once
// Where the player's data (the preference store, the settings file) lives.
#include <filesystem>
#include <optional>

namespace engine {

// The platform's per-user, per-app data folder (as SDL's pref path gives it), created when
// missing. Empty when the platform cannot give one.
std::optional<std::filesystem::path> userDataDirectory();

// The preference store's file: `override` when given, else the TIGHTSPOT_PREFS environment
// variable when set, else "prefs.sqlite" in the user data directory.
std::filesystem::path preferenceStorePath(const std::optional<std::filesystem::path>& override);

}  // namespace engine

#pragma once
// User and deployment settings kept in a small JSON file beside the preference store,
// with environment variables taking precedence for deployment values.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/secret.h"

namespace engine {

struct Settings {
  // The ad SDK key, when one is configured and well-formed (86 letters, digits, underscores).
  std::optional<Secret> adSdkKey;
  float volume = 1.0f;  // 0..1
  bool muted = false;
};

struct SettingsLoad {
  Settings settings;
  // Lines for the player: a settings file that could not be read (and where it was kept),
  // a key of the wrong form, no key configured. Never contains the key itself.
  std::vector<std::string> notes;
};

// Reads `file` (missing is fine) and then TIGHTSPOT_AD_SDK_KEY from the environment.
// An unreadable file is moved aside, never overwritten, and defaults are used.
SettingsLoad loadSettings(const std::filesystem::path& file);

// Writes the user settings (volume, mute) to `file` atomically, keeping any other keys the
// file holds, including the ad key. Returns false and reports on stderr when it cannot.
bool saveUserSettings(const std::filesystem::path& file, const Settings& settings);

// True when `key` has the ad SDK key's form: exactly 86 letters, digits and underscores.
bool isWellFormedAdSdkKey(std::string_view key);

}  // namespace engine

// The settings file, settings.json beside the store: read as the game reads it, saved back as
// the game saves it after a change of volume, and read again. What was read survives the save,
// and no note ever quotes the ad key.
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/platform/settings.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

void expectNoPartOfKey(const engine::Settings& settings, const std::vector<std::string>& notes) {
  if (!settings.adSdkKey) return;
  const std::string_view key = settings.adSdkKey->revealForSdk();
  for (const std::string& note : notes) {
    for (std::size_t at = 0; at + 8 <= key.size(); ++at) {
      if (note.find(key.substr(at, 8)) != std::string::npos) fuzz::broken("a note quotes the key");
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fuzz::Scratch scratch;
  static const bool noKeyFromEnvironment = (::unsetenv("TIGHTSPOT_AD_SDK_KEY"), true);
  (void)noKeyFromEnvironment;
  scratch.empty();
  const auto file = scratch / "settings.json";
  fuzz::write(file, fuzz::bytesOf(data, size));

  engine::SettingsLoad first = engine::loadSettings(file);
  expectNoPartOfKey(first.settings, first.notes);
  const engine::Settings& read = first.settings;
  if (!(read.volume >= 0 && read.volume <= 1)) fuzz::broken("a volume outside 0..1");

  engine::Settings changed = read;
  changed.volume = read.volume / 2;
  changed.muted = !read.muted;
  if (!engine::saveUserSettings(file, changed)) fuzz::broken("settings could not be saved");
  engine::SettingsLoad second = engine::loadSettings(file);
  expectNoPartOfKey(second.settings, second.notes);
  if (second.settings.muted != changed.muted ||
      std::fabs(second.settings.volume - changed.volume) > 1e-6f) {
    fuzz::broken("the saved volume or mute did not come back");
  }
  const bool keyBefore = read.adSdkKey.has_value();
  const bool keyAfter = second.settings.adSdkKey.has_value();
  if (keyBefore != keyAfter ||
      (keyBefore && read.adSdkKey->revealForSdk() != second.settings.adSdkKey->revealForSdk())) {
    fuzz::broken("saving the user's settings changed the ad key");
  }
  return 0;
}

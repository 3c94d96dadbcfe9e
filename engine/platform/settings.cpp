/*
 * Loads and saves the player's volume and mute setting, and finds the ad SDK key. loadSettings
 * starts from defaults, lays what a readable file holds over them, then settles on a key; problems
 * with the file or the key become notes in the result. saveUserSettings reads the same file again
 * and changes two entries in it, so the others survive. Both go through readSettingsFile, whose
 * four states decide whether a file is used, moved aside or left alone.
 */
#include "engine/platform/settings.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/platform/atomic_write.h"
#include "engine/platform/keep_aside.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr const char* kKeyVariable = "TIGHTSPOT_AD_SDK_KEY";
constexpr std::size_t kAdSdkKeyLength = 86;

// What reading the settings file came to. The reasons never quote the file's text: it may
// hold the ad key.
struct FileRead {
  // Missing and Unopenable part ways on saving: with nothing there a new file may be written,
  // while a file that cannot be opened must stay as it is.
  enum class State { Missing, Object, Malformed, Unopenable };
  State state = State::Missing;
  json object;
  // Set for Malformed and Unopenable. A Malformed reason completes the sentence "settings file X
  // ...", while an Unopenable one stands in brackets, so a new reason needs the matching wording.
  std::string reason;
};

FileRead readSettingsFile(const fs::path& file) {
  std::error_code error;
  const fs::file_status status = fs::status(file, error);
  // Tested before `error`, because a missing file may set that too and must not be reported as one
  // that could not be opened.
  if (status.type() == fs::file_type::not_found) return {};
  if (error) return {FileRead::State::Unopenable, {}, error.message()};
  // On some platforms a folder opens as a stream and fails only when read, so it is turned away
  // here with a clear reason.
  if (status.type() != fs::file_type::regular) {
    return {FileRead::State::Unopenable, {}, "it is not a regular file"};
  }

  std::ifstream in(file, std::ios::binary);
  if (!in) {
    return {FileRead::State::Unopenable, {}, std::generic_category().message(errno)};
  }
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) return {FileRead::State::Unopenable, {}, "reading it failed"};

  // With exceptions off, bad text comes back as a discarded value, and the library's own message,
  // which can quote what it read, never arises.
  json parsed = json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (parsed.is_discarded()) return {FileRead::State::Malformed, {}, "is not valid JSON"};
  if (!parsed.is_object()) return {FileRead::State::Malformed, {}, "does not hold a JSON object"};
  return {FileRead::State::Object, std::move(parsed), {}};
}

float clampVolume(double volume) {
  // std::clamp would hand NaN straight back, and JSON has no number for it, so NaN becomes full
  // volume.
  if (std::isnan(volume)) return 1.0f;
  return static_cast<float>(std::clamp(volume, 0.0, 1.0));
}

// The float's shortest decimal, so that 0.3 is written as 0.3 and not 0.30000001192092896.
double volumeForFile(float volume) {
  const float clamped = clampVolume(volume);
  std::array<char, 32> text{};
  const char* end = std::to_chars(text.data(), text.data() + text.size(), clamped).ptr;
  // from_chars leaves `value` alone when it fails, so it starts as the widened float. For 0.3f the
  // text is "0.3", which reads back as the double 0.3.
  double value = clamped;
  std::from_chars(text.data(), end, value);
  return value;
}

// An absent entry keeps its default silently; one of the wrong type keeps it too, but adds a note.
// A number out of range is clamped without a note: 1.7 loads as 1.0.
void readUserSettings(const json& object, const fs::path& file, SettingsLoad& load) {
  if (const auto volume = object.find("volume"); volume != object.end()) {
    if (volume->is_number()) {
      load.settings.volume = clampVolume(volume->get<double>());
    } else {
      load.notes.push_back("volume in settings file " + file.string() +
                           " is not a number; full volume is used");
    }
  }
  if (const auto muted = object.find("muted"); muted != object.end()) {
    if (muted->is_boolean()) {
      load.settings.muted = muted->get<bool>();
    } else {
      load.notes.push_back("muted in settings file " + file.string() +
                           " is not true or false; sound is on");
    }
  }
}

// Where a key came from and its text (nothing when it was not text at all).
struct KeyCandidate {
  // The file's path or the variable's name. It is what the note about a bad key shows, in place of
  // the key.
  std::string origin;
  std::optional<std::string> text;
};

// An empty key, or a null in the file, counts as none set: that is how a deployment
// leaves the key out without deleting the entry.
std::optional<KeyCandidate> keyFromFile(const json& object, const fs::path& file) {
  const auto key = object.find("ad_sdk_key");
  if (key == object.end() || key->is_null()) return std::nullopt;
  // A number or a list is still a candidate, without text, so that chooseKey reports a bad key
  // from this file and not that none is set.
  if (!key->is_string()) return KeyCandidate{file.string(), std::nullopt};
  std::string text = key->get<std::string>();
  if (text.empty()) return std::nullopt;
  return KeyCandidate{file.string(), std::move(text)};
}

std::optional<KeyCandidate> keyFromEnvironment() {
  const char* text = std::getenv(kKeyVariable);
  // A variable set to nothing counts as unset, which lets the file's key through.
  if (text == nullptr || *text == '\0') return std::nullopt;
  return KeyCandidate{kKeyVariable, std::string(text)};
}

void chooseKey(std::optional<KeyCandidate> fromFile, SettingsLoad& load) {
  // The environment wins outright: a badly formed key there is reported and dropped, and the
  // file's key is not tried in its place.
  std::optional<KeyCandidate> chosen = keyFromEnvironment();
  if (!chosen) chosen = std::move(fromFile);
  if (!chosen) {
    load.notes.push_back("no ad SDK key is set; house ads only");
    return;
  }
  if (!chosen->text || !isWellFormedAdSdkKey(*chosen->text)) {
    load.notes.push_back("ad SDK key from " + chosen->origin +
                         " is not 86 letters, digits and underscores; ignored");
    return;
  }
  load.settings.adSdkKey = Secret(std::move(*chosen->text));
}

}  // namespace

bool isWellFormedAdSdkKey(std::string_view key) {
  // Spelled out rather than std::isalnum, whose answer depends on the locale.
  auto allowed = [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
  };
  // The size counts bytes, and a letter outside ASCII is made of bytes outside these ranges, so it
  // fails as a hyphen does.
  return key.size() == kAdSdkKeyLength && std::ranges::all_of(key, allowed);
}

SettingsLoad loadSettings(const fs::path& file) {
  SettingsLoad load;
  std::optional<KeyCandidate> fileKey;
  FileRead read = readSettingsFile(file);
  switch (read.state) {
    case FileRead::State::Missing:
      break;
    case FileRead::State::Unopenable:
      load.notes.push_back("settings file " + file.string() + " could not be opened (" +
                           read.reason + "); defaults are used");
      break;
    case FileRead::State::Malformed: {
      const KeptAside kept = keepAside(file);
      // `kept.path` is dereferenced only when `kept.error` is empty; keep that order here and in
      // saveUserSettings.
      if (kept.error.empty()) {
        load.notes.push_back("settings file " + file.string() + " " + read.reason +
                             "; it was kept as " + kept.path->string() + " and defaults are used");
      } else {
        load.notes.push_back("settings file " + file.string() + " " + read.reason +
                             " and could not be set aside (" + kept.error + "); defaults are used");
      }
      break;
    }
    case FileRead::State::Object:
      readUserSettings(read.object, file, load);
      fileKey = keyFromFile(read.object, file);
      break;
  }
  // Runs whatever state the file was in, so a key from the environment works with no settings file
  // at all.
  chooseKey(std::move(fileKey), load);
  return load;
}

// `settings.adSdkKey` is not written: a key taken from the environment stays out of the file, and
// an "ad_sdk_key" entry already there is carried over untouched.
bool saveUserSettings(const fs::path& file, const Settings& settings) {
  FileRead read = readSettingsFile(file);
  json object = json::object();
  switch (read.state) {
    case FileRead::State::Missing:
      break;
    case FileRead::State::Object:
      object = std::move(read.object);
      break;
    case FileRead::State::Unopenable:
      // What we cannot read we cannot carry over, so it is not replaced either.
      std::cerr << "could not save settings to " << file.string() << ": the file there could not"
                << " be opened (" << read.reason << ")\n";
      return false;
    case FileRead::State::Malformed: {
      const KeptAside kept = keepAside(file);
      // Writing now would destroy the only copy of the malformed file, so the save is given up.
      if (!kept.error.empty()) {
        std::cerr << "could not save settings to " << file.string() << ": the file there "
                  << read.reason << " and could not be set aside (" << kept.error << ")\n";
        return false;
      }
      std::cerr << "settings file " << file.string() << " " << read.reason << "; it was kept as "
                << kept.path->string() << " before saving\n";
      break;
    }
  }

  object["volume"] = volumeForFile(settings.volume);
  object["muted"] = settings.muted;

  std::error_code folderError;
  // A bare name such as "settings.json" has no parent path, and so no folder to make.
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), folderError);
  std::string error;
  if (folderError) {
    error = "its folder could not be made: " + folderError.message();
  } else if (writeFileAtomically(file, object.dump(2) + "\n", error)) {
    return true;
  }
  std::cerr << "could not save settings to " << file.string() << ": " << error << '\n';
  return false;
}

}  // namespace engine

/*
 * Exercises loading the settings file and writing volume and mute back to it, with each test
 * working in its own temporary folder. A load returns settings together with notes, and the tests
 * read both: the values show what was accepted, the notes what was refused and where it came from.
 * A file that does not hold a JSON object is moved aside with its bytes unchanged, on load and on
 * save alike. The keys are generated, so the tests can search the notes for pieces of them.
 */
#include "engine/platform/settings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/platform/scratch.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The C++ standard fixes the output of mt19937 for a given seed, so the same seed gives the same
// key on each run. The alphabet is exactly the letters, digits and underscore that the loader
// accepts, which leaves length as the one thing a caller can get wrong.
std::string makeKey(std::size_t length, unsigned seed) {
  constexpr std::string_view kAlphabet =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_";
  std::mt19937 random(seed);
  std::string key;
  for (std::size_t i = 0; i < length; ++i) key += kAlphabet[random() % kAlphabet.size()];
  return key;
}

// Two seeds give two different keys of the accepted length, so a test can tell from the value
// whether the file or the environment won.
const std::string kFileKey = makeKey(86, 1);
const std::string kEnvironmentKey = makeKey(86, 2);

// Not even a piece of a key may reach a note: any eight characters in a row would give it away.
void expectNoPartOf(std::string_view key, const std::vector<std::string>& notes) {
  for (const std::string& note : notes) {
    // Windows of eight are enough, since a longer quote contains one: 86 characters give starts 0
    // to 78. Adding 8 to the index, not subtracting it from the size, keeps a key shorter than
    // eight from wrapping the unsigned arithmetic.
    for (std::size_t at = 0; at + 8 <= key.size(); ++at) {
      ASSERT_EQ(note.find(key.substr(at, 8)), std::string::npos) << "a note quotes the key";
    }
  }
}

std::vector<fs::path> keptAsideIn(const fs::path& folder) {
  std::vector<fs::path> kept;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().filename().string().find(".unreadable-") != std::string::npos) {
      kept.push_back(entry.path());
    }
  }
  return kept;
}

// A missing file reads as an empty string, which the parser rejects by throwing, so a save that
// wrote nothing fails the calling test here.
json readJson(const fs::path& file) {
  return json::parse(scratch::readBytes(file));
}

// Leaves adSdkKey at its default, so the save tests can show that a key already in the file does
// not depend on the settings passed in.
engine::Settings userSettings(float volume, bool muted) {
  engine::Settings settings;
  settings.volume = volume;
  settings.muted = muted;
  return settings;
}

// Member order matters: file is built from folder, so folder must be declared first. Unsetting the
// variable keeps a key on the developer's machine from reaching the tests; it is put back before
// the folder is deleted, as members are destroyed in reverse order.
class SettingsTest : public ::testing::Test {
 protected:
  scratch::Folder folder;
  fs::path file = folder / "settings.json";
  scratch::Environment noKeyInEnvironment{"TIGHTSPOT_AD_SDK_KEY", std::nullopt};
};

TEST_F(SettingsTest, MissingFileGivesDefaultsAndSaysThereIsNoKey) {
  const engine::SettingsLoad load = engine::loadSettings(file);
  EXPECT_FALSE(load.settings.adSdkKey);
  EXPECT_EQ(load.settings.volume, 1.0f);
  EXPECT_FALSE(load.settings.muted);
  EXPECT_EQ(load.notes, std::vector<std::string>{"no ad SDK key is set; house ads only"});
  EXPECT_FALSE(fs::exists(file));
}

// The environment wins as soon as it is non-empty, even when its key is malformed: the dash case
// has a good key in the file and still ends with none. An empty variable counts as not set.
TEST_F(SettingsTest, KeyComesFromEnvironmentOverFileAndOnlyWhenWellFormed) {
  std::string withDash = kEnvironmentKey;
  // Splits the key into runs of 40 and 45 characters, both long enough for expectNoPartOf to
  // notice if the note quoted either.
  withDash[40] = '-';
  struct Case {
    const char* name;
    json inFile;  // null: no key in the file
    std::optional<std::string> inEnvironment;
    std::optional<std::string> accepted;
    const char* rejectedFrom;  // what the note names as the key's origin, when rejected
  };
  const std::vector<Case> cases = {
      {"file", kFileKey, std::nullopt, kFileKey, nullptr},
      {"environment over file", kFileKey, kEnvironmentKey, kEnvironmentKey, nullptr},
      {"empty environment leaves the file's", kFileKey, "", kFileKey, nullptr},
      {"85 characters in the file", kFileKey.substr(0, 85), std::nullopt, std::nullopt,
       "settings.json"},
      {"87 characters in the environment", nullptr, kEnvironmentKey + "a", std::nullopt,
       "TIGHTSPOT_AD_SDK_KEY"},
      {"a dash in the environment, a good key in the file", kFileKey, withDash, std::nullopt,
       "TIGHTSPOT_AD_SDK_KEY"},
      {"a number in the file", 12345678, std::nullopt, std::nullopt, "settings.json"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    scratch::writeBytes(file, c.inFile.is_null() ? "{}" : json{{"ad_sdk_key", c.inFile}}.dump());
    // Sits on top of the fixture's own Environment and undoes itself at the end of each round, so
    // no case inherits the variable of the one before.
    scratch::Environment environment("TIGHTSPOT_AD_SDK_KEY", c.inEnvironment);

    const engine::SettingsLoad load = engine::loadSettings(file);
    if (c.accepted) {
      ASSERT_TRUE(load.settings.adSdkKey);
      EXPECT_EQ(load.settings.adSdkKey->revealForSdk(), *c.accepted);
      EXPECT_EQ(load.notes, std::vector<std::string>{});
    } else {
      EXPECT_FALSE(load.settings.adSdkKey);
      ASSERT_EQ(load.notes.size(), 1u);
      EXPECT_NE(load.notes[0].find("not 86 letters, digits and underscores"), std::string::npos)
          << load.notes[0];
      EXPECT_NE(load.notes[0].find(c.rejectedFrom), std::string::npos) << load.notes[0];
    }
    expectNoPartOf(kFileKey, load.notes);
    expectNoPartOf(kEnvironmentKey, load.notes);
  }
}

// Numbers are clamped to 0 to 1, so 1.7 becomes 1 and -3 becomes 0, while a value of the wrong
// type is replaced by its default. The expected values are exact in binary, which makes plain
// equality correct here.
TEST_F(SettingsTest, ReadsVolumeClampedAndMute) {
  struct Case {
    json volume, muted;
    float expectedVolume;
    bool expectedMuted;
  };
  const std::vector<Case> cases = {
      {0.25, true, 0.25f, true},
      {1.7, false, 1.0f, false},
      {-3, true, 0.0f, true},
      {"loud", "yes", 1.0f, false},  // wrong types: defaults
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.volume.dump());
    scratch::writeBytes(file, json{{"volume", c.volume}, {"muted", c.muted}}.dump());
    const engine::Settings settings = engine::loadSettings(file).settings;
    EXPECT_EQ(settings.volume, c.expectedVolume);
    EXPECT_EQ(settings.muted, c.expectedMuted);
  }
}

TEST_F(SettingsTest, UnreadableFileIsKeptAsideIntactAndDefaultsUsed) {
  // The first case breaks the JSON after the key, so a note that repeated the parser's input would
  // be caught. The array is valid JSON but not an object, and counts as unreadable too.
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"broken JSON holding a key", R"({"ad_sdk_key": ")" + kFileKey + R"(", "volume": 0.5,,})"},
      {"an array", R"([")" + kFileKey + R"("])"},
      {"an empty file", ""},
      {"not JSON at all", "volume = 0.5\n"},
  };
  for (const auto& [name, bytes] : cases) {
    SCOPED_TRACE(name);
    // A folder for each case, since files kept aside from earlier cases would otherwise add up and
    // break the count of one.
    scratch::Folder caseFolder;
    const fs::path caseFile = caseFolder / "settings.json";
    scratch::writeBytes(caseFile, bytes);

    const engine::SettingsLoad load = engine::loadSettings(caseFile);
    const std::vector<fs::path> kept = keptAsideIn(caseFolder.path());
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(scratch::readBytes(kept[0]), bytes);
    EXPECT_FALSE(fs::exists(caseFile));
    // The note about the kept file must come first; others, such as the one about the absent key,
    // may follow it.
    ASSERT_FALSE(load.notes.empty());
    scratch::expectOneLineNaming(load.notes[0], caseFile, kept[0]);
    EXPECT_FALSE(load.settings.adSdkKey);
    EXPECT_EQ(load.settings.volume, 1.0f);
    expectNoPartOf(kFileKey, load.notes);
  }
}

TEST_F(SettingsTest, SaveChangesOnlyVolumeAndMuteAndLeavesNoTemporaryBehind) {
  const json others = {{"ad_sdk_key", kFileKey},
                       {"window", {{"width", 1280}, {"fullscreen", true}}},
                       {"language", "fr"}};
  json before = others;
  before["volume"] = 0.5;
  before["muted"] = false;
  scratch::writeBytes(file, before.dump());

  ASSERT_TRUE(engine::saveUserSettings(file, userSettings(0.3f, true)));

  json after = readJson(file);
  // 0.3f widened to double is about 0.30000001, not 0.3, so this passes only if the float is
  // written as its short decimal. Reading that back must give 0.3f again, which is checked below.
  EXPECT_EQ(after["volume"], 0.3);
  EXPECT_EQ(after["muted"], true);
  after.erase("volume");
  after.erase("muted");
  EXPECT_EQ(after, others);
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);

  const engine::SettingsLoad load = engine::loadSettings(file);
  ASSERT_TRUE(load.settings.adSdkKey);
  EXPECT_EQ(load.settings.adSdkKey->revealForSdk(), kFileKey);
  EXPECT_EQ(load.settings.volume, 0.3f);
  EXPECT_TRUE(load.settings.muted);
}

TEST_F(SettingsTest, SaveWritesTheVolumeClampedIntoANewFile) {
  // NaN needs its own case because comparisons with it are false, so an ordinary clamp lets it
  // through; it has to be written as full volume.
  const std::vector<std::pair<float, double>> cases = {
      {2.0f, 1.0}, {-0.5f, 0.0}, {0.75f, 0.75}, {std::numeric_limits<float>::quiet_NaN(), 1.0}};
  for (const auto& [volume, written] : cases) {
    SCOPED_TRACE(volume);
    const fs::path fresh = folder.path() / "new" / "settings.json";
    // Removing the parent makes each save create both folder and file, so neither the permissions
    // nor the contents come from the previous round.
    fs::remove_all(fresh.parent_path());
    ASSERT_TRUE(engine::saveUserSettings(fresh, userSettings(volume, false)));
    EXPECT_EQ(readJson(fresh)["volume"], written);
    // The player's own file: readable by its owner only.
    EXPECT_EQ(fs::status(fresh).permissions() & fs::perms::all, fs::perms(0600));
  }
}

TEST_F(SettingsTest, SaveKeepsAnUnreadableFileAsideBeforeWriting) {
  scratch::writeBytes(file, "{\"volume\": 0.2, oops");

  ASSERT_TRUE(engine::saveUserSettings(file, userSettings(0.4f, true)));

  const std::vector<fs::path> kept = keptAsideIn(folder.path());
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(scratch::readBytes(kept[0]), "{\"volume\": 0.2, oops");
  // The whole object is compared: nothing is salvaged from the broken text, whose 0.2 survives in
  // the kept copy alone.
  EXPECT_EQ(readJson(file), (json{{"volume", 0.4}, {"muted", true}}));
}

}  // namespace

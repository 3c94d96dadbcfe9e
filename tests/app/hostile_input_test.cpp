// The game as a hostile user or a crashing machine meets it: values that are not numbers,
// bytes that are not text, runs that could wait for ever, signals, no home folder, and a store
// with rows of somebody else's.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/platform/preference_store.h"
#include "tests/support/run_binary.h"

namespace {

namespace fs = std::filesystem;
using testing_support::Outcome;
using testing_support::runGame;
using testing_support::ScratchFolder;

// However a run goes wrong, a test of it ends.
constexpr const char* kBounded = "timeout 60 ";

std::vector<nlohmann::json> traceOf(const std::string& lines) {
  std::vector<nlohmann::json> events;
  std::istringstream in(lines);
  for (std::string line; std::getline(in, line);) events.push_back(nlohmann::json::parse(line));
  return events;
}

std::vector<nlohmann::json> traceFile(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return traceOf(text.str());
}

int lineCount(const std::string& text) {
  return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

TEST(HostileInput, AValueOutOfItsRangeOrNotANumberIsRefusedWithOneLine) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"--dt", "nan"},
      {"--dt", "inf"},
      {"--dt", "1e308"},
      {"--dt", "1e-300"},
      {"--dt", "0"},
      {"--until", "nan"},
      {"--until", "inf"},
      {"--until", "-1"},
      {"--at", "1e9"},
      {"--at", "1e308"},
      {"--at", "nan"},
      {"--scenes", "nan"},
      {"--scenes", "1e10"},
      {"--scenes", "-1"},
      {"--frames", "nan"},
      {"--frames", "1e10"},
      {"--frames", "0"},
      {"--size", "nanxnan"},
      {"--size", "100.5x200.5"},
      {"--size", "63x960"},
      {"--size", "540"},
      {"--load-time", "nan"},
      {"--load-time", "1e308"},
      {"--ad-time", "nan"},
      {"--ad-time", "1e308"},
      {"--press", "Saw@nan"},
      {"--press", "Saw@1e308"},
      {"--press", "Saw@-1"},
      {"--press", "\xff@1"},
      {"--scene", "Level \xff"},
      {"--network", "wifi"},
  };
  ScratchFolder scratch;
  for (const auto& [option, value] : cases) {
    SCOPED_TRACE(option + " " + value);
    const Outcome run = runGame(
        "--headless " + scratch.prefsOption() + " " + option + " '" + value + "'", kBounded);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(lineCount(run.err), 1) << run.err;
    EXPECT_EQ(run.err.rfind("tightspot: " + option + " ", 0), 0u) << run.err;
  }
  // The usage names each range.
  const std::string usage = runGame("--help").out;
  for (const char* range : {"0.001 to 1", "0 to 3600", "0 to 1000", "0 to 60", "64 to 8192"}) {
    EXPECT_NE(usage.find(range), std::string::npos) << range;
  }
}

// Offline, level 1 stands still; presses still waiting cannot hold the run. A press no button
// binds never gets that far: it is refused before the run.
TEST(HostileInput, AFrozenRunEndsWhateverPressesAreWaiting) {
  struct Case {
    std::string presses;
    bool ignored;
    int status;
  };
  const std::vector<Case> cases = {
      {"--press Retry@20", true, 0},
      {"--press Saw@7", true, 0},
      {"--press Nothing@7", false, 2},
      {"--press Saw --scenes 3", false, 0},
  };
  for (const auto& [presses, ignored, status] : cases) {
    SCOPED_TRACE(presses);
    ScratchFolder scratch;
    const Outcome run = runGame("--headless --scene 'Level 1' --network offline " + presses + " " +
                                    scratch.prefsOption() + " --trace -",
                                kBounded);
    ASSERT_EQ(run.status, status);
    if (status != 0) continue;
    const auto events = traceOf(run.out);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back()["event"], "run_end");
    EXPECT_EQ(events.back()["reason"], "frozen");
    const bool sawIgnored = std::any_of(events.begin(), events.end(), [](const auto& event) {
      return event["event"] == "press_ignored" && event["reason"] == "the game is frozen";
    });
    EXPECT_EQ(sawIgnored, ignored);
  }
}

// Headless, screenshot and window runs each end at once on SIGINT or SIGTERM, their trace
// ended, with the shell's status for the signal.
TEST(HostileInput, EveryKindOfRunEndsPromptlyOnSigintAndSigterm) {
  const std::vector<std::pair<const char*, std::vector<std::string>>> runs = {
      {"headless", {"--headless", "--until", "3600", "--dt", "0.001"}},
      {"screenshot", {"--screenshot", "shot.png", "--at", "3600", "--dt", "0.001"}},
      {"window", {"--frames", "10000000"}},
  };
  for (const int signal : {SIGINT, SIGTERM}) {
    for (const auto& [kind, args] : runs) {
      SCOPED_TRACE(std::string(kind) + " " + strsignal(signal));
      ScratchFolder scratch;
      std::vector<std::string> full = {TIGHTSPOT_BINARY,
                                       "--scene",
                                       "Level 1",
                                       "--network",
                                       "lan",
                                       "--prefs",
                                       (scratch.path() / "prefs.sqlite").string(),
                                       "--trace",
                                       (scratch.path() / "trace.jsonl").string()};
      full.insert(full.end(), args.begin(), args.end());
      const pid_t child = fork();
      if (child == 0) {
        if (chdir(scratch.path().c_str()) != 0) _exit(126);
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::vector<char*> raw;
        for (auto& arg : full) raw.push_back(arg.data());
        raw.push_back(nullptr);
        if (!freopen("/dev/null", "w", stderr)) _exit(126);
        execv(raw[0], raw.data());
        _exit(127);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(500));
      ASSERT_EQ(kill(child, signal), 0);
      const auto sent = std::chrono::steady_clock::now();
      int status = 0;
      while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() - sent > std::chrono::seconds(5)) {
          kill(child, SIGKILL);
          waitpid(child, &status, 0);
          FAIL() << "still running 5 s after the signal";
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      }
      ASSERT_TRUE(WIFEXITED(status));
      EXPECT_EQ(WEXITSTATUS(status), 128 + signal);
      const auto events = traceFile(scratch.path() / "trace.jsonl");
      ASSERT_FALSE(events.empty());
      EXPECT_EQ(events.back()["event"], "run_end");
      EXPECT_EQ(events.back()["reason"], "signal");
      EXPECT_FALSE(fs::exists(scratch.path() / "shot.png"));
    }
  }
}

// Without a home folder there is no place for the player's data: the game says which variable
// to set and leaves nothing in the working folder.
TEST(HostileInput, NoHomeFolderIsRefusedWithOneLineAndNoFileInTheWorkingFolder) {
  ScratchFolder working;
  const Outcome run =
      runGame("--headless --scene 'Level 1' --network lan",
              "cd '" + working.path().string() +
                  "' && env -u HOME -u XDG_DATA_HOME -u TIGHTSPOT_PREFS " + kBounded);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(lineCount(run.err), 1) << run.err;
  EXPECT_NE(run.err.find("set HOME"), std::string::npos) << run.err;
  EXPECT_TRUE(fs::is_empty(working.path()));
}

// A row that is not the game's kind of value costs nothing in play: the launch counter is read
// and raised, the row stays in the file as it was, and it is named once.
TEST(HostileInput, AStoreWithAForeignRowKeepsItsValuesInPlay) {
  ScratchFolder scratch;
  const fs::path file = scratch.path() / "prefs.sqlite";
  engine::SqlitePreferenceStore::open(file).store->setInt("gameOpenCounter", 41);
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(
      sqlite3_exec(db, "INSERT INTO prefs VALUES('coins', 'lots')", nullptr, nullptr, nullptr),
      SQLITE_OK);
  sqlite3_close(db);

  const Outcome run = runGame(
      "--headless --network lan --until 1 --prefs '" + file.string() + "' --trace -", kBounded);
  ASSERT_EQ(run.status, 0);
  EXPECT_EQ(run.err.find("could not be read"), std::string::npos) << run.err;
  std::size_t named = 0;
  for (std::size_t at = 0; (at = run.err.find("'coins'", at)) != std::string::npos; ++at) ++named;
  EXPECT_EQ(named, 1u) << run.err;
  bool raised = false;
  for (const auto& event : traceOf(run.out)) {
    raised = raised || (event["event"] == "prefs_set" && event["key"] == "gameOpenCounter" &&
                        event["value"] == 42);
  }
  EXPECT_TRUE(raised);
  auto reopened = engine::SqlitePreferenceStore::open(file);
  EXPECT_EQ(reopened.store->getInt("gameOpenCounter", 0), 42);
  EXPECT_EQ(reopened.store->getInt("coins", -1), -1);
  EXPECT_NE(reopened.leftAlone.find("'coins'"), std::string::npos);
}

}  // namespace

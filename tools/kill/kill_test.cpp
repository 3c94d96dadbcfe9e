// The kill test: plays scripted headless runs on one temporary store, kills each with SIGKILL
// after a random delay, and after each kill checks that the store opens, passes its integrity
// check, and holds every value the traces showed saved, none of them lower.
//
//   tightspot_kill --game PATH [--assets DIR] [--trials N] [--seed S]
//
// Every value the game stores only ever grows (the launch counter, a level's best score, when
// to ask for a rating again), so a value below the highest one a trace showed saved is a lost
// write. Exit status 0 when nothing was lost, 1 when something was, 2 for a bad command line.
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

constexpr const char* kUsage =
    "usage: tightspot_kill --game PATH [--assets DIR] [--trials N] [--seed S]\n"
    "  plays scripted headless runs on one temporary store, kills each with SIGKILL after a\n"
    "  random delay and checks the store after each (default: 100 trials, seed 1)\n";

// The plays: each answer of the first level and on to the next scene, the menu, and a wrong
// answer followed by the right one. All of them write to the store.
const std::vector<std::vector<std::string>> kPlays = {
    {"--scene", "Level 1", "--press", "Saw", "--press", "LoadNextScene", "--scenes", "2"},
    {"--scene", "Level 1", "--press", "Shoot", "--press", "Saw", "--scenes", "2"},
    {"--scene", "Level 1", "--press", "Cell", "--press", "LoadNextScene", "--scenes", "2"},
    {"--scenes", "2"},
};

struct Arguments {
  std::string game;
  std::optional<std::string> assets;
  long trials = 100;
  unsigned long seed = 1;
};

std::optional<Arguments> parse(int argc, char** argv) {
  Arguments a;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (i + 1 >= argc) return std::nullopt;
    const std::string value = argv[++i];
    char* end = nullptr;
    if (arg == "--game") {
      a.game = value;
    } else if (arg == "--assets") {
      a.assets = value;
    } else if (arg == "--trials") {
      a.trials = std::strtol(value.c_str(), &end, 10);
      if (*end != '\0' || a.trials < 1) return std::nullopt;
    } else if (arg == "--seed") {
      a.seed = std::strtoul(value.c_str(), &end, 10);
      if (*end != '\0') return std::nullopt;
    } else {
      return std::nullopt;
    }
  }
  if (a.game.empty()) return std::nullopt;
  return a;
}

struct Run {
  bool killed = false;  // false when the run had ended before the kill came
  int status = 0;       // its exit status when it ended by itself
};

// Starts the game with `args`, and kills it after `delay` unless it has ended by then.
Run play(const Arguments& a, const std::vector<std::string>& args, const fs::path& folder,
         std::optional<Clock::duration> delay) {
  std::vector<std::string> full = {a.game,      "--headless",
                                   "--network", "offline",
                                   "--prefs",   (folder / "prefs.sqlite").string(),
                                   "--trace",   (folder / "trace.jsonl").string()};
  if (a.assets) full.insert(full.end(), {"--assets", *a.assets});
  full.insert(full.end(), args.begin(), args.end());
  const std::string errors = (folder / "stderr.txt").string();

  const pid_t child = fork();
  if (child == 0) {
    std::vector<char*> raw;
    for (auto& s : full) raw.push_back(s.data());
    raw.push_back(nullptr);
    if (!freopen("/dev/null", "w", stdout) || !freopen(errors.c_str(), "w", stderr)) _exit(126);
    execv(raw[0], raw.data());
    _exit(127);
  }
  Run run;
  int status = 0;
  if (delay) {
    const auto deadline = Clock::now() + *delay;
    // Polls, so that a run that ends early is not killed after the fact.
    while (Clock::now() < deadline) {
      if (waitpid(child, &status, WNOHANG) == child) {
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return run;
      }
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    kill(child, SIGKILL);
  }
  waitpid(child, &status, 0);
  run.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

// The values the trace shows saved, last one for each key. A line cut short by the kill is
// not one.
std::map<std::string, std::int64_t> savedInTrace(const fs::path& trace) {
  std::map<std::string, std::int64_t> saved;
  std::ifstream in(trace);
  for (std::string line; std::getline(in, line);) {
    const auto event = nlohmann::json::parse(line, nullptr, false);
    if (event.is_discarded() || event.value("event", "") != "prefs_set") continue;
    if (!event.value("saved", true)) continue;
    saved[event["key"].get<std::string>()] = event["value"].get<std::int64_t>();
  }
  return saved;
}

// Opens the store as the game would next time and reads it; a problem when it cannot.
std::string readStore(const fs::path& file, std::map<std::string, std::int64_t>& values) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    const std::string why = db ? sqlite3_errmsg(db) : "out of memory";
    sqlite3_close(db);
    return "cannot open: " + why;
  }
  std::string problem;
  auto each = [&](const char* sql, auto&& row) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) {
      problem = sqlite3_errmsg(db);
      return;
    }
    int code = SQLITE_OK;
    while ((code = sqlite3_step(statement)) == SQLITE_ROW) row(statement);
    if (code != SQLITE_DONE) problem = sqlite3_errmsg(db);
    sqlite3_finalize(statement);
  };
  std::string verdict;
  each("PRAGMA integrity_check", [&](sqlite3_stmt* s) {
    verdict = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
  });
  if (problem.empty() && verdict != "ok") problem = "integrity check: " + verdict;
  if (problem.empty()) {
    each("SELECT key, value FROM prefs", [&](sqlite3_stmt* s) {
      values[reinterpret_cast<const char*>(sqlite3_column_text(s, 0))] = sqlite3_column_int64(s, 1);
    });
  }
  sqlite3_close(db);
  return problem;
}

std::string slurp(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

int main(int argc, char** argv) {
  const auto parsed = parse(argc, argv);
  if (!parsed) {
    std::cerr << kUsage;
    return 2;
  }
  const Arguments& a = *parsed;
  std::string pattern = (fs::temp_directory_path() / "tightspot-kill-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) {
    std::cerr << "tightspot_kill: cannot make a temporary folder\n";
    return 1;
  }
  const fs::path folder = pattern;

  // How long each play takes when left alone, at its quickest of a few: the kills fall
  // anywhere within it, so nearly every trial is killed before the run would end.
  constexpr int kTimings = 3;
  std::vector<Clock::duration> lengths;
  for (const auto& args : kPlays) {
    Clock::duration quickest = Clock::duration::max();
    for (int timing = 0; timing < kTimings; ++timing) {
      const auto started = Clock::now();
      const Run run = play(a, args, folder, std::nullopt);
      if (run.status != 0) {
        std::cerr << "tightspot_kill: a play left alone ended with status " << run.status << ": "
                  << slurp(folder / "stderr.txt");
        return 1;
      }
      quickest = std::min(quickest, Clock::now() - started);
    }
    lengths.push_back(quickest);
  }

  std::mt19937_64 random(a.seed);
  std::map<std::string, std::int64_t> highest;  // over every trace so far
  long killed = 0, losses = 0;
  for (long trial = 0; trial < a.trials; ++trial) {
    const std::size_t which = random() % kPlays.size();
    const auto longest = std::chrono::duration_cast<std::chrono::microseconds>(lengths[which]);
    const auto delay = std::chrono::microseconds(random() % (longest.count() + 1));
    const Run run = play(a, kPlays[which], folder, delay);
    killed += run.killed ? 1 : 0;

    std::vector<std::string> lost;
    if (!run.killed && run.status != 0) lost.push_back("status " + std::to_string(run.status));
    const std::string errors = slurp(folder / "stderr.txt");
    if (errors.find("preferences file") != std::string::npos) lost.push_back(errors);
    for (const auto& [key, value] : savedInTrace(folder / "trace.jsonl")) {
      highest[key] = std::max(highest[key], value);
    }
    std::map<std::string, std::int64_t> stored;
    if (std::string problem = readStore(folder / "prefs.sqlite", stored); !problem.empty()) {
      lost.push_back(problem);
    }
    for (const auto& [key, value] : highest) {
      const auto found = stored.find(key);
      if (found == stored.end()) {
        lost.push_back(key + " is gone (saved as " + std::to_string(value) + ")");
      } else if (found->second < value) {
        lost.push_back(key + " is " + std::to_string(found->second) + ", saved as " +
                       std::to_string(value));
      }
    }
    for (const auto& what : lost) {
      std::cerr << "trial " << trial << " (play " << which << ", killed after " << delay.count()
                << " us): " << what << '\n';
    }
    losses += lost.empty() ? 0 : 1;
  }

  std::cout << "trials " << a.trials << ", seed " << a.seed << ": " << killed << " killed, "
            << a.trials - killed << " ended before the kill, " << losses << " lost something\n";
  std::error_code ignored;
  if (losses == 0)
    fs::remove_all(folder, ignored);
  else
    std::cerr << "tightspot_kill: the store and the last trace are kept in " << folder << '\n';
  return losses == 0 ? 0 : 1;
}

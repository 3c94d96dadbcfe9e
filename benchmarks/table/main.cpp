// The performance table: the windowed game beside minimal SDL2 programs doing the least the
// same job takes, in one run each, and the ratios. SDL's offscreen video driver and its
// software renderer at 540x960 stand in for a display, its dummy driver for a sound card.
//   cmake --preset bench && cmake --build --preset bench --target perf-table
//   build/bench/benchmarks/tightspot_perf_table [--runs N] [--idle-seconds S] [--capture DIR]
// The machine may be busy: read the ratios and the medians, not single times.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "benchmarks/table/child_run.h"
#include "benchmarks/table/in_window.h"
#include "engine/scenefile/asset_catalog.h"

namespace {

namespace fs = std::filesystem;

struct Settings {
  std::string captureOnly;  // --capture DIR: write the captured frame there and stop
  int runs = 3;             // of the long measurements (plays, idle)
  int quickRuns = 11;       // of the start-up measurements
  double idleSeconds = 20;
};

// Takes a copy because it sorts. An even count gives the mean of the middle two, so 4, 1, 3, 2
// gives 2.5; an empty list gives 0, which ratio() shows as a dash when it is the peer's.
double median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  std::size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The runs follow one another, never side by side, so they do not compete with each other for the
// processor.
std::vector<table::ChildRun> repeat(int runs, const std::function<table::ChildRun()>& once) {
  std::vector<table::ChildRun> all;
  for (int i = 0; i < runs; ++i) all.push_back(once());
  return all;
}

// Collects one measurement across the runs; the pointer to member lets the same function serve
// first-frame time and peak memory.
std::vector<double> field(const std::vector<table::ChildRun>& runs,
                          double table::ChildRun::*member) {
  std::vector<double> values;
  for (const auto& run : runs) values.push_back(run.*member);
  return values;
}

// Owns a randomly named folder for the cache, the preferences, the capture and the peer's output.
// It lives as long as main's scope and takes its contents with it.
class Scratch {
 public:
  Scratch() {
    std::random_device seed;
    path_ = fs::temp_directory_path() / ("tightspot-table-" + std::to_string(seed()));
    fs::create_directories(path_);
  }
  ~Scratch() {
    std::error_code ignored;
    // Uses the overload that reports through an error code: an exception leaving a destructor
    // would end the program.
    fs::remove_all(path_, ignored);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// Cells are finished text, in the order of the printed columns, so a row can hold a dash or a
// remark where it has no number.
struct Row {
  std::string metric, game, peer, ratio, goal;
};

// The pattern must take exactly one double. Text beyond 63 characters is cut off.
std::string format(const char* pattern, double value) {
  char text[64];
  std::snprintf(text, sizeof text, pattern, value);
  return text;
}

// 3 ms against 2 ms gives "1.50×". A peer value of 0 means there is no measurement to divide by
// and gives a dash.
std::string ratio(double game, double peer) {
  return peer > 0 ? format("%.2f×", game / peer) : "–";
}

}  // namespace

int main(int argc, char** argv) {
  Settings settings;
  // Options come in pairs of name and value, hence the step of two.
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string option = argv[i];
    if (option == "--runs") {
      // atoi turns text that is not a number into 0, which the lower bound lifts to one run.
      settings.runs = std::max(1, std::atoi(argv[i + 1]));
      // The start-up runs can be raised this way but not lowered: --runs 20 gives 20 of both,
      // --runs 5 leaves 11 start-up runs.
      settings.quickRuns = std::max(settings.quickRuns, settings.runs);
    } else if (option == "--capture") {
      settings.captureOnly = argv[i + 1];
    } else if (option == "--idle-seconds") {
      settings.idleSeconds = std::max(1.0, std::atof(argv[i + 1]));
    } else {
      std::fprintf(stderr, "usage: %s [--runs N] [--idle-seconds S] [--capture DIR]\n", argv[0]);
      return 2;
    }
  }
  // Set in this process too, because the frame and real-time measurements open their window here.
  // It has to happen before SDL starts its video and audio.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  Scratch scratch;
  const fs::path cache = scratch.path() / "cache";
  const std::string prefs = (scratch.path() / "prefs.sqlite").string();
  setenv("TIGHTSPOT_CACHE", cache.c_str(), 1);
  setenv("TIGHTSPOT_PREFS", prefs.c_str(), 1);
  // Every run starts on an empty store, so that a run that reaches a checkpoint does not send
  // the next one elsewhere.
  auto freshStore = [&] {
    // SQLite can keep a write-ahead log and a shared-memory file beside the database. They go with
    // it, or a new database would find the leftovers of the old one. A file that is not there is
    // no error.
    for (const char* end : {"", "-wal", "-shm"}) {
      std::error_code ignored;
      fs::remove(prefs + end, ignored);
    }
  };
  const std::vector<std::string> environment = {
      "SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy", "TIGHTSPOT_CACHE=" + cache.string(),
      "TIGHTSPOT_PREFS=" + prefs};
  // Clears the preferences before each child but leaves the cache folder alone; the cold runs
  // empty that themselves.
  auto child = [&](const std::vector<std::string>& args) {
    freshStore();
    return table::runChild(args, environment);
  };
  const std::string game = TIGHTSPOT_BINARY;
  const std::string firstFramePeer = TIGHTSPOT_PEER_FIRST_FRAME;
  const std::string blitPeer = TIGHTSPOT_PEER_BLIT;
  auto catalog = engine::AssetCatalog::loadFolder(TIGHTSPOT_ASSETS_DIR);
  // Comes after the environment is set, since the capture opens a window host as well. No table is
  // printed in this mode.
  if (!settings.captureOnly.empty()) {
    std::printf("%zu draw calls\n", table::captureLevelOneFrame(catalog, settings.captureOnly));
    return 0;
  }
  std::vector<Row> rows;

  std::fprintf(stderr, "start-up ...\n");
  // Kept for two uses: the first-frame times here and the peer's peak memory near the end.
  auto peerStart = repeat(settings.quickRuns, [&] { return child({firstFramePeer}); });
  const double peerFirst = median(field(peerStart, &table::ChildRun::firstFrameSeconds)) * 1000;
  for (const char* scene : {"Start Menu", "Level 1"}) {
    std::vector<std::string> args = {game, "--scene", scene, "--network", "lan", "--frames", "1"};
    // Emptying the cache has to happen before every launch, not once before the series, or only
    // the first run would be cold.
    auto cold = repeat(settings.quickRuns, [&] {
      std::error_code ignored;
      fs::remove_all(cache, ignored);
      return child(args);
    });
    // Must follow the cold series: these launches start with whatever the last cold one left in
    // the cache folder.
    auto warm = repeat(settings.quickRuns, [&] { return child(args); });
    double coldMs = median(field(cold, &table::ChildRun::firstFrameSeconds)) * 1000;
    double warmMs = median(field(warm, &table::ChildRun::firstFrameSeconds)) * 1000;
    std::string name = std::string(scene) == "Level 1"
                           ? "the same, Level 1"
                           : "process start → first presented frame, start menu";
    rows.push_back({name, format("%.1f ms", warmMs), format("%.1f ms", peerFirst),
                    ratio(warmMs, peerFirst), "≤ 2×"});
    rows.push_back({"  the same, first launch (empty cache)", format("%.1f ms", coldMs),
                    format("%.1f ms", peerFirst), ratio(coldMs, peerFirst), "–"});
  }

  std::fprintf(stderr, "a frame of level 1 ...\n");
  std::vector<double> frameMedians;
  for (int i = 0; i < settings.runs; ++i) {
    // The median of each run's 600 frames is taken first, then the median over the runs, so one
    // disturbed run does not move the result.
    frameMedians.push_back(table::levelOneFrameCost(catalog, 600).medianMs);
  }
  const double frameMs = median(frameMedians);
  const fs::path capture = scratch.path() / "capture";
  std::size_t draws = table::captureLevelOneFrame(catalog, capture);
  std::vector<double> peerFrames;
  for (int i = 0; i < settings.runs; ++i) {
    std::string out = (scratch.path() / "blit.txt").string();
    // The single quotes keep paths with spaces in one piece for the shell. The peer draws 600
    // frames, as many as the game was timed for, and its output goes to a file that is read back
    // below.
    std::string command = "'" + blitPeer + "' '" + capture.string() + "' 600 > '" + out + "'";
    // A failed peer run is left out instead of counting as 0 ms. If all of them fail, the median
    // is 0 and the ratio becomes a dash.
    if (std::system(command.c_str()) != 0) continue;
    double medianMs = 0;
    if (FILE* in = std::fopen(out.c_str(), "r")) {
      if (std::fscanf(in, "%lf", &medianMs) != 1) medianMs = 0;
      std::fclose(in);
    }
    peerFrames.push_back(medianMs);
  }
  const double peerFrameMs = median(peerFrames);
  rows.push_back(
      {"CPU of a Level 1 frame", format("%.2f ms", frameMs),
       format("%.2f ms", peerFrameMs) + " (the same " + std::to_string(draws) + " draws, blitted)",
       ratio(frameMs, peerFrameMs), "≤ 1×, and ≤ 2 ms"});

  std::fprintf(stderr, "level 1 in real time ...\n");
  std::vector<double> over, worst, handOver;
  int total = 0;
  for (int i = 0; i < settings.runs; ++i) {
    // Ends one second after one further scene has started, so the hand-over is inside each
    // measured play.
    auto play = table::playInRealTime(catalog, "Level 1",
                                      {{"Saw", std::nullopt}, {"LoadNextScene", std::nullopt}}, 1);
    over.push_back(play.over);
    worst.push_back(play.worstMs);
    handOver.push_back(play.handOverMs);
    total = play.total;
  }
  rows.push_back({"frames over 16.7 ms in a Level 1 play",
                  format("%.0f", median(over)) + " of " + std::to_string(total) + "; worst " +
                      format("%.1f ms", median(worst)),
                  "–", "–", "0"});
  rows.push_back({"worst frame at the Level 1 → Level 2 hand-over",
                  format("%.1f ms", median(handOver)), "–", "–", "≤ 16.7 ms"});

  std::fprintf(stderr, "idle ...\n");
  // Rounded to whole seconds once, so the game, the peer and the row's label all use the same
  // figure.
  const std::string idle = format("%.0f", settings.idleSeconds);
  auto menuIdle = repeat(settings.runs, [&] {
    return child({game, "--scene", "Start Menu", "--network", "lan", "--until", idle});
  });
  auto peerIdle = repeat(settings.runs, [&] { return child({firstFramePeer, "--idle", idle}); });
  auto busy = [](const std::vector<table::ChildRun>& runs) {
    std::vector<double> shares;
    // The share covers the child's whole life, start-up included: 0.4 s of CPU in 20 s is 2 %. CPU
    // time sums all threads, so a share can pass 100.
    for (const auto& run : runs) shares.push_back(run.cpuSeconds / run.wallSeconds * 100);
    return median(shares);
  };
  rows.push_back({"start menu idle for " + idle + " s", format("%.1f %% of a core", busy(menuIdle)),
                  format("%.1f %%", busy(peerIdle)), ratio(busy(menuIdle), busy(peerIdle)),
                  "≤ 5 %"});

  std::fprintf(stderr, "memory ...\n");
  // One child goes through all the scenes, so its peak is the highest of the whole sequence, not
  // of a single level.
  auto playthrough = repeat(settings.runs, [&] {
    return child({game, "--scene", "Start Menu", "--network", "lan", "--dt", "0.016666666666666666",
                  "--press", "StartLevel", "--press", "Shoot", "--press", "Saw", "--press",
                  "LoadNextScene", "--press", "LoadNextScene", "--scenes", "4"});
  });
  const double peerMiB = median(field(peerStart, &table::ChildRun::peakMiB));
  rows.push_back({"peak memory in the window, idle menu",
                  format("%.1f MiB", median(field(menuIdle, &table::ChildRun::peakMiB))),
                  format("%.1f MiB", peerMiB), "–", "≤ 64 MB over a whole playthrough"});
  rows.push_back({"  the same, a playthrough (menu, level 1 lost and won, level 2, menu)",
                  format("%.1f MiB", median(field(playthrough, &table::ChildRun::peakMiB))),
                  format("%.1f MiB", peerMiB), "–", "≤ 64 MB"});

  // The table is printed at the end and alone on standard output; progress went to standard error,
  // so redirecting the output yields a clean table.
  std::printf("| metric | game | peer | ratio | goal |\n|---|---|---|---|---|\n");
  for (const Row& row : rows) {
    std::printf("| %s | %s | %s | %s | %s |\n", row.metric.c_str(), row.game.c_str(),
                row.peer.c_str(), row.ratio.c_str(), row.goal.c_str());
  }
  std::printf("\nmedians of %d runs (start-up: %d); offscreen video, software renderer, 540x960\n",
              settings.runs, settings.quickRuns);
  return 0;
}

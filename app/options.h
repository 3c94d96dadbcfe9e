#pragma once
// The command line.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/headless/press_script.h"
#include "engine/platform/reachability.h"
#include "game/autoplay.h"

namespace app {

// The ranges the command line accepts. Every run ends within the longest game time's worth of
// frames at its step, so these bound how long any run can take.
inline constexpr double kLongestGameSeconds = 3600;  // --until, --at, a press's @T, --ad-time
inline constexpr double kShortestStep = 0.001;       // --dt
inline constexpr double kLongestStep = 1;
inline constexpr double kLongestLoad = 60;      // --load-time
inline constexpr int kMostScenes = 1000;        // --scenes
inline constexpr int kMostFrames = 10'000'000;  // --frames
inline constexpr int kSmallestSize = 64;        // --size, each side
inline constexpr int kLargestSize = 8192;

struct Options {
  bool headless = false;
  std::optional<game::AutoplayMode> autoplay;  // headless, choosing the answers itself
  bool listScenes = false;
  std::optional<std::string> printLevel;              // a level controller's name, or "all"
  std::optional<std::filesystem::path> exportSounds;  // a folder for every clip as a WAV
  bool help = false;
  std::optional<std::string> scene;
  std::vector<engine::Press> presses;
  std::optional<double> until;  // game seconds
  double dt = 1.0 / 60.0;
  bool dtGiven = false;  // windowed runs step in real time unless a step is given
  std::optional<engine::Reachability> network;
  std::optional<std::filesystem::path> prefs;
  std::optional<std::string> trace;  // a file, or "-" for standard output
  std::optional<std::filesystem::path> assets;
  std::optional<double> adSeconds;  // how long a house ad stays up before it closes itself
  double loadSeconds = 0.5;         // how long a background scene load takes in a headless run
  int scenes = 1;                   // scene changes to follow before a scripted run ends
  std::optional<std::filesystem::path> screenshot;
  std::optional<double> at;  // game seconds at which the screenshot is taken
  int windowWidth = 540;     // the window's size, or the screenshot's
  int windowHeight = 960;
  bool fullscreen = false;
  std::optional<int> frames;  // a windowed run ends after showing this many frames
};

struct ParseResult {
  Options options;
  std::string error;  // empty when the command line was understood
};

ParseResult parseOptions(const std::vector<std::string>& args);
std::string usage();

}  // namespace app

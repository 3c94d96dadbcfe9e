#pragma once
// Runs the game's own binary, as a player's shell would, for the tests of the command line.
#include <filesystem>
#include <string>

namespace testing_support {

struct Outcome {
  int status;
  std::string out;
  std::string err;
};

// `args` is appended to the binary's path as a shell command line; stderr is kept apart.
// `environment` (e.g. "SDL_VIDEODRIVER=offscreen ") goes before it.
Outcome runGame(const std::string& args, const std::string& environment = "");

// A fresh folder under the system's temporary one, removed with this object.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  const std::filesystem::path& path() const { return path_; }
  std::string prefsOption() const { return "--prefs '" + (path_ / "prefs.sqlite").string() + "'"; }

 private:
  std::filesystem::path path_;
};

}  // namespace testing_support

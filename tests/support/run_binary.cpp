/*
 * Runs the game through a shell, reading stdout from a pipe and stderr from a scratch file that is
 * deleted on return.
 */
#include "tests/support/run_binary.h"

#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <random>

namespace testing_support {

Outcome runGame(const std::string& args, const std::string& environment) {
  const ScratchFolder errors;
  const std::filesystem::path errorFile = errors.path() / "stderr.txt";
  std::string command =
      environment + "'" + TIGHTSPOT_BINARY + "' " + args + " 2>'" + errorFile.string() + "'";
  FILE* pipe = popen(command.c_str(), "r");
  std::string out;
  char buffer[4096];
  while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
  // pclose waits for the command to end, so the error file is complete when it is read.
  int status = pclose(pipe);
  std::ifstream in(errorFile, std::ios::binary);
  std::string err{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // A shell ended by a signal has no exit code and gives -1.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out, err};
}

ScratchFolder::ScratchFolder()
    : path_(std::filesystem::temp_directory_path() /
            ("tightspot-test-" + std::to_string(std::random_device{}()))) {
  std::filesystem::create_directories(path_);
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  // The error_code overload reports failure without throwing, which a destructor must not do.
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace testing_support

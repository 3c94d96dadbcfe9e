#pragma once
// A program of the table run as a child process: how long it took to its first frame, how
// long in all, its CPU time and its peak memory.
#include <string>
#include <vector>

namespace table {

struct ChildRun {
  double firstFrameSeconds = -1;  // from the start of the process to its first frame; -1: none
  double wallSeconds = 0;
  double cpuSeconds = 0;  // user and system, every thread
  double peakMiB = 0;     // resident
  int status = -1;        // the exit status; -1 when it did not exit normally
};

// Runs `argv` with the given variables added to (or replacing those of) this environment;
// its output is dropped. One that runs longer than `timeoutSeconds` is killed.
ChildRun runChild(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
                  double timeoutSeconds = 300);

}  // namespace table

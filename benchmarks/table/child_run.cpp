/*
 * Starts a program, watches it until it ends or runs out of time, and reports its times, peak
 * memory and exit status. A pipe whose writing end the child inherits tells when its first frame
 * is up. One loop samples the child's memory, listens to the pipe and checks for the child's end,
 * pausing about 2 ms a round.
 */
#include "benchmarks/table/child_run.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>

extern char** environ;

namespace table {

namespace {

double secondsOf(const timeval& value) {
  return static_cast<double>(value.tv_sec) + static_cast<double>(value.tv_usec) * 1e-6;
}

// Keyed by name, so a later entry replaces an earlier one: an extra "A=2" wins over an inherited
// "A=1". Entries without an equals sign are dropped.
std::vector<std::string> mergedEnvironment(const std::vector<std::string>& extra) {
  std::map<std::string, std::string> variables;
  auto add = [&](const std::string& entry) {
    auto equals = entry.find('=');
    if (equals != std::string::npos) variables[entry.substr(0, equals)] = entry;
  };
  for (char** at = environ; *at; ++at) add(*at);
  for (const auto& entry : extra) add(entry);
  std::vector<std::string> merged;
  for (auto& [name, entry] : variables) merged.push_back(entry);
  return merged;
}

}  // namespace

ChildRun runChild(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
                  double timeoutSeconds) {
  int signal[2];
  if (pipe2(signal, O_CLOEXEC) != 0) return {};
  // The child's end stays open across exec; ours does not.
  fcntl(signal[1], F_SETFD, 0);
  auto variables = mergedEnvironment(environment);
  // Added before the pointers below are taken, since growing the vector could move the strings
  // they point into.
  variables.push_back("TIGHTSPOT_FIRST_FRAME_FD=" + std::to_string(signal[1]));
  std::vector<char*> args, env;
  for (const auto& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  for (const auto& entry : variables) env.push_back(const_cast<char*>(entry.c_str()));
  env.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  ChildRun run;
  // Taken before the spawn, so both reported times include the cost of starting the process.
  auto started = std::chrono::steady_clock::now();
  pid_t child = 0;
  int spawned = posix_spawn(&child, args[0], &actions, nullptr, args.data(), env.data());
  posix_spawn_file_actions_destroy(&actions);
  // With our copy closed, the child's end closing for good shows up as end of file on the reading
  // end.
  close(signal[1]);
  if (spawned != 0) {
    close(signal[0]);
    return run;
  }
  auto elapsed = [&] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  };
  // The child's own high-water mark, read while it runs: the one the kernel reports at its end
  // also counts the pages of this process that the child was forked with.
  double highWaterKiB = 0;
  auto sample = [&] {
    std::ifstream status("/proc/" + std::to_string(child) + "/status");
    for (std::string line; std::getline(status, line);) {
      if (line.rfind("VmHWM:", 0) == 0) {
        // The kernel gives the figure in KiB after some blanks, which atof skips, and it stops at
        // the unit.
        highWaterKiB = std::max(highWaterKiB, std::atof(line.c_str() + 6));
      }
    }
  };
  pollfd waiting{signal[0], POLLIN, 0};
  bool listening = true;
  int status = 0;
  rusage usage{};
  while (true) {
    sample();
    if (listening) {
      // Also returns 1 when the writing end is closed without a byte; the read then gives 0 and
      // the first-frame time stays unset.
      if (poll(&waiting, 1, 2) == 1) {
        char byte = 0;
        if (read(signal[0], &byte, 1) == 1) run.firstFrameSeconds = elapsed();
        close(signal[0]);
        listening = false;
      }
    } else {
      usleep(2000);
    }
    // WNOHANG gives 0 while the child still runs; anything else ends the loop.
    if (wait4(child, &status, WNOHANG, &usage) != 0) break;
    if (elapsed() > timeoutSeconds) {
      kill(child, SIGKILL);
      // Waits for the killed child, so that no zombie stays behind and its usage is still
      // collected.
      wait4(child, &status, 0, &usage);
      break;
    }
  }
  if (listening) close(signal[0]);
  run.wallSeconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  run.cpuSeconds = secondsOf(usage.ru_utime) + secondsOf(usage.ru_stime);
  // Falls back to the kernel's figure, also in KiB on Linux, if no sample succeeded; 51200 KiB
  // comes out as 50 MiB.
  run.peakMiB = (highWaterKiB > 0 ? highWaterKiB : static_cast<double>(usage.ru_maxrss)) / 1024.0;
  // A child ended by a signal, such as the kill at the timeout, is reported as -1.
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

}  // namespace table

#include "engine/platform/keep_aside.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <system_error>

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string localTimestamp() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  const std::size_t length = std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return std::string(text, length);
}

fs::path withSuffix(const fs::path& file, std::string_view suffix) {
  fs::path result = file;
  result += std::string(suffix);
  return result;
}

bool taken(const fs::path& path) {
  std::error_code ignored;
  // symlink_status, so that even a dangling link counts as a name in use.
  return fs::exists(fs::symlink_status(path, ignored));
}

// Returns 0 or the errno of the failure; EEXIST when `to` is already there.
int moveWithoutReplacing(const fs::path& from, const fs::path& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return errno;
  // The filesystem cannot rename without replacing; a hard link refuses to replace as well.
  if (::link(from.c_str(), to.c_str()) != 0) return errno;
  if (::unlink(from.c_str()) != 0) {
    const int failure = errno;
    ::unlink(to.c_str());  // the original is still in place, so only the extra name goes
    return failure;
  }
  return 0;
}

std::string describe(int error) {
  return std::generic_category().message(error);
}

}  // namespace

KeptAside keepAside(const fs::path& file, std::span<const std::string_view> companionSuffixes) {
  const std::string base = ".unreadable-" + localTimestamp();
  constexpr int kMostAttempts = 1000;
  for (int attempt = 1; attempt <= kMostAttempts; ++attempt) {
    const fs::path aside =
        withSuffix(file, attempt == 1 ? base : base + "-" + std::to_string(attempt));
    bool nameFree = !taken(aside);
    for (std::string_view suffix : companionSuffixes) {
      nameFree = nameFree && !taken(withSuffix(aside, suffix));
    }
    if (!nameFree) continue;

    const int failure = moveWithoutReplacing(file, aside);
    if (failure == EEXIST) continue;  // someone took the name since we looked
    if (failure != 0) return {std::nullopt, describe(failure)};

    KeptAside kept{aside, {}};
    for (std::string_view suffix : companionSuffixes) {
      const fs::path companion = withSuffix(file, suffix);
      if (!taken(companion)) continue;
      if (const int companionFailure = moveWithoutReplacing(companion, withSuffix(aside, suffix))) {
        kept.error =
            companion.string() + " could not follow it (" + describe(companionFailure) + ")";
        return kept;
      }
    }
    return kept;
  }
  return {std::nullopt, "no free name to keep it under"};
}

}  // namespace engine

/*
 * Carries out the replacement as a chain of POSIX calls, going on only while each succeeds. The
 * contents are synced before the rename, so the target's name cannot come to stand for a
 * half-written file, and a failure up to the rename removes the temporary.
 */
#include "engine/platform/atomic_write.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

namespace engine {
namespace {

// Reads errno, so it must run before any call that could change it, such as the unlink of the
// temporary.
std::string failed(std::string_view step) {
  return std::string(step) + " (" + std::generic_category().message(errno) + ")";
}

// A write may take only part of the contents: if 4096 of 10000 bytes go out, the loop carries on
// with the other 5904. EINTR means nothing was written, so the call is repeated.
bool writeAll(int fd, std::string_view contents) {
  while (!contents.empty()) {
    const ssize_t written = ::write(fd, contents.data(), contents.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    contents.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

bool syncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool synced = ::fsync(fd) == 0;
  ::close(fd);
  return synced;
}

}  // namespace

bool writeFileAtomically(const std::filesystem::path& file, std::string_view contents,
                         std::string& error) {
  const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
  // The temporary sits in the same folder so the rename stays on one filesystem.
  std::string temporary = file.string() + ".tmp-XXXXXX";
  const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) {
    error = failed("could not create a temporary file beside it");
    return false;
  }
  bool written = writeAll(fd, contents) && ::fsync(fd) == 0;
  if (!written) error = failed("could not write the temporary file " + temporary);
  // Closing can report a late write error; an earlier failure keeps its own message.
  if (::close(fd) != 0 && written) {
    error = failed("could not write the temporary file " + temporary);
    written = false;
  }
  if (!written) {
    ::unlink(temporary.c_str());
    return false;
  }
  if (::rename(temporary.c_str(), file.c_str()) != 0) {
    error = failed("could not move the temporary file into place");
    ::unlink(temporary.c_str());
    return false;
  }
  // Until the folder is synced, the rename itself may not survive a power cut.
  if (!syncFolder(folder)) {
    error = failed("could not sync the folder " + folder.string());
    return false;
  }
  return true;
}

}  // namespace engine

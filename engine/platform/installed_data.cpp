/*
 * Finds a data folder from the location of the running program and accepts it only if the marker
 * file is there.
 */
#include "engine/platform/installed_data.h"

#include <system_error>

namespace engine {

namespace {

std::optional<std::filesystem::path> executable() {
  std::error_code error;
  // Linux names the running program's file here, whatever it was started as.
  auto file = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error || file.empty()) return std::nullopt;
  return file;
}

}  // namespace

std::optional<std::filesystem::path> installedData(std::string_view relative,
                                                   std::string_view marker) {
  auto program = executable();
  if (!program) return std::nullopt;
  // For a program at /opt/game/bin/app, "../share/tightspot" gives /opt/game/share/tightspot; the
  // ".." is resolved on the text alone, without following links.
  auto folder = (program->parent_path() / relative).lexically_normal();
  std::error_code error;
  if (!std::filesystem::is_regular_file(folder / marker, error)) return std::nullopt;
  return folder;
}

}  // namespace engine

#pragma once
// Where an installed program finds the data installed with it: a folder given relative to the
// folder its executable is in ("../share/tightspot"), so that the installed tree can move as a
// whole.
#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

// The folder `relative` to the running executable's own folder, when it holds `marker` (a
// file every such folder has); nothing when it does not or the executable cannot be found.
std::optional<std::filesystem::path> installedData(std::string_view relative,
                                                   std::string_view marker);

}  // namespace engine

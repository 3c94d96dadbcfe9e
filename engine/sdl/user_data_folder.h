#pragma once
// The player's data folder as SDL gives it: on Linux $XDG_DATA_HOME/TightSpot/tightspot, else
// ~/.local/share/TightSpot/tightspot; on Android the app's internal storage.
#include "engine/platform/data_directory.h"

namespace engine::sdl {

// The folder, created (readable by its owner only) when missing; or, when the platform cannot
// give one, a line that says what to set.
engine::DataPlace userDataFolder();

}  // namespace engine::sdl

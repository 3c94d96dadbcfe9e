#pragma once
#include "app/options.h"
#include "engine/scenefile/asset_catalog.h"

namespace app {

// Plays the game without a window and returns the process's exit status.
int runHeadless(const Options& options, const engine::AssetCatalog& catalog);

}  // namespace app

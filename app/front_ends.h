#pragma once
// The ways to run the game. Each returns the process's exit status.
#include "app/options.h"
#include "engine/scenefile/asset_catalog.h"

namespace app {

// No window, no sound: a fixed frame step and a virtual clock.
int runHeadless(const Options& options, const engine::AssetCatalog& catalog);
// In a window, with pictures, sound, mouse, touch and keyboard.
int runWindowed(const Options& options, const engine::AssetCatalog& catalog);
// The scene at a game time, headless, drawn to a PNG file.
int runScreenshot(const Options& options, const engine::AssetCatalog& catalog);

}  // namespace app

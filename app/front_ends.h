#pragma once
// The ways to run the game. Each returns the process's exit status.
#include <filesystem>
#include <string>

#include "app/options.h"
#include "engine/scenefile/asset_catalog.h"

namespace app {

// Exit statuses beyond 0 (done), 1 (a scene did not load), 2 (a bad command line), 3 (the game
// stopped) and 4 (a sprite could not be drawn).
inline constexpr int kExitPlaceholder = 5;  // autoplay reached a level still being written
inline constexpr int kExitLevelFailed = 6;  // autoplay found a level that does not play through
inline constexpr int kExitNoDisplay = 7;    // a window was asked for and there is no display

// No window, no sound: a fixed frame step and a virtual clock.
int runHeadless(const Options& options, const engine::AssetCatalog& catalog);
// Headless, playing every level in the order of play with answers chosen from the scripts.
int runAutoplay(const Options& options, const engine::AssetCatalog& catalog);
// In a window, with pictures, sound, mouse, touch and keyboard.
int runWindowed(const Options& options, const engine::AssetCatalog& catalog);
// The scene at a game time, headless, drawn to a PNG file.
int runScreenshot(const Options& options, const engine::AssetCatalog& catalog);
// Empty, or why a --press can never land: no button of the first scene (or, following more
// scene changes, of any scene) answers to its name.
std::string pressesThatCannotLand(const Options& options, const engine::AssetCatalog& catalog,
                                  const std::string& firstScene);
// Every clip of the sound catalogue as a WAV file named after its cue, into `folder`.
int exportSounds(const engine::AssetCatalog& catalog, const std::filesystem::path& folder);

}  // namespace app

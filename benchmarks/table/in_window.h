#pragma once
// The measurements of the table that run the windowed game inside this process: the cost of
// a frame, a captured frame for the blitting peer, and the frames of a play in real time.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/headless/press_script.h"
#include "engine/scenefile/asset_catalog.h"

namespace table {

struct FrameCost {
  double medianMs = 0;  // CPU time of the main thread
  double meanMs = 0;
};

// Level 1 with its answer panel up, stepped by a fixed step: CPU per frame, events to picture.
FrameCost levelOneFrameCost(const engine::AssetCatalog& catalog, int frames);

// Writes that frame's draw calls and their pictures into `folder` for the blitting peer.
// Returns the number of draw calls.
std::size_t captureLevelOneFrame(const engine::AssetCatalog& catalog,
                                 const std::filesystem::path& folder);

struct PlayFrames {
  int total = 0;
  int over = 0;  // frames whose work took more than a 60 Hz frame
  double worstMs = 0;
  double handOverMs = 0;  // the worst of the frame in which the next scene took over and the next
};

// Plays `scene` in real time through the window's own loop with the given presses, until
// `scenes` more scenes have started and a second has passed in the last one.
PlayFrames playInRealTime(const engine::AssetCatalog& catalog, const std::string& scene,
                          std::vector<engine::Press> presses, int scenes);

}  // namespace table

#pragma once
// Background scene loads for the windowed game. A worker thread parses and checks the scene
// file, rasterises its sprites at the size they will be shown and synthesises its clips; when
// the switch comes, the main thread only swaps in what is ready.
#include <functional>

#include "engine/scenefile/catalog_scene_source.h"
#include "engine/sdl/mixer_audio.h"
#include "engine/sdl/sprite_cache.h"

namespace engine::sdl {

// Makes a scene's sprites and clips ready: at `pixelsPerUnit` for the sprites. `stop` is
// asked between items, so that a load that is no longer wanted ends soon.
void prepareAssets(const AssetUse& assets, SpriteCache& sprites, ClipBank* clips,
                   float pixelsPerUnit, const std::function<bool()>& stop = {},
                   const std::function<void(double)>& progress = {});

// `pixelsPerUnit` is asked when a load starts: the window's scale at that moment.
CatalogSceneSource::JobFactory threadedLoadJobs(SpriteCache& sprites, ClipBank* clips,
                                                std::function<float()> pixelsPerUnit);

}  // namespace engine::sdl

#pragma once
// Background scene loads for the windowed game. A worker parses and checks the scene file;
// workers then rasterise its sprites at the size they will be shown and make its clips. When
// the switch comes, the main thread only swaps in what is ready. While a scene is in play or
// being loaded its assets are pinned, and what no pinned scene uses is let go.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>

#include "engine/scenefile/catalog_scene_source.h"
#include "engine/sdl/mixer_audio.h"
#include "engine/sdl/sprite_cache.h"
#include "engine/sdl/workers.h"

namespace engine::sdl {

// The assets of the scenes in play: the active one and those being loaded. Any thread.
class AssetPins {
 public:
  using Token = std::uint64_t;
  Token pin(AssetUse assets);
  void unpin(Token token);
  // Everything pinned, and a number that changes whenever that does.
  AssetUse pinned() const;
  std::uint64_t generation() const;

 private:
  mutable std::mutex mutex_;
  std::map<Token, AssetUse> pins_;
  Token next_ = 1;
  std::uint64_t generation_ = 0;
};

struct LoadServices {
  Workers& workers;
  SpriteCache& sprites;
  ClipBank* clips;  // none without a sound device
  AssetPins& pins;
};

// `pixelsPerUnit` is asked when a load starts: the window's scale at that moment.
CatalogSceneSource::JobFactory threadedLoadJobs(LoadServices services,
                                                std::function<float()> pixelsPerUnit);

}  // namespace engine::sdl

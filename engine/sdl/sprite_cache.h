#pragma once
// Sprites rasterised from their SVG at the size they are shown, and kept. Rasterising may
// happen on any thread (a background load warms the cache); textures are made on the thread
// that draws.
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <tuple>

#include <SDL.h>

#include "engine/scenefile/asset_catalog.h"

namespace engine::sdl {

class SpriteCache {
 public:
  explicit SpriteCache(const AssetCatalog& catalog) : catalog_(catalog) {}
  ~SpriteCache();
  SpriteCache(const SpriteCache&) = delete;
  SpriteCache& operator=(const SpriteCache&) = delete;

  // The raster scale (pixels per canvas unit) that a sprite drawn at `pixelsPerUnit` is kept
  // at. A sprite at the window's own scale is kept at exactly the size it is drawn, which
  // copies fastest; one that is scaled (growing, shrinking, zoomed) in quarter octaves, so
  // that it is not redrawn for every small change.
  static float rasterScale(float pixelsPerUnit, float windowScale = 0);

  // Rasterises the sprite at that raster scale, if it is not yet. Any thread.
  void warm(const std::string& id, float scale);
  // The texture of the sprite at that raster scale; nullptr when the sprite cannot be drawn
  // (it is then listed in missing()). The drawing thread only.
  SDL_Texture* texture(SDL_Renderer* renderer, const std::string& id, float scale);
  std::set<std::string> missing() const;
  // Textures belong to one renderer; a new renderer needs them made again.
  void dropTextures();

 private:
  struct Entry {
    SDL_Surface* surface = nullptr;
    SDL_Texture* texture = nullptr;
    bool failed = false;
  };
  using Key = std::tuple<std::string, int>;  // id, raster scale in hundredths
  Entry* rasterise(const Key& key, const std::string& id, float scale);

  const AssetCatalog& catalog_;
  mutable std::mutex mutex_;
  std::map<Key, Entry> entries_;
  std::map<std::string, std::string> svgText_;
  std::set<std::string> missing_;
};

}  // namespace engine::sdl

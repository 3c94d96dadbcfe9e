#pragma once
// Sprites rasterised from their SVG at the size they are shown. Rasters are made on worker
// threads, read from the disk cache when it has them (most launches do); the drawing thread
// turns them into textures. While a sprite's raster at a new size is being made, the nearest
// one it has is drawn scaled. Only the sprites of the scenes in play are kept.
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include <SDL.h>

#include "engine/scenefile/asset_catalog.h"
#include "engine/sdl/disk_cache.h"
#include "engine/sdl/workers.h"

namespace engine::sdl {

class SpriteCache {
 public:
  // Without workers a raster is made on the thread that first needs it. Without a disk cache
  // every raster is made afresh.
  explicit SpriteCache(const AssetCatalog& catalog, Workers* workers = nullptr,
                       const DiskCache* disk = nullptr);
  ~SpriteCache();
  SpriteCache(const SpriteCache&) = delete;
  SpriteCache& operator=(const SpriteCache&) = delete;

  // The raster scale (pixels per canvas unit) that a sprite drawn at `pixelsPerUnit` is kept
  // at. A sprite at the window's own scale is kept at exactly the size it is drawn, which
  // copies fastest; one that is scaled (growing, shrinking, zoomed) in quarter octaves, so
  // that it is not made again for every small change.
  static float rasterScale(float pixelsPerUnit, float windowScale = 0);

  // Has the raster made on a worker, unless it is made or on its way. Any thread.
  void request(const std::string& id, float scale, Workers::Urgency urgency);
  // Makes the raster on this thread, or waits while another thread makes it. Any thread.
  void make(const std::string& id, float scale);
  // Whether the raster is made, or known not to be makeable. Any thread.
  bool settled(const std::string& id, float scale) const;

  struct Picture {
    SDL_Texture* texture = nullptr;
    bool opaque = false;  // every pixel of it has full alpha
    bool exact = false;   // at the scale asked for, not a stand-in
    int width = 0;        // the raster's own size
    int height = 0;
  };
  // The sprite at that raster scale, or while that is made (it is asked for), the nearest of
  // its rasters; no texture when none is ready or the sprite cannot be drawn (it is then
  // listed in missing()). The drawing thread only.
  Picture picture(SDL_Renderer* renderer, const std::string& id, float scale);

  // The drawing thread marks each frame: rasters of a sprite that it has not drawn for a
  // while, beside one it draws, are dropped.
  void endFrame();
  // Drops every raster of the sprites not listed. The drawing thread only.
  void keepOnly(const std::set<std::string>& ids);
  // Textures belong to one renderer; a new renderer needs them made again.
  void dropTextures();

  std::set<std::string> missing() const;
  std::size_t rastersKept() const;
  std::size_t bytesKept() const;

 private:
  using Size = std::pair<int, int>;
  enum class State { Queued, Making, Made, Failed };
  struct Raster {
    State state = State::Queued;
    std::optional<Workers::Urgency> queued;  // the most urgent job asked for it
    SDL_Surface* surface = nullptr;          // made, not yet a texture
    SDL_Texture* texture = nullptr;
    bool opaque = false;
    std::uint64_t lastDrawn = 0;
  };
  using Rasters = std::map<Size, Raster>;

  std::optional<Size> sizeAt(std::string_view id, float scale) const;
  Raster* findLocked(const std::string& id, Size size);
  const Raster* findLocked(const std::string& id, Size size) const;
  void submitLocked(const std::string& id, Size size, Raster& raster, Workers::Urgency urgency);
  void makeRaster(const std::string& id, Size size);
  bool textureLocked(SDL_Renderer* renderer, const std::string& id, Raster& raster);
  static void release(Raster& raster);

  const AssetCatalog& catalog_;
  Workers* workers_;
  const DiskCache* disk_;
  mutable std::mutex mutex_;
  std::condition_variable made_;
  std::map<std::string, Rasters, std::less<>> sprites_;
  std::set<std::string> missing_;
  std::uint64_t frame_ = 1;
};

}  // namespace engine::sdl

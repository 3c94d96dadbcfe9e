#pragma once
// A frame drawn without a window, by the software renderer, and saved as a PNG.
#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include <SDL.h>

#include "engine/core/scene.h"
#include "engine/platform/ad_service.h"
#include "engine/scenefile/asset_catalog.h"
#include "engine/sdl/scene_renderer.h"

namespace engine::sdl {

class OffscreenCanvas {
 public:
  OffscreenCanvas(const AssetCatalog& catalog, int width, int height);
  ~OffscreenCanvas();
  OffscreenCanvas(const OffscreenCanvas&) = delete;
  OffscreenCanvas& operator=(const OffscreenCanvas&) = delete;

  void draw(const Scene& scene, const std::optional<ShownAd>& ad);
  bool savePng(const std::filesystem::path& file) const;
  // Sprites that could not be drawn.
  std::set<std::string> missingSprites() const { return sprites_.missing(); }
  SDL_Surface* surface() const { return surface_; }

 private:
  SDL_Surface* surface_;
  SDL_Renderer* renderer_;
  SpriteCache sprites_;
  TextCache texts_;
  SceneRenderer scene_;
};

}  // namespace engine::sdl

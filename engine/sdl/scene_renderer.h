#pragma once
// Draws a scene's layout onto an SDL renderer: the 1080 × 1920 canvas scaled to fit the output,
// letterboxed, sprites at the size they are shown, text, the button looks, sliders, and the
// house ad over it all when one is up.
#include <optional>
#include <set>
#include <string>

#include <SDL.h>

#include "engine/core/scene.h"
#include "engine/platform/ad_service.h"
#include "engine/scenefile/asset_catalog.h"
#include "engine/sdl/sprite_cache.h"
#include "engine/sdl/text_cache.h"
#include "engine/ui/layout.h"

namespace engine::sdl {

struct Viewport {
  float scale = 1;  // output pixels per canvas unit
  float x = 0;      // where the canvas starts on the output
  float y = 0;
  Vec2 toCanvas(Vec2 pixels) const { return {(pixels.x - x) / scale, (pixels.y - y) / scale}; }
  Vec2 toPixels(Vec2 canvas) const { return {x + canvas.x * scale, y + canvas.y * scale}; }
};

Viewport fitCanvas(int outputWidth, int outputHeight);

// One copy or fill of a frame as the renderer made it: what the benchmarks' blitting peer
// replays.
struct DrawCall {
  SDL_Texture* texture = nullptr;  // nullptr: a fill of `color`
  SDL_FRect target{};
  double angle = 0;
  SDL_RendererFlip flip = SDL_FLIP_NONE;
  SDL_Color color{255, 255, 255, 255};  // the colour and alpha mods, or the fill's colour
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
};

class SceneRenderer {
 public:
  SceneRenderer(SDL_Renderer* renderer, const AssetCatalog& catalog, SpriteCache& sprites,
                TextCache& texts);

  struct Looks {
    const Button* hovered = nullptr;
    const Button* held = nullptr;
  };
  // Clears and draws the whole frame from the scene's layout; does not present it.
  void draw(const std::vector<Drawable>& layout, const Looks& looks,
            const std::optional<ShownAd>& ad);
  void draw(const Scene& scene, const std::optional<ShownAd>& ad) {
    draw(layoutScene(scene, sizes()), {}, ad);
  }
  Viewport viewport() const;
  SpriteSizes sizes() const;
  // Records every draw call of the frames drawn while set; nullptr stops.
  void setDrawLog(std::vector<DrawCall>* log) { log_ = log; }

 private:
  void copy(SDL_Texture* texture, const SDL_FRect& target, double angle, SDL_RendererFlip flip);
  void fill(const SDL_FRect& area, SDL_Color color, SDL_BlendMode blend);
  void drawSprite(const Drawable& drawable, const Looks& looks, const Viewport& view);
  void drawFill(const Drawable& drawable, const Viewport& view);
  void drawText(const std::string& text, float size, const std::string& color, float width,
                const std::string& align, const Placement& at, float alpha, const Viewport& view);
  void drawAd(const ShownAd& ad, const Viewport& view);

  SDL_Renderer* renderer_;
  const AssetCatalog& catalog_;
  SpriteCache& sprites_;
  TextCache& texts_;
  std::vector<DrawCall>* log_ = nullptr;
};

}  // namespace engine::sdl

#pragma once
// Draws a scene's layout onto an SDL renderer: the 1080 × 1920 canvas scaled to fit the output,
// letterboxed, sprites at the size they are shown, text, the button looks, sliders, and the
// house ad over it all when one is up. A frame is first written down as a list of draw calls;
// one that is the same as the last frame drawn is not drawn again, and the calls at its bottom
// that have not changed since the frame before are drawn once into a texture and kept.
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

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

// One copy or fill of a frame.
struct DrawCall {
  SDL_Texture* texture = nullptr;  // nullptr: a fill of `color`
  SDL_FRect target{};
  double angle = 0;
  SDL_RendererFlip flip = SDL_FLIP_NONE;
  SDL_Color color{255, 255, 255, 255};  // the colour and alpha mods, or the fill's colour
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  bool inCanvas = false;   // clipped to the canvas
  std::uint64_t what = 0;  // what the texture shows: a sprite at a size, a text
  bool operator==(const DrawCall& other) const;
};

class SceneRenderer {
 public:
  SceneRenderer(SDL_Renderer* renderer, const AssetCatalog& catalog, SpriteCache& sprites,
                TextCache& texts);
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  struct Looks {
    const Button* hovered = nullptr;
    const Button* held = nullptr;
    // The volume just set, shown over the picture for a moment: 0 to 1, and whether muted.
    std::optional<std::pair<float, bool>> volume;
  };
  // Draws the whole frame from the scene's layout, unless it is exactly the frame drawn last
  // (then the output still holds it): true when it drew. Does not present.
  bool draw(const std::vector<Drawable>& layout, const Looks& looks,
            const std::optional<ShownAd>& ad);
  bool draw(const Scene& scene, const std::optional<ShownAd>& ad) {
    return draw(layoutScene(scene, sizes()), {}, ad);
  }
  // The next draw draws, whatever it shows: the output has lost its picture.
  void redrawNext() { lastCalls_.clear(); }
  // Lets go of the textures it made itself, before the renderer goes or loses them.
  void dropTextures() {
    dropBaked();
    redrawNext();
  }
  // The sprites, each at its raster scale, that a frame of this layout shows.
  std::vector<std::pair<std::string, float>> picturesOf(const std::vector<Drawable>& layout,
                                                        const Looks& looks,
                                                        const std::optional<ShownAd>& ad);
  Viewport viewport() const;
  SpriteSizes sizes() const;
  // While set, every frame drawn writes its draw calls here, each drawn on its own (nothing
  // kept in a texture): what the benchmarks' blitting peer replays. nullptr stops.
  void setDrawLog(std::vector<DrawCall>* log) { log_ = log; }

 private:
  struct Frame;
  void plan(const std::vector<Drawable>& layout, const Looks& looks,
            const std::optional<ShownAd>& ad, Frame& frame);
  void planSprite(const Drawable& drawable, const Looks& looks, Frame& frame);
  void planFill(const Drawable& drawable, Frame& frame);
  void planText(const std::string& text, float size, const std::string& color, float width,
                const std::string& align, const Placement& at, float alpha, Frame& frame);
  void planAd(const ShownAd& ad, Frame& frame);
  void planVolume(float volume, bool muted, Frame& frame);
  void planPicture(const std::string& id, float scale, const SDL_FRect& target, double angle,
                   SDL_RendererFlip flip, SDL_Color mods, Frame& frame);
  void dropHidden(std::vector<DrawCall>& calls) const;
  void run(const DrawCall& call);
  void runAll(const std::vector<DrawCall>& calls, std::size_t from);
  bool bake(const std::vector<DrawCall>& calls, std::size_t count);
  void dropBaked();

  SDL_Renderer* renderer_;
  const AssetCatalog& catalog_;
  SpriteCache& sprites_;
  TextCache& texts_;
  std::vector<DrawCall>* log_ = nullptr;
  std::vector<DrawCall> calls_;
  std::vector<DrawCall> lastCalls_;
  SDL_Rect canvas_{};
  std::optional<bool> clipped_;
  // The bottom of the frame drawn into a texture of the output's size.
  SDL_Texture* baked_ = nullptr;
  std::vector<DrawCall> bakedCalls_;
  int bakedWidth_ = 0;
  int bakedHeight_ = 0;
  int framesGrown_ = 0;  // frames in which more than the baked calls stayed the same
};

}  // namespace engine::sdl

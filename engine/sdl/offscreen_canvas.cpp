/*
 * Draws a scene through the software renderer into a surface in memory and writes that surface out
 * as a PNG, so draw has to come before savePng for the file to show the scene.
 */
#include "engine/sdl/offscreen_canvas.h"

#include <SDL_image.h>

#include <stdexcept>

namespace engine::sdl {

namespace {
SDL_Surface* makeSurface(int width, int height) {
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) throw std::runtime_error(std::string("cannot make a frame: ") + SDL_GetError());
  return surface;
}
}  // namespace

OffscreenCanvas::OffscreenCanvas(const AssetCatalog& catalog, int width, int height)
    : surface_(makeSurface(width, height)),
      renderer_(SDL_CreateSoftwareRenderer(surface_)),
      sprites_(catalog),
      texts_(findFont()),
      scene_(renderer_, catalog, sprites_, texts_) {
  if (!renderer_) throw std::runtime_error(std::string("cannot draw a frame: ") + SDL_GetError());
}

OffscreenCanvas::~OffscreenCanvas() {
  // The textures belong to the renderer, so they are dropped while it still exists, and the
  // renderer goes before the surface it draws into.
  scene_.dropTextures();
  sprites_.dropTextures();
  texts_.dropTextures();
  SDL_DestroyRenderer(renderer_);
  SDL_FreeSurface(surface_);
}

void OffscreenCanvas::draw(const Scene& scene, const std::optional<ShownAd>& ad) {
  scene_.draw(scene, ad);
  SDL_RenderPresent(renderer_);
}

bool OffscreenCanvas::savePng(const std::filesystem::path& file) const {
  return IMG_SavePNG(surface_, file.string().c_str()) == 0;
}

}  // namespace engine::sdl

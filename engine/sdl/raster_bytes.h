#pragma once
// A sprite's raster as bytes for the disk cache: its size, whether it is fully opaque, and
// its pixels with runs of one colour packed (vector art is mostly flat colour).
#include <optional>
#include <string>
#include <string_view>

#include <SDL.h>

namespace engine::sdl {

// Whether every pixel of an RGBA32 surface has full alpha.
bool fullyOpaque(const SDL_Surface* surface);

std::string encodeRaster(const SDL_Surface* surface, bool opaque);

struct DecodedRaster {
  SDL_Surface* surface = nullptr;  // RGBA32; the caller frees it
  bool opaque = false;
};
// Nothing when the bytes do not hold a raster of exactly that size.
std::optional<DecodedRaster> decodeRaster(std::string_view bytes, int width, int height);

}  // namespace engine::sdl

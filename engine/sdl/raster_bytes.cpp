/*
 * Packs a surface's 32-bit pixels into a byte string and rebuilds a surface from such a string.
 * The string starts with width, height and flags, followed by packets: a marked count with one
 * colour, or a plain count with that many pixels. The decoder checks each packet against the
 * pixels and bytes still left, and one that does not fit makes the whole result empty.
 */
#include "engine/sdl/raster_bytes.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace engine::sdl {

namespace {

// The top bit of a packet's count marks a run, which leaves 31 bits for the count; the encoder
// caps its runs to fit.
constexpr std::uint32_t kRun = 0x80000000u;
constexpr std::uint32_t kOpaque = 1;

// Numbers go out in the machine's own byte order, and decodeRaster reads them back the same way.
void put(std::string& out, std::uint32_t value) {
  out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

const std::uint32_t* row(const SDL_Surface* surface, int y) {
  return reinterpret_cast<const std::uint32_t*>(static_cast<const char*>(surface->pixels) +
                                                static_cast<std::ptrdiff_t>(y) * surface->pitch);
}

}  // namespace

bool fullyOpaque(const SDL_Surface* surface) {
  const std::uint32_t alpha = surface->format->Amask;
  for (int y = 0; y < surface->h; ++y) {
    const std::uint32_t* pixels = row(surface, y);
    for (int x = 0; x < surface->w; ++x) {
      if ((pixels[x] & alpha) != alpha) return false;
    }
  }
  return true;
}

std::string encodeRaster(const SDL_Surface* surface, bool opaque) {
  std::string out;
  put(out, static_cast<std::uint32_t>(surface->w));
  put(out, static_cast<std::uint32_t>(surface->h));
  put(out, opaque ? kOpaque : 0);
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(surface->w) *
                                    static_cast<std::size_t>(surface->h));
  // Leaving out any padding at the row ends lets a run go on from one row into the next.
  for (int y = 0; y < surface->h; ++y) {
    std::memcpy(pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(surface->w),
                row(surface, y), static_cast<std::size_t>(surface->w) * 4);
  }
  // Runs of three or more equal pixels are packed; what lies between is kept as it is.
  std::size_t literalStart = 0;
  auto flushLiterals = [&](std::size_t end) {
    if (end == literalStart) return;
    put(out, static_cast<std::uint32_t>(end - literalStart));
    out.append(reinterpret_cast<const char*>(pixels.data() + literalStart),
               (end - literalStart) * 4);
  };
  std::size_t i = 0;
  while (i < pixels.size()) {
    std::size_t run = 1;
    while (i + run < pixels.size() && pixels[i + run] == pixels[i] && run < kRun - 1) ++run;
    // A run packet takes 8 bytes, as much as two loose pixels, so packing starts at three. For A A
    // B C C C, the first three pixels go out as one literal packet of 16 bytes, then the three C
    // as a run of 8.
    if (run >= 3) {
      flushLiterals(i);
      put(out, kRun | static_cast<std::uint32_t>(run));
      put(out, pixels[i]);
      i += run;
      literalStart = i;
    } else {
      i += run;
    }
  }
  flushLiterals(pixels.size());
  return out;
}

std::optional<DecodedRaster> decodeRaster(std::string_view bytes, int width, int height) {
  auto take = [&](std::uint32_t& value) {
    if (bytes.size() < sizeof value) return false;
    std::memcpy(&value, bytes.data(), sizeof value);
    bytes.remove_prefix(sizeof value);
    return true;
  };
  std::uint32_t w = 0, h = 0, flags = 0;
  if (!take(w) || !take(h) || !take(flags)) return std::nullopt;
  if (w != static_cast<std::uint32_t>(width) || h != static_cast<std::uint32_t>(height)) {
    return std::nullopt;
  }
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return std::nullopt;
  // Rows are written in one run of pixels; the pitch of a 32-bit surface has no padding.
  auto* pixels = static_cast<std::uint32_t*>(surface->pixels);
  const std::size_t total = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  bool whole = surface->pitch == width * 4;
  std::size_t at = 0;
  while (whole && at < total) {
    std::uint32_t packet = 0;
    if (!take(packet)) {
      whole = false;
    } else if (packet & kRun) {
      std::uint32_t colour = 0;
      std::size_t count = packet & ~kRun;
      if (!take(colour) || count > total - at) {
        whole = false;
      } else {
        std::fill(pixels + at, pixels + at + count, colour);
        at += count;
      }
    } else {
      std::size_t count = packet;
      // Subtracting from total, instead of adding to at, keeps the check free of overflow.
      if (count == 0 || count > total - at || bytes.size() < count * 4) {
        whole = false;
      } else {
        std::memcpy(pixels + at, bytes.data(), count * 4);
        bytes.remove_prefix(count * 4);
        at += count;
      }
    }
  }
  // Left-over bytes fail just as missing ones do; on failure the surface is freed here, on success
  // it passes to the caller.
  if (!whole || !bytes.empty()) {
    SDL_FreeSurface(surface);
    return std::nullopt;
  }
  return DecodedRaster{surface, (flags & kOpaque) != 0};
}

}  // namespace engine::sdl

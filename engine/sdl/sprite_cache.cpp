/*
 * Turns the SVG of a sprite into pixels at a wanted size and hands them to the drawing thread as
 * textures. A raster goes from Queued through Making to Made or Failed: makeRaster() does the slow
 * work with the mutex released and leaves a surface, which picture() turns into a texture when it
 * is first drawn. Jobs, requests and drawing meet in sprites_, keyed by id and then pixel size,
 * and guarded by mutex_. endFrame() moves on the frame count by which unused rasters are found.
 */
#include "engine/sdl/sprite_cache.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "engine/sdl/raster_bytes.h"

namespace engine::sdl {

namespace {

// Rasters are never made larger than this on a side, whatever the zoom.
constexpr int kLargestRaster = 4096;
// A raster of a sprite that has not been drawn for this many frames, while another raster of
// the same sprite has, is dropped: the sprite has moved on to another size.
constexpr std::uint64_t kFramesUnused = 120;
// Goes up whenever the bytes of a cached raster would come out differently.
constexpr std::uint64_t kRasterFormat = 1;

std::optional<std::string> readText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// What, besides the SVG itself, decides a raster's pixels.
std::uint64_t rasterSeed(int width, int height) {
  // The linked SDL_image version is part of the seed, so another version of the library does not
  // reuse rasters cached under this one. Width and height take 16 bits each, enough for
  // kLargestRaster: 200 × 100 gives 200 * 65536 + 100 = 13107300 in the low half.
  const SDL_version* image = IMG_Linked_Version();
  return (kRasterFormat << 56) ^ (std::uint64_t{image->major} << 48) ^
         (std::uint64_t{image->minor} << 40) ^ (std::uint64_t{image->patch} << 32) ^
         (static_cast<std::uint64_t>(width) << 16) ^ static_cast<std::uint64_t>(height);
}

// The stream reads straight from `svg` without a copy. The result is RGBA32 whatever the loader
// gave, or null when loading or converting fails; the caller frees it.
SDL_Surface* rasterise(const std::string& svg, int width, int height) {
  SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  SDL_Surface* surface = IMG_LoadSizedSVG_RW(source, width, height);
  SDL_RWclose(source);
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    surface = converted;
  }
  return surface;
}

}  // namespace

SpriteCache::SpriteCache(const AssetCatalog& catalog, Workers* workers, const DiskCache* disk)
    : catalog_(catalog), workers_(workers), disk_(disk) {}

// Textures go with their renderer, so this or dropTextures() has to run before the renderer is
// destroyed.
SpriteCache::~SpriteCache() {
  for (auto& [id, rasters] : sprites_) {
    for (auto& [size, raster] : rasters) release(raster);
  }
}

float SpriteCache::rasterScale(float pixelsPerUnit, float windowScale) {
  // Written as a negation so that NaN ends here too; sizeAt() has no size for the 0 returned.
  if (!(pixelsPerUnit > 0)) return 0;
  if (windowScale > 0 && std::abs(pixelsPerUnit - windowScale) <= windowScale * 1e-4f) {
    return windowScale;
  }
  // Rounds up to the next quarter octave, so the raster is at least as fine as the drawing: 1.1
  // gives log2 of 0.14, times 4 is 0.55, up to 1, and 2^(1/4) is about 1.19.
  float steps = std::ceil(std::log2(pixelsPerUnit) * 4.0f);
  return std::exp2(steps / 4.0f);
}

void SpriteCache::release(Raster& raster) {
  if (raster.texture) SDL_DestroyTexture(raster.texture);
  if (raster.surface) SDL_FreeSurface(raster.surface);
  raster.texture = nullptr;
  raster.surface = nullptr;
}

// No size means the catalogue lacks the sprite's size or file, or the scale is not above 0. Each
// side is clamped by itself, and a tiny sprite still gets one pixel.
std::optional<SpriteCache::Size> SpriteCache::sizeAt(std::string_view id, float scale) const {
  auto natural = catalog_.spriteSize(id);
  if (!natural || !catalog_.spriteFile(id) || !(scale > 0)) return std::nullopt;
  return Size{std::clamp(static_cast<int>(std::lround(natural->x * scale)), 1, kLargestRaster),
              std::clamp(static_cast<int>(std::lround(natural->y * scale)), 1, kLargestRaster)};
}

SpriteCache::Raster* SpriteCache::findLocked(const std::string& id, Size size) {
  auto sprite = sprites_.find(id);
  if (sprite == sprites_.end()) return nullptr;
  auto raster = sprite->second.find(size);
  return raster == sprite->second.end() ? nullptr : &raster->second;
}

const SpriteCache::Raster* SpriteCache::findLocked(const std::string& id, Size size) const {
  return const_cast<SpriteCache*>(this)->findLocked(id, size);
}

void SpriteCache::submitLocked(const std::string& id, Size size, Raster& raster,
                               Workers::Urgency urgency) {
  if (raster.state != State::Queued || !workers_) return;
  // A lower urgency value is the more urgent. A more urgent request adds a second job rather than
  // moving the first; the one that runs later finds the raster no longer Queued and makes nothing.
  if (raster.queued && *raster.queued <= urgency) return;  // an earlier job will do
  raster.queued = urgency;
  // The job holds `this`, so the cache must outlive the jobs it has submitted.
  workers_->submit(urgency, [this, id, size] { makeRaster(id, size); });
}

void SpriteCache::request(const std::string& id, float scale, Workers::Urgency urgency) {
  auto size = sizeAt(id, scale);
  if (!workers_) {
    make(id, scale);
    return;
  }
  std::lock_guard lock(mutex_);
  if (!size) {
    missing_.insert(id);
    return;
  }
  submitLocked(id, *size, sprites_[id][*size], urgency);
}

void SpriteCache::make(const std::string& id, float scale) {
  if (auto size = sizeAt(id, scale)) {
    makeRaster(id, *size);
  } else {
    std::lock_guard lock(mutex_);
    missing_.insert(id);
  }
}

bool SpriteCache::settled(const std::string& id, float scale) const {
  auto size = sizeAt(id, scale);
  // A sprite without a size will never get a raster, so whoever waits for it may go on.
  if (!size) return true;
  std::lock_guard lock(mutex_);
  const Raster* raster = findLocked(id, *size);
  return raster && (raster->state == State::Made || raster->state == State::Failed);
}

// Claims the raster under the lock, makes it without the lock, then stores it under the lock
// again, so drawing is not held up by reading and rasterising.
void SpriteCache::makeRaster(const std::string& id, Size size) {
  {
    std::unique_lock lock(mutex_);
    Raster* raster = &sprites_[id][size];
    if (raster->state == State::Making) {
      // Looked up afresh on each wake, because keepOnly() may have erased the entry meanwhile; a
      // raster that is gone ends the wait as well.
      made_.wait(lock, [&] {
        Raster* now = findLocked(id, size);
        return !now || now->state != State::Making;
      });
      return;
    }
    // Failed is final here: it is not tried again unless keepOnly() removes the entry first.
    if (raster->state != State::Queued) return;
    raster->state = State::Making;
  }
  // Read from the disk cache when it holds this very raster; made from the SVG otherwise.
  SDL_Surface* surface = nullptr;
  bool opaque = false;
  std::string encoded;
  std::uint64_t key = 0;
  const std::filesystem::path* file = catalog_.spriteFile(id);
  if (auto svg = file ? readText(*file) : std::nullopt) {
    // The SVG's text is part of the key, so an edited sprite does not find its old raster.
    key = contentHash(*svg, rasterSeed(size.first, size.second));
    if (auto bytes = disk_ ? disk_->read(key) : std::nullopt) {
      // Bytes that do not decode leave `surface` null, and the raster is made from the SVG below.
      if (auto decoded = decodeRaster(*bytes, size.first, size.second)) {
        surface = decoded->surface;
        opaque = decoded->opaque;
      }
    }
    if (!surface && (surface = rasterise(*svg, size.first, size.second))) {
      opaque = fullyOpaque(surface);
      if (disk_ && disk_->keeps()) encoded = encodeRaster(surface, opaque);
    }
  }
  {
    std::lock_guard lock(mutex_);
    // The entry may have been dropped and asked for again since. If another thread is then making
    // it too, the first to finish fills it and the second, finding it Made, frees its own surface.
    Raster* raster = findLocked(id, size);
    if (!raster || raster->state != State::Making) {
      if (surface) SDL_FreeSurface(surface);  // dropped while it was being made
    } else if (!surface) {
      raster->state = State::Failed;
      missing_.insert(id);
    } else {
      raster->state = State::Made;
      raster->surface = surface;
      raster->opaque = opaque;
    }
  }
  made_.notify_all();
  // Written last and outside the lock, so neither waiting threads nor drawing wait for the disk.
  // Only a raster made afresh was encoded, so one read from the cache is not written back.
  if (!encoded.empty()) disk_->write(key, encoded);
}

bool SpriteCache::textureLocked(SDL_Renderer* renderer, const std::string& id, Raster& raster) {
  if (raster.texture) return true;
  if (!raster.surface) return false;
  raster.texture = SDL_CreateTextureFromSurface(renderer, raster.surface);
  // The surface is freed whether or not the texture was made; without either, the raster can only
  // be marked Failed.
  SDL_FreeSurface(raster.surface);
  raster.surface = nullptr;
  if (!raster.texture) {
    raster.state = State::Failed;
    missing_.insert(id);
    return false;
  }
  SDL_SetTextureBlendMode(raster.texture, SDL_BLENDMODE_BLEND);
  return true;
}

SpriteCache::Picture SpriteCache::picture(SDL_Renderer* renderer, const std::string& id,
                                          float scale) {
  auto size = sizeAt(id, scale);
  if (!size) {
    std::lock_guard lock(mutex_);
    missing_.insert(id);
    return {};
  }
  if (!workers_) makeRaster(id, *size);
  std::lock_guard lock(mutex_);
  Rasters& rasters = sprites_[id];
  Raster& exact = rasters[*size];
  if (exact.state == State::Made && textureLocked(renderer, id, exact)) {
    exact.lastDrawn = frame_;
    return {exact.texture, exact.opaque, true, size->first, size->second};
  }
  if (exact.state == State::Failed) return {};
  // Repeated for each frame drawn while the raster is pending; submitLocked() ignores the repeats.
  submitLocked(id, *size, exact, Workers::Urgency::Soon);
  // The nearest size there is, by how many times larger or smaller it is.
  Raster* nearest = nullptr;
  Size nearestSize;
  double distance = 0;
  for (auto& [other, raster] : rasters) {
    if (raster.state != State::Made) continue;
    // The logarithm makes half and double equally far: for a wanted width of 200, both 100 and 400
    // are 0.69 away. On a tie the first in map order, the narrower, stays.
    double away = std::abs(std::log(static_cast<double>(other.first) / size->first));
    if (!nearest || away < distance) {
      nearest = &raster;
      nearestSize = other;
      distance = away;
    }
  }
  if (!nearest || !textureLocked(renderer, id, *nearest)) return {};
  nearest->lastDrawn = frame_;
  return {nearest->texture, nearest->opaque, false, nearestSize.first, nearestSize.second};
}

void SpriteCache::endFrame() {
  std::lock_guard lock(mutex_);
  for (auto& [id, rasters] : sprites_) {
    if (rasters.size() < 2) continue;
    std::uint64_t latest = 0;
    for (auto& [size, raster] : rasters) latest = std::max(latest, raster.lastDrawn);
    for (auto it = rasters.begin(); it != rasters.end();) {
      Raster& raster = it->second;
      // With 120 frames allowed, a raster last drawn in frame 10 can go from frame 131, but only
      // if another size was drawn later. So a sprite not drawn at all for a while keeps its most
      // recent raster. Only Made rasters go, never one a worker is on.
      bool stale = raster.state == State::Made && raster.lastDrawn + kFramesUnused < frame_ &&
                   raster.lastDrawn < latest;
      if (stale) {
        release(raster);
        it = rasters.erase(it);
      } else {
        ++it;
      }
    }
  }
  ++frame_;
}

void SpriteCache::keepOnly(const std::set<std::string>& ids) {
  std::lock_guard lock(mutex_);
  for (auto it = sprites_.begin(); it != sprites_.end();) {
    if (ids.contains(it->first)) {
      ++it;
      continue;
    }
    // A raster still being made is thrown away by its maker when it finds it gone.
    for (auto& [size, raster] : it->second) release(raster);
    it = sprites_.erase(it);
  }
  // Wakes threads in makeRaster() that wait for a raster erased here.
  made_.notify_all();
}

void SpriteCache::dropTextures() {
  std::lock_guard lock(mutex_);
  for (auto& [id, rasters] : sprites_) {
    for (auto it = rasters.begin(); it != rasters.end();) {
      // The surface was freed when the texture was made, so nothing is left to upload again and
      // the entry goes; the next request starts it as Queued. Rasters that are still surfaces stay
      // usable with a new renderer.
      if (it->second.texture) {
        release(it->second);
        it = rasters.erase(it);
      } else {
        ++it;
      }
    }
  }
}

std::set<std::string> SpriteCache::missing() const {
  std::lock_guard lock(mutex_);
  return missing_;
}

std::size_t SpriteCache::rastersKept() const {
  std::lock_guard lock(mutex_);
  std::size_t count = 0;
  for (const auto& [id, rasters] : sprites_) {
    for (const auto& [size, raster] : rasters) count += raster.state == State::Made;
  }
  return count;
}

std::size_t SpriteCache::bytesKept() const {
  std::lock_guard lock(mutex_);
  std::size_t bytes = 0;
  for (const auto& [id, rasters] : sprites_) {
    for (const auto& [size, raster] : rasters) {
      if (raster.state == State::Made) {
        // Four bytes a pixel, whether surface or texture: 200 × 100 counts as 80,000.
        bytes += static_cast<std::size_t>(size.first) * static_cast<std::size_t>(size.second) * 4;
      }
    }
  }
  return bytes;
}

}  // namespace engine::sdl

#include "engine/sdl/sprite_cache.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

namespace engine::sdl {

namespace {

// Rasters are never made larger than this on a side, whatever the zoom.
constexpr int kLargestRaster = 4096;

}  // namespace

SpriteCache::~SpriteCache() {
  for (auto& [key, entry] : entries_) {
    if (entry.texture) SDL_DestroyTexture(entry.texture);
    if (entry.surface) SDL_FreeSurface(entry.surface);
  }
}

float SpriteCache::rasterScale(float pixelsPerUnit, float windowScale) {
  if (!(pixelsPerUnit > 0)) return 0;
  if (windowScale > 0 && std::abs(pixelsPerUnit - windowScale) <= windowScale * 1e-4f) {
    return windowScale;
  }
  float steps = std::ceil(std::log2(pixelsPerUnit) * 4.0f);
  return std::exp2(steps / 4.0f);
}

SpriteCache::Entry* SpriteCache::rasterise(const Key& key, const std::string& id, float scale) {
  // Called with the lock held; the raster itself is made without it.
  auto found = entries_.find(key);
  if (found != entries_.end()) return &found->second;
  auto size = catalog_.spriteSize(id);
  const std::filesystem::path* file = catalog_.spriteFile(id);
  auto& entry = entries_[key];
  if (!size || !file) {
    entry.failed = true;
    missing_.insert(id);
    return &entry;
  }
  auto text = svgText_.find(id);
  if (text == svgText_.end()) {
    std::ifstream in(*file, std::ios::binary);
    std::ostringstream contents;
    contents << in.rdbuf();
    text = svgText_.emplace(id, contents.str()).first;
  }
  std::string svg = text->second;
  int width = std::clamp(static_cast<int>(std::lround(size->x * scale)), 1, kLargestRaster);
  int height = std::clamp(static_cast<int>(std::lround(size->y * scale)), 1, kLargestRaster);
  mutex_.unlock();
  SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  SDL_Surface* surface = IMG_LoadSizedSVG_RW(source, width, height);
  SDL_RWclose(source);
  mutex_.lock();
  auto& stored = entries_[key];
  if (!surface) {
    stored.failed = true;
    missing_.insert(id);
  } else if (stored.surface || stored.texture) {
    SDL_FreeSurface(surface);  // another thread got there first
  } else {
    stored.surface = surface;
  }
  return &stored;
}

void SpriteCache::warm(const std::string& id, float scale) {
  std::lock_guard lock(mutex_);
  rasterise({id, static_cast<int>(std::lround(scale * 100))}, id, scale);
}

SDL_Texture* SpriteCache::texture(SDL_Renderer* renderer, const std::string& id, float scale) {
  std::lock_guard lock(mutex_);
  Key key{id, static_cast<int>(std::lround(scale * 100))};
  Entry* entry = rasterise(key, id, scale);
  if (entry->texture || entry->failed) return entry->texture;
  if (!entry->surface) return nullptr;
  entry->texture = SDL_CreateTextureFromSurface(renderer, entry->surface);
  SDL_FreeSurface(entry->surface);
  entry->surface = nullptr;
  if (!entry->texture) {
    entry->failed = true;
    missing_.insert(id);
  } else {
    SDL_SetTextureBlendMode(entry->texture, SDL_BLENDMODE_BLEND);
  }
  return entry->texture;
}

std::set<std::string> SpriteCache::missing() const {
  std::lock_guard lock(mutex_);
  return missing_;
}

void SpriteCache::dropTextures() {
  std::lock_guard lock(mutex_);
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.texture) {
      SDL_DestroyTexture(it->second.texture);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine::sdl

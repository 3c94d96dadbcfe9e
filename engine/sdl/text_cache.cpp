/*
 * Renders a text to a texture once and hands out the same texture while font size, colour, wrap
 * width and alignment stay the same. Fonts are opened per pixel size on first use and stay open
 * until the destructor, while textures can be dropped at any time and are made again on demand.
 * The cache owns both.
 */
#include "engine/sdl/text_cache.h"

#include <cstdlib>

namespace engine::sdl {

namespace {
// Enough for every label of a few scenes; past it the cache starts afresh.
constexpr std::size_t kMostTexts = 512;
}  // namespace

std::optional<std::filesystem::path> findFont() {
  // The chosen path is returned without a look at the disk.
  if (const char* chosen = std::getenv("TIGHTSPOT_FONT"); chosen && *chosen) return chosen;
  for (const char* candidate :
       {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
        "/usr/share/fonts/TTF/DejaVuSans-Bold.ttf", "/usr/share/fonts/dejavu/DejaVuSans-Bold.ttf",
        "/usr/local/share/fonts/DejaVuSans-Bold.ttf", "/system/fonts/Roboto-Bold.ttf",
        "/system/fonts/Roboto-Regular.ttf"}) {
    // With an error code, a path that cannot be examined counts as absent instead of throwing.
    std::error_code ignored;
    if (std::filesystem::exists(candidate, ignored)) return std::filesystem::path(candidate);
  }
  return std::nullopt;
}

TextCache::~TextCache() {
  dropTextures();
  // Fonts have to be closed before SDL_ttf shuts down, so the cache must go before the session
  // does.
  for (auto& [size, font] : fonts_) TTF_CloseFont(font);
}

TTF_Font* TextCache::font(int pixels) {
  auto found = fonts_.find(pixels);
  if (found != fonts_.end()) return found->second;
  TTF_Font* opened = font_ ? TTF_OpenFont(font_->string().c_str(), pixels) : nullptr;
  // A failed open is kept as null too, so the file is not tried again for every text.
  fonts_.emplace(pixels, opened);
  return opened;
}

TextCache::Text TextCache::render(SDL_Renderer* renderer, const std::string& text, int pixels,
                                  SDL_Color color, int wrap, Align align) {
  if (text.empty() || pixels <= 0) return {};
  // One byte per channel, red highest: opaque red becomes 0xFF0000FF.
  std::uint32_t packed = (std::uint32_t{color.r} << 24) | (std::uint32_t{color.g} << 16) |
                         (std::uint32_t{color.b} << 8) | color.a;
  Key key{text, pixels, packed, wrap, static_cast<int>(align)};
  auto found = texts_.find(key);
  if (found != texts_.end()) return found->second;
  if (texts_.size() >= kMostTexts) dropTextures();
  TTF_Font* face = font(pixels);
  if (!face) return {};
  // The alignment is a setting of the font, which all texts of this size share, so it is set anew
  // before each rendering.
  TTF_SetFontWrappedAlign(face, align == Align::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                : align == Align::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                        : TTF_WRAPPED_ALIGN_CENTER);
  SDL_Surface* surface = wrap > 0 ? TTF_RenderUTF8_Blended_Wrapped(face, text.c_str(), color,
                                                                   static_cast<Uint32>(wrap))
                                  : TTF_RenderUTF8_Blended(face, text.c_str(), color);
  if (!surface) return {};
  Text made{SDL_CreateTextureFromSurface(renderer, surface), surface->w, surface->h};
  SDL_FreeSurface(surface);
  texts_.emplace(key, made);
  return made;
}

void TextCache::dropTextures() {
  for (auto& [key, text] : texts_) {
    if (text.texture) SDL_DestroyTexture(text.texture);
  }
  texts_.clear();
}

}  // namespace engine::sdl

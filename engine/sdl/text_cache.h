#pragma once
// Text drawn with the game's font, as textures kept by what they show.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <tuple>

#include <SDL.h>
#include <SDL_ttf.h>

namespace engine::sdl {

// The game's font: TIGHTSPOT_FONT when set, else a bold DejaVu Sans from the system.
std::optional<std::filesystem::path> findFont();

class TextCache {
 public:
  explicit TextCache(std::optional<std::filesystem::path> font) : font_(std::move(font)) {}
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  enum class Align { Left, Center, Right };
  struct Text {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
  };
  // `pixels` is the font size in pixels; `wrap` the width to wrap at, 0 for one line.
  Text render(SDL_Renderer* renderer, const std::string& text, int pixels, SDL_Color color,
              int wrap, Align align);
  void dropTextures();
  bool hasFont() const { return font_.has_value(); }

 private:
  TTF_Font* font(int pixels);

  std::optional<std::filesystem::path> font_;
  std::map<int, TTF_Font*> fonts_;
  using Key = std::tuple<std::string, int, std::uint32_t, int, int>;
  std::map<Key, Text> texts_;
};

}  // namespace engine::sdl

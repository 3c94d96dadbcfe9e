#pragma once
// The small built-in components that hold what the renderer shows.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/assets.h"
#include "engine/core/component.h"

namespace engine {

class SpriteRenderer final : public Component {
 public:
  static constexpr std::string_view kTypeName = "SpriteRenderer";
  Sprite sprite;
  std::int32_t order = 0;  // drawing order: higher on top
  float opacity = 1;
  std::string tint;  // "#rrggbb" multiplied into the sprite; empty for none
};

class Slider final : public Component {
 public:
  static constexpr std::string_view kTypeName = "Slider";
  float value = 0;               // 0..1
  std::string fill = "#6bbf59";  // drawn over the object's own sprite, from the left
  // Sets the value and puts a change on the trace.
  void setValue(float newValue);
};

class TextLabel final : public Component {
 public:
  static constexpr std::string_view kTypeName = "TextLabel";
  std::string text;
  float size = 32;  // in canvas units
  std::string color = "#3a2f2a";
  float width = 0;               // wrap width in canvas units; 0 keeps it on one line
  std::string align = "center";  // "center", "left" or "right"
  // Sets the text and puts a change on the trace.
  void setText(std::string newText);
};

// Marks the root of a screen-space interface: what lies below it is drawn in canvas space,
// above the world and untouched by the camera.
class Canvas final : public Component {
 public:
  static constexpr std::string_view kTypeName = "Canvas";
};

// Marks the world's camera: its object's position is the canvas point the view centres on,
// its scale the zoom.
class Camera final : public Component {
 public:
  static constexpr std::string_view kTypeName = "Camera";
};

struct Color {
  std::uint8_t r = 0, g = 0, b = 0;
};
// "#rrggbb"; nothing when the text is not one.
std::optional<Color> parseColor(std::string_view text);

}  // namespace engine

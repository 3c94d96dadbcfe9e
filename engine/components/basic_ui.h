#pragma once
// The small built-in components that hold what the renderer shows.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/assets.h"
#include "engine/core/component.h"

namespace engine {

class SpriteRenderer final : public Component {
 public:
  static constexpr std::string_view kTypeName = "SpriteRenderer";
  Sprite sprite;
  std::int32_t order = 0;  // drawing order among siblings' renderers: higher on top
  float opacity = 1;
};

class Slider final : public Component {
 public:
  static constexpr std::string_view kTypeName = "Slider";
  float value = 0;  // 0..1
  // Sets the value and puts a change on the trace.
  void setValue(float newValue);
};

class TextLabel final : public Component {
 public:
  static constexpr std::string_view kTypeName = "TextLabel";
  std::string text;
  float size = 32;  // in canvas units
  // Sets the text and puts a change on the trace.
  void setText(std::string newText);
};

}  // namespace engine

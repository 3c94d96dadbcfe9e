/*
 * Gives the slider and text label setters that trace real changes only, and converts colour text
 * into bytes.
 */
#include "engine/components/basic_ui.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace engine {

// The comparison is exact and the value is not clamped. Rounding affects the trace entry, not the
// stored value.
void Slider::setValue(float newValue) {
  if (newValue == value) return;
  value = newValue;
  engine().trace().emit("slider",
                        {{"object", gameObject().path()}, {"value", roundForTrace(value)}});
}

void TextLabel::setText(std::string newText) {
  if (newText == text) return;
  text = std::move(newText);
  engine().trace().emit("text", {{"object", gameObject().path()}, {"text", text}});
}

// Accepts either letter case: "#6bbf59" gives 107, 191, 89, since 6b is 6 * 16 + 11. A wrong
// length, a missing '#' or a non-hex digit gives nothing.
std::optional<Color> parseColor(std::string_view text) {
  if (text.size() != 7 || text[0] != '#') return std::nullopt;
  auto hex = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  int digits[6];
  for (std::size_t i = 0; i < 6; ++i) {
    digits[i] = hex(text[i + 1]);
    if (digits[i] < 0) return std::nullopt;
  }
  return Color{static_cast<std::uint8_t>(digits[0] * 16 + digits[1]),
               static_cast<std::uint8_t>(digits[2] * 16 + digits[3]),
               static_cast<std::uint8_t>(digits[4] * 16 + digits[5])};
}

}  // namespace engine

#include "engine/components/basic_ui.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace engine {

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

}  // namespace engine

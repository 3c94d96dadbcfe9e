#include "scenes/type_writer_effect.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace game::scenes {

namespace {

// The length in bytes of the UTF-8 sequence that starts with `lead`; 1 for a stray byte.
std::size_t sequenceLength(unsigned char lead) {
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC2 && lead < 0xE0) return 2;
  return 1;
}

}  // namespace

std::size_t utf16Length(std::string_view text) {
  std::size_t units = 0;
  for (std::size_t at = 0; at < text.size();) {
    std::size_t length =
        std::min(sequenceLength(static_cast<unsigned char>(text[at])), text.size() - at);
    units += length == 4 ? 2 : 1;
    at += length;
  }
  return units;
}

std::string firstUtf16Units(std::string_view text, std::size_t units) {
  std::size_t at = 0;
  while (at < text.size() && units > 0) {
    std::size_t length =
        std::min(sequenceLength(static_cast<unsigned char>(text[at])), text.size() - at);
    std::size_t needs = length == 4 ? 2 : 1;
    if (needs > units) break;  // half a surrogate pair: wait for the other half
    units -= needs;
    at += length;
  }
  return std::string(text.substr(0, at));
}

void TypeWriterEffect::onSceneStart() {
  textComponent_ = gameObject().get<engine::TextLabel>();
  startRoutine(ShowText());
}

engine::Routine TypeWriterEffect::ShowText() {
  // The text and the pace are read afresh at every step: a change shows from the next one.
  for (std::size_t i = 0; i <= utf16Length(fullText); ++i) {
    currentText = firstUtf16Units(fullText, i);
    if (textComponent_) textComponent_->setText(currentText);
    co_await engine::WaitSeconds{delay};
  }
}

void registerTypeWriterEffect(engine::ComponentRegistry& registry) {
  registry.define<TypeWriterEffect>(std::string(TypeWriterEffect::kTypeName))
      .field("delay", &TypeWriterEffect::delay)
      .field("fullText", &TypeWriterEffect::fullText)
      .check([](const TypeWriterEffect& effect, engine::SceneCheck& check) {
        if (!effect.gameObject().get<engine::TextLabel>()) {
          check.problem("TypeWriterEffect needs a TextLabel on its own object");
        }
      });
}

}  // namespace game::scenes

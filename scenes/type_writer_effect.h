#pragma once
// Reveals the text of the label on its own object letter by letter.
#include <string>
#include <string_view>

#include "engine/components/basic_ui.h"
#include "engine/core/component.h"
#include "engine/core/component_registry.h"

namespace game::scenes {

class TypeWriterEffect final : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "TypeWriterEffect";

  float delay = 0.1f;  // seconds of game time after each step
  std::string fullText;
  std::string currentText;

  void onSceneStart() override;

 private:
  engine::Routine ShowText();
  engine::TextLabel* textComponent_ = nullptr;
};

// The first `units` UTF-16 code units of a UTF-8 text, back in UTF-8. A surrogate pair cut in
// half shows as nothing until its second half comes.
std::string firstUtf16Units(std::string_view text, std::size_t units);
std::size_t utf16Length(std::string_view text);

void registerTypeWriterEffect(engine::ComponentRegistry& registry);

}  // namespace game::scenes

#include "engine/components/register_engine_components.h"

#include "engine/components/animator.h"
#include "engine/components/basic_ui.h"
#include "engine/components/button.h"

namespace engine {

void registerEngineComponents(ComponentRegistry& registry) {
  registry.define<Animator>(std::string(Animator::kTypeName))
      .field("animation", &Animator::animation)
      .check([](const Animator& animator, SceneCheck& check) {
        auto declared = animator.animation.find("parameters");
        if (declared == animator.animation.end()) return;
        if (!declared->is_array()) {
          check.problem("Animator.animation.parameters must be a list of names");
          return;
        }
        for (const auto& name : *declared) {
          if (!name.is_string()) check.problem("Animator.animation.parameters must be names");
        }
      });
  registry.define<Button>(std::string(Button::kTypeName))
      .field("interactable", &Button::interactable)
      .field("onClick", &Button::onClick, {.required = true})
      .field("label", &Button::label)
      .field("clickableAfter", &Button::clickableAfter);
  registry.define<SpriteRenderer>(std::string(SpriteRenderer::kTypeName))
      .field("sprite", &SpriteRenderer::sprite)
      .field("order", &SpriteRenderer::order)
      .field("opacity", &SpriteRenderer::opacity);
  registry.define<Slider>(std::string(Slider::kTypeName)).field("value", &Slider::value);
  registry.define<TextLabel>(std::string(TextLabel::kTypeName))
      .field("text", &TextLabel::text)
      .field("size", &TextLabel::size);
}

}  // namespace engine

/*
 * Registers the engine's built-in components under their scene names, binding scene fields to
 * members and attaching checks, asset lists and operations where a component needs them. The
 * Animator entry depends on order: its prepare step fills parsed(), which both its check and its
 * asset list read. Checks report problems through SceneCheck and carry on, so one pass can report
 * several.
 */
#include "engine/components/register_engine_components.h"

#include "engine/components/animator.h"
#include "engine/components/basic_ui.h"
#include "engine/components/button.h"
#include "engine/components/sound_settings.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"

namespace engine {

namespace {

// Empty text passes, because a colour may be left out. The field name goes into the message so
// that the author can find the value.
void checkColor(std::string_view field, const std::string& value, SceneCheck& check) {
  if (!value.empty() && !parseColor(value)) {
    check.problem(std::string(field) + " must be \"#rrggbb\", not \"" + value + "\"");
  }
}

// The objects the tracks animate; the data itself was read while the scene was built.
void checkAnimation(const Animator& animator, SceneCheck& check) {
  // Walks the parsed clips, so tracks that came from a library are checked along with those
  // written in the scene.
  for (const auto& [name, clip] : animator.parsed().clips) {
    for (const Track& track : clip.tracks) {
      // Uses the same lookup as the animator does at run time, where a track without a target is
      // skipped silently; here it is reported. A sprite track also needs a SpriteRenderer on its
      // target, since playback changes nothing without one. The other properties act on the object
      // itself and need no such component.
      GameObject* target = animator.gameObject().findBelow(track.target);
      if (!target) {
        check.problem("Animator clip \"" + name + "\": no object \"" + track.target + "\" below " +
                      animator.gameObject().path());
      } else if (track.property == AnimatedProperty::Sprite && !target->get<SpriteRenderer>()) {
        check.problem("Animator clip \"" + name + "\": " + target->path() +
                      " has no SpriteRenderer to change");
      }
    }
  }
}

}  // namespace

void registerEngineComponents(ComponentRegistry& registry) {
  // The chain ends in type() because the asset list is assigned directly to the type's `assets`
  // member.
  registry.define<Animator>(std::string(Animator::kTypeName))
      .field("animation", &Animator::animation)
      .prepare("animation", &Animator::prepare)
      .check(checkAnimation)
      .type()
      .assets = [](const Component& self, AssetUse& use) {
    // The cast relies on this function being called only with the component type it is registered
    // for. Sprites named only in keyframes appear in no SpriteRenderer field, so they are gathered
    // from the keys here.
    for (const auto& [name, clip] : static_cast<const Animator&>(self).parsed().clips) {
      for (const Track& track : clip.tracks) {
        if (track.property != AnimatedProperty::Sprite) continue;
        // Sprite keys must hold strings, or std::get throws. Duplicates from repeated keys are
        // passed to insert as they come.
        for (const auto& key : track.keys) use.sprites.insert(std::get<std::string>(key.value));
      }
    }
  };
  // onClick is the one field here marked as required; the others are registered without that
  // option.
  registry.define<Button>(std::string(Button::kTypeName))
      .field("interactable", &Button::interactable)
      .field("onClick", &Button::onClick, {.required = true})
      .field("label", &Button::label)
      .field("labelSize", &Button::labelSize)
      .field("labelColor", &Button::labelColor)
      .field("key", &Button::key)
      .field("clickableAfter", &Button::clickableAfter)
      .check([](const Button& button, SceneCheck& check) {
        checkColor("Button.labelColor", button.labelColor, check);
      });
  registry.define<SpriteRenderer>(std::string(SpriteRenderer::kTypeName))
      .field("sprite", &SpriteRenderer::sprite)
      .field("order", &SpriteRenderer::order)
      .field("opacity", &SpriteRenderer::opacity)
      .field("tint", &SpriteRenderer::tint)
      .check([](const SpriteRenderer& renderer, SceneCheck& check) {
        checkColor("SpriteRenderer.tint", renderer.tint, check);
      });
  registry.define<Slider>(std::string(Slider::kTypeName))
      .field("value", &Slider::value)
      .field("fill", &Slider::fill)
      .check([](const Slider& slider, SceneCheck& check) {
        checkColor("Slider.fill", slider.fill, check);
      });
  registry.define<TextLabel>(std::string(TextLabel::kTypeName))
      .field("text", &TextLabel::text)
      .field("size", &TextLabel::size)
      .field("color", &TextLabel::color)
      .field("width", &TextLabel::width)
      .field("align", &TextLabel::align)
      .check([](const TextLabel& label, SceneCheck& check) {
        checkColor("TextLabel.color", label.color, check);
        // The match is exact and case-sensitive, so "Left" or empty text is reported.
        if (label.align != "center" && label.align != "left" && label.align != "right") {
          check.problem("TextLabel.align must be \"center\", \"left\" or \"right\"");
        }
      });
  // Canvas and Camera have no fields to bind: their presence on an object is what carries the
  // meaning.
  registry.define<Canvas>(std::string(Canvas::kTypeName));
  registry.define<Camera>(std::string(Camera::kTypeName));
  // Operations are registered by name, which is how a button's onClick can refer to one.
  registry.define<SoundSettings>(std::string(SoundSettings::kTypeName))
      .field("onSprite", &SoundSettings::onSprite)
      .field("offSprite", &SoundSettings::offSprite)
      .operation("ToggleMute", &SoundSettings::ToggleMute)
      .operation("VolumeUp", &SoundSettings::VolumeUp)
      .operation("VolumeDown", &SoundSettings::VolumeDown);
}

}  // namespace engine

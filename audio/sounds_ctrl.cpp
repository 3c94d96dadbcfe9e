/*
 * The position of a cue in allCues() ties everything here together: it is also the index of the
 * cue's clip in clips and the number bound into its field setter and its operation. Registration
 * builds these from the table, and an invoked operation passes its position to play, which hands
 * the clip to the engine's audio.
 */
#include "audio/sounds_ctrl.h"

#include <string>

#include "audio/cue_catalogue.h"
#include "engine/core/engine.h"
#include "common/execution_order.h"

namespace game::audio {

// The field setters assign by index and never grow the vector, so it has its full size from the
// start.
SoundsCtrl::SoundsCtrl() : clips(allCues().size()) {}

void SoundsCtrl::onSceneStart() {
  engine().slots().claim(*this);
}

// The position must be below allCues().size(), as neither lookup checks it. The music's marker of
// -1 is turned into full volume, so it never reaches playOnce.
void SoundsCtrl::play(std::size_t cue) {
  const Cue& entry = allCues()[cue];
  float volume = entry.volume == kArgumentVolume ? 1.0f : entry.volume;
  engine().audio().playOnce(clips[cue], gameObject().worldPosition(), volume, entry.clipField);
}

void SoundsCtrl::Bg(float volume) {
  // Looked up once, on the first call; the dereference relies on the table holding a cue named
  // "Bg".
  static const std::size_t bg = *cueIndex("Bg");
  engine().audio().playOnce(clips[bg], gameObject().worldPosition(), volume,
                            allCues()[bg].clipField);
}

void registerSoundsCtrl(engine::ComponentRegistry& registry) {
  engine::ComponentType type;
  type.name = std::string(SoundsCtrl::kTypeName);
  type.executionOrder = kServicesRunFirst;
  type.create = [] { return std::make_shared<SoundsCtrl>(); };
  const auto cues = allCues();
  for (std::size_t i = 0; i < cues.size(); ++i) {
    const Cue& cue = cues[i];
    engine::FieldSpec field;
    field.name = std::string(cue.clipField);
    field.kind = engine::FieldKind::Clip;
    field.required = true;
    field.assign = [i](engine::Component& self, const engine::FieldValue& value) {
      static_cast<SoundsCtrl&>(self).clips[i] = std::get<engine::AudioClip>(value);
    };
    type.fields.push_back(std::move(field));

    // Every cue can be bound to a button, except the music, whose volume no button gives.
    if (cue.volume == kArgumentVolume) continue;
    engine::OperationSpec operation;
    operation.name = std::string(cue.name);
    operation.invoke = [i](engine::Component& self, const std::string*) {
      static_cast<SoundsCtrl&>(self).play(i);
    };
    type.operations.push_back(std::move(operation));
  }
  registry.add(std::move(type));
}

}  // namespace game::audio

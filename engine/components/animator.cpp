#include "engine/components/animator.h"

#include <cmath>

#include "engine/components/basic_ui.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace engine {

void Animator::onCreate() {
  std::vector<AnimationProblem> problems;  // none: the scene check has read the same data
  parsed_ = parseAnimation(animation, problems);
}

void Animator::onSceneStart() {
  if (parsed_.idle && clip_ == nullptr) play(*parsed_.idle);
}

void Animator::setBool(std::string_view parameter, bool value) {
  parameters_.insert_or_assign(std::string(parameter), value);
  const Clip* clip = parsed_.clipFor(parameter);
  if (!clip) return;
  auto named = parsed_.on.find(parameter);
  std::string name(named != parsed_.on.end() ? std::string_view(named->second) : parameter);
  if (value) {
    play(name);
  } else if (playingName_ == name) {
    if (parsed_.idle) {
      play(*parsed_.idle);
    } else {
      clip_ = nullptr;
      playingName_.clear();
    }
  }
}

bool Animator::getBool(std::string_view parameter) const {
  auto it = parameters_.find(parameter);
  return it != parameters_.end() && it->second;
}

bool Animator::declares(std::string_view parameter) const {
  // Read from the scene data itself: scenes are checked before their creation steps run.
  auto declared = animation.find("parameters");
  if (declared == animation.end() || !declared->is_array()) return true;
  for (const auto& name : *declared) {
    if (name.is_string() && name.get<std::string>() == parameter) return true;
  }
  return false;
}

void Animator::play(const std::string& name) {
  auto it = parsed_.clips.find(name);
  clip_ = it == parsed_.clips.end() ? nullptr : &it->second;
  playingName_ = clip_ ? name : std::string();
  time_ = 0;
  apply();
}

Animator::Target* Animator::targetFor(const std::string& path) {
  auto found = targets_.find(path);
  if (found != targets_.end()) return found->second.object ? &found->second : nullptr;
  GameObject* object = gameObject().findBelow(path);
  Target target{object, object ? object->transform() : Transform{}};
  auto& stored = targets_[path] = target;
  return stored.object ? &stored : nullptr;
}

void Animator::onFrame() {
  if (!clip_) return;
  time_ += engine().clock().deltaTime();
  if (clip_->loop && clip_->length > 0) time_ = std::fmod(time_, clip_->length);
  apply();
}

void Animator::apply() {
  if (!clip_) return;
  double at = clip_->loop ? time_ : std::min(time_, clip_->length);
  for (const Track& track : clip_->tracks) {
    Target* target = targetFor(track.target);
    if (!target) continue;
    KeyValue value = track.sample(at);
    Transform& transform = target->object->transform();
    switch (track.property) {
      case AnimatedProperty::Position:
        transform.position = target->base.position + std::get<Vec2>(value);
        break;
      case AnimatedProperty::Rotation:
        transform.rotation = target->base.rotation + std::get<float>(value);
        break;
      case AnimatedProperty::Scale:
        transform.scale = target->base.scale * std::get<Vec2>(value);
        break;
      case AnimatedProperty::Opacity:
        target->object->setOpacity(std::get<float>(value));
        break;
      case AnimatedProperty::Sprite:
        if (auto* renderer = target->object->get<SpriteRenderer>()) {
          renderer->sprite = Sprite{std::get<std::string>(value)};
        }
        break;
      case AnimatedProperty::Active:
        target->object->setActive(std::get<bool>(value));
        break;
    }
  }
}

}  // namespace engine

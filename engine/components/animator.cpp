/*
 * Plays keyframed clips on scene objects in response to boolean parameters. While the scene is
 * built, prepare() turns the scene data into parsed_, reaching library clips and sprites through
 * PreparedSources. After that, setBool() and onSceneStart() choose a clip through play(), and
 * onFrame() advances time_ and has apply() write the sampled values to the targets. clip_ points
 * into parsed_.clips, so parsed_ must not be replaced while a clip is playing.
 */
#include "engine/components/animator.h"

#include <cmath>

#include "engine/components/basic_ui.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace engine {

namespace {

// Library clips ("humanoid/idle") and sprites as the scene being built finds them.
class PreparedSources final : public AnimationSources {
 public:
  explicit PreparedSources(const FieldPreparation& preparation) : preparation_(preparation) {}

  // Sets `where` only on success and `why` only on failure. The result points into the library
  // document rather than to a copy.
  const nlohmann::json* libraryClip(std::string_view name, std::string& where,
                                    std::string& why) const override {
    // The last slash splits the name, so "a/b/c" means clip "c" of library "a/b". A missing,
    // leading or trailing slash is refused.
    auto slash = name.rfind('/');
    if (slash == std::string_view::npos || slash == 0 || slash + 1 == name.size()) {
      why = "expected a clip, or \"library/clip\" for one of an animation library";
      return nullptr;
    }
    std::string library(name.substr(0, slash));
    std::string clip(name.substr(slash + 1));
    auto document = preparation_.animationLibrary(library);
    if (!document) {
      why = "no animation library \"" + library + "\" in the manifest";
      return nullptr;
    }
    if (!document->data) {
      why = document->file + ": " + document->error;
      return nullptr;
    }
    const nlohmann::json& data = *document->data;
    // find() is only used on an object, and the test below repeats is_object() first so that
    // `clips` is not dereferenced for other data.
    auto clips = data.is_object() ? data.find("clips") : data.end();
    if (!data.is_object() || clips == data.end() || !clips->is_object()) {
      why = document->file + ": expected {\"clips\": {name: clip, ...}}";
      return nullptr;
    }
    auto found = clips->find(clip);
    if (found == clips->end()) {
      why = "no clip \"" + clip + "\" in animation library \"" + library + "\" (" + document->file +
            ")";
      return nullptr;
    }
    where = document->file + " /clips/" + clip;
    return &*found;
  }

  bool spriteExists(std::string_view id) const override { return preparation_.spriteExists(id); }

 private:
  // Held by reference, so this object must not outlive the preparation step it was made for.
  const FieldPreparation& preparation_;
};

}  // namespace

void Animator::prepare(FieldPreparation& preparation) {
  std::vector<AnimationProblem> problems;
  parsed_ = parseAnimation(animation, PreparedSources(preparation), problems);
  for (const auto& problem : problems) preparation.problem(problem.pointer, problem.message);
}

void Animator::onSceneStart() {
  // A clip that a script started before this point is kept; idle does not replace it.
  if (parsed_.idle && clip_ == nullptr) play(*parsed_.idle);
}

// The value is stored even when no clip belongs to the parameter, so getBool() still reports it.
// Setting true again restarts the clip from time 0.
void Animator::setBool(std::string_view parameter, bool value) {
  parameters_.insert_or_assign(std::string(parameter), value);
  const Clip* clip = parsed_.clipFor(parameter);
  if (!clip) return;
  auto named = parsed_.on.find(parameter);
  std::string name(named != parsed_.on.end() ? std::string_view(named->second) : parameter);
  if (value) {
    play(name);
  } else if (playingName_ == name) {
    // Clearing a parameter only matters while its own clip plays: with "a" then "b" set, clearing
    // "a" leaves b's clip running. Without an idle clip the objects stay in the pose last applied.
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
  // A list that is absent or not an array accepts every name.
  if (declared == animation.end() || !declared->is_array()) return true;
  for (const auto& name : *declared) {
    if (name.is_string() && name.get<std::string>() == parameter) return true;
  }
  return false;
}

// An unknown name stops playback. Applying at once shows the first pose without waiting for the
// next frame.
void Animator::play(const std::string& name) {
  auto it = parsed_.clips.find(name);
  clip_ = it == parsed_.clips.end() ? nullptr : &it->second;
  playingName_ = clip_ ? name : std::string();
  time_ = 0;
  apply();
}

// The transform is captured the first time a path is used and then kept as the base for later
// clips. A path that was not found is cached too, as a null object, and is not searched for again.
// Map nodes do not move, so returned pointers survive later insertions.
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
  // Wraps and keeps the remainder: 1.25 s into a 1 s loop becomes 0.25. The length test avoids
  // fmod by zero, which gives NaN.
  if (clip_->loop && clip_->length > 0) time_ = std::fmod(time_, clip_->length);
  apply();
}

void Animator::apply() {
  if (!clip_) return;
  // A clip that does not loop holds its final pose, since time_ may run past the length.
  double at = clip_->loop ? time_ : std::min(time_, clip_->length);
  for (const Track& track : clip_->tracks) {
    Target* target = targetFor(track.target);
    if (!target) continue;
    KeyValue value = track.sample(at);
    Transform& transform = target->object->transform();
    switch (track.property) {
      case AnimatedProperty::Position:
        // Offsets start from the captured base, not the current transform, so they do not add up
        // over frames: base x 10 with a key of 5 gives 15 every time. Scale multiplies the base
        // instead. std::get throws if the key's kind does not fit the property.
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

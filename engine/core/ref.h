#pragma once
// Non-owning handles to scene objects and components. A handle reads as empty once what it
// points at has been destroyed with its scene, so no code can reach a dead object.
#include <memory>

namespace engine {

// Everything a scene owns and a handle may point at.
class SceneMember {
 public:
  virtual ~SceneMember() = default;
  // False from the moment the scene that owns it starts tearing it down.
  bool alive() const { return !destroyed_; }

 protected:
  friend class Scene;
  void markDestroyed() { destroyed_ = true; }

 private:
  bool destroyed_ = false;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(const std::shared_ptr<T>& target) : target_(target) {}    // NOLINT: handles convert freely
  Ref(std::weak_ptr<T> target) : target_(std::move(target)) {}  // NOLINT

  // The object, or nullptr when nothing is set or it has been destroyed. Valid until the end
  // of the current frame: scenes are only torn down between frames.
  T* get() const {
    auto locked = target_.lock();
    if (!locked || !locked->alive()) return nullptr;
    return locked.get();
  }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }

  template <class U>
  Ref<U> staticCast() const {
    return Ref<U>(std::weak_ptr<U>(std::static_pointer_cast<U>(target_.lock())));
  }
  std::weak_ptr<T> weak() const { return target_; }

 private:
  std::weak_ptr<T> target_;
};

}  // namespace engine

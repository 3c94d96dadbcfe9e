#pragma once
// The base of every scene component. The engine calls the four lifecycle steps in the order
// written down in engine/LIFECYCLE.md; components never call them themselves.
#include <memory>
#include <string>

#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {

class Engine;
class GameObject;
struct ComponentType;
namespace detail {
struct ComponentAttacher;  // the scene builder's way in
}

class Component : public SceneMember, public std::enable_shared_from_this<Component> {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  ~Component() override = default;

  // When the object is created, before any scene-start step of its scene.
  virtual void onCreate() {}
  // Once, before the scene's first frame step.
  virtual void onSceneStart() {}
  // Every frame while the object is active in the hierarchy.
  virtual void onFrame() {}
  // When the scene is left and the object goes with it.
  virtual void onDestroy() {}

  GameObject& gameObject() const { return *object_; }
  Engine& engine() const { return *engine_; }
  const ComponentType& type() const { return *type_; }
  const std::string& typeName() const;

  // Hands a started routine to the scheduler. Its first stage has already run, inside the
  // call that created it; the rest runs as its waits elapse, and it ends with this component.
  void startRoutine(Routine routine);

 private:
  friend struct detail::ComponentAttacher;
  void attach(GameObject* object, Engine* engine, const ComponentType* type) {
    object_ = object;
    engine_ = engine;
    type_ = type;
  }

  GameObject* object_ = nullptr;
  Engine* engine_ = nullptr;
  const ComponentType* type_ = nullptr;
};

}  // namespace engine

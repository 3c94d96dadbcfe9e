#pragma once
// A scene object: a node of the scene tree carrying components. An object is active only
// while it and all its parents are; showing and hiding an object sets its own flag.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

class Component;

class GameObject final : public SceneMember {
 public:
  explicit GameObject(std::string name) : name_(std::move(name)) {}

  const std::string& name() const { return name_; }
  // "Canvas/BtnPanel/Saw": the names from the scene root down to this object.
  std::string path() const;

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void setActive(bool active) { activeSelf_ = active; }

  // Multiplies down the tree, like the transform: a faded panel fades all it holds.
  float opacity() const { return opacity_; }
  void setOpacity(float opacity) { opacity_ = opacity; }

  // Added to the drawing order of every sprite at or below this object, so that a prefab's
  // parts keep their own orders relative to one another wherever an instance puts them.
  int orderOffset() const { return orderOffset_; }
  void setOrderOffset(int offset) { orderOffset_ = offset; }

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  // The position in scene space, composed through the parents.
  Vec2 worldPosition() const;

  GameObject* parent() const { return parent_; }
  const std::vector<std::shared_ptr<GameObject>>& children() const { return children_; }
  GameObject* findChild(std::string_view name) const;
  // The object at a path below this one ("Arm/Hand"); "." and "" are this object itself.
  GameObject* findBelow(std::string_view path);
  void addChild(std::shared_ptr<GameObject> child);

  const std::vector<std::shared_ptr<Component>>& components() const { return components_; }
  void addComponent(std::shared_ptr<Component> component);
  // The first component of that registered type name, or nullptr.
  Component* findComponent(std::string_view typeName) const;
  std::shared_ptr<Component> findComponentShared(std::string_view typeName) const;
  template <class T>
  T* get() const {
    return static_cast<T*>(findComponent(T::kTypeName));
  }

 private:
  std::string name_;
  bool activeSelf_ = true;
  Transform transform_;
  float opacity_ = 1;
  int orderOffset_ = 0;
  GameObject* parent_ = nullptr;
  std::vector<std::shared_ptr<GameObject>> children_;
  std::vector<std::shared_ptr<Component>> components_;
};

using ObjectRef = Ref<GameObject>;

}  // namespace engine

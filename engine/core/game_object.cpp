/*
 * Answers questions about the scene tree by walking it: upwards through parent pointers for path,
 * activity and position, downwards through child lists for names. Nothing is cached, so a change
 * to a parent shows in the next call.
 */
#include "engine/core/game_object.h"

#include "engine/core/component.h"
#include "engine/core/component_type.h"

namespace engine {

std::string GameObject::path() const {
  return parent_ ? parent_->path() + "/" + name_ : name_;
}

bool GameObject::activeInHierarchy() const {
  for (const GameObject* at = this; at; at = at->parent_) {
    if (!at->activeSelf_) return false;
  }
  return true;
}

Vec2 GameObject::worldPosition() const {
  Vec2 position = transform_.position;
  for (const GameObject* at = parent_; at; at = at->parent_) {
    // Each ancestor scales what lies below it, then adds its own position: a child at x = 2 under
    // a parent at x = 10 with scale 3 is at 16. The object's own scale plays no part.
    position = at->transform_.position + position * at->transform_.scale;
  }
  return position;
}

GameObject* GameObject::findChild(std::string_view name) const {
  for (const auto& child : children_) {
    if (child->name() == name) return child.get();
  }
  return nullptr;
}

GameObject* GameObject::findBelow(std::string_view path) {
  GameObject* at = this;
  if (path == ".") return at;
  while (at && !path.empty()) {
    auto slash = path.find('/');
    // "Arm/Hand" finds Arm, leaves "Hand", then finds that below Arm. A name not found makes `at`
    // null, which ends the loop and is returned.
    at = at->findChild(path.substr(0, slash));
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return at;
}

void GameObject::addChild(std::shared_ptr<GameObject> child) {
  // A plain pointer, since ownership runs only downwards; a shared one would form a cycle.
  child->parent_ = this;
  children_.push_back(std::move(child));
}

void GameObject::addComponent(std::shared_ptr<Component> component) {
  components_.push_back(std::move(component));
}

Component* GameObject::findComponent(std::string_view typeName) const {
  for (const auto& component : components_) {
    if (component->typeName() == typeName) return component.get();
  }
  return nullptr;
}

// For callers that must share ownership or build a weak reference.
std::shared_ptr<Component> GameObject::findComponentShared(std::string_view typeName) const {
  for (const auto& component : components_) {
    if (component->typeName() == typeName) return component;
  }
  return nullptr;
}

}  // namespace engine

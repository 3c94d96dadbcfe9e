/*
 * Keeps a scene's members in a fixed order, finds objects by path and marks members dead at
 * teardown. Marking sets the flag that Ref::get() checks, so handles go empty even while a
 * shared_ptr still keeps the memory.
 */
#include "engine/core/scene.h"

#include <algorithm>

#include "engine/core/component_type.h"

namespace engine {

Scene::Scene(std::string name, int buildIndex, std::vector<std::shared_ptr<GameObject>> roots,
             std::vector<std::shared_ptr<Component>> componentsInSceneOrder)
    : name_(std::move(name)),
      buildIndex_(buildIndex),
      roots_(std::move(roots)),
      components_(std::move(componentsInSceneOrder)) {
  // Stable, so components of equal execution order keep the scene order they arrived in.
  std::stable_sort(components_.begin(), components_.end(), [](const auto& a, const auto& b) {
    return a->type().executionOrder < b->type().executionOrder;
  });
}

Scene::~Scene() {
  markDestroyed();
}

GameObject* Scene::find(std::string_view path) const {
  auto slash = path.find('/');
  std::string_view head = path.substr(0, slash);
  std::string_view rest =
      slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  // The first root named like the head decides: a failed search below it does not move on to a
  // later root of the same name.
  for (const auto& root : roots_) {
    if (root->name() == head) return root->findBelow(rest);
  }
  return nullptr;
}

namespace {
void markTree(GameObject& object, auto& mark) {
  mark(object);
  for (const auto& child : object.children()) markTree(*child, mark);
}
}  // namespace

void Scene::markDestroyed() {
  for (const auto& component : components_) component->markDestroyed();
  auto mark = [](GameObject& object) { object.markDestroyed(); };
  for (const auto& root : roots_) markTree(*root, mark);
}

}  // namespace engine

#pragma once
// Builds a scene from its scene file. Everything is checked before anything runs: an unknown
// component, field or operation, a value of the wrong kind, a reference that resolves to
// nothing, a required field left unset, or a component's own check failing makes the whole
// scene fail with a message naming the file and the place in it.
//
// Scene file: {"objects": [object...]}. Object: {"name", "active", "position": [x, y],
// "scale": [x, y], "rotation", "children": [object...], "components": [component...]} or a
// prefab instance {"name", "prefab": id, "arguments", "overrides", ...transform}. Component:
// {"type", "fields": {...}}. A reference is an object path: in a scene file from the scene
// root, in a prefab file or an override from the prefab's own root ("." is that root); a
// leading "/" always starts at the scene root. Prefab instances are written out first
// (prefab_expansion.h), then the objects are made and their fields set (field_decoding.h).
#include <memory>
#include <string_view>

#include "engine/core/component_registry.h"
#include "engine/core/scene.h"
#include "engine/scenefile/asset_catalog.h"

namespace engine {

class Engine;

class SceneBuilder {
 public:
  // `engine` is what the built components will run in; building does not touch it.
  SceneBuilder(const ComponentRegistry& registry, const AssetCatalog& catalog, Engine* engine)
      : registry_(registry), catalog_(catalog), engine_(engine) {}

  // Throws SceneLoadError. Safe to call from a worker thread: it reads the catalogue and the
  // registry and creates objects that nothing else sees yet.
  std::unique_ptr<Scene> build(std::string_view sceneName) const;

 private:
  const ComponentRegistry& registry_;
  const AssetCatalog& catalog_;
  Engine* engine_;
};

}  // namespace engine

#pragma once
// A component class as the engine knows it: its name, where it runs in the execution order,
// the fields a scene may set, the operations a button may call and its load-time checks.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/field.h"

namespace engine {

class Component;
class SceneCheck;
struct AssetUse;

struct ComponentType {
  std::string name;
  // Lower runs first in every lifecycle step; equal orders keep scene order.
  int executionOrder = 0;
  std::vector<FieldSpec> fields;
  std::vector<OperationSpec> operations;
  std::function<std::shared_ptr<Component>()> create;
  // Runs once all fields of the scene are bound, before anything of the scene has run.
  std::function<void(const Component&, SceneCheck&)> check;
  // Assets the component uses beyond its sprite and clip fields (an animation's sprite keys).
  std::function<void(const Component&, AssetUse&)> assets;

  const FieldSpec* field(std::string_view fieldName) const;
  const OperationSpec* operation(std::string_view operationName) const;
};

// Problems found while a scene is built. Each names what is wrong; the scene builder adds the
// file and the place in it.
class SceneCheck {
 public:
  virtual ~SceneCheck() = default;
  virtual void problem(std::string message) = 0;
  // Whether the scene being built holds a component of that type.
  virtual bool sceneHas(std::string_view typeName) const = 0;
  // Whether a scene of that name is in the build list.
  virtual bool sceneExists(std::string_view sceneName) const = 0;
  // Whether the assets have a sprite of that id.
  virtual bool spriteExists(std::string_view id) const = 0;
};

}  // namespace engine

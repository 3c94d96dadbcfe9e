#pragma once
// The schema of a component's fields, as scene files set them, and the values they take.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/assets.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace engine {

class Component;
struct OperationSpec;

enum class FieldKind {
  Bool,
  Int,
  Float,
  String,
  Object,     // a scene object, by path
  Component,  // a component of a named type on the object at a path
  Sprite,     // a sprite of the asset catalogue
  Clip,       // an audio clip of the asset catalogue
  Binding,    // an operation of a component, optionally with one string argument
  Data,       // structured data that the component checks itself (animation clips, say)
};

const char* fieldKindName(FieldKind kind);

// A button's click, bound in the scene to an operation of a component.
struct OperationBinding {
  Ref<Component> target;
  const OperationSpec* operation = nullptr;
  std::optional<std::string> argument;
};

using FieldValue = std::variant<bool, std::int32_t, float, std::string, ObjectRef, Ref<Component>,
                                Sprite, AudioClip, OperationBinding, nlohmann::json>;

// The catalogue's shared documents and the builder's problem list, as a field's preparation
// sees them while its scene is built.
class FieldPreparation {
 public:
  struct Document {
    std::string file;                            // "animations/humanoid.json", for messages
    std::shared_ptr<const nlohmann::json> data;  // parsed once per catalogue; null if unreadable
    std::string error;                           // why it is unreadable
  };
  virtual ~FieldPreparation() = default;
  // A problem at `pointer` inside the field's value ("" for the value itself).
  virtual void problem(std::string_view pointer, std::string message) = 0;
  virtual bool spriteExists(std::string_view id) const = 0;
  // The manifest's animation library of that name, if it lists one.
  virtual std::optional<Document> animationLibrary(std::string_view name) const = 0;
};

struct FieldSpec {
  std::string name;
  FieldKind kind = FieldKind::Int;
  std::string componentType;  // for FieldKind::Component: the registered type it must be
  bool required = false;      // a scene that leaves it unset does not load
  bool isPrivate = false;     // declared, but no scene may set it
  std::function<void(Component&, const FieldValue&)> assign;
  // Runs once the scene has set the field, before the scene's checks: the component reads
  // the value with the catalogue's shared documents at hand (an animation's library clips).
  std::function<void(Component&, FieldPreparation&)> prepare = {};
};

class SceneCheck;

struct OperationSpec {
  std::string name;
  bool takesArgument = false;
  std::function<void(Component&, const std::string* argument)> invoke;
  // Checks a binding's argument when the scene loads (a scene name that must exist, say).
  std::function<void(const std::string& argument, SceneCheck&)> checkArgument = {};
};

}  // namespace engine

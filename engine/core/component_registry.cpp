/*
 * Keeps the registered component types and finds them, their fields and their operations by exact,
 * case-sensitive name. A lookup that misses returns nullptr and leaves the error to the caller,
 * whereas registering a name twice throws.
 */
#include "engine/core/component_registry.h"

namespace engine {

const char* fieldKindName(FieldKind kind) {
  switch (kind) {
    case FieldKind::Bool:
      return "a boolean";
    case FieldKind::Int:
      return "an integer";
    case FieldKind::Float:
      return "a number";
    case FieldKind::String:
      return "a string";
    case FieldKind::Object:
      return "an object path";
    case FieldKind::Component:
      return "an object path";
    case FieldKind::Sprite:
      return "a sprite id";
    case FieldKind::Clip:
      return "a clip id";
    case FieldKind::Binding:
      return "an operation binding";
    case FieldKind::Data:
      return "structured data";
  }
  // Reached only by a value outside the enum.
  return "a value";
}

// The pointer leads into the fields vector, so adding another field may invalidate it.
const FieldSpec* ComponentType::field(std::string_view fieldName) const {
  for (const auto& spec : fields) {
    if (spec.name == fieldName) return &spec;
  }
  return nullptr;
}

const OperationSpec* ComponentType::operation(std::string_view operationName) const {
  for (const auto& spec : operations) {
    if (spec.name == operationName) return &spec;
  }
  return nullptr;
}

ComponentType& ComponentRegistry::add(ComponentType type) {
  if (types_.contains(type.name)) {
    throw std::logic_error("component type registered twice: " + type.name);
  }
  // The type gets its own heap object because TypeBuilder keeps a reference to it, which must hold
  // while more types are added.
  auto owned = std::make_unique<ComponentType>(std::move(type));
  ComponentType& ref = *owned;
  // Moving the pointer leaves the object where it is, so ref.name is still valid as the key.
  types_.emplace(ref.name, std::move(owned));
  return ref;
}

const ComponentType* ComponentRegistry::find(std::string_view name) const {
  auto it = types_.find(name);
  return it == types_.end() ? nullptr : it->second.get();
}

// The map is ordered, so the result is sorted by name, whatever the order of registration.
std::vector<const ComponentType*> ComponentRegistry::all() const {
  std::vector<const ComponentType*> result;
  for (const auto& [name, type] : types_) result.push_back(type.get());
  return result;
}

}  // namespace engine

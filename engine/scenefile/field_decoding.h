#pragma once
// Reads scene data as the value of a component's field, by the field's kind: plain values,
// references to objects and to components, operation bindings, sprites, audio clips and
// structured data (which the component then prepares itself, FieldSpec::prepare).
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/field.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/scenefile/asset_catalog.h"
#include "engine/scenefile/expanded_objects.h"
#include "engine/scenefile/scene_problems.h"

namespace engine {

// The scene built so far, as references find it.
struct BuiltScene {
  const std::vector<std::shared_ptr<GameObject>>& roots;
  const std::map<const ObjectNode*, std::shared_ptr<GameObject>>& objects;  // by node
  const std::vector<std::shared_ptr<Component>>& components;
};

class FieldDecoder {
 public:
  FieldDecoder(const AssetCatalog& catalog, Problems& problems, const BuiltScene& scene)
      : catalog_(catalog), problems_(problems), scene_(scene) {}

  // Sets `component`'s field `spec` from `value`, the field `spec.name` of the entry `entry`;
  // or reports, at the place it was written, why it cannot be. Sprites and clips it names go
  // to `assets`. True when set.
  bool assign(Component& component, const FieldSpec& spec, const ComponentNode& entry,
              const nlohmann::json& value, AssetUse& assets);

 private:
  struct Field;
  // The value, or null once a problem with it is reported.
  std::optional<FieldValue> decode(const Field& field);
  // The object at the path written at `pointer` inside the entry's fields ("/onClick/target"),
  // from the object its references start at there.
  std::shared_ptr<GameObject> resolve(const Field& field, std::string_view path,
                                      std::string_view pointer);
  std::optional<OperationBinding> binding(const Field& field);
  void problem(const Field& field, const std::string& message);

  const AssetCatalog& catalog_;
  Problems& problems_;
  const BuiltScene& scene_;
};

}  // namespace engine

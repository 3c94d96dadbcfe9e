#pragma once
// A scene's objects as its files describe them once every prefab instance is written out: what
// the scene builder turns into game objects. Each piece remembers where it was written, for
// messages, and which object the references in it start from.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scenefile/scene_problems.h"

namespace engine {

struct ObjectNode;

// Where a piece of the expanded data was written.
struct Origin {
  Place place;
  const ObjectNode* base = nullptr;  // the prefab root its references start from; null: the scene
};

// A component entry: its type and its fields, as overrides have left them.
class ComponentNode {
 public:
  // `fields` (an object, or null for none) must outlive the node.
  ComponentNode(std::string type, Place place, const nlohmann::json* fields,
                const ObjectNode* base);

  const std::string& type() const { return type_; }
  const Place& place() const { return place_; }  // of the entry
  const nlohmann::json& fields() const;          // {name: value}
  // Where problems with the field `name` are reported: the override that last changed it, or
  // else where it is written.
  Place fieldPlace(const std::string& name) const;
  // The override that last changed the field, if one did.
  const Place* patchedAt(const std::string& name) const;
  // Where the data at `pointer` inside the fields ("/onClick/target") was written.
  Origin originOf(std::string_view pointer) const;

  // Applies a JSON merge patch (RFC 7386) to the fields: objects merge key by key, null deletes
  // a key, anything else replaces. `place` is where the patch is written, and references in
  // what it writes start from `base`.
  void patch(const nlohmann::json& patch, const Place& place, const ObjectNode* base);

 private:
  void merge(nlohmann::json& target, const nlohmann::json& patch, const std::string& pointer,
             const Place& place, const ObjectNode* base);
  void forget(const std::string& pointer);

  std::string type_;
  Place place_;
  const nlohmann::json* fields_;             // as written, or `patched_` once patched
  std::shared_ptr<nlohmann::json> patched_;  // held here so that `fields_` stays put on moves
  // Origins by pointer inside the fields: the longest prefix of a place is where it came from.
  std::vector<std::pair<std::string, Origin>> origins_;
  std::map<std::string, Place, std::less<>> patchedFields_;
};

// A setting of an object (its "position", say) as written, and where.
struct Setting {
  const nlohmann::json* value;
  Place place;
};

struct ObjectNode {
  std::string name;
  Place place;
  std::string prefab;  // for the root of a prefab instance: the prefab's id
  // "active", "position", "scale", "rotation", "opacity" and "order", when written.
  std::map<std::string, Setting, std::less<>> settings;
  std::vector<ComponentNode> components;
  std::vector<std::unique_ptr<ObjectNode>> children;
};

}  // namespace engine

/*
 * Turns the JSON of one object into a tree of ObjectNodes in which prefab instances are replaced
 * by the prefab's own objects. object() enters plain(), which hands a spec with a "prefab" key to
 * instance(); that loads the prefab, puts the arguments in and goes back into plain() for its
 * root, so nested prefabs are just deeper recursion. The object count, depth, set of open prefabs
 * and value budget are shared by the whole recursion. An object that can't be read comes back as
 * null while its siblings are still read.
 */
#include "engine/scenefile/prefab_expansion.h"

#include <initializer_list>
#include <string_view>

#include "engine/scenefile/prefab_arguments.h"

namespace engine {
namespace {

using nlohmann::json;

// Both allowedKeys and settings() go through this list, so a key added here is accepted on objects
// and on instances alike and is stored in the node.
constexpr std::initializer_list<const char*> kSettings = {"active",   "position", "scale",
                                                          "rotation", "opacity",  "order"};

bool allowedKeys(const json& spec, std::initializer_list<std::string_view> keys,
                 std::string& unknown) {
  for (const auto& [key, value] : spec.items()) {
    bool known = key == "comment";
    for (auto allowed : keys) known = known || key == allowed;
    for (auto setting : kSettings) known = known || key == setting;
    if (!known) {
      unknown = key;
      return false;
    }
  }
  return true;
}

// Keeps count of how deep the object being read nests, for as long as it is read.
class Nesting {
 public:
  explicit Nesting(int& depth) : depth_(depth) { ++depth_; }
  ~Nesting() { --depth_; }
  Nesting(const Nesting&) = delete;
  Nesting& operator=(const Nesting&) = delete;

 private:
  int& depth_;
};

}  // namespace

std::unique_ptr<ObjectNode> PrefabExpansion::object(const json& spec, const Place& place,
                                                    const ObjectNode* base) {
  return plain(spec, place, base, false);
}

std::unique_ptr<ObjectNode> PrefabExpansion::plain(const json& spec, const Place& place,
                                                   const ObjectNode* base, bool prefabRoot) {
  // Counts this call until it returns, by whichever path. An instance uses two levels, its own and
  // its prefab root's: for an instance at depth 1 the prefab's root is at 2 and that root's
  // children at 3.
  Nesting nesting(depth_);
  if (depth_ > kDeepest) {
    problems_.at(place, "objects nest deeper than " + std::to_string(kDeepest));
    return nullptr;
  }
  if (!spec.is_object()) {
    problems_.at(place, "expected an object");
    return nullptr;
  }
  // A prefab's root takes the name of its instance.
  auto name = spec.find("name");
  // Override paths are split at "/", so a name holding one could never be reached.
  if (!prefabRoot &&
      (name == spec.end() || !name->is_string() || name->get_ref<const std::string&>().empty() ||
       name->get_ref<const std::string&>().find('/') != std::string::npos)) {
    problems_.at(place.at("/name"), "expected a name without \"/\"");
    return nullptr;
  }
  std::string written = name != spec.end() && name->is_string() ? name->get<std::string>() : "";
  if (spec.contains("prefab")) return instance(spec, place, written);
  // An instance returned above without being counted; it counts once, through its prefab's root.
  // The first object past the limit reports the problem and later ones return null silently, so a
  // huge scene gives one message.
  if (++objects_ > kMostObjects) {
    if (objects_ == kMostObjects + 1) {
      problems_.at(place, "the scene holds more than " + std::to_string(kMostObjects) +
                              " objects, prefabs written out");
    }
    return nullptr;
  }

  std::string unknown;
  if (!allowedKeys(spec, {"name", "children", "components", prefabRoot ? "arguments" : "name"},
                   unknown)) {
    problems_.at(place, "unknown key \"" + unknown + "\"");
    return nullptr;
  }
  // The node keeps its address when the unique_ptr moves into a parent's list, so components can
  // be given a raw pointer to it as the base of their references.
  auto node = std::make_unique<ObjectNode>();
  node->name = written;
  node->place = place;
  // A prefab's references start at its own root.
  const ObjectNode* refBase = prefabRoot ? node.get() : base;
  settings(*node, spec, place);
  if (spec.contains("components")) {
    components(*node, spec["components"], place.at("/components"), refBase);
  }
  if (spec.contains("children")) {
    const json& children = spec["children"];
    if (!children.is_array()) {
      problems_.at(place.at("/children"), "expected a list of objects");
    } else {
      for (std::size_t i = 0; i < children.size(); ++i) {
        auto child = object(children[i], place.at("/children/" + std::to_string(i)), refBase);
        if (child) node->children.push_back(std::move(child));
      }
    }
  }
  return node;
}

std::unique_ptr<ObjectNode> PrefabExpansion::instance(const json& spec, const Place& place,
                                                      const std::string& name) {
  std::string unknown;
  if (!allowedKeys(spec, {"name", "prefab", "arguments", "overrides"}, unknown)) {
    problems_.at(place, "unknown key \"" + unknown + "\" on a prefab instance");
    return nullptr;
  }
  if (!spec["prefab"].is_string()) {
    problems_.at(place.at("/prefab"), "expected a prefab id");
    return nullptr;
  }
  std::string id = spec["prefab"].get<std::string>();
  const AssetDocument* document = catalog_.prefab(id);
  if (!document) {
    problems_.at(place.at("/prefab"), "no prefab \"" + id + "\"");
    return nullptr;
  }
  // The set holds the prefabs being written out above this instance. A inside B inside A is
  // refused, while two A side by side are fine, since the id is erased once the prefab's root is
  // done.
  if (open_.contains(id)) {
    problems_.at(place.at("/prefab"), "prefab \"" + id + "\" contains itself");
    return nullptr;
  }
  Place inside{document->display, "", "prefab instance from " + place.describe()};
  std::shared_ptr<const json> prefab;
  try {
    prefab = catalog_.parsed(*document);
  } catch (const std::exception& error) {
    problems_.at(inside, error.what());
    return nullptr;
  }
  if (!prefab->is_object()) {
    problems_.at(inside, "expected an object");
    return nullptr;
  }
  prefab = withArguments(prefab, inside, {id, spec, place}, problems_, valueBudget_);
  if (!prefab) return nullptr;
  // Nodes keep pointers into this JSON, so it must be held for as long as they live; the local
  // pointer ends with this call.
  documents_.push_back(prefab);

  open_.insert(id);
  auto root = plain(*prefab, inside, nullptr, true);
  // Comes before the null check, so that a prefab that failed isn't taken for one inside itself at
  // its next instance.
  open_.erase(id);
  if (!root) return nullptr;
  // The instance's name and settings win over the prefab root's own.
  root->name = name;
  root->place = place;
  root->prefab = id;
  // The order decides who wins: plain() has stored the prefab root's settings, these replace the
  // same keys, and overrides come last. With "position" in the prefab's root, on the instance and
  // in an override of ".", the override's value stays.
  settings(*root, spec, place);
  if (spec.contains("overrides")) applyOverrides(*root, spec["overrides"], place.at("/overrides"));
  return root;
}

void PrefabExpansion::settings(ObjectNode& node, const json& spec, const Place& place) {
  for (const char* key : kSettings) {
    auto found = spec.find(key);
    if (found != spec.end()) {
      // Stores the address of the value, not a copy, with the place where a problem with it
      // belongs. The value's kind isn't looked at here.
      node.settings.insert_or_assign(key, Setting{&*found, place.at("/" + std::string(key))});
    }
  }
}

void PrefabExpansion::components(ObjectNode& node, const json& list, const Place& place,
                                 const ObjectNode* base) {
  if (!list.is_array()) {
    problems_.at(place, "expected a list of components");
    return;
  }
  for (std::size_t i = 0; i < list.size(); ++i) {
    Place at = place.at("/" + std::to_string(i));
    const json& spec = list[i];
    std::string unknown;
    if (!spec.is_object() || !spec.contains("type") || !spec["type"].is_string()) {
      problems_.at(at, "expected {\"type\": name, \"fields\": {...}}");
      continue;
    }
    for (const auto& [key, value] : spec.items()) {
      if (key != "type" && key != "fields" && key != "comment") unknown = key;
    }
    if (!unknown.empty()) {
      problems_.at(at, "unknown key \"" + unknown + "\"");
      continue;
    }
    const json* fields = spec.contains("fields") ? &spec["fields"] : nullptr;
    // Wrong fields don't drop the component: it is added without any, so an override can still
    // find it by type.
    if (fields && !fields->is_object()) {
      problems_.at(at.at("/fields"), "expected an object of field values");
      fields = nullptr;
    }
    node.components.emplace_back(spec["type"].get<std::string>(), at, fields, base);
  }
}

}  // namespace engine

// An instance's overrides: {path inside the prefab: patch}, applied to the written-out prefab.
// What an override writes is read as if written in the prefab, and keeps the override's own
// place, so that a problem with it is reported there.
#include <algorithm>

#include "engine/scenefile/prefab_expansion.h"

namespace engine {
namespace {

using nlohmann::json;

// Must name the same keys as kSettings in prefab_expansion.cpp; a setting missing here is reported
// as unknown when an override writes it.
bool isSetting(std::string_view key) {
  return key == "active" || key == "position" || key == "scale" || key == "rotation" ||
         key == "opacity" || key == "order";
}

}  // namespace

void PrefabExpansion::applyOverrides(ObjectNode& root, const json& overrides, const Place& place) {
  if (!overrides.is_object()) {
    problems_.at(place, "expected {path inside the prefab: patch}");
    return;
  }
  // The outer `via` is chained on, so a problem tells which instance's override it is in and then
  // how the file holding that override was reached.
  std::string via = "override of prefab instance " + root.name + " (" + root.prefab + ")";
  if (!place.via.empty()) via += ", " + place.via;
  for (const auto& [path, patch] : overrides.items()) {
    applyOverride(root, path, patch, {place.file, place.pointer + "/" + pointerToken(path), via});
  }
}

// Walks the path one child name at a time from the instance's root. Nested prefabs are already
// written out, so a path can go on into their objects. For "arm/hand" the loop finds "arm" and
// keeps "hand" as the rest, then finds "hand", which leaves `parent` at "arm" and `walked` at
// "arm/hand". The path "." skips the loop and means the root, so `parent` stays null.
void PrefabExpansion::applyOverride(ObjectNode& root, const std::string& path, const json& patch,
                                    const Place& place) {
  ObjectNode* parent = nullptr;
  ObjectNode* node = &root;
  std::string walked;  // the path so far
  if (path != ".") {
    std::string_view rest = path;
    while (true) {
      auto slash = rest.find('/');
      // With no slash left this takes the whole rest. An empty path or a trailing slash looks for
      // a child named "", which the name check in plain() doesn't let in, so it ends as a problem.
      std::string name(rest.substr(0, slash));
      auto found = std::find_if(node->children.begin(), node->children.end(),
                                [&](const auto& child) { return child->name == name; });
      if (found == node->children.end()) {
        problems_.at(place, "the override \"" + path + "\" names nothing in prefab \"" +
                                root.prefab + "\": no child \"" + name + "\" under " +
                                (walked.empty() ? "its root" : walked));
        return;
      }
      parent = node;
      node = found->get();
      walked += (walked.empty() ? "" : "/") + name;
      if (slash == std::string_view::npos) break;
      rest.remove_prefix(slash + 1);
    }
  }
  if (patch.is_null()) {
    if (!parent) {
      problems_.at(place, "an override cannot remove the prefab's root");
      return;
    }
    // Destroys the object and all below it, so `node` must not be used after this. nlohmann::json
    // goes through keys in sorted order: removing "arm" makes a later override of "arm/hand" name
    // nothing.
    std::erase_if(parent->children, [&](const auto& child) { return child.get() == node; });
    return;
  }
  if (!patch.is_object()) {
    problems_.at(place, "expected a patch {...}, or null to remove the object");
    return;
  }
  applyPatch(root, *node, walked.empty() ? root.name : walked, patch, place);
}

void PrefabExpansion::applyPatch(ObjectNode& root, ObjectNode& node, const std::string& path,
                                 const json& patch, const Place& place) {
  for (const auto& [key, value] : patch.items()) {
    Place at = place.at("/" + pointerToken(key));
    if (isSetting(key)) {
      node.settings.insert_or_assign(key, Setting{&value, at});
    } else if (key == "components") {
      if (!value.is_object()) {
        problems_.at(at, "expected {component type: patch of its fields, or null}");
        continue;
      }
      for (const auto& [type, fields] : value.items()) {
        Place fieldsAt = at.at("/" + pointerToken(type));
        // Takes the first component of the type if the object has several. Keys come sorted, so
        // "addComponents" has already put its components at the end of the list.
        auto component = std::find_if(node.components.begin(), node.components.end(),
                                      [&](const ComponentNode& c) { return c.type() == type; });
        if (component == node.components.end()) {
          problems_.at(fieldsAt, path + " has no " + type + " to override");
        } else if (fields.is_null()) {
          node.components.erase(component);
        } else if (fields.is_object()) {
          // The base is the instance's root and not `node`, so a reference in an override starts
          // at the same object however deep its path goes.
          component->patch(fields, fieldsAt, &root);
        } else {
          problems_.at(fieldsAt, "expected a patch of the fields, or null to remove it");
        }
      }
    } else if (key == "addComponents") {
      components(node, value, at, &root);
    } else if (key == "children") {
      if (!value.is_array()) {
        problems_.at(at, "expected a list of objects to add");
        continue;
      }
      for (std::size_t i = 0; i < value.size(); ++i) {
        // Added children get the same checks as written ones, count towards the object limit and
        // may be prefab instances themselves.
        auto child = object(value[i], at.at("/" + std::to_string(i)), &root);
        if (child) node.children.push_back(std::move(child));
      }
    } else if (key != "comment") {
      problems_.at(at, "unknown key \"" + key + "\" in an override");
    }
  }
}

}  // namespace engine

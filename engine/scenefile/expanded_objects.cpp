/*
 * Keeps a component's fields through successive merge patches while remembering where each part
 * was written. The first patch copies the fields; merge then walks patch and target together, and
 * each value it writes drops the origins at or below its pointer and records its own. Lookups take
 * the longest recorded prefix, so data no patch has written falls back to the root entry the
 * constructor makes.
 */
#include "engine/scenefile/expanded_objects.h"

#include <algorithm>

namespace engine {
namespace {

using nlohmann::json;

// What a merge patch writes where there was no object to merge into: itself, without the
// nulls that would have deleted keys.
json withoutNulls(const json& patch) {
  // For example, {"a": null, "b": {"c": null}} becomes {"b": {}}: an object emptied this way is
  // still written.
  if (!patch.is_object()) return patch;
  json out = json::object();
  for (const auto& [key, value] : patch.items()) {
    if (!value.is_null()) out[key] = withoutNulls(value);
  }
  return out;
}

// The character after the prefix must be a "/", so "/onClickable" is not within "/onClick".
bool within(std::string_view pointer, std::string_view prefix) {
  return pointer.starts_with(prefix) &&
         (pointer.size() == prefix.size() || pointer[prefix.size()] == '/');
}

}  // namespace

ComponentNode::ComponentNode(std::string type, Place place, const json* fields,
                             const ObjectNode* base)
    : type_(std::move(type)), place_(std::move(place)), fields_(fields) {
  origins_.push_back({"", {place_.at("/fields"), base}});
}

const json& ComponentNode::fields() const {
  static const json none = json::object();
  return fields_ ? *fields_ : none;
}

const Place* ComponentNode::patchedAt(const std::string& name) const {
  auto found = patchedFields_.find(name);
  return found == patchedFields_.end() ? nullptr : &found->second;
}

Place ComponentNode::fieldPlace(const std::string& name) const {
  if (const Place* patched = patchedAt(name)) return *patched;
  return originOf("/" + pointerToken(name)).place;
}

Origin ComponentNode::originOf(std::string_view pointer) const {
  const std::pair<std::string, Origin>* best = &origins_.front();
  for (const auto& entry : origins_) {
    if (within(pointer, entry.first) && entry.first.size() >= best->first.size()) best = &entry;
  }
  // With "/onClick" as the best entry, "/onClick/target" gives that entry's place extended by
  // "/target".
  return {best->second.place.at(pointer.substr(best->first.size())), best->second.base};
}

void ComponentNode::patch(const json& patch, const Place& place, const ObjectNode* base) {
  if (!patched_) {
    patched_ = std::make_shared<json>(fields());
    fields_ = patched_.get();
  }
  // A field counts as patched even when only a key deep inside it changed, or when null deleted
  // it.
  for (const auto& [name, value] : patch.items()) {
    patchedFields_.insert_or_assign(name, place.at("/" + pointerToken(name)));
  }
  merge(*patched_, patch, "", place, base);
}

void ComponentNode::merge(json& target, const json& patch, const std::string& pointer,
                          const Place& place, const ObjectNode* base) {
  for (const auto& [key, value] : patch.items()) {
    std::string token = "/" + pointerToken(key);
    std::string at = pointer + token;
    auto found = target.find(key);
    if (value.is_object() && found != target.end() && found->is_object()) {
      merge(*found, value, at, place.at(token), base);
      continue;
    }
    // Must come before the new origin is added: older, longer pointers would otherwise win in
    // originOf, and forgetting afterwards would drop the new entry too.
    forget(at);
    if (value.is_null()) {
      target.erase(key);
    } else {
      target[key] = withoutNulls(value);
      origins_.push_back({at, {place.at(token), base}});
    }
  }
}

void ComponentNode::forget(const std::string& pointer) {
  std::erase_if(origins_, [&](const auto& entry) {
    // The root entry has to stay, since originOf starts from origins_.front().
    return !entry.first.empty() && within(entry.first, pointer);
  });
}

}  // namespace engine

#include "engine/scenefile/scene_builder.h"

#include <limits>
#include <map>
#include <set>
#include <sstream>

#include "engine/core/scene_source.h"
#include "engine/scenefile/expanded_objects.h"
#include "engine/scenefile/field_decoding.h"
#include "engine/scenefile/prefab_expansion.h"
#include "engine/scenefile/scene_check_report.h"
#include "engine/scenefile/scene_problems.h"

namespace engine {
namespace detail {
struct ComponentAttacher {
  static void attach(Component& component, GameObject* object, Engine* engine,
                     const ComponentType* type) {
    component.attach(object, engine, type);
  }
};
}  // namespace detail

namespace {

using nlohmann::json;

// A field to set once every object of the scene is there for references to find.
struct PendingField {
  std::shared_ptr<Component> component;
  const FieldSpec* spec;
  const ComponentNode* entry;
};

// Game objects and components from a scene's expanded objects; nothing of them runs unless
// the whole scene is free of problems.
class Build {
 public:
  Build(const ComponentRegistry& registry, const AssetCatalog& catalog, Engine* engine)
      : registry_(registry), catalog_(catalog), engine_(engine), expansion_(catalog, problems_) {}

  std::unique_ptr<Scene> run(std::string_view sceneName);

 private:
  void read(const json& root, const Place& top);
  std::shared_ptr<GameObject> object(const ObjectNode& node, GameObject* parent);
  void settings(GameObject& object, const ObjectNode& node);
  void components(GameObject& object, const ObjectNode& node);
  void checkRequiredFields();
  void checkComponents();

  const ComponentRegistry& registry_;
  const AssetCatalog& catalog_;
  Engine* engine_;
  Problems problems_;
  PrefabExpansion expansion_;
  std::vector<std::unique_ptr<ObjectNode>> nodes_;
  std::vector<std::shared_ptr<GameObject>> roots_;
  std::map<const ObjectNode*, std::shared_ptr<GameObject>> objects_;
  std::vector<std::shared_ptr<Component>> components_;  // in scene order
  std::vector<const ComponentNode*> entries_;           // of each of components_
  std::vector<PendingField> pending_;
  std::map<const Component*, std::set<std::string>> assigned_;
  AssetUse assets_;
};

std::unique_ptr<Scene> Build::run(std::string_view sceneName) {
  const AssetDocument* document = catalog_.scene(sceneName);
  if (!document) {
    throw SceneLoadError("no scene named \"" + std::string(sceneName) + "\" in the build list");
  }
  Place top{document->display, ""};
  std::shared_ptr<const json> parsed;
  try {
    parsed = catalog_.parsed(*document);
  } catch (const std::exception& error) {
    throw SceneLoadError(top.describe() + ": " + error.what());
  }
  read(*parsed, top);

  BuiltScene built{roots_, objects_, components_};
  FieldDecoder decoder(catalog_, problems_, built);
  for (const auto& pending : pending_) {
    const json& value = pending.entry->fields()[pending.spec->name];
    if (decoder.assign(*pending.component, *pending.spec, *pending.entry, value, assets_)) {
      assigned_[pending.component.get()].insert(pending.spec->name);
    }
  }
  checkRequiredFields();
  if (problems_.empty()) checkComponents();
  if (!problems_.empty()) {
    std::ostringstream message;
    message << "scene \"" << sceneName << "\" did not load:";
    for (const auto& line : problems_.lines()) message << "\n  " << line;
    throw SceneLoadError(message.str());
  }

  for (const auto& component : components_) {
    if (component->type().assets) component->type().assets(*component, assets_);
  }
  assets_.catalogue.clear();
  int index = 0;
  const auto& list = catalog_.buildList();
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i] == sceneName) index = static_cast<int>(i);
  }
  auto scene = std::make_unique<Scene>(std::string(sceneName), index, std::move(roots_),
                                       std::move(components_));
  scene->setAssets(std::move(assets_));
  return scene;
}

void Build::read(const json& root, const Place& top) {
  if (!root.is_object()) {
    problems_.at(top, "expected an object with \"objects\"");
    return;
  }
  for (const auto& [key, value] : root.items()) {
    if (key != "objects" && key != "comment") {
      problems_.at(top, "unknown key \"" + key + "\"");
      return;
    }
  }
  if (!root.contains("objects") || !root["objects"].is_array()) {
    problems_.at(top.at("/objects"), "expected a list of objects");
    return;
  }
  const json& objects = root["objects"];
  for (std::size_t i = 0; i < objects.size(); ++i) {
    auto node = expansion_.object(objects[i], top.at("/objects/" + std::to_string(i)), nullptr);
    if (node) nodes_.push_back(std::move(node));
  }
  // Objects are made once the whole scene is read, so that paths are known while they are.
  std::set<std::string> names;
  for (const auto& node : nodes_) {
    auto built = object(*node, nullptr);
    if (!names.insert(built->name()).second) {
      problems_.at(node->place, "a second root object named \"" + built->name() + "\"");
    }
    roots_.push_back(std::move(built));
  }
}

std::shared_ptr<GameObject> Build::object(const ObjectNode& node, GameObject* parent) {
  auto built = std::make_shared<GameObject>(node.name);
  if (parent) parent->addChild(built);  // now, so that paths are known while building below
  objects_.emplace(&node, built);
  settings(*built, node);
  components(*built, node);
  std::set<std::string> names;
  for (const auto& child : node.children) {
    object(*child, built.get());
    if (!names.insert(child->name).second) {
      problems_.at(child->place,
                   "a second child named \"" + child->name + "\" under " + built->path());
    }
  }
  return built;
}

std::optional<Vec2> readVec2(const json& value) {
  if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) {
    return std::nullopt;
  }
  return Vec2{value[0].get<float>(), value[1].get<float>()};
}

void Build::settings(GameObject& object, const ObjectNode& node) {
  for (const auto& [key, setting] : node.settings) {
    const json& value = *setting.value;
    if (key == "active") {
      if (value.is_boolean()) {
        object.setActive(value.get<bool>());
      } else {
        problems_.at(setting.place, "expected true or false");
      }
    } else if (key == "position" || key == "scale") {
      auto vec = readVec2(value);
      if (!vec) {
        problems_.at(setting.place, "expected [x, y]");
      } else if (key == "position") {
        object.transform().position = *vec;
      } else {
        object.transform().scale = *vec;
      }
    } else if (key == "rotation") {
      if (value.is_number()) {
        object.transform().rotation = value.get<float>();
      } else {
        problems_.at(setting.place, "expected a number of degrees");
      }
    } else if (key == "order") {
      if (value.is_number_integer() &&
          value.get<std::int64_t>() >= std::numeric_limits<std::int32_t>::min() &&
          value.get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max()) {
        object.setOrderOffset(value.get<int>());
      } else {
        problems_.at(setting.place, "expected a whole number");
      }
    } else if (key == "opacity") {
      if (value.is_number() && value.get<double>() >= 0 && value.get<double>() <= 1) {
        object.setOpacity(value.get<float>());
      } else {
        problems_.at(setting.place, "expected a number from 0 to 1");
      }
    }
  }
}

void Build::components(GameObject& object, const ObjectNode& node) {
  for (const auto& entry : node.components) {
    const ComponentType* type = registry_.find(entry.type());
    if (!type) {
      problems_.at(entry.place().at("/type"), "no component type \"" + entry.type() + "\"");
      continue;
    }
    std::shared_ptr<Component> component = type->create();
    detail::ComponentAttacher::attach(*component, &object, engine_, type);
    object.addComponent(component);
    components_.push_back(component);
    entries_.push_back(&entry);
    for (const auto& [fieldName, value] : entry.fields().items()) {
      const FieldSpec* field = type->field(fieldName);
      if (!field) {
        problems_.at(entry.fieldPlace(fieldName),
                     entry.type() + " has no field \"" + fieldName + "\"");
      } else if (field->isPrivate) {
        problems_.at(entry.fieldPlace(fieldName),
                     entry.type() + "." + fieldName + " is not set by scenes");
      } else if (!value.is_null()) {
        pending_.push_back({component, field, &entry});
      }
    }
  }
}

void Build::checkRequiredFields() {
  for (std::size_t i = 0; i < components_.size(); ++i) {
    const auto& component = components_[i];
    const auto& done = assigned_[component.get()];
    for (const auto& spec : component->type().fields) {
      if (spec.required && !done.contains(spec.name)) {
        problems_.at(entries_[i]->place(),
                     component->typeName() + "." + spec.name + " must be set");
      }
    }
  }
}

void Build::checkComponents() {
  for (std::size_t i = 0; i < components_.size(); ++i) {
    const auto& component = components_[i];
    if (!component->type().check) continue;
    SceneCheckReport check(problems_, catalog_, components_,
                           entries_[i]->place().describe() + " (" + component->gameObject().path() +
                               ", " + component->typeName() + "): ");
    component->type().check(*component, check);
  }
}

}  // namespace

std::unique_ptr<Scene> SceneBuilder::build(std::string_view sceneName) const {
  Build build(registry_, catalog_, engine_);
  return build.run(sceneName);
}

}  // namespace engine

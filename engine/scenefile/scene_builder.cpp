/*
 * Builds a Scene of GameObjects and components from a scene's JSON, or throws a SceneLoadError
 * listing the problems found. Build::run works in phases whose order matters: object() creates the
 * tree, writing prefabs out as it goes, while components() queues field values; assign() then
 * converts the queued values, since references need the finished tree; required fields are checked
 * next; the component types' own checks come last, and only if nothing has gone wrong. The phases
 * share the lists of roots, components and pending fields. A Build serves one run, because its
 * results are moved out at the end.
 */
#include "engine/scenefile/scene_builder.h"

#include <limits>
#include <set>
#include <sstream>

#include "engine/core/scene_source.h"
#include "engine/scenefile/prefab_arguments.h"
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

// A field value waiting for the whole tree to exist, because a reference may name an object that
// is read later.
struct PendingField {
  std::shared_ptr<Component> component;
  const FieldSpec* spec;
  // A copy, because the JSON of a written-out prefab is a local of Build::object and is gone when
  // assign() runs.
  json value;
  Place place;
  std::shared_ptr<GameObject> base;  // prefab root the references start from; null: scene root
};

class Build;

// Answers a check's questions about the scene and the catalog. `prefix_` already says where the
// checked thing stands, so the check's messages need no place of their own.
class ComponentCheck final : public SceneCheck {
 public:
  ComponentCheck(Build& build, std::string prefix) : build_(build), prefix_(std::move(prefix)) {}
  void problem(std::string message) override;
  bool sceneHas(std::string_view typeName) const override;
  bool sceneExists(std::string_view sceneName) const override;
  bool spriteExists(std::string_view id) const override;

 private:
  Build& build_;
  std::string prefix_;
};

// Lets a field's prepare step report problems at a spot inside the field's value and look assets
// up in the catalog.
class FieldPreparationAt final : public FieldPreparation {
 public:
  FieldPreparationAt(Build& build, const Place& place) : build_(build), place_(place) {}
  void problem(std::string_view pointer, std::string message) override;
  bool spriteExists(std::string_view id) const override;
  std::optional<Document> animationLibrary(std::string_view name) const override;

 private:
  Build& build_;
  // A reference, so the place must outlive this object; assign() passes the pending field's place
  // and drops the object right after prepare.
  const Place& place_;
};

// The state of one load. The helpers mostly report a problem and carry on, so one attempt can show
// many mistakes.
class Build {
 public:
  Build(const ComponentRegistry& registry, const AssetCatalog& catalog, Engine* engine)
      : registry_(registry), catalog_(catalog), engine_(engine) {}

  std::unique_ptr<Scene> run(std::string_view sceneName);
  void problem(const std::string& message) { problems_.add(message); }
  bool sceneExists(std::string_view sceneName) const {
    return catalog_.scene(sceneName) != nullptr;
  }
  bool spriteExists(std::string_view id) const { return catalog_.hasSprite(id); }
  const AssetCatalog& catalog() const { return catalog_; }
  // Components on inactive objects count too. The answer is complete only once the whole tree is
  // read, which holds for the callers here: type checks and binding arguments are both handled
  // after that.
  bool sceneHas(std::string_view typeName) const {
    for (const auto& [component, place] : components_) {
      if (component->typeName() == typeName) return true;
    }
    return false;
  }

 private:
  std::shared_ptr<GameObject> object(const json& spec, const Place& place, GameObject* parent,
                                     const std::shared_ptr<GameObject>& base,
                                     std::set<std::string>& prefabsOpen);
  void applyTransform(GameObject& object, const json& spec, const Place& place);
  void components(GameObject& object, const json& list, const Place& place,
                  const std::shared_ptr<GameObject>& base);
  void assign(const PendingField& pending);
  std::shared_ptr<GameObject> resolve(std::string_view path,
                                      const std::shared_ptr<GameObject>& base, const Place& place,
                                      const std::string& what);
  std::optional<OperationBinding> binding(const PendingField& pending);

 public:
  void problemAt(const Place& place, const std::string& message) { problems_.at(place, message); }

 private:
  const ComponentRegistry& registry_;
  const AssetCatalog& catalog_;
  Engine* engine_;
  // Gets a root only when everything below it is built. Paths from the scene's root are looked up
  // here, so resolve() has to wait until the list is complete.
  std::vector<std::shared_ptr<GameObject>> roots_;
  // In creation order, an object's own components before those of its children; the Scene receives
  // them in this order.
  std::vector<std::pair<std::shared_ptr<Component>, Place>> components_;
  std::vector<PendingField> pending_;
  // Holds only fields that were set with success; run() reports a required field that isn't in
  // here.
  std::map<const Component*, std::set<std::string>> assigned_;
  Problems problems_;
  // JSON values that argument substitution may still write: a bound on how far prefabs grow.
  std::size_t budget_ = 1000000;
  static constexpr std::size_t kMostObjects = 50000;
  std::size_t objectCount_ = 0;
  AssetUse assets_;
};

void ComponentCheck::problem(std::string message) {
  build_.problem(prefix_ + message);
}
bool ComponentCheck::sceneHas(std::string_view typeName) const {
  return build_.sceneHas(typeName);
}
bool ComponentCheck::sceneExists(std::string_view sceneName) const {
  return build_.sceneExists(sceneName);
}
bool ComponentCheck::spriteExists(std::string_view id) const {
  return build_.spriteExists(id);
}

void FieldPreparationAt::problem(std::string_view pointer, std::string message) {
  // `pointer` is relative to the field's value: with the field at
  // "/objects/0/components/1/fields/data", the pointer "/frames/2" gives
  // "/objects/0/components/1/fields/data/frames/2".
  build_.problemAt({place_.file, place_.pointer + std::string(pointer), place_.via}, message);
}
bool FieldPreparationAt::spriteExists(std::string_view id) const {
  return build_.spriteExists(id);
}
std::optional<FieldPreparation::Document> FieldPreparationAt::animationLibrary(
    std::string_view name) const {
  const AssetDocument* document = build_.catalog().animationLibrary(name);
  // An unknown name gives nullopt, while a library that can't be read gives a Document with null
  // data and the reason in `error`, so the caller can tell the two apart.
  if (!document) return std::nullopt;
  Document found{document->display, nullptr, ""};
  try {
    found.data = build_.catalog().parsed(*document);
  } catch (const std::exception& error) {
    found.error = error.what();
  }
  return found;
}

bool allowedKeys(const json& spec, std::initializer_list<std::string_view> keys,
                 std::string& unknown) {
  for (const auto& [key, value] : spec.items()) {
    bool known = false;
    for (auto allowed : keys) known = known || key == allowed;
    if (!known) {
      unknown = key;
      return false;
    }
  }
  return true;
}

std::unique_ptr<Scene> Build::run(std::string_view sceneName) {
  // A scene that is missing or can't be parsed throws at once, as there is nothing to go on with;
  // problems found after that are gathered and thrown together.
  const AssetDocument* document = catalog_.scene(sceneName);
  if (!document) {
    throw SceneLoadError("no scene named \"" + std::string(sceneName) + "\" in the build list");
  }
  Place top{document->display, "", ""};
  std::shared_ptr<const json> parsed;
  try {
    parsed = catalog_.parsed(*document);
  } catch (const std::exception& error) {
    throw SceneLoadError(top.describe() + ": " + error.what());
  }
  const json& root = *parsed;
  std::string unknown;
  if (!root.is_object()) {
    problemAt(top, "expected an object with \"objects\"");
  } else if (!allowedKeys(root, {"objects", "comment"}, unknown)) {
    problemAt(top, "unknown key \"" + unknown + "\"");
  } else if (!root.contains("objects") || !root["objects"].is_array()) {
    problemAt({top.file, "/objects", ""}, "expected a list of objects");
  } else {
    std::set<std::string> prefabsOpen;
    std::set<std::string> names;
    const json& objects = root["objects"];
    for (std::size_t i = 0; i < objects.size(); ++i) {
      Place place{top.file, "/objects/" + std::to_string(i), ""};
      auto built = object(objects[i], place, nullptr, nullptr, prefabsOpen);
      if (!built) continue;
      // References go by name, so two roots of one name couldn't be told apart. The second is
      // still kept, as the reported problem is enough to stop the load.
      if (!names.insert(built->name()).second) {
        problemAt(place, "a second root object named \"" + built->name() + "\"");
      }
      roots_.push_back(std::move(built));
    }
  }

  // The whole tree exists by now, so a field may refer to an object further down the file or under
  // another root.
  for (const auto& pending : pending_) assign(pending);
  for (const auto& [component, place] : components_) {
    // The lookup makes an empty set for a component with no field set, so its required fields are
    // still reported. A required field whose value was refused appears twice, once for the value
    // and once here.
    const auto& done = assigned_[component.get()];
    for (const auto& spec : component->type().fields) {
      if (spec.required && !done.contains(spec.name)) {
        problemAt(place, component->typeName() + "." + spec.name + " must be set");
      }
    }
  }
  // Type checks can count on required fields being set and references resolved, so they run only
  // when there are no problems yet. Once started they all run, even if one of them reports
  // something, because the loop doesn't look at problems_ again.
  if (problems_.empty()) {
    for (const auto& [component, place] : components_) {
      if (!component->type().check) continue;
      ComponentCheck check(*this, place.describe() + " (" + component->gameObject().path() + ", " +
                                      component->typeName() + "): ");
      component->type().check(*component, check);
    }
  }
  if (!problems_.empty()) {
    std::ostringstream message;
    message << "scene \"" << sceneName << "\" did not load:";
    for (const auto& line : problems_.lines()) message << "\n  " << line;
    throw SceneLoadError(message.str());
  }

  std::vector<std::shared_ptr<Component>> ordered;
  ordered.reserve(components_.size());
  for (auto& [component, place] : components_) {
    // A type can add assets beyond those in its Sprite and Clip fields, which assign() has already
    // recorded. This comes after the checks, when the component's fields are set.
    if (component->type().assets) component->type().assets(*component, assets_);
    ordered.push_back(component);
  }
  int index = 0;
  const auto& list = catalog_.buildList();
  for (std::size_t i = 0; i < list.size(); ++i) {
    // The index is the scene's position in the build list, counted from 0: the third name gets 2.
    if (list[i] == sceneName) index = static_cast<int>(i);
  }
  auto scene =
      std::make_unique<Scene>(std::string(sceneName), index, std::move(roots_), std::move(ordered));
  scene->setAssets(std::move(assets_));
  return scene;
}

// Takes exactly two numbers; [1, 2, 3] and [1, "2"] give nullopt and are not cut short or
// converted.
std::optional<Vec2> readVec2(const json& value) {
  if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) {
    return std::nullopt;
  }
  return Vec2{value[0].get<float>(), value[1].get<float>()};
}

// A missing key leaves what the GameObject already has, and so does a bad value, which is reported
// as well. For a prefab, object() has already written the instance's settings over the root's, so
// one pass is enough.
void Build::applyTransform(GameObject& object, const json& spec, const Place& place) {
  if (spec.contains("active")) {
    if (spec["active"].is_boolean()) {
      object.setActive(spec["active"].get<bool>());
    } else {
      problemAt({place.file, place.pointer + "/active", place.via}, "expected true or false");
    }
  }
  for (const char* key : {"position", "scale"}) {
    if (!spec.contains(key)) continue;
    auto value = readVec2(spec[key]);
    if (!value) {
      problemAt({place.file, place.pointer + "/" + key, place.via}, "expected [x, y]");
    } else if (std::string_view(key) == "position") {
      object.transform().position = *value;
    } else {
      object.transform().scale = *value;
    }
  }
  if (spec.contains("rotation")) {
    if (spec["rotation"].is_number()) {
      object.transform().rotation = spec["rotation"].get<float>();
    } else {
      problemAt({place.file, place.pointer + "/rotation", place.via},
                "expected a number of degrees");
    }
  }
  if (spec.contains("order")) {
    const json& order = spec["order"];
    if (order.is_number_integer() &&
        order.get<std::int64_t>() >= std::numeric_limits<std::int32_t>::min() &&
        order.get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max()) {
      object.setOrderOffset(order.get<int>());
    } else {
      problemAt({place.file, place.pointer + "/order", place.via}, "expected a whole number");
    }
  }
  if (spec.contains("opacity")) {
    const json& opacity = spec["opacity"];
    if (opacity.is_number() && opacity.get<double>() >= 0 && opacity.get<double>() <= 1) {
      object.setOpacity(opacity.get<float>());
    } else {
      problemAt({place.file, place.pointer + "/opacity", place.via},
                "expected a number from 0 to 1");
    }
  }
}

// Builds one object with everything below it and adds it to `parent` if there is one. Null is
// returned only before a GameObject has been made for the spec, so a refused object leaves nothing
// behind in its parent or in components_. A bad component or child is reported without giving up
// the object that holds it.
std::shared_ptr<GameObject> Build::object(const json& spec, const Place& place, GameObject* parent,
                                          const std::shared_ptr<GameObject>& base,
                                          std::set<std::string>& prefabsOpen) {
  if (!spec.is_object()) {
    problemAt(place, "expected an object");
    return nullptr;
  }
  if (!spec.contains("name") || !spec["name"].is_string() ||
      spec["name"].get<std::string>().empty() ||
      spec["name"].get<std::string>().find('/') != std::string::npos) {
    problemAt({place.file, place.pointer + "/name", place.via}, "expected a name without \"/\"");
    return nullptr;
  }
  std::string name = spec["name"].get<std::string>();
  std::string unknown;

  if (spec.contains("prefab")) {
    if (!allowedKeys(spec,
                     {"name", "prefab", "arguments", "active", "position", "scale", "rotation",
                      "opacity", "order", "comment"},
                     unknown)) {
      problemAt(place, "unknown key \"" + unknown + "\" on a prefab instance");
      return nullptr;
    }
    if (!spec["prefab"].is_string()) {
      problemAt({place.file, place.pointer + "/prefab", place.via}, "expected a prefab id");
      return nullptr;
    }
    std::string id = spec["prefab"].get<std::string>();
    const AssetDocument* document = catalog_.prefab(id);
    if (!document) {
      problemAt({place.file, place.pointer + "/prefab", place.via}, "no prefab \"" + id + "\"");
      return nullptr;
    }
    // The set holds the prefabs being written out on the way down to this object. A inside B
    // inside A is refused, which also ends the recursion, while two instances of A side by side
    // are fine because the id is erased after each.
    if (prefabsOpen.contains(id)) {
      problemAt({place.file, place.pointer + "/prefab", place.via},
                "prefab \"" + id + "\" contains itself");
      return nullptr;
    }
    Place inside{document->display, "", "prefab instance from " + place.describe()};
    std::shared_ptr<const json> parsed;
    try {
      parsed = catalog_.parsed(*document);
    } catch (const std::exception& error) {
      problemAt(inside, error.what());
      return nullptr;
    }
    if (!parsed->is_object()) {
      problemAt(inside, "expected an object");
      return nullptr;
    }
    // Arguments go in before the prefab is read, so the code below sees ordinary values. `budget_`
    // is shared by the instances of the whole scene and not renewed for each.
    parsed = withArguments(parsed, inside, {id, spec, place}, problems_, budget_);
    if (!parsed) return nullptr;
    // A copy, because the parsed JSON is shared and const, and the instance's keys are about to be
    // written into it.
    json prefab = *parsed;
    // The instance's name and transform win over the prefab's own.
    prefab["name"] = name;
    // Settings the instance doesn't give keep the prefab's value: a root with position [1, 2] and
    // scale [3, 3] under an instance with position [5, 0] ends up at [5, 0] with scale [3, 3].
    for (const char* key : {"active", "position", "scale", "rotation", "opacity", "order"}) {
      if (spec.contains(key)) prefab[key] = spec[key];
    }
    prefabsOpen.insert(id);
    std::string via = "prefab instance from " + place.describe();
    // The empty pointer marks the spec as a prefab's root for the call, and the null base makes
    // references inside the prefab start at that root. Pointers of the scene's own objects begin
    // with "/objects/", so they are never empty.
    auto built = object(prefab, {document->display, "", via}, parent, nullptr, prefabsOpen);
    prefabsOpen.erase(id);
    return built;
  }

  // A prefab's root (the only object at the top of its file) may declare arguments.
  bool prefabRoot = place.pointer.empty();
  // Anywhere but on a prefab's root the last entry just repeats "comment", which leaves
  // "arguments" refused there.
  if (!allowedKeys(spec,
                   {"name", "active", "position", "scale", "rotation", "opacity", "order",
                    "children", "components", "comment", prefabRoot ? "arguments" : "comment"},
                   unknown)) {
    problemAt(place, "unknown key \"" + unknown + "\"");
    return nullptr;
  }
  // Counted past the prefab branch, so an instance counts once, as its prefab's root. Object 50001
  // reports the problem; later ones return null without a message.
  if (++objectCount_ > kMostObjects) {
    if (objectCount_ == kMostObjects + 1) {
      problemAt(place, "the scene holds more than " + std::to_string(kMostObjects) +
                           " objects, prefabs written out");
    }
    return nullptr;
  }
  auto built = std::make_shared<GameObject>(name);
  if (parent) parent->addChild(built);  // now, so that paths are known while building below
  // A prefab's references start at its own root; `base` is null only for the prefab's root.
  const std::shared_ptr<GameObject>& refBase = base ? base : (place.pointer.empty() ? built : base);
  applyTransform(*built, spec, place);
  if (spec.contains("components")) {
    // For an object of the scene file refBase stays null, which resolve() takes to mean the
    // scene's roots.
    components(*built, spec["components"], {place.file, place.pointer + "/components", place.via},
               refBase);
  }
  if (spec.contains("children")) {
    const json& children = spec["children"];
    if (!children.is_array()) {
      problemAt({place.file, place.pointer + "/children", place.via}, "expected a list of objects");
    } else {
      std::set<std::string> names;
      for (std::size_t i = 0; i < children.size(); ++i) {
        Place at{place.file, place.pointer + "/children/" + std::to_string(i), place.via};
        auto child = object(children[i], at, built.get(), refBase, prefabsOpen);
        // Names need to differ only among siblings: "a/x" and "b/x" can stand together. The child
        // is already in its parent here, so this only reports.
        if (child && !names.insert(child->name()).second) {
          problemAt(at, "a second child named \"" + child->name() + "\" under " + built->path());
        }
      }
    }
  }
  return built;
}

// Creates the components and queues their fields; no field is set yet. A bad entry is reported and
// skipped while the others are still created.
void Build::components(GameObject& object, const json& list, const Place& place,
                       const std::shared_ptr<GameObject>& base) {
  if (!list.is_array()) {
    problemAt(place, "expected a list of components");
    return;
  }
  for (std::size_t i = 0; i < list.size(); ++i) {
    Place at{place.file, place.pointer + "/" + std::to_string(i), place.via};
    const json& spec = list[i];
    std::string unknown;
    if (!spec.is_object() || !spec.contains("type") || !spec["type"].is_string()) {
      problemAt(at, "expected {\"type\": name, \"fields\": {...}}");
      continue;
    }
    if (!allowedKeys(spec, {"type", "fields", "comment"}, unknown)) {
      problemAt(at, "unknown key \"" + unknown + "\"");
      continue;
    }
    std::string typeName = spec["type"].get<std::string>();
    const ComponentType* type = registry_.find(typeName);
    if (!type) {
      problemAt({at.file, at.pointer + "/type", at.via}, "no component type \"" + typeName + "\"");
      continue;
    }
    std::shared_ptr<Component> component = type->create();
    // Hands the component its object, engine and type before it is stored or its fields are
    // queued; the checks in run() later ask it for its object and type.
    detail::ComponentAttacher::attach(*component, &object, engine_, type);
    object.addComponent(component);
    // Recorded before the fields are looked at, so a component without "fields" still has its
    // required ones checked.
    components_.emplace_back(component, at);
    if (!spec.contains("fields")) continue;
    const json& fields = spec["fields"];
    if (!fields.is_object()) {
      problemAt({at.file, at.pointer + "/fields", at.via}, "expected an object of field values");
      continue;
    }
    for (const auto& [fieldName, value] : fields.items()) {
      Place fieldPlace{at.file, at.pointer + "/fields/" + fieldName, at.via};
      const FieldSpec* field = type->field(fieldName);
      if (!field) {
        problemAt(fieldPlace, typeName + " has no field \"" + fieldName + "\"");
      } else if (field->isPrivate) {
        problemAt(fieldPlace, typeName + "." + fieldName + " is not set by scenes");
      } else if (!value.is_null()) {
        // A null value isn't queued and counts as not written: the field stays as the component
        // was created, or is reported by run() if it is required.
        pending_.push_back({component, field, value, fieldPlace, base});
      }
    }
  }
}

// Follows a path of names to an object, or reports a problem and returns null. A leading "/"
// starts at the scene's roots even inside a prefab; otherwise the start is `base`, or the roots
// when that is null. With a prefab root "Tank" as base, "Turret/Gun" looks for "Turret" among
// Tank's children and then for "Gun" among Turret's, and "." is Tank itself.
std::shared_ptr<GameObject> Build::resolve(std::string_view path,
                                           const std::shared_ptr<GameObject>& base,
                                           const Place& place, const std::string& what) {
  std::shared_ptr<GameObject> at;
  const std::vector<std::shared_ptr<GameObject>>* level = &roots_;
  if (!path.empty() && path.front() == '/') {
    path.remove_prefix(1);
  } else if (base) {
    if (path == ".") return base;
    at = base;
    level = &base->children();
  }
  if (path.empty()) {
    problemAt(place, "expected " + what);
    return nullptr;
  }
  std::string_view rest = path;
  while (!rest.empty()) {
    auto slash = rest.find('/');
    std::string_view head = rest.substr(0, slash);
    std::shared_ptr<GameObject> next;
    for (const auto& candidate : *level) {
      if (candidate->name() == head) next = candidate;
    }
    if (!next) {
      problemAt(place, "no object at \"" + std::string(path) + "\"" +
                           (base ? " (inside " + base->path() + ")" : ""));
      return nullptr;
    }
    at = next;
    level = &at->children();
    // Without a slash this was the last name. The case needs its own branch: npos + 1 wraps round
    // to 0, and the rest would never get shorter.
    rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
  }
  return at;
}

// Finds the target object and then the one component on it that has the operation. nullopt means
// that the problem is already reported, so assign() adds no message of its own.
std::optional<OperationBinding> Build::binding(const PendingField& pending) {
  const json& value = pending.value;
  const Place& place = pending.place;
  std::string unknown;
  if (!value.is_object() || !value.contains("target") || !value["target"].is_string() ||
      !value.contains("operation") || !value["operation"].is_string()) {
    problemAt(place, "expected {\"target\": path, \"operation\": name}");
    return std::nullopt;
  }
  if (!allowedKeys(value, {"target", "operation", "component", "argument"}, unknown)) {
    problemAt(place, "unknown key \"" + unknown + "\" in a binding");
    return std::nullopt;
  }
  auto target = resolve(value["target"].get<std::string>(), pending.base, place, "an object path");
  if (!target) return std::nullopt;
  std::string operation = value["operation"].get<std::string>();
  std::optional<std::string> wanted;
  if (value.contains("component")) {
    if (!value["component"].is_string()) {
      problemAt(place, "\"component\" must be a component type name");
      return std::nullopt;
    }
    wanted = value["component"].get<std::string>();
  }
  std::shared_ptr<Component> chosen;
  const OperationSpec* spec = nullptr;
  // Counting the matches, and not taking the first, makes an ambiguous binding an error: two
  // components with the operation "open" give 2 unless "component" picks one out. Two of the same
  // type stay ambiguous even then.
  int matches = 0;
  for (const auto& component : target->components()) {
    if (wanted && component->typeName() != *wanted) continue;
    if (const OperationSpec* candidate = component->type().operation(operation)) {
      ++matches;
      chosen = component;
      spec = candidate;
    }
  }
  if (matches == 0) {
    problemAt(place, "no operation \"" + operation + "\" on " + target->path() +
                         (wanted ? " (" + *wanted + ")" : ""));
    return std::nullopt;
  }
  if (matches > 1) {
    problemAt(place, "\"" + operation + "\" is on more than one component of " + target->path() +
                         "; name the one meant with \"component\"");
    return std::nullopt;
  }
  OperationBinding result{Ref<Component>(chosen), spec, std::nullopt};
  if (value.contains("argument")) {
    if (!value["argument"].is_string()) {
      problemAt(place, "the argument of a binding must be a string");
      return std::nullopt;
    }
    result.argument = value["argument"].get<std::string>();
  }
  if (spec->takesArgument != result.argument.has_value()) {
    problemAt(place, "\"" + operation + "\" " +
                         (spec->takesArgument ? "needs an \"argument\"" : "takes no argument"));
    return std::nullopt;
  }
  if (spec->checkArgument) {
    ComponentCheck check(*this, place.describe() + ": ");
    // A problem reported by this check doesn't undo the binding; it goes into problems_ and makes
    // run() throw later.
    spec->checkArgument(*result.argument, check);
  }
  return result;
}

// Converts one queued value to the field's kind and stores it in the component. In the switch,
// `break` with an empty result leads to the wrong-kind message, while `return` is for cases where
// a more exact problem has already been reported.
void Build::assign(const PendingField& pending) {
  const FieldSpec& spec = *pending.spec;
  const json& value = pending.value;
  const Place& place = pending.place;
  auto wrongKind = [&] {
    problemAt(place, pending.component->typeName() + "." + spec.name + " expects " +
                         fieldKindName(spec.kind));
  };
  std::optional<FieldValue> result;
  switch (spec.kind) {
    case FieldKind::Bool:
      if (value.is_boolean()) result = value.get<bool>();
      break;
    case FieldKind::Int:
      if (value.is_number_integer()) {
        // Read as 64 bits first, so that 3000000000 is refused by the range test and not cut down
        // to 32 bits.
        auto wide = value.get<std::int64_t>();
        if (wide >= std::numeric_limits<std::int32_t>::min() &&
            wide <= std::numeric_limits<std::int32_t>::max()) {
          result = static_cast<std::int32_t>(wide);
        }
      }
      break;
    case FieldKind::Float:
      if (value.is_number()) result = value.get<float>();
      break;
    case FieldKind::String:
      if (value.is_string()) result = value.get<std::string>();
      break;
    case FieldKind::Object:
      if (!value.is_string()) break;
      if (auto object = resolve(value.get<std::string>(), pending.base, place, "an object path")) {
        result = ObjectRef(object);
      } else {
        return;
      }
      break;
    case FieldKind::Component: {
      if (!value.is_string()) break;
      auto object = resolve(value.get<std::string>(), pending.base, place, "an object path");
      if (!object) return;
      auto component = object->findComponentShared(spec.componentType);
      if (!component) {
        problemAt(place, object->path() + " has no " + spec.componentType + " for " +
                             pending.component->typeName() + "." + spec.name);
        return;
      }
      result = Ref<Component>(component);
      break;
    }
    case FieldKind::Sprite:
      if (!value.is_string()) break;
      if (!catalog_.hasSprite(value.get<std::string>())) {
        problemAt(place, "no sprite \"" + value.get<std::string>() + "\" in the assets");
        return;
      }
      result = Sprite{value.get<std::string>()};
      break;
    case FieldKind::Clip:
      if (!value.is_string()) break;
      if (!catalog_.hasClip(value.get<std::string>())) {
        problemAt(place, "no audio clip \"" + value.get<std::string>() + "\" in the assets");
        return;
      }
      result = AudioClip{value.get<std::string>()};
      break;
    case FieldKind::Data:
      // Any JSON value will do here; null doesn't arrive, since components() doesn't queue it.
      result = value;
      break;
    case FieldKind::Binding:
      if (auto bound = binding(pending)) {
        result = std::move(*bound);
      } else {
        return;
      }
      break;
  }
  if (!result) {
    wrongKind();
    return;
  }
  // Taken from the converted value, so a name that failed the catalog lookup above doesn't get
  // into assets_.
  if (const auto* sprite = std::get_if<Sprite>(&*result)) assets_.sprites.insert(sprite->id);
  if (const auto* clip = std::get_if<AudioClip>(&*result)) assets_.clips.insert(clip->id);
  spec.assign(*pending.component, *result);
  assigned_[pending.component.get()].insert(spec.name);
  // Runs right after its own field is set, while fields queued later are still unset, so a prepare
  // step can't count on those.
  if (spec.prepare) {
    FieldPreparationAt preparation(*this, place);
    spec.prepare(*pending.component, preparation);
  }
}

}  // namespace

// The state of a load lives in a new Build for each call, so one builder can load several scenes
// in turn.
std::unique_ptr<Scene> SceneBuilder::build(std::string_view sceneName) const {
  Build build(registry_, catalog_, engine_);
  return build.run(sceneName);
}

}  // namespace engine

/*
 * Turns the JSON of one component field into a typed value and hands it to the field's spec.
 * assign gathers what is known of the field, decode picks the reading by kind, and references and
 * bindings go through resolve, which walks object names down the scene. A step that fails reports
 * a problem and gives an empty result, so the field is left unassigned. References search the
 * scene built so far, so the objects they name must already be in it.
 */
#include "engine/scenefile/field_decoding.h"

#include <cstdint>
#include <limits>

#include "engine/core/component.h"
#include "engine/core/component_type.h"
#include "engine/scenefile/scene_check_report.h"

namespace engine {
namespace {

using nlohmann::json;

// A field's preparation reports at the places inside its value, which overrides may have
// written somewhere else than the rest of it.
class PreparationAt final : public FieldPreparation {
 public:
  PreparationAt(const AssetCatalog& catalog, Problems& problems, const ComponentNode& entry,
                std::string pointer)
      : catalog_(catalog), problems_(problems), entry_(entry), pointer_(std::move(pointer)) {}

  void problem(std::string_view pointer, std::string message) override {
    // The pointer given is relative to the field's value: "/0/id" in the field "/frames" is looked
    // up as "/frames/0/id", which may have been written by another override than its neighbours.
    problems_.at(entry_.originOf(pointer_ + std::string(pointer)).place, message);
  }
  bool spriteExists(std::string_view id) const override { return catalog_.hasSprite(id); }
  std::optional<Document> animationLibrary(std::string_view name) const override {
    const AssetDocument* document = catalog_.animationLibrary(name);
    if (!document) return std::nullopt;
    Document found{document->display, nullptr, ""};
    // A library that is listed but cannot be parsed still gives a document, with the reason in its
    // error; nullopt is kept for a name the catalogue does not have.
    try {
      found.data = catalog_.parsed(*document);
    } catch (const std::exception& error) {
      found.error = error.what();
    }
    return found;
  }

 private:
  const AssetCatalog& catalog_;
  Problems& problems_;
  const ComponentNode& entry_;
  std::string pointer_;
};

// Sets `unknown` only when it returns false.
bool onlyKeys(const json& value, std::initializer_list<std::string_view> keys,
              std::string& unknown) {
  for (const auto& [key, inner] : value.items()) {
    bool known = false;
    for (auto allowed : keys) known = known || key == allowed;
    if (!known) {
      unknown = key;
      return false;
    }
  }
  return true;
}

}  // namespace

// Mostly references to the arguments of assign, so a Field must not be kept beyond that call.
struct FieldDecoder::Field {
  Component& component;
  const FieldSpec& spec;
  const ComponentNode& entry;
  const json& value;
  std::string pointer;  // of the value inside the entry's fields
  Place place;          // where problems with the value as a whole are reported
};

void FieldDecoder::problem(const Field& field, const std::string& message) {
  problems_.at(field.place, message);
}

bool FieldDecoder::assign(Component& component, const FieldSpec& spec, const ComponentNode& entry,
                          const json& value, AssetUse& assets) {
  Field field{
      component, spec, entry, value, "/" + pointerToken(spec.name), entry.fieldPlace(spec.name)};
  auto result = decode(field);
  if (!result) return false;
  if (const auto* sprite = std::get_if<Sprite>(&*result)) assets.sprites.insert(sprite->id);
  if (const auto* clip = std::get_if<AudioClip>(&*result)) {
    // A clip of an inCatalogue field is recorded under the field's name rather than among the
    // plain clips.
    if (spec.inCatalogue) {
      assets.catalogue[spec.name] = clip->id;
    } else {
      assets.clips.insert(clip->id);
    }
  }
  spec.assign(component, *result);
  // Runs after the assignment, so the hook finds the value already set. Problems it reports do not
  // change the result: the field still counts as set.
  if (spec.prepare) {
    PreparationAt preparation(catalog_, problems_, entry, field.pointer);
    spec.prepare(component, preparation);
  }
  return true;
}

std::optional<FieldValue> FieldDecoder::decode(const Field& field) {
  const json& value = field.value;
  std::optional<FieldValue> result;
  // True when the asset is absent, after reporting it. It reads the value as a string, so the
  // caller must have checked the kind first.
  auto missing = [&](bool found, const char* what) {
    if (!found) {
      problem(field,
              std::string("no ") + what + " \"" + value.get<std::string>() + "\" in the assets");
    }
    return !found;
  };
  // Two ways out on failure: a break with no result leads to the "expects" message at the end,
  // while returning nullopt means a more exact problem has been reported already. Mixing them up
  // would report twice or not at all.
  switch (field.spec.kind) {
    case FieldKind::Bool:
      if (value.is_boolean()) result = value.get<bool>();
      break;
    case FieldKind::Int:
      if (value.is_number_integer()) {
        // Read at 64 bits so that the range can be checked before narrowing: 3000000000 is refused
        // instead of wrapping to a negative number. A value written as 2.0 is no integer and is
        // refused as well.
        auto wide = value.get<std::int64_t>();
        if (wide >= std::numeric_limits<std::int32_t>::min() &&
            wide <= std::numeric_limits<std::int32_t>::max()) {
          result = static_cast<std::int32_t>(wide);
        }
      }
      break;
    case FieldKind::Float:
      // Whole numbers are accepted too, so 2 and 2.0 both do.
      if (value.is_number()) result = value.get<float>();
      break;
    case FieldKind::String:
      if (value.is_string()) result = value.get<std::string>();
      break;
    case FieldKind::Object:
      if (!value.is_string()) break;
      if (auto object = resolve(field, value.get_ref<const std::string&>(), field.pointer)) {
        return ObjectRef(object);
      }
      return std::nullopt;
    case FieldKind::Component: {
      if (!value.is_string()) break;
      auto object = resolve(field, value.get_ref<const std::string&>(), field.pointer);
      if (!object) return std::nullopt;
      // The string names an object, not a component; the field's declared component type decides
      // which of that object's components is meant.
      auto component = object->findComponentShared(field.spec.componentType);
      if (!component) {
        problem(field, object->path() + " has no " + field.spec.componentType + " for " +
                           field.component.typeName() + "." + field.spec.name);
        return std::nullopt;
      }
      return Ref<Component>(component);
    }
    case FieldKind::Sprite:
      if (!value.is_string()) break;
      if (missing(catalog_.hasSprite(value.get<std::string>()), "sprite")) return std::nullopt;
      return Sprite{value.get<std::string>()};
    case FieldKind::Clip:
      if (!value.is_string()) break;
      if (missing(catalog_.hasClip(value.get<std::string>()), "audio clip")) return std::nullopt;
      return AudioClip{value.get<std::string>()};
    case FieldKind::Data:
      // Any JSON passes here, null included; checking its shape is left to the field's prepare
      // step.
      return value;
    case FieldKind::Binding:
      if (auto bound = binding(field)) return std::move(*bound);
      return std::nullopt;
  }
  if (!result) {
    problem(field, field.component.typeName() + "." + field.spec.name + " expects " +
                       fieldKindName(field.spec.kind));
  }
  return result;
}

std::shared_ptr<GameObject> FieldDecoder::resolve(const Field& field, std::string_view path,
                                                  std::string_view pointer) {
  std::shared_ptr<GameObject> base;
  // The origin is asked for at the exact pointer, so a binding whose "target" alone was overridden
  // starts from the override's base, not from that of the rest of the field. With no base the
  // search starts at the scene's roots.
  if (const ObjectNode* node = field.entry.originOf(pointer).base) {
    auto found = scene_.objects.find(node);
    if (found != scene_.objects.end()) base = found->second;
  }
  std::shared_ptr<GameObject> at;
  const std::vector<std::shared_ptr<GameObject>>* level = &scene_.roots;
  // A leading "/" searches from the scene's roots even when there is a base. Otherwise a path with
  // a base starts among the base's children, and "." is the base itself; without a base, "." is
  // looked up as an ordinary name.
  if (!path.empty() && path.front() == '/') {
    path.remove_prefix(1);
  } else if (base) {
    if (path == ".") return base;
    at = base;
    level = &base->children();
  }
  // Catches "/" as well, which is empty by now. Past this check the loop runs at least once, so
  // `at` is set when it ends.
  if (path.empty()) {
    problem(field, "expected an object path");
    return nullptr;
  }
  std::string_view rest = path;
  while (!rest.empty()) {
    auto slash = rest.find('/');
    std::string_view head = rest.substr(0, slash);
    std::shared_ptr<GameObject> next;
    // There is no break, so among siblings of the same name the last one is taken.
    for (const auto& candidate : *level) {
      if (candidate->name() == head) next = candidate;
    }
    if (!next) {
      problem(field, "no object at \"" + std::string(path) + "\"" +
                         (base ? " (inside " + base->path() + ")" : ""));
      return nullptr;
    }
    // `at` shares ownership of the object whose child list `level` points into.
    at = next;
    level = &at->children();
    // For "panel/button" the first pass looks for "panel" and leaves "button"; the second finds no
    // slash and ends the walk.
    rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
  }
  return at;
}

std::optional<OperationBinding> FieldDecoder::binding(const Field& field) {
  const json& value = field.value;
  std::string unknown;
  // Each key is tested with contains before it is read, because indexing a const JSON object with
  // an absent key is undefined behaviour.
  if (!value.is_object() || !value.contains("target") || !value["target"].is_string() ||
      !value.contains("operation") || !value["operation"].is_string()) {
    problem(field, "expected {\"target\": path, \"operation\": name}");
    return std::nullopt;
  }
  if (!onlyKeys(value, {"target", "operation", "component", "argument"}, unknown)) {
    problem(field, "unknown key \"" + unknown + "\" in a binding");
    return std::nullopt;
  }
  auto target =
      resolve(field, value["target"].get_ref<const std::string&>(), field.pointer + "/target");
  if (!target) return std::nullopt;
  std::string operation = value["operation"].get<std::string>();
  std::optional<std::string> wanted;
  if (value.contains("component")) {
    if (!value["component"].is_string()) {
      problem(field, "\"component\" must be a component type name");
      return std::nullopt;
    }
    wanted = value["component"].get<std::string>();
  }
  std::shared_ptr<Component> chosen;
  const OperationSpec* spec = nullptr;
  int matches = 0;
  // Goes through all the components instead of stopping at the first match, so that an ambiguous
  // name is noticed. `chosen` and `spec` mean something only when `matches` ends at 1. Naming a
  // type narrows the search, but two components of that type still count as 2.
  for (const auto& component : target->components()) {
    if (wanted && component->typeName() != *wanted) continue;
    if (const OperationSpec* candidate = component->type().operation(operation)) {
      ++matches;
      chosen = component;
      spec = candidate;
    }
  }
  if (matches == 0) {
    problem(field, "no operation \"" + operation + "\" on " + target->path() +
                       (wanted ? " (" + *wanted + ")" : ""));
    return std::nullopt;
  }
  if (matches > 1) {
    problem(field, "\"" + operation + "\" is on more than one component of " + target->path() +
                       "; name the one meant with \"component\"");
    return std::nullopt;
  }
  OperationBinding result{Ref<Component>(chosen), spec, std::nullopt};
  if (value.contains("argument")) {
    if (!value["argument"].is_string()) {
      problem(field, "the argument of a binding must be a string");
      return std::nullopt;
    }
    result.argument = value["argument"].get<std::string>();
  }
  // Fails both ways: an argument that is needed but absent, and one that is given but not taken.
  // An empty string counts as given.
  if (spec->takesArgument != result.argument.has_value()) {
    problem(field, "\"" + operation + "\" " +
                       (spec->takesArgument ? "needs an \"argument\"" : "takes no argument"));
    return std::nullopt;
  }
  // What the check reports does not withdraw the binding, which is returned either way.
  if (spec->checkArgument) {
    SceneCheckReport check(problems_, catalog_, scene_.components, field.place.describe() + ": ");
    spec->checkArgument(*result.argument, check);
  }
  return result;
}

}  // namespace engine

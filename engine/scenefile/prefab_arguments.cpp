/*
 * Writes an instance's arguments into a prefab's strings. declare matches the passed values
 * against the declared ones and reports mismatches; walk then copies the tree, and string replaces
 * each "$" form with what argument finds, working out defaults by walking them in turn. The
 * caller's budget is counted down along the way, and running out throws OutOfBudget, which
 * withArguments turns into a problem and a null result. Other problems put null where the value
 * would go, and the walk continues.
 */
#include "engine/scenefile/prefab_arguments.h"

#include <map>
#include <optional>

namespace engine {
namespace {

using nlohmann::json;

constexpr int kDeepest = 200;  // nesting of JSON values in a prefab

// Digits may come first, so "$1" can name an argument; an empty name is refused.
bool isArgumentName(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text) {
    bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (!letter && c != '_') return false;
  }
  return true;
}

// Looks at values, not keys, and skips "comment" just as walk does, so the two must agree on what
// is left alone. The root's "arguments" are searched too: a "$" in a default is enough to cause a
// copy.
bool mentionsArguments(const json& value, int depth) {
  if (value.is_string()) return value.get_ref<const std::string&>().find('$') != std::string::npos;
  if (depth > kDeepest) return true;  // let the substitution report it
  if (value.is_object()) {
    for (const auto& [key, inner] : value.items()) {
      if (key != "comment" && mentionsArguments(inner, depth + 1)) return true;
    }
  } else if (value.is_array()) {
    for (const auto& inner : value) {
      if (mentionsArguments(inner, depth + 1)) return true;
    }
  }
  return false;
}

// A container counts as one besides its contents: [1, {"a": 2}] is 4 values.
std::size_t valuesIn(const json& value) {
  std::size_t count = 1;
  if (value.is_structured()) {
    for (const auto& inner : value) count += valuesIn(inner);
  }
  return count;
}

// Thrown to leave the recursion at once, however deep it is.
struct OutOfBudget {};

class Substitution {
 public:
  Substitution(const Place& at, const PrefabUse& use, Problems& problems, std::size_t& budget)
      : at_(at), use_(use), problems_(problems), budget_(budget) {}

  // `declared` and `passed` (either may be null) must outlive the substitution.
  void declare(const json* declared, const json* passed) {
    if (declared && !declared->is_object()) {
      problems_.at(at_.at("/arguments"), "expected {name: default, or null when required}");
      // Treated as declaring nothing, so any argument the instance passes is then reported as
      // unknown.
      declared = nullptr;
    }
    if (declared) {
      for (const auto& [name, value] : declared->items()) {
        if (!isArgumentName(name)) {
          problems_.at(at_.at("/arguments/" + pointerToken(name)),
                       "an argument's name is letters, digits and \"_\"");
          continue;
        }
        // Points into the prefab's JSON; the default is not evaluated until something uses it.
        arguments_[name].written = value.is_null() ? nullptr : &value;
      }
    }
    Place passing = use_.place.at("/arguments");
    if (passed && !passed->is_object()) {
      problems_.at(passing, "expected {name: value}");
      passed = nullptr;
    }
    if (passed) {
      for (const auto& [name, value] : passed->items()) {
        auto found = arguments_.find(name);
        if (found == arguments_.end()) {
          problems_.at(passing.at("/" + pointerToken(name)),
                       "prefab \"" + use_.prefab + "\" has no argument \"" + name + "\"");
          continue;
        }
        // Passed values are the instance's own: they are not substituted.
        found->second.value = value;
        // A passed null counts as passed, so it satisfies a required argument.
        found->second.passed = true;
      }
    }
    for (auto& [name, argument] : arguments_) {
      if (!argument.passed && !argument.written) {
        problems_.at(passed ? passing : use_.place,
                     "prefab \"" + use_.prefab + "\" needs the argument \"" + name + "\"");
        // Marks the argument so that its uses give null without another report, and keeps
        // argument() from following the null `written`.
        argument.failed = true;
      }
    }
  }

  // `value` with the arguments in; `pointer` is its place in the prefab file.
  json walk(const json& value, const std::string& pointer, int depth, bool root = false) {
    // Each value visited costs one, containers included: [1, 2] costs 3.
    spend(1);
    if (value.is_string()) return string(value.get_ref<const std::string&>(), pointer);
    if (!value.is_structured()) return value;
    if (depth > kDeepest) {
      problems_.at(at_.at(pointer), "nested deeper than " + std::to_string(kDeepest));
      return nullptr;
    }
    if (value.is_array()) {
      json out = json::array();
      for (std::size_t i = 0; i < value.size(); ++i) {
        out.push_back(walk(value[i], pointer + "/" + std::to_string(i), depth + 1));
      }
      return out;
    }
    json out = json::object();
    for (const auto& [key, inner] : value.items()) {
      // Only the prefab's own declarations are left out. An "arguments" key further down is copied
      // and substituted like other data.
      if (root && key == "arguments") continue;
      if (key == "comment") {
        out[key] = inner;
      } else {
        out[key] = walk(inner, pointer + "/" + pointerToken(key), depth + 1);
      }
    }
    return out;
  }

 private:
  struct Argument {
    const json* written = nullptr;  // the default; null when required
    std::optional<json> value;      // once known
    bool passed = false;
    bool resolving = false;
    bool failed = false;
  };

  void spend(std::size_t values) {
    // Compared before subtracting, because the budget is unsigned and would wrap to a huge number.
    if (values > budget_) throw OutOfBudget{};
    budget_ -= values;
  }

  // The argument's value, its default worked out on first use; null when it has none.
  const json* argument(const std::string& name, const std::string& pointer) {
    auto found = arguments_.find(name);
    if (found == arguments_.end()) {
      problems_.at(at_.at(pointer),
                   "prefab \"" + use_.prefab + "\" declares no argument \"" + name + "\"");
      return nullptr;
    }
    Argument& argument = found->second;
    if (argument.failed) return nullptr;
    if (!argument.value) {
      // Reached again while its own default is being worked out. If a defaults to "$b" and b to
      // "$a", asking for a leads through b back to a, which is reported once and marked failed.
      if (argument.resolving) {
        problems_.at(at_.at("/arguments/" + pointerToken(name)),
                     "the default of \"" + name + "\" depends on itself");
        argument.failed = true;
        return nullptr;
      }
      argument.resolving = true;
      // Walked with the pointer of the declaration, so problems in a default are reported there
      // and not where it is used. The result is kept, so this happens once per argument.
      json value = walk(*argument.written, "/arguments/" + pointerToken(name), 1);
      argument.resolving = false;
      // The walk may have come back to this same entry and marked it failed.
      if (argument.failed) return nullptr;
      argument.value = std::move(value);
    }
    return &*argument.value;
  }

  json string(const std::string& text, const std::string& pointer) {
    if (text.find('$') == std::string::npos) return text;
    // A string that is nothing but "$name" takes the value with its kind: "$count" with 3 gives
    // the number 3, not "3". "$$" does not match, as "$" is not a name character, and goes to the
    // loop below.
    if (text.size() > 1 && text[0] == '$' && isArgumentName(std::string_view(text).substr(1))) {
      const json* value = argument(text.substr(1), pointer);
      if (!value) return nullptr;
      // The value may be a whole tree put in place of one string, so its full size is charged on
      // every use.
      spend(valuesIn(*value));
      return *value;
    }
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text[i] != '$') {
        out += text[i];
        continue;
      }
      // "$$5" comes out as "$5".
      if (i + 1 < text.size() && text[i + 1] == '$') {
        out += '$';
        ++i;
        continue;
      }
      auto close = text.find('}', i);
      // The checks run in this order so that the lengths hold: once "{" follows the "$" and a "}"
      // is found, close is at least i + 2 and the subtraction cannot wrap. In "hp_${n}", i is 3
      // and close is 6, which leaves the one character "n".
      if (i + 1 >= text.size() || text[i + 1] != '{' || close == std::string::npos ||
          !isArgumentName(std::string_view(text).substr(i + 2, close - i - 2))) {
        problems_.at(at_.at(pointer),
                     "a \"$\" is \"$name\", \"${name}\" or \"$$\" for a dollar sign");
        return nullptr;
      }
      std::string name = text.substr(i + 2, close - i - 2);
      const json* value = argument(name, pointer);
      if (!value) return nullptr;
      if (value->is_string()) {
        // Spliced text is not scanned again, so a "$" in a passed value stays as it is.
        out += value->get_ref<const std::string&>();
      } else if (value->is_number()) {
        out += value->dump();
      } else {
        problems_.at(at_.at(pointer), "\"${" + name + "}\" splices " + value->dump() +
                                          " into a string: only strings and numbers can be");
        return nullptr;
      }
      // The loop's own increment then steps past the "}".
      i = close;
    }
    return out;
  }

  const Place& at_;
  const PrefabUse& use_;
  Problems& problems_;
  std::size_t& budget_;
  std::map<std::string, Argument> arguments_;
};

}  // namespace

std::shared_ptr<const json> withArguments(std::shared_ptr<const json> prefab, const Place& at,
                                          const PrefabUse& use, Problems& problems,
                                          std::size_t& budget) {
  // A root that is no object goes back as it is, with the instance's arguments unchecked.
  if (!prefab->is_object()) return prefab;
  auto declared = prefab->find("arguments");
  auto passed = use.instance.find("arguments");
  Substitution substitution(at, use, problems, budget);
  substitution.declare(declared == prefab->end() ? nullptr : &*declared,
                       passed == use.instance.end() ? nullptr : &*passed);
  // Comes after declare, so unknown or missing arguments are reported even for a prefab that never
  // uses any. The prefab returned here still has its "arguments" key.
  if (!mentionsArguments(*prefab, 0)) return prefab;
  try {
    return std::make_shared<const json>(substitution.walk(*prefab, "", 0, true));
  } catch (const OutOfBudget&) {
    problems.at(use.place, "prefab \"" + use.prefab + "\" grows too large with its arguments");
    return nullptr;
  }
}

}  // namespace engine

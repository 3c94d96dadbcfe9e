/*
 * Turns C++ component classes into run-time descriptions that can create instances and set their
 * members by field name. define() stores an empty description in the registry and returns a
 * TypeBuilder that fills in that stored object through chained calls. Each call wraps a member or
 * method pointer in a closure that takes a plain Component and casts it back to the class, so code
 * that uses the description needs no knowledge of the class. The member's C++ type picks the field
 * kind at compile time.
 */
#pragma once
// Every component class that scene files may create, registered by name.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/component.h"
#include "engine/core/component_type.h"

namespace engine {

template <class T>
class TypeBuilder;

class ComponentRegistry {
 public:
  // Registers a type described at run time (its fields and operations filled in by hand).
  ComponentType& add(ComponentType type);
  // Registers a C++ component class; chain field(), operation() and the rest on the result.
  template <class T>
  TypeBuilder<T> define(std::string name);

  // The pointer stays valid as long as the registry lives, as no entry is ever removed or
  // replaced.
  const ComponentType* find(std::string_view name) const;
  std::vector<const ComponentType*> all() const;

 private:
  // std::less<> lets find() search with a string_view without building a string.
  std::map<std::string, std::unique_ptr<ComponentType>, std::less<>> types_;
};

namespace detail {
// Maps a member's C++ type to its field kind. The general template has no body, so a member of an
// unlisted type, such as double, fails to compile instead of getting a wrong kind.
template <class M>
struct FieldTraits;
template <>
struct FieldTraits<bool> {
  static constexpr FieldKind kind = FieldKind::Bool;
};
template <>
struct FieldTraits<std::int32_t> {
  static constexpr FieldKind kind = FieldKind::Int;
};
template <>
struct FieldTraits<float> {
  static constexpr FieldKind kind = FieldKind::Float;
};
template <>
struct FieldTraits<std::string> {
  static constexpr FieldKind kind = FieldKind::String;
};
// ObjectRef is Ref<GameObject>, which the Ref<C> case below would match too; this full
// specialization takes precedence.
template <>
struct FieldTraits<ObjectRef> {
  static constexpr FieldKind kind = FieldKind::Object;
};
template <>
struct FieldTraits<Sprite> {
  static constexpr FieldKind kind = FieldKind::Sprite;
};
template <>
struct FieldTraits<AudioClip> {
  static constexpr FieldKind kind = FieldKind::Clip;
};
template <>
struct FieldTraits<OperationBinding> {
  static constexpr FieldKind kind = FieldKind::Binding;
};
template <>
struct FieldTraits<nlohmann::json> {
  static constexpr FieldKind kind = FieldKind::Data;
};
template <class C>
struct FieldTraits<Ref<C>> {
  static constexpr FieldKind kind = FieldKind::Component;
};
template <class M>
struct IsComponentRef : std::false_type {};
// A reference to a GameObject is left out: it is stored in FieldValue under its own type and needs
// no cast, unlike a component reference.
template <class C>
struct IsComponentRef<Ref<C>> : std::bool_constant<!std::is_same_v<C, GameObject>> {};
}  // namespace detail

struct FieldOptions {
  bool required = false;
  bool isPrivate = false;  // declared, but the code's to fill: no scene may set it
};

// Holds only a reference to the description, so the registry must outlive the builder. Every call
// but type() returns the builder itself for chaining.
template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(ComponentType& type) : type_(type) {}

  TypeBuilder& order(int executionOrder) {
    type_.executionOrder = executionOrder;
    return *this;
  }

  // `member` may be declared by T or by one of its bases.
  template <class M, class Owner>
  requires std::is_base_of_v<Owner, T> TypeBuilder& field(std::string name, M Owner::*member,
                                                          FieldOptions options = {}) {
    FieldSpec spec;
    spec.name = std::move(name);
    spec.required = options.required;
    spec.isPrivate = options.isPrivate;
    // Component references need a branch of their own because FieldValue carries them all as
    // Ref<Component>, whatever class the member asks for.
    if constexpr (detail::IsComponentRef<M>::value) {
      using Target = typename std::remove_cvref_t<decltype(std::declval<M>().get())>;
      using Pointee = std::remove_pointer_t<Target>;
      spec.kind = FieldKind::Component;
      // Records the class the target must have. The closure below casts without a check, so the
      // value has to be matched against this name before assign is called.
      spec.componentType = std::string(Pointee::kTypeName);
      spec.assign = [member](Component& self, const FieldValue& value) {
        // The cast goes through T because Owner may be a base of T that is not related to
        // Component. self must really be a T.
        static_cast<Owner&>(static_cast<T&>(self)).*member =
            std::get<Ref<Component>>(value).template staticCast<Pointee>();
      };
    } else {
      spec.kind = detail::FieldTraits<M>::kind;
      spec.assign = [member](Component& self, const FieldValue& value) {
        // std::get throws bad_variant_access if the value holds another type than the member's, an
        // int for a float field included.
        static_cast<Owner&>(static_cast<T&>(self)).*member = std::get<M>(value);
      };
    }
    type_.fields.push_back(std::move(spec));
    return *this;
  }

  // Fields named `prefix` followed by a number, from `first` on, one for each element of an
  // array member: btn1 .. btn15, say.
  template <class M, std::size_t N, class Owner>
  requires std::is_base_of_v<Owner, T> TypeBuilder& numberedFields(const std::string& prefix,
                                                                   int first,
                                                                   std::array<M, N> Owner::*member,
                                                                   FieldOptions options = {}) {
    // The number in the name and the array index differ by `first`: with first = 3 and N = 2, the
    // fields ending in 3 and 4 fill elements 0 and 1.
    for (std::size_t i = 0; i < N; ++i) {
      FieldSpec spec;
      spec.name = prefix + std::to_string(first + static_cast<int>(i));
      spec.required = options.required;
      spec.isPrivate = options.isPrivate;
      if constexpr (detail::IsComponentRef<M>::value) {
        using Pointee = std::remove_pointer_t<decltype(std::declval<M>().get())>;
        spec.kind = FieldKind::Component;
        spec.componentType = std::string(Pointee::kTypeName);
        // i is captured by value, so each closure keeps its own element after the loop has moved
        // on.
        spec.assign = [member, i](Component& self, const FieldValue& value) {
          (static_cast<Owner&>(static_cast<T&>(self)).*member)[i] =
              std::get<Ref<Component>>(value).template staticCast<Pointee>();
        };
      } else {
        spec.kind = detail::FieldTraits<M>::kind;
        spec.assign = [member, i](Component& self, const FieldValue& value) {
          (static_cast<Owner&>(static_cast<T&>(self)).*member)[i] = std::get<M>(value);
        };
      }
      type_.fields.push_back(std::move(spec));
    }
    return *this;
  }

  // Gives the field `fieldName`, declared before, its preparation (FieldSpec::prepare).
  TypeBuilder& prepare(std::string_view fieldName, std::function<void(T&, FieldPreparation&)> fn) {
    // The field must already be in the list, so field() has to come earlier in the chain.
    for (auto& spec : type_.fields) {
      if (spec.name != fieldName) continue;
      spec.prepare = [fn](Component& self, FieldPreparation& preparation) {
        fn(static_cast<T&>(self), preparation);
      };
      return *this;
    }
    // A misspelt name or a wrong order of calls stops registration here rather than leaving the
    // field unprepared.
    throw std::logic_error("no field " + std::string(fieldName) + " to prepare");
  }

  // For methods without an argument: takesArgument is false and the closure ignores the pointer it
  // is handed, which may therefore be null.
  TypeBuilder& operation(std::string name, void (T::*method)()) {
    type_.operations.push_back(
        {std::move(name), false,
         [method](Component& self, const std::string*) { (static_cast<T&>(self).*method)(); }});
    return *this;
  }

  // `checkArgument`, when given, checks each binding's argument when its scene loads.
  TypeBuilder& operation(std::string name, void (T::*method)(const std::string&),
                         std::function<void(const std::string&, SceneCheck&)> checkArgument = {}) {
    // This closure dereferences the argument, so whoever invokes an operation with takesArgument
    // set must pass a non-null string.
    type_.operations.push_back({std::move(name), true,
                                [method](Component& self, const std::string* argument) {
                                  (static_cast<T&>(self).*method)(*argument);
                                },
                                std::move(checkArgument)});
    return *this;
  }

  // There is one check per type; a second call replaces the first.
  TypeBuilder& check(std::function<void(const T&, SceneCheck&)> fn) {
    type_.check = [fn = std::move(fn)](const Component& self, SceneCheck& report) {
      fn(static_cast<const T&>(self), report);
    };
    return *this;
  }

  ComponentType& type() { return type_; }

 private:
  ComponentType& type_;
};

// T needs a default constructor and, for the closures' casts, must derive from Component. A name
// already taken throws from add().
template <class T>
TypeBuilder<T> ComponentRegistry::define(std::string name) {
  ComponentType type;
  type.name = std::move(name);
  type.create = [] { return std::make_shared<T>(); };
  // The builder is bound to the registry's copy, not to the local `type`, which has been moved
  // from by then.
  return TypeBuilder<T>(add(std::move(type)));
}

}  // namespace engine

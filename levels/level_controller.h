#pragma once
// The level controller: one per level scene, written once and driven by the level's compiled
// script. It arms two countdowns at scene start; each frame it counts them down, showing the
// answer panel when the first elapses and asking the watchdog to check the network when the
// second does; each answer button starts a stage-table routine; checkpoint levels write their
// unlock score when the scene is left.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "common/action_trace.h"
#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/field.h"
#include "levels/level_type.h"

namespace game::levels {

class LevelController final : public engine::Component {
 public:
  explicit LevelController(const LevelType& type);

  void onCreate() override;
  void onSceneStart() override;
  void onFrame() override;
  void onDestroy() override;

  const LevelType& levelType() const { return type_; }
  void assign(std::size_t slot, const engine::FieldValue& value) { values_[slot] = value; }

  // What a bound button does: the entry point's actions, traced under its name.
  void enter(const EntryPoint& entry);

  // What the words of the vocabulary act on: the controller's fields by their compiled slots.
  engine::GameObject* objectIn(const Name& field) const;
  template <class T>
  T* componentIn(const Name& field) const;
  const engine::Sprite& spriteIn(const Name& field) const;
  std::int32_t& integerIn(const Name& field);
  const std::string& textIn(const Name& field) const;
  std::int32_t& nextSceneIndex();
  void start(std::uint16_t routine);
  void arm(bool connectivityToo);
  // A single-instance service the tables call; the scene check makes sure the scene has one.
  template <class T>
  T& service(const ActionSource& source, std::string_view what) const;

 private:
  engine::Routine run(const RoutineTable& routine);
  void perform(const std::vector<Action>& actions, const ActionSource& source);
  template <class T>
  T& value(std::uint16_t slot) {
    return std::get<T>(values_[slot]);
  }

  const LevelType& type_;
  std::vector<engine::FieldValue> values_;  // one per field, in declaration order
};

template <class T>
T* LevelController::componentIn(const Name& field) const {
  const auto* component = std::get_if<engine::Ref<engine::Component>>(&values_[field.slot]);
  return component ? static_cast<T*>(component->get()) : nullptr;
}

template <class T>
T& LevelController::service(const ActionSource& source, std::string_view what) const {
  if (T* instance = engine().slots().template get<T>()) {
    return *instance;
  }
  // The scene check makes every level scene carry its services; reaching this is a bug.
  throw std::runtime_error(std::string(type_.name()) + " (" + std::string(source.name) +
                           "): " + std::string(what) + " with no live " +
                           std::string(T::kTypeName) + " registered");
}

}  // namespace game::levels

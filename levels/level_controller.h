#pragma once
// The level controller: one per level scene, written once and driven by the level's script.
// It arms two countdowns at scene start; each frame it counts them down, showing the answer
// panel when the first elapses and asking the watchdog to check the network when the second
// does; each answer button starts a stage-table routine; checkpoint levels write their unlock
// score when the scene is left.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/field.h"
#include "game/action_trace.h"
#include "levels/level_type.h"

namespace game::levels {

class LevelController final : public engine::Component {
 public:
  explicit LevelController(const LevelType& type);

  void onCreate() override;
  void onSceneStart() override;
  void onFrame() override;
  void onDestroy() override;

  // What a bound button does: the entry point's actions, traced under its name.
  void enter(const EntryPoint& entry);
  // Starts the named routine; its first stage runs before this returns.
  void startNamedRoutine(std::string_view name);

  const LevelType& levelType() const { return type_; }
  // A field's current value, by name; for checks and tests.
  const engine::FieldValue* value(std::string_view field) const;
  void assign(std::size_t field, const engine::FieldValue& value);

  float panelTime() const { return panelTime_; }
  float internetPanelTime() const { return internetPanelTime_; }

 private:
  engine::Routine run(const RoutineTable& routine);
  void perform(std::span<const Action> actions, const ActionSource& source);
  void perform(const Action& action, const ActionSource& source);
  void trace(const Action& action, const ActionSource& source);

  engine::GameObject* objectOf(std::string_view field) const;
  template <class T>
  T* componentOf(std::string_view field) const;
  std::int32_t& integer(std::string_view field);
  const std::string& text(std::string_view field) const;
  template <class T>
  T& service(const ActionSource& source, std::string_view what) const;

  const LevelType& type_;
  std::vector<engine::FieldValue> values_;
  float panelTime_ = 0;
  float internetPanelTime_ = 0;
  bool timerOn_ = false;
  bool internetTimerOn_ = false;
};

}  // namespace game::levels

#pragma once
// A level script made ready to run: the standard roster joined to the level's own fields, every
// name in its tables checked against what it declares, and the component type that scene files
// create for it.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component_type.h"
#include "levels/level_script.h"

namespace game::levels {

class LevelController;

// The fields every level controller declares, in declaration order.
const std::vector<FieldDecl>& standardRoster();

class LevelType {
 public:
  // Throws std::logic_error listing every inconsistency of the script: a field a table names
  // but the script does not declare (or declares as another kind), a routine started but not
  // written, a cue the catalogue does not have, a stage table that ends early or never ends.
  explicit LevelType(const LevelScript& script);

  const LevelScript& script() const { return script_; }
  std::string_view name() const { return script_.controller; }
  const std::vector<FieldDecl>& fields() const { return fields_; }
  std::optional<std::size_t> fieldIndex(std::string_view name) const;
  const FieldDecl* field(std::string_view name) const;
  const RoutineTable* routine(std::string_view name) const;
  const EntryPoint* entryPoint(std::string_view name) const;
  // The fields that the tables use and the scene must therefore set.
  const std::vector<std::string_view>& fieldsToBind() const { return fieldsToBind_; }
  bool armsConnectivityCountdown() const { return armsConnectivity_; }

  // The component type under the controller's name, for the registry.
  engine::ComponentType componentType() const;

  // Every action of the script, wherever it stands, with where it stands.
  void forEachAction(const std::function<void(const Action&, std::string_view where)>& fn) const;

 private:
  friend class LevelController;
  // What only the scene can tell: animators declare the parameters the tables set, the scene
  // names the tables load are in the build list, the services the tables call are present.
  void checkScene(const LevelController& controller, engine::SceneCheck& check) const;

  void checkActions(const std::vector<Action>& actions, const std::string& where,
                    std::vector<std::string>& problems);
  void use(std::string_view field);

  const LevelScript& script_;
  std::vector<FieldDecl> fields_;
  std::vector<std::string_view> fieldsToBind_;
  bool armsConnectivity_ = false;
};

}  // namespace game::levels

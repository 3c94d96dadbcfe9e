#pragma once
// A level script compiled once, when the program starts: the standard roster joined to the
// level's own fields, every name its tables use checked and resolved to its slot, and the
// component type that scene files create for it. Everything about a level's type is here.
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component_type.h"
#include "levels/level_script.h"

namespace game::levels {

class LevelController;

// The fields every level controller declares, in declaration order; a field's slot is its
// place in the controller's list, so these slots are the same in every level.
namespace roster {
enum Slot : std::uint16_t {
  darkBg,
  btnPanel,
  tick,
  cross1,
  cross2,
  gameOver,
  animPlayer,
  btn1,
  btn2,
  btn3,
  bar1,
  green,
  red,
  sceneName,
  panelTime,
  internetPanelTime,
  timeLeft,
  timerOn,
  internetTimerOn,
};
const std::vector<FieldDecl>& fields();
}  // namespace roster

// How a level's answer ends, read off its script: the correct answer's routine ends in the
// success ending, a wrong answer's in a restart.
enum class Ending { Success, Restart, Neither };

struct Answer {
  std::string_view operation;  // "Saw"
  std::string_view routine;    // "SawIenu"
  Ending ending;
};

class LevelType {
 public:
  // Throws std::logic_error listing every inconsistency of the script: a field a table names
  // but the script does not declare (or declares as another kind), a routine started but not
  // written, a cue the catalogue does not have, a stage table that ends early or never ends.
  explicit LevelType(const LevelScript& script);

  std::string_view name() const { return controller_; }
  const std::vector<FieldDecl>& fields() const { return fields_; }
  std::optional<std::uint16_t> slotOf(std::string_view field) const;

  // The script, compiled: every name resolved to its slot.
  const std::vector<Action>& onCreation() const { return onCreation_; }
  const std::vector<Action>& onSceneStart() const { return onSceneStart_; }
  const FrameVariant& frame() const { return frame_; }
  const std::vector<EntryPoint>& entryPoints() const { return entryPoints_; }
  const std::vector<RoutineTable>& routines() const { return routines_; }
  const RoutineTable* routine(std::string_view name) const;
  struct Progress {
    std::uint16_t score;
    std::uint16_t key;
  };
  const std::optional<Progress>& progress() const { return progress_; }
  bool armsConnectivityCountdown() const { return armsConnectivity_; }

  // The answer operations (entry points whose routine locks the choices), in script order.
  const std::vector<Answer>& answers() const { return answers_; }
  // The operation that leaves the success panel for the next level, if the level has one.
  std::optional<std::string_view> nextLevelOperation() const;

  // The component type under the controller's name, for the registry.
  engine::ComponentType componentType() const;

 private:
  friend class ScriptCompiler;
  void compileAll(const LevelScript& script, ScriptCompiler& compiler,
                  std::vector<std::string>& problems);
  void findAnswers();
  Ending endingOf(const RoutineTable& routine, int depth) const;
  // What only the scene can tell: animators declare the parameters the tables set, the scene
  // names the tables load are in the build list, the services the tables call are present.
  void checkScene(const LevelController& controller, engine::SceneCheck& check) const;

  std::string_view controller_;
  std::vector<FieldDecl> fields_;
  std::vector<Action> onCreation_;
  std::vector<Action> onSceneStart_;
  FrameVariant frame_;
  std::vector<EntryPoint> entryPoints_;
  std::vector<RoutineTable> routines_;
  std::optional<Progress> progress_;
  std::vector<Answer> answers_;
  std::set<std::uint16_t> boundBySceneOnly_;  // fields the tables use and the scene must set
  bool armsConnectivity_ = false;
};

// Compiles one script's actions: each word asks it to resolve and check the names it uses.
class ScriptCompiler {
 public:
  ScriptCompiler(LevelType& type, std::vector<std::string>& problems)
      : type_(type), problems_(problems) {}

  // Where the action being compiled stands ("SawIenu stage 3"), and the action itself.
  void at(std::string where, const Action& action);

  // The field must be declared and be of the kind `fits` accepts (described as `kind` in the
  // message); a field the scene must bind is remembered as required.
  template <class Fits>
  void field(Name& name, Fits fits, const char* kind);
  void cue(Name& name, bool atVolume);
  void routine(Name& name);
  // A roster field the word uses without naming it (lock choices uses the three buttons).
  void uses(std::uint16_t slot);
  void armsConnectivity() { type_.armsConnectivity_ = true; }
  bool declares(std::string_view field) const { return type_.slotOf(field).has_value(); }
  void problem(const std::string& why);

 private:
  LevelType& type_;
  std::vector<std::string>& problems_;
  std::string where_;
  const Action* action_ = nullptr;
};

// What a scene must hold for a level's tables, found action by action, and the problems that
// only the scene shows.
class SceneNeeds {
 public:
  SceneNeeds(engine::SceneCheck& check) : check_(check) {}
  void service(std::string_view typeName) { services_.insert(typeName); }
  void problem(const std::string& message);
  engine::SceneCheck& check() { return check_; }
  void where(std::string_view at) { where_ = at; }
  std::string_view where() const { return where_; }
  const std::set<std::string_view>& services() const { return services_; }

 private:
  engine::SceneCheck& check_;
  std::set<std::string_view> services_;
  std::set<std::string> reported_;
  std::string_view where_;
};

template <class Fits>
void ScriptCompiler::field(Name& name, Fits fits, const char* kind) {
  auto slot = type_.slotOf(name.text);
  if (!slot) {
    problem("`" + std::string(name.text) + "` is not declared");
    return;
  }
  const FieldDecl& decl = type_.fields_[*slot];
  if (!fits(decl)) problem("`" + std::string(name.text) + "` is not " + kind);
  name.slot = *slot;
  uses(*slot);
}

}  // namespace game::levels

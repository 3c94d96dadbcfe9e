/*
 * Turns a LevelScript into a LevelType whose names are resolved to slots, then answers questions
 * about it and publishes it as a component type. The constructor joins the fields, lets
 * ScriptCompiler walk the actions while problems pile up in one list, and throws if that list is
 * not empty; only a consistent script reaches findAnswers, which follows the resolved slots.
 * Later, checkScene walks the same compiled actions against a real scene and gathers what they
 * need in SceneNeeds. Controllers and the component type's callbacks refer back to the LevelType
 * instead of copying it, so it must stay alive and in place.
 */
#include "levels/level_type.h"

#include <algorithm>
#include <functional>
#include <sstream>
#include <stdexcept>

#include "audio/cue_catalogue.h"
#include "common/execution_order.h"
#include "levels/level_controller.h"
#include "services/check_internet.h"

namespace game::levels {

using engine::FieldKind;

namespace roster {

// Adding or moving an entry means changing the Slot enumeration alike, or the controller would
// read the wrong field. The list fills slots 0 (darkBg) to 18 (internetTimerOn), so a level's own
// fields begin at 19.
const std::vector<FieldDecl>& fields() {
  using namespace levels::fields;
  // In the order of the Slot enumeration: a field's slot is its place here.
  static const std::vector<FieldDecl> standard = {
      object("darkBg"),
      object("btnPanel"),
      object("tick"),
      object("cross1"),
      object("cross2"),
      object("gameOver"),
      animator("animPlayer"),
      button("btn1"),
      button("btn2"),
      button("btn3"),
      spriteRenderer("bar1"),
      sprite("green"),
      sprite("red"),
      text("sceneName"),
      decimal("panelTime"),
      decimal("internetPanelTime"),
      privateInteger("timeLeft"),
      privateFlag("timerOn"),
      privateFlag("internetTimerOn"),
  };
  return standard;
}

}  // namespace roster

namespace {

// Every action of a compiled script with where it stands, for the checks that walk them all.
void forEachAction(const LevelType& type,
                   const std::function<void(const Action&, std::string_view where)>& fn) {
  for (const auto& action : type.onCreation()) fn(action, "creation");
  for (const auto& action : type.onSceneStart()) fn(action, "scene start");
  for (const auto& action : type.frame().whenPanelDue) fn(action, "the frame step");
  for (const auto& entry : type.entryPoints()) {
    for (const auto& action : entry.actions) fn(action, entry.name);
  }
  for (const auto& routine : type.routines()) {
    for (const auto& stage : routine.stages) {
      for (const auto& action : stage.actions) fn(action, routine.name);
    }
  }
}

// Gives the action's word if it is a W and null otherwise, so a test and the access to its names
// fit in one condition.
template <class W>
const W* as(const Action& action) {
  return std::get_if<W>(&action);
}

}  // namespace

// Must precede the compiling of each action, because problem dereferences action_. Only the
// address is kept, so the action has to stay where it is until its compilation is over.
void ScriptCompiler::at(std::string where, const Action& action) {
  where_ = std::move(where);
  action_ = &action;
}

void ScriptCompiler::problem(const std::string& why) {
  problems_.push_back(where_ + ": " + vocabulary::describe(*action_) + ": " + why);
}

// Records the slot for componentType, which marks the field as required in the scene. A set is
// used, so naming a field in several actions has no further effect.
void ScriptCompiler::uses(std::uint16_t slot) {
  const FieldDecl& decl = type_.fields_[slot];
  // Code-owned fields and unlock scores may stay at their defaults; the rest the scene binds.
  if (decl.access != Access::Public || decl.kind == FieldKind::Int) return;
  type_.boundBySceneOnly_.insert(slot);
}

// Here the slot is an index into the sound catalogue, not into the level's fields. An unknown cue
// leaves it unset, while a volume mismatch is reported and the index still stored; either way the
// recorded problem makes the LevelType constructor throw.
void ScriptCompiler::cue(Name& name, bool atVolume) {
  auto index = audio::cueIndex(name.text);
  if (!index) {
    problem("the sound catalogue has no cue `" + std::string(name.text) + "`");
    return;
  }
  bool takesVolume = audio::allCues()[*index].volume == audio::kArgumentVolume;
  if (takesVolume != atVolume) {
    problem(takesVolume ? "this cue is played at a volume" : "this cue has its own volume");
  }
  name.slot = static_cast<std::uint16_t>(*index);
}

// Here the slot is the routine's place in routines_, the index LevelController::start and endingOf
// expect.
void ScriptCompiler::routine(Name& name) {
  const auto& routines = type_.routines_;
  for (std::size_t i = 0; i < routines.size(); ++i) {
    if (routines[i].name == name.text) {
      name.slot = static_cast<std::uint16_t>(i);
      return;
    }
  }
  problem("no routine `" + std::string(name.text) + "` is written");
}

// Several actions can hit the same fault in a scene; an identical message goes to the check once.
void SceneNeeds::problem(const std::string& message) {
  if (reported_.insert(message).second) check_.problem(message);
}

// The tables are copied because compiling writes slots into their names. The names themselves
// remain views, so the script's text must outlive this object.
LevelType::LevelType(const LevelScript& script)
    : controller_(script.controller),
      onCreation_(script.onCreation),
      onSceneStart_(script.onSceneStart),
      frame_(script.frame),
      entryPoints_(script.entryPoints),
      routines_(script.routines) {
  std::vector<std::string> problems;
  // The roster goes first so that its slots are the same in every level.
  fields_ = roster::fields();
  fields_.insert(fields_.end(), script.fields.begin(), script.fields.end());
  // slotOf returns the first match, so a second field of the same name could never be reached by
  // name.
  std::set<std::string_view> names;
  for (const auto& decl : fields_) {
    if (!names.insert(decl.name).second) {
      problems.push_back("field `" + std::string(decl.name) + "` is declared twice");
    }
  }
  std::set<std::string_view> routineNames;
  for (const auto& routine : routines_) {
    if (!routineNames.insert(routine.name).second) {
      problems.push_back("routine `" + std::string(routine.name) + "` is written twice");
    }
  }
  ScriptCompiler compiler(*this, problems);
  compileAll(script, compiler, problems);
  // Problems are thrown together so one run shows them all. This has to come before findAnswers,
  // which indexes routines by slot and takes the first stage of each.
  if (!problems.empty()) {
    std::ostringstream message;
    message << controller_ << " is not consistent:";
    for (const auto& problem : problems) message << "\n  " << problem;
    throw std::logic_error(message.str());
  }
  findAnswers();
}

void LevelType::compileAll(const LevelScript& script, ScriptCompiler& compiler,
                           std::vector<std::string>& problems) {
  auto compile = [&](std::vector<Action>& actions, const std::string& where) {
    for (auto& action : actions) {
      compiler.at(where, action);
      vocabulary::compile(action, compiler);
    }
  };
  // onFrame counts panelTime down without any action naming it, so it is registered by hand; the
  // same goes for btnPanel when the frame variant hides it.
  compiler.uses(roster::panelTime);
  if (frame_.hidePanelWhileCounting) compiler.uses(roster::btnPanel);
  compile(onCreation_, "creation");
  compile(onSceneStart_, "scene start");
  compile(frame_.whenPanelDue, "frame variant " + std::string(frame_.name));
  for (auto& entry : entryPoints_) compile(entry.actions, "entry point " + std::string(entry.name));
  for (auto& routine : routines_) {
    std::string where(routine.name);
    if (routine.stages.empty()) problems.push_back(where + " has no stages");
    for (std::size_t i = 0; i < routine.stages.size(); ++i) {
      Stage& stage = routine.stages[i];
      std::string at = where + " stage " + std::to_string(i + 1);
      compile(stage.actions, at);
      // Exactly the last stage may end the routine: with three stages, stages 1 and 2 must wait
      // and stage 3 must end.
      bool last = i + 1 == routine.stages.size();
      if (last && !stage.then.ends) problems.push_back(at + " is the last stage but waits");
      if (!last && stage.then.ends) problems.push_back(at + " ends before the stages after it");
      // Written as a negated comparison so that NaN is rejected along with zero and negative
      // waits.
      if (!stage.then.ends && !(stage.then.seconds > 0)) {
        problems.push_back(at + " waits a number of seconds that is not above 0");
      }
    }
  }
  if (script.progress) {
    auto score = slotOf(script.progress->scoreField);
    auto key = slotOf(script.progress->keyConstant);
    if (!score || fields_[*score].kind != FieldKind::Int ||
        fields_[*score].access != Access::Public) {
      problems.push_back("the progress write's score field `" +
                         std::string(script.progress->scoreField) + "` is not a declared integer");
    }
    if (!key || fields_[*key].access != Access::Constant) {
      problems.push_back("the progress write's key `" + std::string(script.progress->keyConstant) +
                         "` is not a declared key constant");
    }
    // Set even when a kind or access check above has failed; the constructor then throws, so such
    // a pair is never used.
    if (score && key) progress_ = Progress{*score, *key};
  }
}

std::optional<std::uint16_t> LevelType::slotOf(std::string_view field) const {
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    if (fields_[i].name == field) return static_cast<std::uint16_t>(i);
  }
  return std::nullopt;
}

const RoutineTable* LevelType::routine(std::string_view name) const {
  for (const auto& routine : routines_) {
    if (routine.name == name) return &routine;
  }
  return nullptr;
}

// Searches depth first in script order, and the first action that decides the ending wins. Started
// routines are followed in place, with depth capping the recursion so that routines starting each
// other cannot loop forever: one that does nothing but start itself is looked at for depths 0 to 4
// and yields Neither.
Ending LevelType::endingOf(const RoutineTable& routine, int depth) const {
  for (const auto& stage : routine.stages) {
    for (const auto& action : stage.actions) {
      if (as<word::ActivateNextScene>(action) || as<word::Score>(action)) return Ending::Success;
      if (const auto* shown = as<word::Show>(action); shown && shown->object.text == "success") {
        return Ending::Success;
      }
      if (as<word::ReloadLevel>(action) || as<word::Load>(action)) return Ending::Restart;
      if (const auto* started = as<word::Start>(action); started && depth < 4) {
        Ending inner = endingOf(routines_[started->routine.slot], depth + 1);
        if (inner != Ending::Neither) return inner;
      }
    }
  }
  return Ending::Neither;
}

// An entry point counts as an answer when the first stage of a routine it starts locks the
// choices; a lock in a later stage does not qualify. An entry point starting two such routines
// adds two answers.
void LevelType::findAnswers() {
  for (const auto& entry : entryPoints_) {
    for (const auto& action : entry.actions) {
      const auto* started = as<word::Start>(action);
      if (!started) continue;
      const RoutineTable& routine = routines_[started->routine.slot];
      const auto& first = routine.stages.front().actions;
      bool locks = std::any_of(first.begin(), first.end(),
                               [](const Action& a) { return as<word::LockChoices>(a) != nullptr; });
      if (locks) answers_.push_back({entry.name, routine.name, endingOf(routine, 0)});
    }
  }
}

// The first matching entry point in script order wins. A Load counts only when it names the roster
// field sceneName; loading through another field does not.
std::optional<std::string_view> LevelType::nextLevelOperation() const {
  for (const auto& entry : entryPoints_) {
    for (const auto& action : entry.actions) {
      const auto* load = as<word::Load>(action);
      if (as<word::LoadNextIndex>(action) || (load && load->sceneName.text == "sceneName")) {
        return entry.name;
      }
    }
  }
  return std::nullopt;
}

void LevelType::checkScene(const LevelController& controller, engine::SceneCheck& check) const {
  SceneNeeds needs(check);
  // The connectivity check is performed by onFrame itself and need not appear in the tables, so
  // its service is added here.
  if (armsConnectivity_) needs.service(services::CheckInternet::kTypeName);
  forEachAction(*this, [&](const Action& action, std::string_view where) {
    needs.where(where);
    vocabulary::checkScene(action, controller, needs);
  });
  // Runs after the walk, when the set is complete, so a service used by many actions is looked up
  // once.
  for (auto type : needs.services()) {
    if (!check.sceneHas(type)) {
      needs.problem("the level's tables call " + std::string(type) + ", but the scene has none");
    }
  }
}

// The callbacks capture this, so the LevelType must not be moved or destroyed while the returned
// type is in use.
engine::ComponentType LevelType::componentType() const {
  engine::ComponentType type;
  type.name = std::string(name());
  type.executionOrder = kDefaultOrder;
  type.create = [this] { return std::make_shared<LevelController>(*this); };
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    const FieldDecl& decl = fields_[i];
    engine::FieldSpec spec;
    spec.name = std::string(decl.name);
    spec.kind = decl.kind;
    spec.componentType = std::string(decl.componentType);
    spec.isPrivate = decl.access != Access::Public;
    spec.required = boundBySceneOnly_.contains(static_cast<std::uint16_t>(i));
    // The index is captured by value and is the field's slot, which is why fields_ must keep its
    // order after compilation.
    spec.assign = [i](engine::Component& self, const engine::FieldValue& value) {
      static_cast<LevelController&>(self).assign(i, value);
    };
    type.fields.push_back(std::move(spec));
  }
  // Capturing entry by reference is valid beyond the loop, since it refers to the element in
  // entryPoints_ and not to a loop copy.
  for (const auto& entry : entryPoints_) {
    type.operations.push_back(
        {std::string(entry.name), false, [&entry](engine::Component& self, const std::string*) {
           static_cast<LevelController&>(self).enter(entry);
         }});
  }
  type.check = [this](const engine::Component& self, engine::SceneCheck& check) {
    checkScene(static_cast<const LevelController&>(self), check);
  };
  return type;
}

}  // namespace game::levels

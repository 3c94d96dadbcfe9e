/*
 * Runs a level's compiled tables against one scene's field values. The lifecycle hooks, entry
 * points and routine stages all funnel into perform, which hands each action to the vocabulary
 * together with this controller, giving the words access to its fields and routines. Both sides
 * meet in values_, indexed by the slots LevelType resolved, so a slot is only meaningful with the
 * type it was compiled for. Arming just raises flags; onFrame does the counting from then on.
 */
#include "levels/level_controller.h"

namespace game::levels {

using engine::FieldKind;

namespace {

// The alternative chosen here must match the declared kind, because value<T> uses std::get: an Int
// has to start as std::int32_t or integerIn would throw.
engine::FieldValue initialValue(const FieldDecl& decl) {
  switch (decl.kind) {
    case FieldKind::Bool:
      return false;
    case FieldKind::Int:
      return std::int32_t{0};
    case FieldKind::Float:
      return 0.0f;
    case FieldKind::String:
      return std::string(decl.constant);
    case FieldKind::Object:
      return engine::ObjectRef();
    case FieldKind::Component:
      return engine::Ref<engine::Component>();
    case FieldKind::Sprite:
      return engine::Sprite{};
    case FieldKind::Clip:
      return engine::AudioClip{};
    case FieldKind::Binding:
      return engine::OperationBinding{};
    case FieldKind::Data:
      return nlohmann::json();
  }
  return false;
}

}  // namespace

// Only a reference to the type is kept, so the LevelType must outlive the controller. Pushing in
// declaration order is what makes an index into values_ equal a slot.
LevelController::LevelController(const LevelType& type) : type_(type) {
  values_.reserve(type.fields().size());
  for (const auto& decl : type.fields()) values_.push_back(initialValue(decl));
}

void LevelController::onCreate() {
  perform(type_.onCreation(), {"creation", {}});
}

void LevelController::onSceneStart() {
  perform(type_.onSceneStart(), {"scene_start", {}});
}

void LevelController::onFrame() {
  const float delta = engine().clock().deltaTime();
  if (value<bool>(roster::timerOn)) {
    float& panelTime = value<float>(roster::panelTime);
    panelTime -= delta;
    // A frame rarely lands on zero exactly: 0.01 left minus a 0.016 frame gives -0.006, which
    // counts as due.
    if (panelTime <= 0) {
      perform(type_.frame().whenPanelDue, {"frame", {}});
      value<bool>(roster::timerOn) = false;
    } else if (type_.frame().hidePanelWhileCounting) {
      // Every frame, so that nothing can bring the buttons up early; too frequent to trace.
      if (auto* panel = objectIn(Name{{}, roster::btnPanel})) panel->setActive(false);
    }
  }
  if (value<bool>(roster::internetTimerOn)) {
    float& internetPanelTime = value<float>(roster::internetPanelTime);
    internetPanelTime -= delta;
    if (internetPanelTime <= 0) {
      perform({words::connectivityCheck()}, {"frame", {}});
      value<bool>(roster::internetTimerOn) = false;
    }
  }
}

void LevelController::onDestroy() {
  const auto& progress = type_.progress();
  if (!progress) return;
  const std::string& key = value<std::string>(progress->key);
  std::int32_t score = value<std::int32_t>(progress->score);
  traceAction(engine(), type_.name(), {"destroy", {}},
              {{"action", "progress_write"},
               {"field", type_.fields()[progress->score].name},
               {"key", key}});
  std::int32_t stored = engine().prefs().getInt(key, 1);
  // With nothing stored the comparison is against 1, so a score of 2 is written and a score of 1
  // is not; a lower score never replaces a higher one.
  if (score > stored) engine().prefs().setInt(key, score);
}

void LevelController::enter(const EntryPoint& entry) {
  perform(entry.actions, {entry.name, {}});
}

void LevelController::start(std::uint16_t routine) {
  Component::startRoutine(run(type_.routines()[routine]));
}

// Sets flags only; the lengths are whatever panelTime and internetPanelTime hold at that moment.
// Passing false also stops a connectivity countdown that is already running.
void LevelController::arm(bool connectivityToo) {
  value<bool>(roster::timerOn) = true;
  value<bool>(roster::internetTimerOn) = connectivityToo;
}

// The coroutine holds its table by reference across the waits, which works because the table
// belongs to type_. Stages are numbered from 1 in the trace.
engine::Routine LevelController::run(const RoutineTable& routine) {
  for (std::size_t i = 0; i < routine.stages.size(); ++i) {
    const Stage& stage = routine.stages[i];
    perform(stage.actions, {routine.name, static_cast<int>(i + 1)});
    if (stage.then.ends) co_return;
    co_await engine::WaitSeconds{stage.then.seconds};
  }
}

void LevelController::perform(const std::vector<Action>& actions, const ActionSource& source) {
  for (const auto& action : actions) {
    if (engine().trace().enabled()) {
      traceAction(engine(), type_.name(), source, vocabulary::traced(action, *this));
    }
    vocabulary::run(action, *this, source);
  }
}

// Yields null for a component reference that is empty and for a field that is neither an object
// nor a component, so callers must test the result.
engine::GameObject* LevelController::objectIn(const Name& field) const {
  const engine::FieldValue& held = values_[field.slot];
  if (const auto* object = std::get_if<engine::ObjectRef>(&held)) return object->get();
  if (const auto* component = std::get_if<engine::Ref<engine::Component>>(&held)) {
    if (auto* target = component->get()) return &target->gameObject();
  }
  return nullptr;
}

const engine::Sprite& LevelController::spriteIn(const Name& field) const {
  return std::get<engine::Sprite>(values_[field.slot]);
}

std::int32_t& LevelController::integerIn(const Name& field) {
  return value<std::int32_t>(field.slot);
}

const std::string& LevelController::textIn(const Name& field) const {
  return std::get<std::string>(values_[field.slot]);
}

// Requires a level that declares an integer nextSceneIndex, since the lookup result is
// dereferenced directly.
std::int32_t& LevelController::nextSceneIndex() {
  return value<std::int32_t>(*type_.slotOf("nextSceneIndex"));
}

}  // namespace game::levels

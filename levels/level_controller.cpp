#include "levels/level_controller.h"

#include <stdexcept>

#include "audio/cue_catalogue.h"
#include "audio/sounds_ctrl.h"
#include "engine/components/animator.h"
#include "engine/components/basic_ui.h"
#include "engine/components/button.h"
#include "engine/core/engine.h"
#include "game/execution_order.h"
#include "scenes/load_levels_ctrl.h"
#include "services/ad_placements.h"
#include "services/check_internet.h"

namespace game::levels {

using engine::FieldKind;

namespace {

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

LevelController::LevelController(const LevelType& type) : type_(type) {
  values_.reserve(type.fields().size());
  for (const auto& decl : type.fields()) values_.push_back(initialValue(decl));
}

void LevelController::assign(std::size_t field, const engine::FieldValue& value) {
  std::string_view name = type_.fields()[field].name;
  if (name == "panelTime") panelTime_ = std::get<float>(value);
  if (name == "internetPanelTime") internetPanelTime_ = std::get<float>(value);
  values_[field] = value;
}

const engine::FieldValue* LevelController::value(std::string_view field) const {
  auto index = type_.fieldIndex(field);
  return index ? &values_[*index] : nullptr;
}

void LevelController::onCreate() {
  perform(type_.script().onCreation, {"creation", {}});
}

void LevelController::onSceneStart() {
  perform(type_.script().onSceneStart, {"scene_start", {}});
}

void LevelController::onFrame() {
  const float delta = engine().clock().deltaTime();
  if (timerOn_) {
    panelTime_ -= delta;
    if (panelTime_ <= 0) {
      perform(type_.script().frame.whenPanelDue, {"frame", {}});
      timerOn_ = false;
    } else if (type_.script().frame.hidePanelWhileCounting) {
      // Every frame, so that nothing can bring the buttons up early; too frequent to trace.
      if (auto* panel = objectOf("btnPanel")) panel->setActive(false);
    }
  }
  if (internetTimerOn_) {
    internetPanelTime_ -= delta;
    if (internetPanelTime_ <= 0) {
      perform(words::connectivityCheck(), {"frame", {}});
      internetTimerOn_ = false;
    }
  }
}

void LevelController::onDestroy() {
  const auto& progress = type_.script().progress;
  if (!progress) return;
  const std::string& key = text(progress->keyConstant);
  std::int32_t score = integer(progress->scoreField);
  traceAction(engine(), type_.name(), {"destroy", {}},
              {{"action", "progress_write"}, {"field", progress->scoreField}, {"key", key}});
  std::int32_t stored = engine().prefs().getInt(key, 1);
  if (score > stored) engine().prefs().setInt(key, score);
}

void LevelController::enter(const EntryPoint& entry) {
  perform(entry.actions, {entry.name, {}});
}

void LevelController::startNamedRoutine(std::string_view name) {
  const RoutineTable* routine = type_.routine(name);
  if (!routine)
    throw std::logic_error(std::string(type_.name()) + ": no routine " + std::string(name));
  startRoutine(run(*routine));
}

engine::Routine LevelController::run(const RoutineTable& routine) {
  for (std::size_t i = 0; i < routine.stages.size(); ++i) {
    const Stage& stage = routine.stages[i];
    perform(stage.actions, {routine.name, static_cast<int>(i + 1)});
    if (stage.then.ends) co_return;
    co_await engine::WaitSeconds{stage.then.seconds};
  }
}

void LevelController::perform(std::span<const Action> actions, const ActionSource& source) {
  for (const auto& action : actions) perform(action, source);
}

engine::GameObject* LevelController::objectOf(std::string_view field) const {
  const engine::FieldValue* held = value(field);
  if (!held) return nullptr;
  if (const auto* object = std::get_if<engine::ObjectRef>(held)) return object->get();
  if (const auto* component = std::get_if<engine::Ref<engine::Component>>(held)) {
    if (auto* target = component->get()) return &target->gameObject();
  }
  return nullptr;
}

template <class T>
T* LevelController::componentOf(std::string_view field) const {
  const engine::FieldValue* held = value(field);
  if (!held) return nullptr;
  const auto* component = std::get_if<engine::Ref<engine::Component>>(held);
  return component ? static_cast<T*>(component->get()) : nullptr;
}

std::int32_t& LevelController::integer(std::string_view field) {
  return std::get<std::int32_t>(values_[*type_.fieldIndex(field)]);
}

const std::string& LevelController::text(std::string_view field) const {
  return std::get<std::string>(values_[*type_.fieldIndex(field)]);
}

template <class T>
T& LevelController::service(const ActionSource& source, std::string_view what) const {
  if (T* instance = engine().slots().get<T>()) return *instance;
  // The scene check makes every level scene carry its services; reaching this is a bug.
  throw std::runtime_error(std::string(type_.name()) + " (" + std::string(source.name) +
                           "): " + std::string(what) + " with no live " +
                           std::string(T::kTypeName) + " registered");
}

void LevelController::perform(const Action& action, const ActionSource& source) {
  trace(action, source);
  auto& scenes = engine().scenes();
  switch (action.verb) {
    case Verb::Show:
    case Verb::Hide:
      if (auto* object = objectOf(action.field)) object->setActive(action.verb == Verb::Show);
      break;
    case Verb::Anim:
      if (auto* animator = componentOf<engine::Animator>(action.field)) {
        animator->setBool(action.name, action.flag);
      }
      break;
    case Verb::Cue:
      service<audio::SoundsCtrl>(source, "a cue").play(*audio::cueIndex(action.name));
      break;
    case Verb::CueAtVolume:
      service<audio::SoundsCtrl>(source, "a cue").Bg(action.number);
      break;
    case Verb::Sprite:
      if (auto* renderer = componentOf<engine::SpriteRenderer>(action.field)) {
        renderer->sprite = std::get<engine::Sprite>(*value(action.name));
      }
      break;
    case Verb::LockChoices:
      for (auto name : {"btn1", "btn2", "btn3"}) {
        if (auto* button = componentOf<engine::Button>(name)) button->interactable = false;
      }
      break;
    case Verb::Enable:
    case Verb::Disable:
      if (auto* button = componentOf<engine::Button>(action.field)) {
        button->interactable = action.verb == Verb::Enable;
      }
      break;
    case Verb::PreloadInterstitial:
      service<services::InterstitialAdsCtrl>(source, "an ad").LoadInterstitial();
      break;
    case Verb::ShowInterstitial:
      service<services::InterstitialAdsCtrl>(source, "an ad").ShowInterstitial();
      break;
    case Verb::PreloadRewarded:
      service<services::AdsCtrl>(source, "an ad").LoadRewardedAd();
      break;
    case Verb::ShowRewarded:
      service<services::AdsCtrl>(source, "an ad").ShowRewardedAd();
      break;
    case Verb::Score:
      integer(action.field) = static_cast<std::int32_t>(action.number);
      break;
    case Verb::ReloadLevel:
      scenes.load(scenes.activeIndex());
      break;
    case Verb::Load:
      scenes.load(text(action.field));
      break;
    case Verb::LoadNextIndex:
      scenes.load(integer("nextSceneIndex"));
      break;
    case Verb::ActivateNextScene:
      service<scenes::LoadLevelsCtrl>(source, "activating the next scene").ActivateNextScene();
      break;
    case Verb::Start:
      startNamedRoutine(action.name);
      break;
    case Verb::Arm:
      timerOn_ = true;
      internetTimerOn_ = action.flag;
      break;
    case Verb::ComputeNextSceneIndex:
      integer("nextSceneIndex") = scenes.activeIndex() + 1;
      break;
    case Verb::ConnectivityCheck:
      service<services::CheckInternet>(source, "the connectivity check").CheckIenternetconnection();
      break;
  }
}

void LevelController::trace(const Action& action, const ActionSource& source) {
  if (!engine().trace().enabled()) return;
  engine::Json fields;
  switch (action.verb) {
    case Verb::Show:
      fields = {{"action", "show"}, {"field", action.field}};
      break;
    case Verb::Hide:
      fields = {{"action", "hide"}, {"field", action.field}};
      break;
    case Verb::Anim:
      fields = {{"action", "anim"},
                {"field", action.field},
                {"param", action.name},
                {"value", action.flag}};
      break;
    case Verb::Cue:
      fields = {{"action", "cue"}, {"name", action.name}};
      break;
    case Verb::CueAtVolume:
      fields = {{"action", "cue"}, {"name", action.name}, {"volume", action.number}};
      break;
    case Verb::Sprite:
      fields = {{"action", "sprite"}, {"field", action.field}, {"sprite", action.name}};
      break;
    case Verb::LockChoices:
      fields = {{"action", "lock_choices"}};
      break;
    case Verb::Enable:
      fields = {{"action", "enable"}, {"field", action.field}};
      break;
    case Verb::Disable:
      fields = {{"action", "disable"}, {"field", action.field}};
      break;
    case Verb::PreloadInterstitial:
      fields = {{"action", "preload_interstitial"}};
      break;
    case Verb::ShowInterstitial:
      fields = {{"action", "show_interstitial"}};
      break;
    case Verb::PreloadRewarded:
      fields = {{"action", "preload_rewarded"}};
      break;
    case Verb::ShowRewarded:
      fields = {{"action", "show_rewarded"}};
      break;
    case Verb::Score:
      fields = {{"action", "score"},
                {"field", action.field},
                {"value", static_cast<std::int32_t>(action.number)}};
      break;
    case Verb::ReloadLevel:
      fields = {{"action", "reload_level"}};
      break;
    case Verb::Load:
      fields = {{"action", "load"}, {"field", action.field}, {"target", text(action.field)}};
      break;
    case Verb::LoadNextIndex:
      fields = {{"action", "load_next_index"}};
      break;
    case Verb::ActivateNextScene:
      fields = {{"action", "activate_next_scene"}};
      break;
    case Verb::Start:
      fields = {{"action", "start"}, {"routine", action.name}};
      break;
    case Verb::Arm:
      fields = {{"action", "arm"},
                {"countdowns", action.flag ? engine::Json::array({"panel", "internet"})
                                           : engine::Json::array({"panel"})}};
      break;
    case Verb::ComputeNextSceneIndex:
      fields = {{"action", "next_scene_index"}};
      break;
    case Verb::ConnectivityCheck:
      fields = {{"action", "connectivity_check"}};
      break;
  }
  traceAction(engine(), type_.name(), source, fields);
}

engine::ComponentType LevelType::componentType() const {
  engine::ComponentType type;
  type.name = std::string(name());
  type.executionOrder = kDefaultOrder;
  type.create = [this] { return std::make_shared<LevelController>(*this); };
  const auto& bind = fieldsToBind();
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    const FieldDecl& decl = fields_[i];
    engine::FieldSpec spec;
    spec.name = std::string(decl.name);
    spec.kind = decl.kind;
    spec.componentType = std::string(decl.componentType);
    spec.isPrivate = decl.isPrivate;
    spec.required = std::find(bind.begin(), bind.end(), decl.name) != bind.end();
    spec.assign = [i](engine::Component& self, const engine::FieldValue& value) {
      static_cast<LevelController&>(self).assign(i, value);
    };
    type.fields.push_back(std::move(spec));
  }
  for (const auto& entry : script_.entryPoints) {
    type.operations.push_back(
        {std::string(entry.name), false, [&entry](engine::Component& self, const std::string*) {
           static_cast<LevelController&>(self).enter(entry);
         }});
  }
  type.check = [this](const engine::Component& self, engine::SceneCheck& check) {
    checkScene(static_cast<const LevelController&>(self), check);
  };
  // The sounds the level's tables cue are the ones its scene makes ready.
  type.assets = [this](const engine::Component&, engine::AssetUse& use) {
    forEachAction([&](const Action& action, std::string_view) {
      if (action.verb != Verb::Cue && action.verb != Verb::CueAtVolume) return;
      if (auto cue = audio::cueIndex(action.name)) use.mayPlay(audio::allCues()[*cue].clipField);
    });
  };
  return type;
}

}  // namespace game::levels

#include "levels/level_type.h"

#include <algorithm>
#include <set>
#include <sstream>
#include <stdexcept>

#include "audio/cue_catalogue.h"
#include "levels/level_controller.h"

namespace game::levels {

using engine::FieldKind;

const std::vector<FieldDecl>& standardRoster() {
  using namespace fields;
  static const std::vector<FieldDecl> roster = {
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
      {"panelTime", FieldKind::Float},
      {"internetPanelTime", FieldKind::Float},
      privateInteger("timeLeft"),
      {"timerOn", FieldKind::Bool, {}, true},
      {"internetTimerOn", FieldKind::Bool, {}, true},
  };
  return roster;
}

namespace {

bool isComponent(const FieldDecl* decl, std::string_view type) {
  return decl && decl->kind == FieldKind::Component && decl->componentType == type;
}

bool isShowable(const FieldDecl* decl) {
  return decl && (decl->kind == FieldKind::Object || decl->kind == FieldKind::Component);
}

}  // namespace

LevelType::LevelType(const LevelScript& script) : script_(script) {
  std::vector<std::string> problems;
  fields_ = standardRoster();
  fields_.insert(fields_.end(), script.fields.begin(), script.fields.end());
  std::set<std::string_view> names;
  for (const auto& decl : fields_) {
    if (!names.insert(decl.name).second) {
      problems.push_back("field `" + std::string(decl.name) + "` is declared twice");
    }
  }
  std::set<std::string_view> routineNames;
  for (const auto& routine : script.routines) {
    if (!routineNames.insert(routine.name).second) {
      problems.push_back("routine `" + std::string(routine.name) + "` is written twice");
    }
  }

  use("panelTime");
  checkActions(script.onCreation, "creation", problems);
  checkActions(script.onSceneStart, "scene start", problems);
  checkActions(script.frame.whenPanelDue, "frame variant " + std::string(script.frame.name),
               problems);
  if (script.frame.hidePanelWhileCounting) use("btnPanel");
  for (const auto& entry : script.entryPoints) {
    checkActions(entry.actions, "entry point " + std::string(entry.name), problems);
  }
  for (const auto& routine : script.routines) {
    std::string where = std::string(routine.name);
    if (routine.stages.empty()) problems.push_back(where + " has no stages");
    for (std::size_t i = 0; i < routine.stages.size(); ++i) {
      const Stage& stage = routine.stages[i];
      std::string at = where + " stage " + std::to_string(i + 1);
      checkActions(stage.actions, at, problems);
      bool last = i + 1 == routine.stages.size();
      if (last && !stage.then.ends) problems.push_back(at + " is the last stage but waits");
      if (!last && stage.then.ends) problems.push_back(at + " ends before the stages after it");
      if (!stage.then.ends && !(stage.then.seconds > 0)) {
        problems.push_back(at + " waits a number of seconds that is not above 0");
      }
    }
  }
  for (const auto& action : script.onSceneStart) {
    if (action.verb == Verb::Arm && action.flag) armsConnectivity_ = true;
  }
  for (const auto& action : script.onCreation) {
    if (action.verb == Verb::Arm && action.flag) armsConnectivity_ = true;
  }
  if (armsConnectivity_) use("internetPanelTime");
  if (script.progress) {
    const FieldDecl* score = field(script.progress->scoreField);
    const FieldDecl* key = field(script.progress->keyConstant);
    if (!score || score->kind != FieldKind::Int || score->isPrivate) {
      problems.push_back("the progress write's score field `" +
                         std::string(script.progress->scoreField) + "` is not a declared integer");
    }
    if (!key || !key->isConstant) {
      problems.push_back("the progress write's key `" + std::string(script.progress->keyConstant) +
                         "` is not a declared key constant");
    }
  }
  if (!problems.empty()) {
    std::ostringstream message;
    message << script.controller << " is not consistent:";
    for (const auto& problem : problems) message << "\n  " << problem;
    throw std::logic_error(message.str());
  }
}

void LevelType::use(std::string_view fieldName) {
  const FieldDecl* decl = field(fieldName);
  if (!decl || decl->isPrivate || decl->kind == FieldKind::Int) return;
  if (std::find(fieldsToBind_.begin(), fieldsToBind_.end(), fieldName) == fieldsToBind_.end()) {
    fieldsToBind_.push_back(fieldName);
  }
}

void LevelType::checkActions(const std::vector<Action>& actions, const std::string& where,
                             std::vector<std::string>& problems) {
  for (const auto& action : actions) {
    const FieldDecl* decl = action.field.empty() ? nullptr : field(action.field);
    auto bad = [&](const std::string& why) {
      problems.push_back(where + ": " + describe(action) + ": " + why);
    };
    auto needs = [&](bool ok, const char* kind) {
      if (!ok) {
        bad(decl ? std::string("`") + std::string(action.field) + "` is not " + kind
                 : std::string("`") + std::string(action.field) + "` is not declared");
      }
      use(action.field);
    };
    switch (action.verb) {
      case Verb::Show:
      case Verb::Hide:
        needs(isShowable(decl), "a scene object");
        break;
      case Verb::Anim:
        needs(isComponent(decl, "Animator"), "an animator");
        break;
      case Verb::Sprite: {
        needs(isComponent(decl, "SpriteRenderer"), "a sprite renderer");
        const FieldDecl* shown = field(action.name);
        if (!shown || shown->kind != FieldKind::Sprite) {
          bad("`" + std::string(action.name) + "` is not a declared sprite");
        }
        use(action.name);
        break;
      }
      case Verb::Enable:
      case Verb::Disable:
        needs(isComponent(decl, "Button"), "a button");
        break;
      case Verb::LockChoices:
        for (auto button : {"btn1", "btn2", "btn3"}) use(button);
        break;
      case Verb::Score:
        needs(decl && decl->kind == FieldKind::Int && !decl->isPrivate, "an unlock-score field");
        break;
      case Verb::Load:
        needs(decl && decl->kind == FieldKind::String, "a scene name");
        break;
      case Verb::LoadNextIndex:
      case Verb::ComputeNextSceneIndex:
        if (!field("nextSceneIndex")) bad("`nextSceneIndex` is not declared");
        break;
      case Verb::Cue:
      case Verb::CueAtVolume: {
        auto index = audio::cueIndex(action.name);
        if (!index) {
          bad("the sound catalogue has no cue `" + std::string(action.name) + "`");
        } else {
          bool takesVolume = audio::allCues()[*index].volume == audio::kArgumentVolume;
          if (takesVolume != (action.verb == Verb::CueAtVolume)) {
            bad(takesVolume ? "this cue is played at a volume" : "this cue has its own volume");
          }
        }
        break;
      }
      case Verb::Start:
        if (!routine(action.name)) bad("no routine `" + std::string(action.name) + "` is written");
        break;
      case Verb::PreloadInterstitial:
      case Verb::ShowInterstitial:
      case Verb::PreloadRewarded:
      case Verb::ShowRewarded:
      case Verb::ReloadLevel:
      case Verb::ActivateNextScene:
      case Verb::Arm:
      case Verb::ConnectivityCheck:
        break;
    }
  }
}

std::optional<std::size_t> LevelType::fieldIndex(std::string_view name) const {
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    if (fields_[i].name == name) return i;
  }
  return std::nullopt;
}

const FieldDecl* LevelType::field(std::string_view name) const {
  auto index = fieldIndex(name);
  return index ? &fields_[*index] : nullptr;
}

const RoutineTable* LevelType::routine(std::string_view name) const {
  for (const auto& routine : script_.routines) {
    if (routine.name == name) return &routine;
  }
  return nullptr;
}

const EntryPoint* LevelType::entryPoint(std::string_view name) const {
  for (const auto& entry : script_.entryPoints) {
    if (entry.name == name) return &entry;
  }
  return nullptr;
}

}  // namespace game::levels

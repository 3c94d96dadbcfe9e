// Presses that can never land are a mistake of the command line, said before the run starts.
#include <set>

#include "app/front_ends.h"
#include "engine/components/button.h"
#include "engine/headless/press_script.h"
#include "engine/scenefile/scene_builder.h"
#include "game/game_setup.h"

namespace app {

namespace {

std::vector<const engine::Button*> buttonsOf(const engine::Scene& scene) {
  std::vector<const engine::Button*> buttons;
  for (const auto& component : scene.components()) {
    if (component->typeName() == engine::Button::kTypeName) {
      buttons.push_back(static_cast<const engine::Button*>(component.get()));
    }
  }
  return buttons;
}

bool bound(const std::vector<const engine::Button*>& buttons, const std::string& press) {
  for (const auto* button : buttons) {
    if (engine::PressScript::names(*button, press)) return true;
  }
  return false;
}

}  // namespace

std::string pressesThatCannotLand(const Options& options, const engine::AssetCatalog& catalog,
                                  const std::string& firstScene) {
  if (options.presses.empty()) return {};
  engine::SceneBuilder builder(game::componentRegistry(), catalog, nullptr);
  std::vector<const engine::Button*> first;
  std::unique_ptr<engine::Scene> scene;
  try {
    scene = builder.build(firstScene);
  } catch (const std::exception&) {
    return {};  // the run itself reports a scene that does not load
  }
  first = buttonsOf(*scene);
  // A run that follows more scene changes may press buttons of the scenes it comes to.
  std::vector<std::unique_ptr<engine::Scene>> later;
  std::vector<const engine::Button*> anywhere;
  if (options.scenes > 1) {
    for (const auto& name : catalog.buildList()) {
      try {
        later.push_back(builder.build(name));
      } catch (const std::exception&) {
        continue;
      }
      for (const auto* button : buttonsOf(*later.back())) anywhere.push_back(button);
    }
  }
  for (const auto& press : options.presses) {
    if (bound(first, press.button) || bound(anywhere, press.button)) continue;
    std::set<std::string> offered;
    for (const auto* button : first) {
      if (!button->bindingName().empty()) offered.insert(button->bindingName());
    }
    std::string list;
    for (const auto& name : offered) list += (list.empty() ? "" : ", ") + name;
    return "--press " + press.button + ": no button of \"" + firstScene + "\"" +
           (options.scenes > 1 ? " or of a scene it leads to" : "") + " binds it; its buttons " +
           (list.empty() ? std::string("bind nothing") : "bind " + list);
  }
  return {};
}

}  // namespace app

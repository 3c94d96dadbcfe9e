#pragma once
// The connectivity watchdog. When a level's connectivity countdown elapses it checks
// reachability once; offline, it shows its panel and, a tenth of a second later, freezes game
// time and pauses all audio until the player retries with the network back.
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"

namespace game::services {

class CheckInternet final : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "CheckInternet";

  engine::ObjectRef internetPanel;
  std::string menuScene = "Start Menu";  // where the offline panel's menu button leads

  void onSceneStart() override;

  // Called by the level controllers; starts the check on the watchdog.
  void CheckIenternetconnection();
  // Bound to the offline panel's retry button.
  void Retry();
  // Bound in the scene: loads the active scene again by its name.
  void CurrentScene();
  // The offline panel's menu button: leaves for the start menu, the freeze lifted as above.
  void StartMenu();

 private:
  engine::Routine CheckIenternetconnectionIenu();
  engine::Routine RetryIenu();
  void liftFreeze();
};

void registerCheckInternet(engine::ComponentRegistry& registry);

}  // namespace game::services

/*
 * Checks the network on request, freezes the game when it is unreachable and offers several ways
 * out. Time scale and audio pause belong to the engine, not to the scene, so each exit restores
 * them before it loads a scene. CheckIenternetconnection and Retry start routines; CurrentScene
 * and StartMenu act at once and do not look at the network.
 */
#include "services/check_internet.h"

#include "common/action_trace.h"
#include "common/execution_order.h"
#include "engine/core/engine.h"
#include "scenes/scene_loader.h"

namespace game::services {

void CheckInternet::onSceneStart() {
  engine().slots().claim(*this);
}

void CheckInternet::CheckIenternetconnection() {
  startRoutine(CheckIenternetconnectionIenu());
}

void CheckInternet::Retry() {
  startRoutine(RetryIenu());
}

void CheckInternet::liftFreeze() {
  // Changes the scale only if it is exactly 0, so a game running at 0.5 keeps that speed.
  if (engine().clock().timeScale() == 0) engine().setTimeScale(1);
  if (engine().audio().paused()) engine().audio().setPaused(false);
}

void CheckInternet::CurrentScene() {
  // A reload must not leave the player frozen in a fresh scene whose offline panel is hidden:
  // lift the freeze, and let the new scene's own countdown check the network again.
  liftFreeze();
  engine().scenes().load(engine().scenes().activeName());
}

void CheckInternet::StartMenu() {
  // The menu has no watchdog to lift a freeze left behind.
  liftFreeze();
  engine().scenes().load(menuScene);
}

engine::Routine CheckInternet::CheckIenternetconnectionIenu() {
  // Any kind of connection ends the check here, with no panel shown and no freeze.
  if (engine().network().reachability() != engine::Reachability::NotReachable) co_return;
  traceAction(engine(), kTypeName, {"CheckIenternetconnectionIenu", 1},
              {{"action", "show"}, {"field", "internetPanel"}});
  if (auto* panel = internetPanel.get()) panel->setActive(true);
  // The wait must come before the freeze: it counts game time, which stands still at a scale of 0,
  // so in the other order the routine would not get past it.
  co_await engine::WaitSeconds{0.1};
  engine().setTimeScale(0);
  engine().audio().setPaused(true);
}

engine::Routine CheckInternet::RetryIenu() {
  auto reach = engine().network().reachability();
  // Unless one of these two kinds of connection is reported, the retry does nothing: the panel and
  // freeze stay, and the player can press again.
  if (reach != engine::Reachability::CarrierData && reach != engine::Reachability::LocalArea) {
    co_return;
  }
  // Unlike liftFreeze, this sets the scale to 1 whatever it was before.
  engine().setTimeScale(1);
  engine().audio().setPaused(false);
  engine().scenes().load(engine().scenes().activeName());
  co_await engine::WaitSeconds{0.1};
}

void registerCheckInternet(engine::ComponentRegistry& registry) {
  registry.define<CheckInternet>(std::string(CheckInternet::kTypeName))
      .order(kServicesRunFirst)
      .field("internetPanel", &CheckInternet::internetPanel, {.required = true})
      .field("menuScene", &CheckInternet::menuScene)
      .operation("CheckIenternetconnection", &CheckInternet::CheckIenternetconnection)
      .operation("Retry", &CheckInternet::Retry)
      .operation("CurrentScene", &CheckInternet::CurrentScene)
      .operation("StartMenu", &CheckInternet::StartMenu)
      .check([](const CheckInternet& watchdog, engine::SceneCheck& check) {
        // The field is not marked as required because it has a default; this check covers the
        // default as well as a name set in the scene.
        scenes::requireSceneName(watchdog.menuScene, check);
      });
}

}  // namespace game::services

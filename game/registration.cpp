/*
 * Fills one component registry with the types a scene can be built from: the engine's own first,
 * then sounds, services, scene loading, progress and the level controllers. Each module
 * contributes through its own register function, so a new component type needs a call here before
 * scene files can use it.
 */
#include "game/registration.h"

#include "audio/sounds_ctrl.h"
#include "engine/components/register_engine_components.h"
#include "levels/all_levels.h"
#include "levels/panel_countdown.h"
#include "progress/start_game.h"
#include "progress/unlock_levels.h"
#include "scenes/load_levels_ctrl.h"
#include "scenes/scene_loader.h"
#include "scenes/type_writer_effect.h"
#include "services/ad_placements.h"
#include "services/ad_quiet_panel.h"
#include "services/check_internet.h"
#include "services/game_manager.h"
#include "services/rating_prompt.h"

namespace game {

void registerComponents(engine::ComponentRegistry& registry) {
  engine::registerEngineComponents(registry);
  audio::registerSoundsCtrl(registry);
  services::registerCheckInternet(registry);
  services::registerAdPlacements(registry);
  services::registerAdQuietPanel(registry);
  scenes::registerLoadLevelsCtrl(registry);
  scenes::registerSceneLoader(registry);
  scenes::registerTypeWriterEffect(registry);
  progress::registerStartGame(registry);
  progress::registerUnlockLevels(registry);
  services::registerRatingPrompt(registry);
  services::registerGameManager(registry);
  // Adds one component type for each level script, so a new level goes into allLevelTypes and
  // needs no line here.
  levels::registerLevelControllers(registry);
  levels::registerPanelCountdown(registry);
}

}  // namespace game

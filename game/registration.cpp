#include "game/registration.h"

#include "audio/sounds_ctrl.h"
#include "engine/components/register_engine_components.h"
#include "levels/all_levels.h"
#include "scenes/load_levels_ctrl.h"
#include "services/ad_placements.h"
#include "services/check_internet.h"

namespace game {

void registerComponents(engine::ComponentRegistry& registry) {
  engine::registerEngineComponents(registry);
  audio::registerSoundsCtrl(registry);
  services::registerCheckInternet(registry);
  services::registerAdPlacements(registry);
  scenes::registerLoadLevelsCtrl(registry);
  levels::registerLevelControllers(registry);
}

}  // namespace game

#include "services/game_manager.h"

#include "engine/core/engine.h"

namespace game::services {

void GameManager::Init() {
  // The count is stored before the prompt is consulted: the first launch passes 1.
  std::int32_t launches = engine().prefs().getInt(kCounterKey, 0);
  if (engine().firstInRun(kCounterKey)) engine().prefs().setInt(kCounterKey, ++launches);
  if (auto* prompt = ratingPrompt.get()) prompt->initialize(launches);
}

void registerGameManager(engine::ComponentRegistry& registry) {
  registry.define<GameManager>(std::string(GameManager::kTypeName))
      .field("ratingPrompt", &GameManager::ratingPrompt, {.required = true});
}

}  // namespace game::services

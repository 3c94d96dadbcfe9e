#pragma once
// The launch counter: the first start of its scene in a run of the program counts one launch;
// every start of it hands the count to the rating prompt. Coming back to the menu is not a
// launch.
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/component_registry.h"
#include "services/rating_prompt.h"

namespace game::services {

class GameManager final : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "GameManager";
  static constexpr std::string_view kCounterKey = "gameOpenCounter";

  engine::Ref<RatingPrompt> ratingPrompt;

  void onSceneStart() override { Init(); }
  void Init();
};

void registerGameManager(engine::ComponentRegistry& registry);

}  // namespace game::services

#pragma once
// The launch counter: each start of its scene counts one launch and hands the count to the
// rating prompt.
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

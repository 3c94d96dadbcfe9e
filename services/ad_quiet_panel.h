#pragma once
// Marks a panel the player should see uninterrupted, the success panel: each time it comes up,
// the ad service hears that a quiet moment has begun (a house ad then holds back for a
// while). Shown by a level's `show`, it says so at once; shown any other way, on its first
// frame up. Not traced: it is no call of the ad SDK.
#include <cstdint>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/component_registry.h"

namespace game::services {

class AdQuietPanel final : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "AdQuietPanel";

  void onFrame() override;
  // The panel has just been shown.
  void appeared();

 private:
  std::uint64_t lastUpFrame_ = 0;
  bool up_ = false;
};

void registerAdQuietPanel(engine::ComponentRegistry& registry);

}  // namespace game::services

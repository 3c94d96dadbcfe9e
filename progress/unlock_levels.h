#pragma once
// The level select: fifteen checkpoint buttons, made pressable every frame up to the player's
// checkpoint and not beyond.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/components/button.h"
#include "engine/core/component.h"
#include "engine/core/component_registry.h"

namespace game::progress {

class UnlockLevels final : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "UnlockLevels";
  static constexpr int kButtons = 15;

  // btn1 .. btn15, at [0] .. [14].
  std::array<engine::Ref<engine::Button>, kButtons> btn;
  // unlockScore2 .. unlockScore16, filled when the scene starts.
  std::array<std::int32_t, 15> unlockScore{};

  void onSceneStart() override;
  void onFrame() override;

 private:
  std::optional<int> checkpoint_;
  // What the trace last said of each button, so that it shows every state once and then
  // only the changes.
  std::array<std::optional<bool>, kButtons> traced_{};
};

void registerUnlockLevels(engine::ComponentRegistry& registry);

}  // namespace game::progress

#pragma once
// The start menu: it reads the progress record when its scene starts and picks the scene at
// which play continues, the first level after the furthest checkpoint; its play button loads
// that scene behind the loading panel.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/components/basic_ui.h"
#include "engine/core/component.h"
#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"

namespace game::progress {

class StartGame final : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "StartGame";

  engine::ObjectRef LoaderUI;
  engine::Ref<engine::Slider> progressSlider;
  // unlockScore2 .. unlockScore14, filled when the scene starts.
  std::array<std::int32_t, 13> unlockScore{};
  std::string nextSceneName;
  // Where play continues once every checkpoint is reached: a scene to replay from.
  std::string finishedSceneName;

  void onSceneStart() override;
  // The play button.
  void StartLevel();
  // The quit button: the program ends.
  void Quit();
};

// The scene at which play continues for a checkpoint number: nothing for "keep the scene's
// own start value".
std::optional<std::string> continueSceneFor(std::optional<int> checkpoint,
                                            const std::string& finishedSceneName);

void registerStartGame(engine::ComponentRegistry& registry);

}  // namespace game::progress

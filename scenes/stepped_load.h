#pragma once
// The stepped load behind a loading panel: the panel comes up with its slider at 0, the scene
// loads in the background with its switch held back, the slider follows the load by at most
// the frame's game time each frame, and at 0.9 the slider jumps to full and the switch is
// released. Frozen game time freezes the slider, and so the switch.
#include <string>
#include <string_view>

#include "engine/components/basic_ui.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"

namespace game::scenes {

struct LoadingPanel {
  engine::ObjectRef panel;
  engine::Ref<engine::Slider> slider;
};

// `owner` names the routine on the trace; everything is taken by value, as the routine
// outlives the call that starts it.
engine::Routine steppedLoad(engine::Component& owner, std::string routineName,
                            std::string sceneName, LoadingPanel loading);

}  // namespace game::scenes

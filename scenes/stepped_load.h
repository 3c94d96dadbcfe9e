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
//
// The routine is the call operator of an object that holds nothing, rather than a free
// function: clang 14 cannot compile a free coroutine function with -fsanitize=function and
// sanitizer coverage both on ("Cannot represent a difference across sections"), as the fuzz
// preset has them, and a member function is not instrumented by -fsanitize=function.
struct SteppedLoad {
  engine::Routine operator()(engine::Component& owner, std::string routineName,
                             std::string sceneName, LoadingPanel loading) const;
};
inline constexpr SteppedLoad steppedLoad{};

}  // namespace game::scenes

#pragma once
// Where the game's component classes run in every lifecycle step, relative to each other.
// The single-instance services register before any level controller's scene-start step can
// call into them: the sound catalogue and the watchdog in their scene-start step, the ad
// placements and the loaders in their creation step.
namespace game {

inline constexpr int kServicesRunFirst = -100;
inline constexpr int kDefaultOrder = 0;

}  // namespace game

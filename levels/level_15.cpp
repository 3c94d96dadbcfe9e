// Level 15: a stone hangs over the way. The Stick (correct) props it up; after Hat or Run
// it falls.
#include "levels/all_levels.h"

namespace game::levels {

using namespace words;

// Offers one winning and two losing routes, with the stone's fall expressed as an animation that
// the losing ones trigger. The player's move comes one step before the stone's, so the gap between
// them is set by the wait on the player's step. The stick route never triggers that animation; it
// shows "stick", ticks and activates the next scene. The losing routes finish with a reload of the
// level.
const LevelScript& level15() {
  using namespace fields;
  // HatIenu waits 2 on the dark background, starts the player's move, and drops the stone after 2
  // + 2.5 = 4.5. RunIenu starts moving after 1 and drops it after 1 + 2 = 3. Both then allow 3 for
  // the fall before the cross, so a longer stone animation needs that wait raised in both places.
  // StickIenu shows the prop after 5, matching the wait on the player's own animation, and changes
  // scene after 5 + 2.5 + 2 + 1 = 10.5.
  static const LevelScript script{
      .controller = "Levelctrl_15",
      .fields = {object("stone"), object("stick"), object("success"), animator("animStone")},
      .onSceneStart = {armBoth(), cue("Player15"), preloadInterstitial(), preloadRewarded()},
      .frame = standardFrame(),
      .entryPoints = {{"Stick", {start("StickIenu")}},
                      {"Hat", {start("HatIenu")}},
                      {"Run", {start("RunIenu")}}},
      .routines =
          {
              {"StickIenu",
               {
                   {{groups::openingInterstitial(), anim("animPlayer", "stick", true),
                     cue("PlayerStick")},
                    wait(5)},
                   {{preloadInterstitial(), show("stick"), cue("Stick")}, wait(2.5)},
                   {{preloadInterstitial(), groups::greenTick()}, wait(2)},
                   {{showInterstitial()}, wait(1)},
                   {{activateNextScene()}, end},
               }},
              {"HatIenu",
               {
                   {{groups::openingRewarded(), show("darkBg")}, wait(2)},
                   {{preloadRewarded(), anim("animPlayer", "hat", true), cue("PlayerCrush1")},
                    wait(2.5)},
                   {{anim("animStone", "stone", true), cue("StoneFall"), preloadRewarded()},
                    wait(3)},
                   {{groups::redCross("cross2"), preloadRewarded()}, wait(2)},
                   {{groups::gameOver(), preloadRewarded()}, wait(2)},
                   {{showRewarded()}, wait(1)},
                   {{reloadLevel()}, end},
               }},
              {"RunIenu",
               {
                   {{groups::openingRewarded()}, wait(1)},
                   {{anim("animPlayer", "run", true), cue("PlayerCrush2"), preloadRewarded()},
                    wait(2)},
                   {{anim("animStone", "stone", true), cue("StoneFall"), preloadRewarded()},
                    wait(3)},
                   {{groups::redCross("cross1")}, wait(2)},
                   {{groups::gameOver(), preloadRewarded()}, wait(2)},
                   {{showRewarded()}, wait(1)},
                   {{reloadLevel()}, end},
               }},
          },
  };
  // Keeping the script static also avoids rebuilding the nested lists on later calls.
  return script;
}

}  // namespace game::levels

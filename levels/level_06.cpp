// Level 6: three waters to choose from: hot (correct), cool or acid.
#include "levels/all_levels.h"

namespace game::levels {

using namespace words;

// Builds the level's script once, as constant data, and hands out a reference to it; no step is
// performed here. An entry point name such as "Hot" leads to a start of a routine, and the routine
// is a list of steps, each pairing actions with a wait or with the end marker. The correct route
// preloads and shows an interstitial before activating the next scene, while the two wrong routes
// use the rewarded calls and then reload the level.
const LevelScript& level06() {
  using namespace fields;
  // The string given to start must match a routine key exactly, since nothing else links the two
  // tables. In HotIenu the waits before the scene change add up to 3 + 2 + 2 + 1 + 1 = 9; CoolIenu
  // reaches its reload after 10 and AcidIenu after 13.
  static const LevelScript script{
      .controller = "Levelctrl_6",
      .fields = {object("success"), animator("animCam"), spriteRenderer("bar2"),
                 spriteRenderer("bar3")},
      .onSceneStart = {armBoth(), cue("Player6")},
      .frame = standardFrame(),
      .entryPoints = {{"Hot", {start("HotIenu")}},
                      {"Cool", {start("CoolIenu")}},
                      {"Acid", {start("AcidIenu")}}},
      .routines =
          {
              {"HotIenu",
               {
                   {{groups::openingInterstitial(), anim("animPlayer", "hot", true),
                     cue("HotWater")},
                    wait(3)},
                   {{preloadInterstitial()}, wait(2)},
                   {{preloadInterstitial(), show("tick"), sprite("bar1", "green"),
                     cue("CorrectAnswer")},
                    wait(2)},
                   {{preloadInterstitial()}, wait(1)},
                   {{showInterstitial()}, wait(1)},
                   {{activateNextScene()}, end},
               }},
              {"CoolIenu",
               {
                   {{groups::openingRewarded(), anim("animPlayer", "cool", true), cue("CoolWater")},
                    wait(5)},
                   {{preloadRewarded(), groups::redCross("cross2")}, wait(2)},
                   {{preloadRewarded(), groups::gameOver()}, wait(2)},
                   {{showRewarded()}, wait(1)},
                   {{reloadLevel()}, end},
               }},
              {"AcidIenu",
               {
                   {{groups::openingRewarded(), anim("animPlayer", "acid", true)}, wait(1)},
                   {{preloadRewarded(), cue("AcidWater")}, wait(7)},
                   {{preloadRewarded(), groups::redCross("cross1")}, wait(2)},
                   {{groups::gameOver(), preloadRewarded()}, wait(2)},
                   {{showRewarded()}, wait(1)},
                   {{reloadLevel()}, end},
               }},
          },
  };
  // The function-local static outlives the call, so returning it by reference is valid and
  // repeated calls yield the same object.
  return script;
}

}  // namespace game::levels

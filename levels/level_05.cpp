// Level 5: smoke fills the corridor. Perfume (correct) turns it harmless; the Fan blows it
// to a cop, the Mask fails.
#include "levels/all_levels.h"

namespace game::levels {

using namespace words;

// Scene start plays one cue and, unlike levels 1 to 4, preloads no ad and starts no routine, so
// within this script SoundIenu runs only through the Sound entry point. The answers do their own
// preloading: interstitial in Perfume, rewarded in Fan and Mask. Perfume stops after the score and
// leaves moving on to LoadNextScene, while the other two load the scene named in restartLevel.
const LevelScript& level05() {
  using namespace fields;
  // Perfume shows the smoke at 2 s, turns it green at 4.5 s and ticks at 7.5 s. The ad comes at
  // 12.5 s, a second before the success panel, and the score of 4 is set at 13.6 s. Fan swaps fan1
  // for fan2 at 2 s, brings the cop at 6.5 s, and has game over at 12.5 s and the restart at 15.5
  // s; Mask has these last two at 8 and 11 s. Fields are named by strings, so renaming
  // unlockScore4 means changing the field list, the score action and the progress entry together.
  static const LevelScript script{
      .controller = "Levelctrl_5",
      .fields = {integer("unlockScore4"), keyConstant("levelNumber4", "1"), object("fan1"),
                 object("fan2"), object("cop"), object("smoke"), object("success"),
                 animator("animSmoke"), animator("animCam"), text("restartLevel"),
                 spriteRenderer("bar2"), spriteRenderer("bar3")},
      .onSceneStart = {armBoth(), cue("Player5")},
      .frame = standardFrame(),
      .entryPoints = {{"Perfume", {start("PerfumeIenu")}},
                      {"Fan", {start("FanIenu")}},
                      {"Mask", {start("MaskIenu")}},
                      {"Sound", {start("SoundIenu")}},
                      {"LoadNextScene", {load("sceneName")}}},
      .routines =
          {
              {"SoundIenu",
               {
                   {{}, wait(3)},
                   {{}, wait(0.5)},
                   {{}, wait(0.5)},
                   {{cue("Cold")}, end},
               }},
              {"PerfumeIenu",
               {
                   {{groups::openingInterstitial(), show("darkBg")}, wait(1)},
                   {{preloadInterstitial(), anim("animPlayer", "perfume", true), cue("Spray")},
                    wait(1)},
                   {{preloadInterstitial(), show("smoke")}, wait(2.5)},
                   {{anim("animSmoke", "green", true), preloadInterstitial()}, wait(3)},
                   {{groups::greenTick(), preloadInterstitial()}, wait(5)},
                   {{showInterstitial()}, wait(1)},
                   {{hide("btnPanel"), show("success")}, wait(0.1)},
                   {{cue("Celebration"), score("unlockScore4", 4)}, end},
               }},
              {"FanIenu",
               {
                   {{groups::openingRewarded(), anim("animPlayer", "fan", true), cue("Scream")},
                    wait(2)},
                   {{preloadRewarded(), hide("fan1"), show("fan2"), cue("Fan")}, wait(1)},
                   {{anim("animSmoke", "fan", true)}, wait(3)},
                   {{cue("PoliceFreeze")}, wait(0.5)},
                   {{show("cop"), preloadRewarded()}, wait(3)},
                   {{groups::redCross("cross2"), preloadRewarded()}, wait(3)},
                   {{groups::gameOver(), preloadRewarded()}, wait(2)},
                   {{showRewarded()}, wait(1)},
                   {{load("restartLevel")}, end},
               }},
              {"MaskIenu",
               {
                   {{groups::openingRewarded(), anim("animPlayer", "mask", true), cue("Dead")},
                    wait(2)},
                   {{anim("animCam", "cam1", true), preloadRewarded()}, wait(4)},
                   {{groups::redCross("cross1"), preloadRewarded()}, wait(2)},
                   {{preloadRewarded(), groups::gameOver()}, wait(2)},
                   {{showRewarded()}, wait(1)},
                   {{load("restartLevel")}, end},
               }},
          },
      .progress = ProgressWrite{"unlockScore4", "levelNumber4"},
  };
  return script;
}

}  // namespace game::levels

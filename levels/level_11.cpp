// Level 11: three coloured buttons. Blue (correct) opens the door; Green drops the floor,
// Red drops a cage.
#include "levels/all_levels.h"

namespace game::levels {

using namespace words;

// Provides a script with three button routes and a recorded result. The blue route opens the door,
// shows the interstitial and stops on a success display that sets the score, leaving the scene
// change to the "LoadNextScene" entry point. Green and red differ in the object they reveal and in
// which cross they use, then share the same closing sequence back to "restartLevel". Per-frame
// behaviour comes from frameVariantB, so edits to standardFrame should not be expected to carry
// over.
const LevelScript& level11() {
  using namespace fields;
  // The score action writes 6 under "unlockScore6", and the ProgressWrite pairs that field with
  // "levelNumber6"; all of these names also stand in the field list and must change together.
  // BlueIenu opens the door after 1.5, ticks after 1.5 + 2.5 = 4 and reaches success after 7.
  // GreenIenu spends 3 on the floor where RedIenu spends 2 on the cage, so their loads fall after
  // 10 and 9.
  static const LevelScript script{
      .controller = "Levelctrl_11",
      .fields = {integer("unlockScore6"), keyConstant("levelNumber6", "1"), object("cage"),
                 object("downBg"), object("success"), object("ratePanel"), text("restartLevel"),
                 animator("animCop"), animator("animDoor")},
      .onSceneStart = {armBoth(), cue("Player11"), preloadInterstitial(), preloadRewarded()},
      .frame = frameVariantB(),
      .entryPoints = {{"Blue", {start("BlueIenu")}},
                      {"Green", {start("GreenIenu")}},
                      {"Red", {start("RedIenu")}},
                      {"LoadNextScene", {load("sceneName")}}},
      .routines =
          {
              {"BlueIenu",
               {
                   {{groups::openingInterstitial(), anim("animPlayer", "blue", true), cue("Blue")},
                    wait(1.5)},
                   {{preloadInterstitial(), anim("animDoor", "door", true), cue("Door")},
                    wait(2.5)},
                   {{preloadInterstitial(), groups::greenTick()}, wait(2)},
                   {{showInterstitial()}, wait(1)},
                   {{hide("btnPanel"), show("success"), cue("Celebration"),
                     score("unlockScore6", 6)},
                    end},
               }},
              {"GreenIenu",
               {
                   {{groups::openingRewarded(), anim("animPlayer", "green", true), cue("Green")},
                    wait(2)},
                   {{preloadRewarded(), show("downBg"), cue("Floor")}, wait(3)},
                   {{groups::redCross("cross1"), preloadRewarded()}, wait(2)},
                   {{groups::gameOver(), preloadRewarded()}, wait(2)},
                   {{showRewarded()}, wait(1)},
                   {{load("restartLevel")}, end},
               }},
              {"RedIenu",
               {
                   {{groups::openingRewarded(), anim("animPlayer", "red", true), cue("Red")},
                    wait(2)},
                   {{preloadRewarded(), show("cage"), cue("Cage")}, wait(2)},
                   {{groups::redCross("cross2"), preloadRewarded()}, wait(2)},
                   {{groups::gameOver(), preloadRewarded()}, wait(2)},
                   {{showRewarded()}, wait(1)},
                   {{load("restartLevel")}, end},
               }},
          },
      .progress = ProgressWrite{"unlockScore6", "levelNumber6"},
  };
  return script;
}

}  // namespace game::levels

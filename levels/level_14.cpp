// Level 14: locked in. Dig (correct) makes a way out; the Loon floats off into space, the
// Door card brings a cop.
#include "levels/all_levels.h"

namespace game::levels {

using namespace words;

// Creates the level's script, where two losing routes move to another background and the winning
// one stays to dig. Loon and door each show "darkBg" before revealing "bg3" or "bg2", and later
// return through "restartLevel". Dig records progress and rests on a success display, after which
// "LoadNextScene" is the entry point that loads onward. The three routines share the player
// animator, so a single routine may drive it more than once.
const LevelScript& level14() {
  using namespace fields;
  // LoonIenu shows "darkBg" after 4, cues the space sound after 4 + 3 = 7, shows "darkBg" again
  // after 9 and brings in "bg3" with the "space" animation after 10. DoorIenu changes to "bg2"
  // after 5 + 1.5 = 6.5, moves the camera after 8.5 and sets "dead" after 12. DigIenu differs from
  // a route with a separate show step: its last step, after 12.5, shows the interstitial along
  // with the success object and the score of 7, with no wait between them. "unlockScore7" has to
  // match in the fields, the score action and the ProgressWrite.
  static const LevelScript script{
      .controller = "Levelctrl_14",
      .fields = {integer("unlockScore7"), keyConstant("levelNumber7", "1"), object("hole"),
                 object("cop"), object("bg2"), object("success"), object("bg3"),
                 text("restartLevel"), animator("animCam")},
      .onSceneStart = {armBoth(), cue("Player14"), preloadInterstitial(), preloadRewarded()},
      .frame = standardFrame(),
      .entryPoints = {{"Loon", {start("LoonIenu")}},
                      {"Door", {start("DoorIenu")}},
                      {"Dig", {start("DigIenu")}},
                      {"LoadNextScene", {load("sceneName")}}},
      .routines =
          {
              {"LoonIenu",
               {
                   {{groups::openingRewarded(), anim("animPlayer", "loon", true),
                     cue("PlayerLoon")},
                    wait(4)},
                   {{show("darkBg"), preloadRewarded()}, wait(3)},
                   {{cue("SpaceSound")}, wait(2)},
                   {{show("darkBg")}, wait(1)},
                   {{preloadRewarded(), show("bg3"), anim("animPlayer", "space", true)}, wait(2)},
                   {{cue("PlayerSpace")}, wait(7)},
                   {{groups::redCross("cross1"), preloadRewarded()}, wait(2)},
                   {{groups::gameOver(), preloadRewarded()}, wait(2)},
                   {{showRewarded()}, wait(1)},
                   {{load("restartLevel")}, end},
               }},
              {"DoorIenu",
               {
                   {{groups::openingRewarded(), anim("animPlayer", "door", true),
                     cue("PlayerCard")},
                    wait(5)},
                   {{show("darkBg"), preloadRewarded()}, wait(1.5)},
                   {{show("bg2"), show("cop"), cue("CopShoot14")}, wait(2)},
                   {{anim("animCam", "cam", true), preloadRewarded()}, wait(3.5)},
                   {{anim("animPlayer", "dead", true), cue("PlayerDead14")}, wait(4)},
                   {{preloadRewarded(), groups::redCross("cross2")}, wait(2)},
                   {{preloadRewarded(), groups::gameOver()}, wait(2)},
                   {{showRewarded()}, wait(1)},
                   {{load("restartLevel")}, end},
               }},
              {"DigIenu",
               {
                   {{groups::openingInterstitial()}, wait(1)},
                   {{preloadInterstitial(), anim("animPlayer", "dig", true), cue("PlayerDig")},
                    wait(1)},
                   {{preloadInterstitial(), show("hole")}, wait(7.5)},
                   {{preloadInterstitial(), groups::greenTick()}, wait(2)},
                   {{preloadInterstitial()}, wait(1)},
                   {{hide("btnPanel"), show("success"), cue("Celebration"), showInterstitial(),
                     score("unlockScore7", 7)},
                    end},
               }},
          },
      .progress = ProgressWrite{"unlockScore7", "levelNumber7"},
  };
  return script;
}

}  // namespace game::levels

// Level 12: a police officer arrives. Playing Dead (correct) fools him; Fight and Statue
// do not.
#include "levels/all_levels.h"

namespace game::levels {

using namespace words;

// Lays out three routes as data that is built once and then read through a const reference. Two of
// them, dead and statue, begin by showing the dark background and change the scenery one step
// later, together with the player and cop animations. The fight route stays in place and shows a
// cloud for one step. The winning route activates the next scene and the losing ones reload the
// level, so no progress entry is set here.
const LevelScript& level12() {
  using namespace fields;
  // "bg2" and the new poses share one step so that they change together, 1.5 after "darkBg" is
  // shown; splitting that step would show one without the other. In DeadIenu the camera moves
  // after 1.5 + 2 = 3.5 and the tick follows after 8.5. In FightIenu the cloud is shown after 1.2
  // and hidden after 4.2, and it needs the explicit hide because a shown object is not tied to its
  // step. StatueIenu waits 13 in a single step, which puts its cross after 14.5.
  static const LevelScript script{
      .controller = "Levelctrl_12",
      .fields = {object("bg2"), object("fightCloud"), object("success"), animator("animCop"),
                 animator("animCam")},
      .onSceneStart = {armBoth(), cue("Player12"), preloadInterstitial(), preloadRewarded()},
      .frame = standardFrame(),
      .entryPoints = {{"Dead", {start("DeadIenu")}},
                      {"Fight", {start("FightIenu")}},
                      {"Statue", {start("StatueIenu")}}},
      .routines =
          {
              {"DeadIenu",
               {
                   {{groups::openingInterstitial(), show("darkBg")}, wait(1.5)},
                   {{preloadInterstitial(), show("bg2"), anim("animPlayer", "dead", true),
                     anim("animCop", "look", true), cue("PlayerDead"), cue("PoliceLook")},
                    wait(2)},
                   {{preloadInterstitial(), anim("animCam", "cam1", true)}, wait(5)},
                   {{preloadInterstitial(), groups::greenTick()}, wait(2)},
                   {{showInterstitial()}, wait(1)},
                   {{activateNextScene()}, end},
               }},
              {"FightIenu",
               {
                   {{groups::openingRewarded(), anim("animPlayer", "fight", true),
                     cue("PlayerFight"), cue("Fight12")},
                    wait(1.2)},
                   {{preloadRewarded(), show("fightCloud"), anim("animCop", "fight", true),
                     cue("PoliceFight")},
                    wait(3)},
                   {{preloadRewarded(), hide("fightCloud")}, wait(3)},
                   {{preloadRewarded(), groups::redCross("cross2")}, wait(2)},
                   {{groups::gameOver(), preloadRewarded()}, wait(2)},
                   {{showRewarded()}, wait(1)},
                   {{reloadLevel()}, end},
               }},
              {"StatueIenu",
               {
                   {{groups::openingRewarded(), show("darkBg")}, wait(1.5)},
                   {{preloadRewarded(), show("bg2"), anim("animPlayer", "statue", true),
                     anim("animCop", "statue", true), cue("PoliceRun"), cue("PlayerStatue")},
                    wait(13)},
                   {{preloadRewarded(), groups::redCross("cross1")}, wait(2)},
                   {{groups::gameOver(), preloadRewarded()}, wait(2)},
                   {{showRewarded()}, wait(1)},
                   {{reloadLevel()}, end},
               }},
          },
  };
  return script;
}

}  // namespace game::levels

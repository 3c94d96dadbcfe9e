// Level 13: a doctor with a needle. Fire (correct) sets off the alarm; Inject and Fight end
// badly.
#include "levels/all_levels.h"

namespace game::levels {

using namespace words;

// Assembles the level's routes so that player, cop and camera animations start in the same opening
// step, with props added in later ones. The fire route shows and hides its flame around the alarm,
// then ticks and activates the next scene. The inject and fight routes end with the cross, game
// over, a rewarded show and a load through "restartLevel". Both kinds of preload are requested at
// scene start and again within the routines that use them.
const LevelScript& level13() {
  using namespace fields;
  // The camera parameter tells the routes apart: "cam2" for fire, "cam3" for inject and "cam1" for
  // fight, so a swapped name would pair a route with another's camera move. In FireIenu the flame
  // appears after 3.5, the alarm after 3.5 + 2.5 = 6, and the flame is hidden after 8; a wait of
  // 10 then delays the tick to 18. In FightIenu the cloud lasts from 3.5 to 7, and the cross comes
  // after 10.
  static const LevelScript script{
      .controller = "Levelctrl_13",
      .fields = {object("fightCloud"), object("alarm"), object("fire"), text("restartLevel"),
                 animator("animCop"), animator("animCam")},
      .onSceneStart = {armBoth(), cue("Player13"), preloadInterstitial(), preloadRewarded()},
      .frame = standardFrame(),
      .entryPoints = {{"Fire", {start("FireIenu")}},
                      {"Inject", {start("InjectIenu")}},
                      {"Fight", {start("FightIenu")}}},
      .routines =
          {
              {"FireIenu",
               {
                   {{groups::openingInterstitial(), anim("animPlayer", "fire", true),
                     anim("animCop", "run", true), anim("animCam", "cam2", true),
                     cue("PlayerFire13"), cue("DrRun13")},
                    wait(3.5)},
                   {{preloadInterstitial(), show("fire")}, wait(2.5)},
                   {{preloadInterstitial(), show("alarm"), cue("Alarm")}, wait(2)},
                   {{preloadInterstitial(), hide("fire")}, wait(10)},
                   {{preloadInterstitial(), groups::greenTick()}, wait(2)},
                   {{showInterstitial()}, wait(1)},
                   {{activateNextScene()}, end},
               }},
              {"InjectIenu",
               {
                   {{groups::openingRewarded(), anim("animPlayer", "inject", true),
                     anim("animCop", "inject", true), anim("animCam", "cam3", true),
                     cue("PlayerMakeUp"), cue("DrPunch")},
                    wait(3)},
                   {{preloadRewarded(), show("darkBg")}, wait(8)},
                   {{preloadRewarded(), groups::redCross("cross2")}, wait(2)},
                   {{groups::gameOver(), preloadRewarded()}, wait(2)},
                   {{showRewarded()}, wait(1)},
                   {{load("restartLevel")}, end},
               }},
              {"FightIenu",
               {
                   {{groups::openingRewarded(), anim("animPlayer", "fight", true),
                     anim("animCam", "cam1", true), anim("animCop", "fight", true),
                     cue("PlayerFight13"), cue("DrLaugh13")},
                    wait(3.5)},
                   {{preloadRewarded(), show("fightCloud")}, wait(3.5)},
                   {{preloadRewarded(), hide("fightCloud")}, wait(3)},
                   {{preloadRewarded(), groups::redCross("cross1")}, wait(2)},
                   {{preloadRewarded(), groups::gameOver()}, wait(2)},
                   {{showRewarded()}, wait(1)},
                   {{load("restartLevel")}, end},
               }},
          },
  };
  // The object is const and shared, so a caller that needs a changed script has to copy it first.
  return script;
}

}  // namespace game::levels

// Level 3: a security camera watches the yard. Catapault (correct) flings the player over
// the wall; Magic conjures a girl and a distraction, Shoot sets off the alarm.
#include "levels/all_levels.h"

namespace game::levels {

using namespace words;

// Catapault leads on without another press: it ends in activateNextScene, which lets the
// background-loaded next level take over. So this script has no success panel, sets no score and
// names no progress to write. The LoadNextScene entry point is a second way out, by the scene name
// in sceneName. Magic and Shoot reload the level, and they show the rewarded ad in a step of its
// own after game over, where level 2 does both in one step.
const LevelScript& level03() {
  using namespace fields;
  // Catapault shows the tick at 3.7 + 2.4 = 6.1 s, the ad at 10.1 s and hands over at 12.1 s.
  // Magic brings in the girl at 3.5 s and swaps player for player2 at 6 s, in one step so that no
  // wait falls between hiding one and showing the other. Its cross comes at 9 s, game over at 13
  // s, the ad at 15 s and the reload at 16 s. Shoot sounds the alarm at 3.5 s and reaches the same
  // four points at 7.5, 9.5, 10.5 and 12.5 s.
  static const LevelScript script{
      .controller = "Levelctrl_3",
      .fields = {object("cctv2"), object("alarm"), object("girl"), object("player2"),
                 object("player"), animator("animcop"), animator("animCctv"),
                 spriteRenderer("bar2"), spriteRenderer("bar3")},
      .onSceneStart = {armBoth(), start("SoundIenu"), preloadInterstitial(), preloadRewarded()},
      .frame = standardFrame(),
      .entryPoints = {{"Magic", {start("MagicIenu")}},
                      {"Catapault", {start("CatapaultIenu")}},
                      {"Shoot", {start("ShootIenu")}},
                      {"Sound", {start("SoundIenu")}},
                      {"LoadNextScene", {load("sceneName")}}},
      .routines =
          {
              {"SoundIenu",
               {
                   {{cue("Blink")}, wait(1)},
                   {{}, wait(1)},
                   {{cue("ConfusedMan")}, end},
               }},
              {"MagicIenu",
               {
                   {{groups::openingRewarded(), anim("animPlayer", "magic", true)}, wait(0.5)},
                   {{cue("Magic")}, wait(3)},
                   {{preloadRewarded(), show("girl"), cue("Kiss")}, wait(1.5)},
                   {{cue("LoveMoment")}, wait(1)},
                   {{preloadRewarded(), hide("player"), show("player2"), cue("Run")}, wait(3)},
                   {{sprite("bar1", "red"), show("cross2"), cue("WrongAnswer"), preloadRewarded()},
                    wait(4)},
                   {{show("gameOver"), cue("GameOver"), preloadRewarded()}, wait(2)},
                   {{showRewarded()}, wait(1)},
                   {{reloadLevel()}, end},
               }},
              {"CatapaultIenu",
               {
                   {{groups::openingInterstitial(), anim("animPlayer", "catapault", true),
                     cue("Catapault")},
                    wait(3.7)},
                   {{anim("animCctv", "cctv", true), preloadInterstitial()}, wait(2.4)},
                   {{show("tick"), sprite("bar1", "green"), cue("CorrectAnswer"),
                     preloadInterstitial()},
                    wait(4)},
                   {{showInterstitial()}, wait(2)},
                   {{activateNextScene()}, end},
               }},
              {"ShootIenu",
               {
                   {{groups::openingRewarded(), anim("animPlayer", "shoot", true), cue("GunShot")},
                    wait(3.5)},
                   {{preloadRewarded(), show("alarm"), cue("Alarm")}, wait(4)},
                   {{preloadRewarded(), sprite("bar1", "red"), show("cross1"), cue("WrongAnswer")},
                    wait(2)},
                   {{show("gameOver"), cue("GameOver"), preloadRewarded()}, wait(1)},
                   {{showRewarded()}, wait(2)},
                   {{reloadLevel()}, end},
               }},
          },
  };
  return script;
}

}  // namespace game::levels

// Level 9: a cop checks the wanted poster. A Coin (correct) takes the poster away; Old and
// Hammer give the player away.
#include "levels/all_levels.h"

namespace game::levels {

using namespace words;

// Holds the level as shared constant data: scene start arms it and starts a sound routine, and a
// choice starts one of three longer routines. The sound routine can also be started through the
// "Sounds" entry point. The losing routes pass through a red cross, game over and a rewarded show
// before reloading, and the winning one shows an interstitial before activating the next scene.
const LevelScript& level09() {
  using namespace fields;
  // SoundIenu opens with an empty action list, which serves purely as a delay of 0.1 before its
  // two cues. OldIenu shows the dark background first and switches camera, player and poster
  // together after 1; the cop's shot follows after 1 + 3 = 4 and the cross after 9. In CoinIenu
  // the cop reacts after 3.5, "paper" is hidden after 3.5 + 3 = 6.5, and the tick comes after 8.5.
  // Its result step is written out action by action and uses the "BtnClick" cue, so a change to
  // the greenTick group does not reach it.
  static const LevelScript script{
      .controller = "Levelctrl_9",
      .fields = {object("cop"), object("paper"), object("poster"), object("success"),
                 animator("animCop"), animator("animCam"), spriteRenderer("bar2"),
                 spriteRenderer("bar3")},
      .onSceneStart = {armBoth(), start("SoundIenu")},
      .frame = standardFrame(),
      .entryPoints = {{"Old", {start("OldIenu")}},
                      {"Hammer", {start("HammerIenu")}},
                      {"Coin", {start("CoinIenu")}},
                      {"Sounds", {start("SoundIenu")}}},
      .routines =
          {
              {"SoundIenu",
               {
                   {{}, wait(0.1)},
                   {{cue("CopBlink"), cue("PlayerWalk9")}, wait(3.5)},
                   {{}, end},
               }},
              {"OldIenu",
               {
                   {{groups::openingRewarded(), show("darkBg")}, wait(1)},
                   {{anim("animCam", "cam1", true), anim("animPlayer", "old", true),
                     cue("PlayerOld"), show("poster"), preloadRewarded()},
                    wait(3)},
                   {{anim("animCop", "shoot", true), cue("CopShoot9"), preloadRewarded()}, wait(5)},
                   {{groups::redCross("cross1"), preloadRewarded()}, wait(2)},
                   {{groups::gameOver(), preloadRewarded()}, wait(2)},
                   {{showRewarded()}, wait(1)},
                   {{reloadLevel()}, end},
               }},
              {"HammerIenu",
               {
                   {{groups::openingRewarded(), anim("animPlayer", "take", true),
                     cue("PlayerHammer")},
                    wait(0.5)},
                   {{anim("animCop", "hammer", true), preloadRewarded()}, wait(2.5)},
                   {{groups::redCross("cross2"), preloadRewarded()}, wait(4)},
                   {{groups::gameOver(), preloadRewarded()}, wait(2)},
                   {{showRewarded()}, wait(1)},
                   {{reloadLevel()}, end},
               }},
              {"CoinIenu",
               {
                   {{groups::openingInterstitial(), anim("animPlayer", "coin", true),
                     cue("PlayerCoin")},
                    wait(3.5)},
                   {{preloadInterstitial(), anim("animCop", "coin", true), cue("CopCoin")},
                    wait(3)},
                   {{preloadInterstitial(), hide("paper")}, wait(2)},
                   {{preloadInterstitial(), sprite("bar1", "green"), show("tick"), cue("BtnClick")},
                    wait(5)},
                   {{showInterstitial()}, wait(1)},
                   {{activateNextScene()}, end},
               }},
          },
  };
  return script;
}

}  // namespace game::levels

// Level 2: a cop blocks the way. Cash (correct) buys him off; Drink and Flex go wrong.
#include "levels/all_levels.h"

namespace game::levels {

using namespace words;

// Cash does not leave the scene by itself: its routine ends after the score, and the LoadNextScene
// entry point then loads the scene named in sceneName. No build index is involved, so onSceneStart
// has no computeNextSceneIndex as level 1 does. Drink and Flex end in reloadLevel. They preload
// and show a rewarded ad where Cash uses an interstitial, so a preload added to a routine has to
// match the kind of ad that routine shows.
const LevelScript& level02() {
  using namespace fields;
  // In Cash the money appears at 2.5 s and the cop reacts at 3.5 s. Six WooHoo cues follow, 0.8 s
  // apart, from 6.5 s to 10.5 s; the third, at 8.1 s, brings the tick and takes the money away.
  // The two steps without actions just hold the scene for 0.8 + 1 = 1.8 s before success at 13.1 s
  // and the score of 3 at 13.2 s. Drink shows its cross at 9.5 s, game over at 11.5 s and reloads
  // at 15.5 s; Flex does so at 8, 10 and 13 s.
  static const LevelScript script{
      .controller = "Levelctrl_2",
      .fields = {integer("unlockScore3"), keyConstant("levelNumber3", "2"), object("noAlchol"),
                 object("money"), object("success"), animator("animcop"), spriteRenderer("bar2"),
                 spriteRenderer("bar3")},
      .onSceneStart = {armBoth(), start("SoundsIenu"), cueAtVolume("Bg", 1), preloadInterstitial(),
                       preloadRewarded()},
      .frame = standardFrame(),
      .entryPoints = {{"Cash", {start("CashIenu")}},
                      {"Drink", {start("DrinkIenu")}},
                      {"Flex", {start("FlexIenu")}},
                      {"Sounds", {start("SoundsIenu")}},
                      {"LoadNextScene", {load("sceneName")}}},
      .routines =
          {
              {"SoundsIenu",
               {
                   {{}, wait(0.0001)},
                   {{cue("Player2"), cue("Cop")}, wait(2)},
                   {{}, end},
               }},
              {"CashIenu",
               {
                   {{groups::openingInterstitial(), anim("animPlayer", "cash", true)}, wait(2.5)},
                   {{cue("Cash"), show("money")}, wait(1)},
                   {{preloadInterstitial(), anim("animcop", "cash", true)}, wait(3)},
                   {{cue("WooHoo")}, wait(0.8)},
                   {{cue("WooHoo"), preloadInterstitial()}, wait(0.8)},
                   {{cue("WooHoo"), show("tick"), cue("CorrectAnswer"), sprite("bar1", "green"),
                     hide("money")},
                    wait(0.8)},
                   {{cue("WooHoo")}, wait(0.8)},
                   {{cue("WooHoo"), cue("Laugh1"), preloadInterstitial()}, wait(0.8)},
                   {{cue("WooHoo")}, wait(0.8)},
                   {{}, wait(0.8)},
                   {{}, wait(1)},
                   {{preloadInterstitial(), hide("btnPanel"), show("success")}, wait(0.1)},
                   {{cue("Celebration"), score("unlockScore3", 3), showInterstitial()}, end},
               }},
              {"DrinkIenu",
               {
                   {{groups::openingRewarded(), anim("animPlayer", "drink", true)}, wait(6.5)},
                   {{preloadRewarded(), anim("animcop", "drink", true), show("noAlchol")},
                    wait(0.4)},
                   {{}, wait(1)},
                   {{cue("Chatter1"), preloadRewarded()}, wait(1.6)},
                   {{preloadRewarded(), show("cross1"), cue("WrongAnswer"), sprite("bar1", "red")},
                    wait(2)},
                   {{show("gameOver"), cue("GameOver"), showRewarded()}, wait(4)},
                   {{reloadLevel()}, end},
               }},
              {"FlexIenu",
               {
                   {{groups::openingRewarded(), anim("animPlayer", "flex", true)}, wait(1)},
                   {{cue("BruceLee")}, wait(1)},
                   {{preloadRewarded()}, wait(3)},
                   {{anim("animcop", "shoot", true), preloadRewarded()}, wait(2)},
                   {{cue("Chatter1"), preloadRewarded()}, wait(1)},
                   {{show("cross2"), cue("WrongAnswer"), sprite("bar1", "red"), preloadRewarded()},
                    wait(2)},
                   {{show("gameOver"), cue("GameOver"), showRewarded()}, wait(3)},
                   {{reloadLevel()}, end},
               }},
          },
      .progress = ProgressWrite{"unlockScore3", "levelNumber3"},
  };
  return script;
}

}  // namespace game::levels

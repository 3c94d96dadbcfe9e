// Level 1: the player behind bars, a cop on the other side of the gate.
// Saw (correct) cuts through the gate; Shoot and Cell bring the cop running.
#include "levels/all_levels.h"

namespace game::levels {

using namespace words;

// Builds the script on the first call and returns the same object afterwards, so a caller may keep
// its address. The three answers are separate routines: Saw ends on the success panel and sets the
// score to 2, while Shoot and Cell end by reloading this scene. Saw does not load the next level
// itself. That is left to the LoadNextScene entry point, which loads the scene at nextSceneIndex,
// so computeNextSceneIndex has to stay in onSceneStart. For a scene at build index 1, for
// instance, the field becomes 2.
const LevelScript& level01() {
  using namespace fields;
  // A step performs its actions in the order written and then waits, so changing one wait shifts
  // everything after it. Saw shows the tick at 3.2 + 3 = 6.2 s, swaps gate and player at 9.7 s,
  // shows success at 16.7 s and sets the score at 17.4 s. Shoot shows its cross at 8.7 s, game
  // over at 10.7 s and reloads at 13.7 s; Cell does the same at 10.8, 12.8 and 15.8 s. Keep
  // lockChoices in the first step of each answer: it disables the three buttons before the first
  // wait, so no second answer can be pressed while one plays.
  static const LevelScript script{
      .controller = "Levelctrl_1",
      .fields =
          {
              integer("unlockScore2"),
              keyConstant("levelNumber2", "1"),
              object("gate1"),
              object("gate2"),
              object("player1"),
              object("player2"),
              object("success"),
              animator("animcop"),
              animator("animCam"),
              spriteRenderer("bar2"),
              spriteRenderer("bar3"),
              privateInteger("nextSceneIndex"),
          },
      .onCreation = {},
      .onSceneStart = {armBoth(), start("SoundsIenu"), computeNextSceneIndex(),
                       preloadInterstitial(), preloadRewarded()},
      .frame = standardFrame(),
      .entryPoints =
          {
              {"Saw", {start("SawIenu")}},
              {"Shoot", {start("ShootIenu")}},
              {"Cell", {start("CellIenu")}},
              {"Sounds", {start("SoundsIenu")}},
              {"LoadNextScene", {loadNextIndex()}},
          },
      .routines =
          {
              {"SoundsIenu",
               {
                   {{}, wait(0.001)},
                   {{cue("PlayerAngry"), cue("CopJoking")}, wait(2)},
                   {{}, end},
               }},
              {"SawIenu",
               {
                   {{preloadInterstitial(), cue("BtnClick"), lockChoices(),
                     anim("animPlayer", "saw", true), cue("PlayerSaw")},
                    wait(3.2)},
                   {{preloadInterstitial()}, wait(3)},
                   {{show("tick"), sprite("bar1", "green"), preloadInterstitial()}, wait(2.5)},
                   {{show("darkBg"), preloadInterstitial()}, wait(1)},
                   {{hide("gate1"), show("gate2"), hide("player1"), show("player2"),
                     anim("animCam", "cam", true), hide("btnPanel"), cue("PlayerWooHoo")},
                    wait(1)},
                   {{cue("CorrectAnswer"), hide("tick"), preloadInterstitial()}, wait(6)},
                   {{show("success")}, wait(0.7)},
                   {{cue("Celebration"), showInterstitial(), score("unlockScore2", 2)}, end},
               }},
              {"ShootIenu",
               {
                   {{preloadInterstitial(), cue("BtnClick"), lockChoices(),
                     anim("animPlayer", "shoot", true), cue("PlayerLaserGun")},
                    wait(3.2)},
                   {{preloadInterstitial()}, wait(1)},
                   {{anim("animcop", "run", true), cue("CopAngry"), preloadInterstitial()},
                    wait(1.5)},
                   {{preloadInterstitial()}, wait(1)},
                   {{preloadInterstitial()}, wait(2)},
                   {{show("cross1"), sprite("bar1", "red"), cue("WrongAnswer"),
                     preloadInterstitial()},
                    wait(2)},
                   {{show("gameOver"), cue("GameOver"), showInterstitial()}, wait(3)},
                   {{reloadLevel()}, end},
               }},
              {"CellIenu",
               {
                   {{preloadInterstitial(), cue("BtnClick"), lockChoices(),
                     anim("animPlayer", "cell", true), cue("PlayerCell")},
                    wait(3)},
                   {{preloadInterstitial()}, wait(3)},
                   {{preloadInterstitial(), anim("animcop", "run", true), cue("CopAngry")},
                    wait(1.5)},
                   {{preloadInterstitial()}, wait(1.3)},
                   {{preloadInterstitial()}, wait(2)},
                   {{preloadInterstitial(), show("cross2"), sprite("bar1", "red"),
                     cue("WrongAnswer")},
                    wait(2)},
                   {{show("gameOver"), cue("GameOver"), showInterstitial()}, wait(3)},
                   {{reloadLevel()}, end},
               }},
          },
      .progress = ProgressWrite{"unlockScore2", "levelNumber2"},
  };
  return script;
}

}  // namespace game::levels

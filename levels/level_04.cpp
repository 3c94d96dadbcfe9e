// Level 4: a hot, stuffy room. Red (correct) turns the air conditioning the right way; Blue
// freezes the player, Fire brings the sprinklers down.
#include "levels/all_levels.h"

namespace game::levels {

using namespace words;

// The wrong answers restart by name, through the text field restartLevel, rather than by
// reloadLevel, so that field has to hold this level's scene name for the restart to come back
// here. Red's activateNextScene is the one way on: there is no LoadNextScene entry point, and no
// score is set. The field ratePanel is listed because frameVariantA shows it once the panel
// countdown elapses.
const LevelScript& level04() {
  using namespace fields;
  // SoundIenu waits 3 + 0.5 + 0.5 = 4 s before its one cue. Red shows the tick at 1 + 2 + 1 = 4 s,
  // the ad at 8 s and hands over at 9 s. Blue gets its cross at 4 s, game over at 8 s, the ad at
  // 10 s and the restart at 11 s. Fire starts the rain at 2 s and reaches those points at 7, 9, 11
  // and 12 s.
  static const LevelScript script{
      .controller = "Levelctrl_4",
      .fields = {object("rain"), object("ratePanel"), spriteRenderer("bar2"),
                 spriteRenderer("bar3"), text("restartLevel")},
      .onSceneStart = {armBoth(), start("SoundIenu"), preloadInterstitial(), preloadRewarded()},
      .frame = frameVariantA(),
      .entryPoints = {{"Blue", {start("BlueIenu")}},
                      {"Fire", {start("FireIenu")}},
                      {"Red", {start("RedIenu")}},
                      {"Sound", {start("SoundIenu")}}},
      .routines =
          {
              {"SoundIenu",
               {
                   {{}, wait(3)},
                   {{}, wait(0.5)},
                   {{}, wait(0.5)},
                   {{cue("Cold")}, end},
               }},
              {"BlueIenu",
               {
                   {{groups::openingRewarded(), anim("animPlayer", "blue", true)}, wait(1)},
                   {{cue("AcOff"), preloadRewarded()}, wait(1)},
                   {{cue("Freeze"), preloadRewarded()}, wait(2)},
                   {{groups::redCross("cross2"), preloadRewarded()}, wait(4)},
                   {{show("gameOver"), cue("GameOver"), preloadRewarded()}, wait(2)},
                   {{showRewarded()}, wait(1)},
                   {{load("restartLevel")}, end},
               }},
              {"FireIenu",
               {
                   {{groups::openingRewarded(), anim("animPlayer", "fire", true), cue("Fire")},
                    wait(2)},
                   {{preloadRewarded(), show("rain"), cue("Shower")}, wait(5)},
                   {{preloadRewarded(), groups::redCross("cross1")}, wait(2)},
                   {{show("gameOver"), cue("GameOver"), preloadRewarded()}, wait(2)},
                   {{showRewarded()}, wait(1)},
                   {{load("restartLevel")}, end},
               }},
              {"RedIenu",
               {
                   {{groups::openingInterstitial(), anim("animPlayer", "red", true)}, wait(1)},
                   {{cue("AcOff"), preloadInterstitial()}, wait(2)},
                   {{cue("WooHoo"), preloadInterstitial()}, wait(1)},
                   {{preloadInterstitial(), show("tick"), sprite("bar1", "green"),
                     cue("CorrectAnswer")},
                    wait(4)},
                   {{showInterstitial()}, wait(1)},
                   {{activateNextScene()}, end},
               }},
          },
  };
  return script;
}

}  // namespace game::levels

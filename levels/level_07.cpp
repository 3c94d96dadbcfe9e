// Level 7: too hot to stay. The Fan (correct) clears the heat; the Oven explodes, the open
// Window lets a cop in.
#include "levels/all_levels.h"

namespace game::levels {

using namespace words;

// Describes the level as a table in which three choices lead to three timed routines, built on the
// first call and shared afterwards. The two losing routines swap sprites and reveal objects step
// by step, then reach the game over group, the rewarded show and a load through "restartLevel".
// The winning one changes the heat to smoke and ends by activating the next scene. Preloads come
// before the matching show in all three, so steps added to a routine should keep that order.
const LevelScript& level07() {
  using namespace fields;
  // The one-argument sprite entries in the field list supply the names that the two-argument
  // sprite calls use later, so renaming one means changing both places. The oven goes to "oven2"
  // after a wait of 2 and to "oven3" after 2 + 2 = 4, together with the explosion. In FanIenu the
  // "fan" flag is set true at the start and false after 2, in the same step that hides "hot" and
  // shows "smoke". WindowIenu is the longest route: 1.5 + 1 + 0.5 + 1 + 3 + 2 + 2 + 1 = 12 before
  // its load.
  static const LevelScript script{
      .controller = "Levelctrl_7",
      .fields = {object("cop"), object("smoke"), object("hot"), object("explosion"),
                 animator("animFan"), sprite("oven2"), sprite("window2"), sprite("oven3"),
                 spriteRenderer("oven"), spriteRenderer("window"), text("restartLevel"),
                 spriteRenderer("bar2"), spriteRenderer("bar3")},
      .onSceneStart = {armBoth(), cue("Player6")},
      .frame = standardFrame(),
      .entryPoints = {{"Oven", {start("OvenIenu")}},
                      {"Fan", {start("FanIenu")}},
                      {"Window", {start("WindowIenu")}}},
      .routines =
          {
              {"OvenIenu",
               {
                   {{groups::openingRewarded(), anim("animPlayer", "oven", true),
                     cue("PlayerFlying")},
                    wait(2)},
                   {{preloadRewarded(), sprite("oven", "oven2"), cue("Oven")}, wait(2)},
                   {{show("explosion"), sprite("oven", "oven3"), preloadRewarded()}, wait(2)},
                   {{sprite("bar1", "red"), show("cross2"), cue("WrongAnswer")}, wait(1)},
                   {{groups::gameOver(), preloadRewarded()}, wait(2)},
                   {{showRewarded()}, wait(1)},
                   {{load("restartLevel")}, end},
               }},
              {"FanIenu",
               {
                   {{groups::openingInterstitial(), anim("animPlayer", "fan", true),
                     cue("YahooKids"), anim("animFan", "fan", true), cue("TubeFan")},
                    wait(2)},
                   {{preloadInterstitial(), hide("hot"), show("smoke"),
                     anim("animFan", "fan", false)},
                    wait(3)},
                   {{preloadInterstitial(), groups::greenTick()}, wait(2)},
                   {{showInterstitial()}, wait(1)},
                   {{activateNextScene()}, end},
               }},
              {"WindowIenu",
               {
                   {{groups::openingRewarded(), anim("animPlayer", "window", true),
                     cue("PlayerWindow7")},
                    wait(1.5)},
                   {{sprite("window", "window2"), cue("WindowOpen"), preloadRewarded()}, wait(1)},
                   {{cue("Yeet")}, wait(0.5)},
                   {{show("cop")}, wait(1)},
                   {{preloadRewarded()}, wait(3)},
                   {{sprite("bar1", "red"), show("cross1"), cue("WrongAnswer"), preloadRewarded()},
                    wait(2)},
                   {{groups::gameOver(), preloadRewarded()}, wait(2)},
                   {{showRewarded()}, wait(1)},
                   {{load("restartLevel")}, end},
               }},
          },
  };
  return script;
}

}  // namespace game::levels

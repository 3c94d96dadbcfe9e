// Level 8: face to face with a cop. Flour (correct) blinds him in a cloud; Chili and the Pan
// make things worse.
#include "levels/all_levels.h"

namespace game::levels {

using namespace words;

// Supplies a script whose winning route records progress instead of changing scene itself. Scene
// start launches a short sound routine and arms the level; the three choices then start their own
// routines. Both losing routes finish by loading through "restartLevel". The flour route ends on a
// success display with a score action, and moving on is left to the separate "LoadNextScene" entry
// point, which loads through "sceneName".
const LevelScript& level08() {
  using namespace fields;
  // Progress relies on names that have to agree: "unlockScore5" appears in the fields, in the
  // score action with 5, and in the ProgressWrite, which pairs it with "levelNumber5". The routine
  // key "flourIenu" begins with a small letter, and its start call is spelled the same way. Thrown
  // objects are visible for a single step: "chili" is shown after 1 and hidden after 1 + 0.6 = 1.6
  // as "smoke2" appears, and "flour" is shown after 1 and hidden after 1.65 as "smoke" appears.
  // The flour route reaches its success step after 1 + 0.65 + 2 + 5 + 1 = 9.65, with the buttons
  // panel hidden in that same step.
  static const LevelScript script{
      .controller = "Levelctrl_8",
      .fields = {integer("unlockScore5"), keyConstant("levelNumber5", "1"), object("cop"),
                 object("smoke"), object("flour"), object("chili"), object("smoke2"), object("pan"),
                 object("success"), animator("animCop"), animator("animSmoke1"),
                 animator("animSmoke2"), text("restartLevel"), spriteRenderer("bar2"),
                 spriteRenderer("bar3")},
      .onSceneStart = {start("StartSoundIenu"), armBoth()},
      .frame = standardFrame(),
      .entryPoints = {{"Chili", {start("ChiliIenu")}},
                      {"Pan", {start("PanIenu")}},
                      {"Flour", {start("flourIenu")}},
                      {"StartSound", {start("StartSoundIenu")}},
                      {"LoadNextScene", {load("sceneName")}}},
      .routines =
          {
              {"StartSoundIenu",
               {
                   {{}, wait(0.001)},
                   {{cue("PlayerWalk"), cue("CopHey")}, wait(1)},
                   {{}, end},
               }},
              {"ChiliIenu",
               {
                   {{groups::openingRewarded(), anim("animPlayer", "chili", true),
                     cue("PlayerChili")},
                    wait(1)},
                   {{cue("CopShoot"), preloadRewarded(), show("chili"),
                     anim("animCop", "shoot", true)},
                    wait(0.6)},
                   {{show("smoke2"), anim("animSmoke2", "chili", true), hide("chili")}, wait(4)},
                   {{preloadRewarded(), groups::redCross("cross1")}, wait(2)},
                   {{groups::gameOver(), preloadRewarded()}, wait(2)},
                   {{showRewarded()}, wait(1)},
                   {{load("restartLevel")}, end},
               }},
              {"PanIenu",
               {
                   {{groups::openingRewarded(), anim("animPlayer", "pan", true), cue("PlayerPan")},
                    wait(0.8)},
                   {{show("pan"), cue("Pan")}, wait(0.6)},
                   {{preloadRewarded(), anim("animCop", "fall", true), cue("CopFall")}, wait(4)},
                   {{groups::redCross("cross2"), preloadRewarded()}, wait(2)},
                   {{groups::gameOver(), preloadRewarded()}, wait(2)},
                   {{showRewarded()}, wait(1)},
                   {{load("restartLevel")}, end},
               }},
              {"flourIenu",
               {
                   {{groups::openingInterstitial(), anim("animPlayer", "flour", true),
                     cue("PlayerFlour"), preloadInterstitial()},
                    wait(1)},
                   {{cue("CopShoot"), show("flour"), anim("animCop", "shoot", true)}, wait(0.65)},
                   {{show("smoke"), anim("animSmoke1", "flour", true), hide("flour"),
                     preloadInterstitial()},
                    wait(2)},
                   {{groups::greenTick(), preloadInterstitial()}, wait(5)},
                   {{showInterstitial()}, wait(1)},
                   {{hide("btnPanel"), show("success"), cue("Celebration"),
                     score("unlockScore5", 5)},
                    end},
               }},
          },
      .progress = ProgressWrite{"unlockScore5", "levelNumber5"},
  };
  // Initialisation of the static happens on the first call and is thread-safe under the language
  // rules, so no separate setup call is needed before this one.
  return script;
}

}  // namespace game::levels

// Level 10: a cop closes in. Spray (correct) stops him; the Phone calls two more cops, the
// Cupboard is no hiding place.
#include "levels/all_levels.h"

namespace game::levels {

using namespace words;

// Returns the level's data, in which waits are matched to long animations and sounds rather than
// to a common rhythm. Scene start differs from a plain armed start: it arms the panel alone and
// preloads both the interstitial and the rewarded item, because the player's choice decides which
// is shown. Spray leads to the next scene, and the other two choices lead back through
// "restartLevel".
const LevelScript& level10() {
  using namespace fields;
  // Shortening a wait brings forward everything after it, since later steps have no times of their
  // own. For PhoneIenu, "phone" appears after 1.7, both cops after 1.7 + 5 = 6.7, and the cross
  // after 6.7 + 8.7 = 15.4, with the load after 20.4. CupboardIenu holds for 15.5 on the cop's
  // animation and reaches its load after 24. SprayIenu needs 4 + 7 = 11 before the tick, then two
  // waits of 1 before the interstitial is shown.
  static const LevelScript script{
      .controller = "Levelctrl_10",
      .fields = {object("cop1"), object("cop2"), object("phone"), object("success"),
                 animator("animCop"), animator("animCupboard"), animator("animCam"),
                 text("restartLevel")},
      .onSceneStart = {armPanelOnly(), cue("Player10"), preloadInterstitial(), preloadRewarded()},
      .frame = standardFrame(),
      .entryPoints = {{"Phone", {start("PhoneIenu")}},
                      {"Spray", {start("SprayIenu")}},
                      {"Cupboard", {start("CupboardIenu")}}},
      .routines =
          {
              {"PhoneIenu",
               {
                   {{groups::openingRewarded(), anim("animPlayer", "phone", true),
                     anim("animCam", "phone", true), cue("PlayerPhone")},
                    wait(1.7)},
                   {{preloadRewarded(), show("phone"), cue("Phone10")}, wait(5)},
                   {{preloadRewarded(), show("cop1"), show("cop2"), cue("Cop1"), cue("Cop2")},
                    wait(8.7)},
                   {{preloadRewarded(), groups::redCross("cross2")}, wait(2)},
                   {{groups::gameOver(), preloadRewarded()}, wait(2)},
                   {{showRewarded()}, wait(1)},
                   {{load("restartLevel")}, end},
               }},
              {"SprayIenu",
               {
                   {{groups::openingInterstitial(), anim("animPlayer", "spray", true),
                     anim("animCam", "spray", true), cue("PlayerSpray")},
                    wait(4)},
                   {{preloadInterstitial(), anim("animCop", "spray", true), cue("CopSpray")},
                    wait(7)},
                   {{preloadInterstitial(), groups::greenTick()}, wait(1)},
                   {{preloadInterstitial()}, wait(1)},
                   {{showInterstitial()}, wait(1)},
                   {{activateNextScene()}, end},
               }},
              {"CupboardIenu",
               {
                   {{groups::openingRewarded(), anim("animPlayer", "cup", true)}, wait(1.5)},
                   {{preloadRewarded(), anim("animCupboard", "cup", true), cue("Cupboard")},
                    wait(2)},
                   {{anim("animCop", "cup", true), cue("CopCupboard"), preloadRewarded()},
                    wait(15.5)},
                   {{preloadRewarded(), groups::redCross("cross1")}, wait(2)},
                   {{groups::gameOver(), preloadRewarded()}, wait(2)},
                   {{showRewarded()}, wait(1)},
                   {{load("restartLevel")}, end},
               }},
          },
  };
  return script;
}

}  // namespace game::levels

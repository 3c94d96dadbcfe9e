// A level script is checked against itself before any scene uses it.
#include <gtest/gtest.h>

#include "levels/level_type.h"

namespace {

using namespace game::levels;
using namespace game::levels::words;

// All the faults sit in one script because the check gathers its findings into a single exception
// message, so one throw can prove all eight.
TEST(ScriptCheck, NamesEveryInconsistency) {
  using namespace game::levels::fields;
  // Stage 1 finishes with `end` although stage 2 follows it, and stage 2 finishes with `wait(1)`
  // although nothing does, so the two stages break opposite rules. `GoIenu` is written as a
  // routine, which leaves `Missing` as the one start that cannot be resolved.
  LevelScript broken{
      .controller = "Levelctrl_Broken",
      .fields = {object("door"), integer("unlockScore9")},
      .onSceneStart = {armBoth(), start("Missing")},
      .frame = standardFrame(),
      .entryPoints = {{"Go", {start("GoIenu")}}},
      .routines = {{"GoIenu",
                    {
                        {{show("window"), cue("NoSuchCue"), anim("door", "open", true)}, end},
                        {{score("door", 3)}, wait(1)},
                    }}},
      .progress = ProgressWrite{"unlockScore9", "levelNumber9"},
  };
  try {
    LevelType type(broken);
    FAIL() << "the script was accepted";
  } catch (const std::logic_error& error) {
    std::string message = error.what();
    for (const char* expected :
         {"scene start: start `Missing`: no routine `Missing` is written",
          "GoIenu stage 1: show `window`: `window` is not declared",
          "GoIenu stage 1: cue `NoSuchCue`: the sound catalogue has no cue `NoSuchCue`",
          "GoIenu stage 1: anim `door` \"open\" = true: `door` is not an animator",
          "GoIenu stage 1 ends before the stages after it",
          "GoIenu stage 2: score `door` := 3: `door` is not an unlock-score field",
          "GoIenu stage 2 is the last stage but waits",
          "the progress write's key `levelNumber9` is not a declared key constant"}) {
      // Searching for each fragment leaves the order of the findings open, and a miss prints the
      // whole message.
      EXPECT_NE(message.find(expected), std::string::npos) << expected << "\n" << message;
    }
  }
}

}  // namespace

// The game played through headless by itself, answers chosen from the level scripts.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "tests/support/run_binary.h"

namespace {

using testing_support::runGame;
using testing_support::ScratchFolder;

// Exit statuses of the game's process: either one counts as a good end for both tests, since which
// comes up depends on whether a placeholder level is left.
constexpr int kPlayedThrough = 0;
constexpr int kReachedPlaceholder = 5;

// Counts occurrences, not lines: two on one line count twice. The search resumes one character
// after each match, so overlapping matches count too.
int countLines(const std::string& text, const std::string& part) {
  int count = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

TEST(Autoplay, FromAnEmptyStoreItPlaysOnUntilTheFirstLevelStillBeingWritten) {
  ScratchFolder scratch;
  auto done = runGame("--headless --autoplay --network lan " + scratch.prefsOption());
  // Every level the game has is played and reached in order; the run ends at the first
  // placeholder, or at the menu once no placeholder is left.
  ASSERT_TRUE(done.status == kReachedPlaceholder || done.status == kPlayedThrough) << done.out;
  // Searching backwards from position 0 can match only at the very start, so this checks what the
  // output begins with.
  EXPECT_EQ(done.out.rfind("Level 1 at ", 0), 0u) << done.out;
  if (done.status == kReachedPlaceholder) {
    EXPECT_NE(done.out.find("is still a placeholder; stopping here"), std::string::npos);
  } else {
    EXPECT_NE(done.out.find("autoplay: played through"), std::string::npos);
  }
}

// Starting at level 1, the run should fail once for each of the two wrong answers, then succeed
// once. The printed output and the trace are checked separately.
TEST(Autoplay, WrongFirstSeesEachWrongAnswerEndInGameOverAndTheRightOneLeadOn) {
  ScratchFolder scratch;
  auto trace = scratch.path() / "trace.jsonl";
  auto done = runGame("--headless --autoplay=wrong-first --scene 'Level 1' --network lan " +
                      scratch.prefsOption() + " --trace '" + trace.string() + "'");
  ASSERT_TRUE(done.status == kReachedPlaceholder || done.status == kPlayedThrough) << done.out;
  EXPECT_EQ(countLines(done.out, "  Shoot: game over"), 1) << done.out;
  EXPECT_EQ(countLines(done.out, "  Cell: game over"), 1) << done.out;

  std::ifstream lines(trace);
  int gameOvers = 0, successes = 0;
  for (std::string text; std::getline(lines, text);) {
    auto line = nlohmann::json::parse(text);
    // The run goes on into later levels, whose panels must not add to these counts.
    if (line["scene"] != "Level 1" || line["event"] != "action") continue;
    // The default covers actions traced without a field; each comparison adds 0 or 1.
    gameOvers += line.value("field", "") == "gameOver" && line["action"] == "show";
    successes += line.value("field", "") == "success" && line["action"] == "show";
  }
  // One game over for Shoot and one for Cell.
  EXPECT_EQ(gameOvers, 2);
  EXPECT_EQ(successes, 1);
}

}  // namespace

// Level 1 played through each of its answers by pressing its buttons: every action of each
// stage table, in order, at its stage's time, with its sounds and ad calls.
#include <gtest/gtest.h>

#include <map>

#include "tests/support/game_harness.h"

namespace {

using testing_support::GameHarness;
using testing_support::Json;

// Plays the level's three answers against tables written out by hand, then checks what runs around
// them: the panel's countdown, the network check and the intro. A trace line is reduced to a short
// phrase, grouped by stage and compared with the table's row. Because the tables do not come from
// the level script, a changed action, order or delay there fails here until the table is changed
// too. Each test starts the scene in a fresh harness.
constexpr double kFrame = 1.0 / 60.0;

// An action line in the words of the level tables: "anim animPlayer saw true".
std::string summary(const Json& line) {
  std::string text = line["action"];
  // The order of these keys sets the order of the words, so the tables depend on it. An action
  // "score" with field "unlockScore2" and value 2 reads "score unlockScore2 2". Missing keys are
  // tested for first, because indexing a const Json with one is undefined.
  for (const char* key : {"field", "name", "param", "value", "sprite", "routine"}) {
    if (!line.contains(key)) continue;
    const Json& value = line[key];
    text += " " + (value.is_string() ? value.get<std::string>() : value.dump());
  }
  return text;
}

// Stages count from 1, as in the trace. Times add up from the press and are not gaps: in kSaw,
// stage 4 at 8.7 comes 2.5 s after stage 3 at 6.2.
struct StageRow {
  int stage;
  double after;  // seconds after the press
  std::vector<std::string> actions;
};

struct Answer {
  // Used both as the operation to press and as the test's name, so it may hold only letters,
  // digits and underscores.
  const char* button;
  const char* routine;
  std::vector<StageRow> stages;
  std::vector<std::string> sounds;  // clip fields, in order, from the press on
};

// The right answer: it shows the success panel and sets a score, with no reload. Each cue in the
// stages has one clip in the sounds list, in the same order, though the names can differ:
// Celebration plays "celebrate".
const Answer kSaw{"Saw",
                  "SawIenu",
                  {
                      {1,
                       0.0,
                       {"preload_interstitial", "cue BtnClick", "lock_choices",
                        "anim animPlayer saw true", "cue PlayerSaw"}},
                      {2, 3.2, {"preload_interstitial"}},
                      {3, 6.2, {"show tick", "sprite bar1 green", "preload_interstitial"}},
                      {4, 8.7, {"show darkBg", "preload_interstitial"}},
                      {5,
                       9.7,
                       {"hide gate1", "show gate2", "hide player1", "show player2",
                        "anim animCam cam true", "hide btnPanel", "cue PlayerWooHoo"}},
                      {6, 10.7, {"cue CorrectAnswer", "hide tick", "preload_interstitial"}},
                      {7, 16.7, {"show success"}},
                      {8, 17.4, {"cue Celebration", "show_interstitial", "score unlockScore2 2"}},
                  },
                  {"btnClick", "playerSaw", "playerWooHoo", "correctAnswer", "celebrate"}};

// A wrong answer: its last stage reloads the level, which ends the part of the trace that is
// compared.
const Answer kShoot{
    "Shoot",
    "ShootIenu",
    {
        {1,
         0.0,
         {"preload_interstitial", "cue BtnClick", "lock_choices", "anim animPlayer shoot true",
          "cue PlayerLaserGun"}},
        {2, 3.2, {"preload_interstitial"}},
        {3, 4.2, {"anim animcop run true", "cue CopAngry", "preload_interstitial"}},
        {4, 5.7, {"preload_interstitial"}},
        {5, 6.7, {"preload_interstitial"}},
        {6, 8.7, {"show cross1", "sprite bar1 red", "cue WrongAnswer", "preload_interstitial"}},
        {7, 10.7, {"show gameOver", "cue GameOver", "show_interstitial"}},
        {8, 13.7, {"reload_level"}},
    },
    {"btnClick", "playerLaserGun", "copAngry", "wrongAnswer", "gameOver"}};

// Also wrong, but not a copy of kShoot with other times: in stages 3 and 6 the preload comes first
// here and last there, and the comparison is sensitive to order.
const Answer kCell{
    "Cell",
    "CellIenu",
    {
        {1,
         0.0,
         {"preload_interstitial", "cue BtnClick", "lock_choices", "anim animPlayer cell true",
          "cue PlayerCell"}},
        {2, 3.0, {"preload_interstitial"}},
        {3, 6.0, {"preload_interstitial", "anim animcop run true", "cue CopAngry"}},
        {4, 7.5, {"preload_interstitial"}},
        {5, 8.8, {"preload_interstitial"}},
        {6, 10.8, {"preload_interstitial", "show cross2", "sprite bar1 red", "cue WrongAnswer"}},
        {7, 12.8, {"show gameOver", "cue GameOver", "show_interstitial"}},
        {8, 15.8, {"reload_level"}},
    },
    {"btnClick", "playerCell", "copAngry", "wrongAnswer", "gameOver"}};

class LevelOneAnswers : public ::testing::TestWithParam<Answer> {};

TEST_P(LevelOneAnswers, PlayEveryStageInOrderAtItsTime) {
  const Answer& answer = GetParam();
  GameHarness game;
  game.start("Level 1");
  ASSERT_TRUE(game.press(answer.button));
  auto pressed = game.find("press", {{"operation", answer.button}});
  ASSERT_TRUE(pressed);
  const double pressedAt = game.trace()[*pressed]["t"];
  // Must outlast the latest stage of any table, kSaw's at 17.4 s.
  game.runFor(20);

  std::map<int, std::vector<std::string>> actions;
  std::map<int, double> times;
  std::vector<std::string> sounds;
  for (std::size_t i = *pressed; i < game.trace().size(); ++i) {
    const Json& line = game.trace()[i];
    // The scene's name alone would not do: after a wrong answer the reloaded level traces under
    // the same name, so the scan stops at the scene's end.
    if (line["scene"] != "Level 1" || line["event"] == "scene_end") break;
    // Taken before the filter below, since sound lines are not actions. Whatever the scene plays
    // after the press counts, whoever started it.
    if (line["event"] == "sound") sounds.push_back(line["clip"]);
    if (line["event"] != "action" || line["source"] != answer.routine) continue;
    int stage = line["stage"];
    actions[stage].push_back(summary(line));
    // Keeps the time of the stage's first action; later ones leave it alone.
    times.try_emplace(stage, line["t"].get<double>());
  }
  // Only stages that traced an action are in the map, so each table row needs at least one.
  // Checking the count first also catches a stage the table lacks.
  ASSERT_EQ(actions.size(), answer.stages.size());
  for (const auto& row : answer.stages) {
    SCOPED_TRACE("stage " + std::to_string(row.stage));
    EXPECT_EQ(actions[row.stage], row.actions);
    // The slack grows by one frame a stage, as the waits follow one another: stage 8 may be 8/60,
    // about 0.13 s, off.
    EXPECT_NEAR(times[row.stage] - pressedAt, row.after, kFrame * row.stage);
  }
  EXPECT_EQ(sounds, answer.sounds);
  // The buttons are locked from the first stage on: a second answer cannot start.
  EXPECT_TRUE(game.events("action", {{"action", "start"}, {"source", "Saw"}}).size() +
                  game.events("action", {{"action", "start"}, {"source", "Shoot"}}).size() +
                  game.events("action", {{"action", "start"}, {"source", "Cell"}}).size() ==
              1);
}

INSTANTIATE_TEST_SUITE_P(Level1, LevelOneAnswers, ::testing::Values(kSaw, kShoot, kCell),
                         [](const auto& param) { return std::string(param.param.button); });

TEST(LevelOne, TheCountdownsShowThePanelAndCheckTheNetworkOnceEach) {
  GameHarness game;
  game.start("Level 1");
  // Stops just short of the panel's arrival at 4 s, so that nothing from the frame may be traced
  // yet.
  game.runFor(3.9);
  EXPECT_TRUE(game.events("action", {{"source", "frame"}}).empty());
  EXPECT_FALSE(game.press("Saw", 0.0)) << "the panel is hidden while its countdown runs";
  // Far longer than the countdowns need: one that fired twice would add lines and break the count
  // of three.
  game.runFor(60);
  auto frame = game.events("action", {{"source", "frame"}});
  ASSERT_EQ(frame.size(), 3u);
  EXPECT_EQ(summary(frame[0]), "show btnPanel");
  EXPECT_EQ(summary(frame[1]), "cue BtnPanel");
  EXPECT_EQ(summary(frame[2]), "connectivity_check");
  EXPECT_NEAR(frame[0]["t"].get<double>(), 4.0, 2 * kFrame);
  EXPECT_NEAR(frame[2]["t"].get<double>(), 6.0, 2 * kFrame);
  EXPECT_EQ(game.events("reachability").size(), 1u);
  // The panel stays up until a routine hides it.
  EXPECT_TRUE(game.engine().scenes().active()->find("Canvas/BtnPanel")->activeSelf());
}

TEST(LevelOne, TheIntroKeepsRunningWhenAnAnswerIsPressedDuringIt) {
  GameHarness game;
  game.start("Level 1");
  // Just past the panel's arrival at 4 s, so the buttons are up.
  game.runFor(4.1);
  game.pressAt("Sounds", game.time());  // the intro again: it waits 0.001 s, then speaks
  ASSERT_TRUE(game.press("Saw"));
  game.runFor(3);
  // Pressed during the intro's wait, the answer does not stop it: its next stage still runs.
  auto saw = game.find("press", {{"operation", "Saw"}});
  ASSERT_TRUE(saw);
  // Searching from the answer's press leaves out any earlier run of the intro.
  auto intro = game.find("action", {{"source", "SoundsIenu"}, {"stage", 2}}, *saw);
  ASSERT_TRUE(intro);
  EXPECT_TRUE(game.find("action", {{"source", "SawIenu"}, {"stage", 1}}, *saw) < intro);
}

}  // namespace

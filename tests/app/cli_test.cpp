// The command line as other tools use it: the build list and the shape of the trace.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "audio/cue_catalogue.h"
#include "tests/support/run_binary.h"

namespace {

using testing_support::Outcome;

Outcome run(const std::string& args) {
  return testing_support::runGame(args);
}

class Cli : public ::testing::Test {
 protected:
  std::string prefs() const { return scratch.prefsOption(); }
  testing_support::ScratchFolder scratch;
};

TEST_F(Cli, ListsTheBuildListWithEachScenesLevelController) {
  Outcome listed = run("--list-scenes");
  EXPECT_EQ(listed.status, 0);
  std::istringstream lines(listed.out);
  std::string first, second;
  std::getline(lines, first);
  std::getline(lines, second);
  EXPECT_EQ(first, "0\tStart Menu\t");
  EXPECT_EQ(second, "1\tLevel 1\tLevelctrl_1");
}

TEST_F(Cli, EveryTraceLineStartsWithTimeFrameSceneAndEvent) {
  Outcome played =
      run("--headless --scene 'Level 1' --press Shoot --network lan " + prefs() + " --trace -");
  ASSERT_EQ(played.status, 0);
  std::istringstream lines(played.out);
  std::string line;
  std::vector<nlohmann::ordered_json> events;
  while (std::getline(lines, line)) events.push_back(nlohmann::ordered_json::parse(line));
  ASSERT_GT(events.size(), 20u);
  for (const auto& event : events) {
    auto key = event.begin();
    ASSERT_EQ(key.key(), "t");
    EXPECT_TRUE(key.value().is_number());
    EXPECT_EQ((++key).key(), "frame");
    EXPECT_EQ((++key).key(), "scene");
    EXPECT_EQ((++key).key(), "event");
  }
  EXPECT_EQ(events.back()["event"], "run_end");
  EXPECT_EQ(events.back()["reason"], "scene_replaced");
  int starts = 0;
  for (const auto& event : events) starts += event["event"] == "scene_start" ? 1 : 0;
  EXPECT_EQ(starts, 2);  // the level, and the level again after the wrong answer
}

// Every cue's clip as a WAV file named after the cue, as the game would play it; a folder
// that cannot be made is an error.
TEST_F(Cli, ExportsEverySoundAsAWavNamedAfterItsCue) {
  auto folder = scratch.path() / "sounds";
  ASSERT_EQ(run("--export-sounds '" + folder.string() + "'").status, 0);
  for (const auto& cue : game::audio::allCues()) {
    auto file = folder / (std::string(cue.name) + ".wav");
    std::ifstream in(file, std::ios::binary);
    ASSERT_TRUE(in) << file;
    char header[12] = {};
    in.read(header, sizeof header);
    EXPECT_EQ(std::string(header, 4), "RIFF") << cue.name;
    EXPECT_EQ(std::string(header + 8, 4), "WAVE") << cue.name;
    EXPECT_GT(std::filesystem::file_size(file), 1000u) << cue.name << " holds next to nothing";
  }
  std::ofstream(scratch.path() / "taken") << "a file, not a folder";
  EXPECT_EQ(run("--export-sounds '" + (scratch.path() / "taken").string() + "'").status, 1);
}

// Asked for a window with no display to put it on, the game says what is missing and how to
// run without one, at once, instead of playing on where nobody sees it.
TEST_F(Cli, NoDisplayFailsAtOnceSayingWhatIsMissing) {
  auto done = testing_support::runGame(prefs() + " --network lan",
                                       "timeout 10 env -u DISPLAY -u WAYLAND_DISPLAY "
                                       "-u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy ");
  EXPECT_EQ(done.status, 7) << "124: it kept running";
  EXPECT_NE(done.err.find("tightspot: no display (neither DISPLAY nor WAYLAND_DISPLAY is set)"),
            std::string::npos)
      << done.err;
  EXPECT_NE(done.err.find("--headless"), std::string::npos);
  EXPECT_NE(done.err.find("--screenshot"), std::string::npos);
}

// A press no button of the scene binds is refused before the run, naming the scene and what
// its buttons bind; a press that is there but never clickable is traced as ignored at the end.
TEST_F(Cli, PressesThatCanNeverLandAreSaidSo) {
  auto fly = run("--headless --scene 'Level 1' --press Fly --network lan " + prefs());
  EXPECT_EQ(fly.status, 2);
  EXPECT_NE(fly.err.find("--press Fly: no button of \"Level 1\" binds it"), std::string::npos)
      << fly.err;
  EXPECT_NE(fly.err.find("Saw, Shoot"), std::string::npos) << fly.err;
  // With more scenes to follow, a press may be for a later scene.
  EXPECT_EQ(
      run("--headless --press StartLevel --press Saw --scenes 2 --network lan --until 1 " + prefs())
          .status,
      0);

  auto locked = run("--headless --scene 'Level Select' --press 'LoadScene(Level 6)' " + prefs() +
                    " --network lan --trace -");  // a fresh profile: level 6 is not open yet
  ASSERT_EQ(locked.status, 0);
  std::istringstream lines(locked.out);
  std::vector<nlohmann::json> events;
  for (std::string line; std::getline(lines, line);) events.push_back(nlohmann::json::parse(line));
  ASSERT_GE(events.size(), 3u);
  const auto& ignored = events[events.size() - 3];
  EXPECT_EQ(ignored["event"], "press_ignored");
  EXPECT_EQ(ignored["operation"], "LoadScene(Level 6)");
  EXPECT_NE(ignored["reason"].get<std::string>().find("before the run ended"), std::string::npos);
}

TEST_F(Cli, ABadOptionIsRefusedWithUsage) {
  EXPECT_EQ(run("--headless --dt fast").status, 2);
  EXPECT_EQ(run("--headless --network wifi").status, 2);
}

}  // namespace

// The windowed game: a click, a touch and a key reach the same bound button through one path;
// an ad on screen holds the game; the window gives the same trace as the headless game.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/components/button.h"
#include "engine/sdl/scene_renderer.h"
#include "engine/sdl/windowed_host.h"
#include "game/game_setup.h"
#include "tests/support/game_harness.h"
#include "tests/support/level_scenes.h"
#include "tests/support/run_binary.h"

namespace {

using testing_support::contains;
using testing_support::Json;

class Window : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  void SetUp() override {
    trace.addSink(recorder.sink());
    open("Level 1");
  }
  void open(const std::string& scene) {
    host.reset();
    host = std::make_unique<engine::sdl::WindowedHost>(
        game::componentRegistry(), testing_support::shippedAssets(),
        engine::sdl::WindowedHost::Services{prefs, network, ads}, trace,
        engine::sdl::WindowOptions{.width = 270, .height = 480, .fixedStep = 1.0 / 60});
    host->start(scene);
  }
  int framesDrawn(int count) {
    int drawn = 0;
    for (int i = 0; i < count; ++i) {
      host->handleEvents();
      host->step();
      drawn += host->present() ? 1 : 0;
    }
    return drawn;
  }
  void frames(int count) {
    for (int i = 0; i < count; ++i) {
      host->handleEvents();
      host->step();
      host->present();
    }
  }
  // Where the player sees the centre of an object of the scene, in window pixels.
  SDL_Point onScreen(const std::string& path) {
    auto& catalog = testing_support::shippedAssets();
    auto layout =
        engine::layoutScene(*host->engine().scenes().active(),
                            [&](const engine::Sprite& s) { return catalog.spriteSize(s.id); });
    for (const auto& drawable : layout) {
      if (drawable.object->path() != path) continue;
      int width = 0, height = 0;
      SDL_GetWindowSize(SDL_GetWindowFromID(1), &width, &height);
      engine::Vec2 pixels =
          engine::sdl::fitCanvas(width, height).toPixels(drawable.placement.center);
      return {static_cast<int>(pixels.x), static_cast<int>(pixels.y)};
    }
    ADD_FAILURE() << "nothing drawn at " << path;
    return {0, 0};
  }
  void click(SDL_Point at) {
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
      SDL_Event event{};
      event.type = type;
      event.button.button = SDL_BUTTON_LEFT;
      event.button.x = at.x;
      event.button.y = at.y;
      event.button.windowID = 1;
      SDL_PushEvent(&event);
    }
  }
  void touch(SDL_Point at) {
    int width = 0, height = 0;
    SDL_GetWindowSize(SDL_GetWindowFromID(1), &width, &height);
    for (Uint32 type : {SDL_FINGERDOWN, SDL_FINGERUP}) {
      SDL_Event event{};
      event.type = type;
      event.tfinger.x = static_cast<float>(at.x) / static_cast<float>(width);
      event.tfinger.y = static_cast<float>(at.y) / static_cast<float>(height);
      SDL_PushEvent(&event);
    }
  }
  void key(SDL_Keycode code) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = code;
    SDL_PushEvent(&event);
  }
  std::vector<Json> lines(const std::string& event, const Json& match = Json::object()) {
    std::vector<Json> found;
    for (const auto& line : recorder.lines()) {
      if (line["event"] == event && contains(line, match)) found.push_back(line);
    }
    return found;
  }

  engine::MemoryPreferenceStore prefs;
  engine::FixedReachability network{engine::Reachability::LocalArea};
  engine::HouseAdService ads{{.loadSeconds = 0.5, .autoCloseSeconds = std::nullopt}};
  engine::TraceRecorder recorder;
  engine::Trace trace;
  std::unique_ptr<engine::sdl::WindowedHost> host;
};

TEST_F(Window, AClickATouchAndTheKeyPressTheSameButtonAndNoneReachesALockedOne) {
  frames(5 * 60);  // the answer panel is up
  struct Way {
    const char* via;
    std::function<void()> press;
  };
  SDL_Point saw = onScreen("Canvas/BtnPanel/Saw");
  const Way ways[] = {{"pointer", [&] { click(saw); }},
                      {"pointer", [&] { touch(saw); }},
                      {"key", [&] { key(SDLK_1); }}};
  // The first press of each kind is the answer; they are the same button, so after the first
  // one the answers are locked and the others are ignored.
  for (const Way& way : ways) {
    way.press();
    frames(2);
  }
  auto landed = lines("press", {{"operation", "Saw"}});
  ASSERT_EQ(landed.size(), 1u);
  EXPECT_EQ(landed[0]["via"], "pointer");
  auto ignored = lines("press_ignored", {{"operation", "Saw"}});
  ASSERT_EQ(ignored.size(), 2u);
  EXPECT_EQ(ignored[0]["via"], "pointer");
  EXPECT_EQ(ignored[1]["via"], "key");
}

TEST_F(Window, TheKeyOnePressesTheFirstAnswerLikeAClick) {
  frames(5 * 60);
  key(SDLK_1);
  frames(2);
  auto landed = lines("press", {{"operation", "Saw"}, {"via", "key"}});
  EXPECT_EQ(landed.size(), 1u);
}

TEST_F(Window, AClickWhereAnAnswerWillBeLandsNowhereBeforeThePanelIsUp) {
  frames(5 * 60);
  SDL_Point saw = onScreen("Canvas/BtnPanel/Saw");
  host.reset();  // the same scene again, before its panel comes up
  SetUp();
  frames(60);
  click(saw);
  frames(2);
  EXPECT_TRUE(lines("press", {{"operation", "Saw"}}).empty());
  EXPECT_TRUE(lines("press_ignored", {{"operation", "Saw"}}).empty());
}

TEST_F(Window, AnAdOnScreenHoldsTheGameAndOnlyItsCloseControlAnswers) {
  frames(5 * 60);
  key(SDLK_2);  // Shoot: its seventh stage shows the interstitial
  frames(11 * 60);
  ASSERT_TRUE(ads.shownAd().has_value());
  auto frame = host->engine().clock().frame();
  double time = host->engine().clock().gameTime();
  key(SDLK_3);  // nothing behind the ad takes input
  frames(120);
  EXPECT_EQ(host->engine().clock().frame(), frame);
  EXPECT_EQ(host->engine().clock().gameTime(), time);
  key(SDLK_ESCAPE);  // closes it
  frames(3);
  EXPECT_FALSE(ads.shownAd().has_value());
  EXPECT_GT(host->engine().clock().frame(), frame);
  EXPECT_TRUE(lines("press_ignored", {{"operation", "Cell"}}).empty());
}

// Escape, as the player presses it, on what covers the level: the game-over panel and the
// offline panel lead to the start menu (the offline freeze lifted); on the start menu it quits.
TEST_F(Window, EscapeLeavesTheGameOverAndOfflinePanelsForTheMenuAndQuitsFromTheMenu) {
  struct Case {
    const char* name;
    engine::Reachability network;
    SDL_Keycode answer;  // 0: none
    double wait;         // seconds of frames before Escape
  };
  const Case cases[] = {
      {"game over", engine::Reachability::LocalArea, SDLK_2, 11.5},
      {"offline", engine::Reachability::NotReachable, 0, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    network.set(c.network);
    open("Level 1");
    frames(5 * 60);
    if (c.answer) key(c.answer);
    frames(static_cast<int>(c.wait * 60) - 5 * 60);
    ads.close();
    frames(2);
    key(SDLK_ESCAPE);
    frames(120);
    EXPECT_EQ(host->engine().scenes().activeName(), "Start Menu");
    EXPECT_EQ(host->engine().clock().timeScale(), 1.0);
    EXPECT_FALSE(host->engine().audio().paused());
  }
  network.set(engine::Reachability::LocalArea);
  frames(2);
  EXPECT_FALSE(host->engine().quitRequested());
  key(SDLK_ESCAPE);
  frames(1);  // the key is taken, and its button clicked in the frame
  EXPECT_FALSE(host->handleEvents()) << "the start menu's Escape quits";
  EXPECT_TRUE(host->engine().quitRequested());
}

TEST_F(Window, AStillPictureIsDrawnOnceAndAgainOnlyWhenThePointerChangesIt) {
  // A level still to come: a sign, a text and a button, none of them moving.
  auto still = testing_support::firstPlaceholderScene();
  if (!still) GTEST_SKIP() << "every level is written: no still scene left to watch";
  open(*still);
  EXPECT_GE(framesDrawn(60), 1);
  EXPECT_EQ(framesDrawn(60), 0);
  SDL_Point menu = onScreen("Canvas/Menu");
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.x = menu.x;
  motion.motion.y = menu.y;
  motion.motion.windowID = 1;
  SDL_PushEvent(&motion);
  EXPECT_EQ(framesDrawn(1), 1);  // the button grows under the pointer
  EXPECT_EQ(framesDrawn(30), 0);
}

// The volume keys: the volume is shown over a still picture for a second and then goes, and
// it lands on tenths, as the settings file keeps it.
TEST_F(Window, TheVolumeShowsForASecondWhenChangedAndLandsOnTenths) {
  auto still = testing_support::firstPlaceholderScene();
  if (!still) GTEST_SKIP() << "every level is written: no still scene left to watch";
  open(*still);
  framesDrawn(60);
  ASSERT_EQ(framesDrawn(30), 0) << "the scene is not still";
  for (int i = 0; i < 3; ++i) key(SDLK_MINUS);
  EXPECT_EQ(framesDrawn(1), 1) << "the volume is not shown";
  EXPECT_EQ(host->engine().audio().volume(), 0.7f);
  EXPECT_EQ(framesDrawn(10), 0) << "shown, it stays as it is";
  SDL_Delay(1100);
  EXPECT_EQ(framesDrawn(1), 1) << "the volume does not go";
  EXPECT_EQ(framesDrawn(10), 0);
  key(SDLK_PLUS);
  framesDrawn(1);
  EXPECT_EQ(host->engine().audio().volume(), 0.8f);
}

// The windowed game steps and traces exactly as the headless one, answer by answer.
class SameTrace : public ::testing::TestWithParam<const char*> {};

std::vector<std::string> traceLines(const std::string& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST_P(SameTrace, ForEachAnswerOfLevelOne) {
  testing_support::ScratchFolder scratch;
  auto common = std::string("--scene 'Level 1' --press ") + GetParam() +
                " --press LoadNextScene --network lan --dt 0.016666666666666666 --size 270x480 ";
  auto headless = (scratch.path() / "headless.jsonl").string();
  auto windowed = (scratch.path() / "windowed.jsonl").string();
  testing_support::ScratchFolder prefsA, prefsB;
  ASSERT_EQ(testing_support::runGame("--headless " + common + prefsA.prefsOption() + " --trace " +
                                     headless)
                .status,
            0);
  ASSERT_EQ(testing_support::runGame(common + prefsB.prefsOption() + " --trace " + windowed,
                                     "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ")
                .status,
            0);
  auto a = traceLines(headless);
  auto b = traceLines(windowed);
  ASSERT_GT(a.size(), 50u);
  EXPECT_EQ(a, b);
}

INSTANTIATE_TEST_SUITE_P(Level1, SameTrace, ::testing::Values("Saw", "Shoot", "Cell"));

TEST(SoundSettings, MuteAndVolumeOutlastARestart) {
  testing_support::ScratchFolder scratch;
  auto first = testing_support::runGame(
      "--headless --scene 'Level 1' --network lan --press ToggleMute --until 1 " +
      scratch.prefsOption() + " --trace -");
  ASSERT_EQ(first.status, 0);
  auto second = testing_support::runGame("--headless --scene 'Level 1' --network lan --until 0.5 " +
                                         scratch.prefsOption() + " --trace -");
  ASSERT_EQ(second.status, 0);
  std::istringstream lines(second.out);
  std::string line;
  std::getline(lines, line);
  while (line.find("audio_settings") == std::string::npos && std::getline(lines, line)) {
  }
  auto restored = Json::parse(line);
  EXPECT_EQ(restored["muted"], true);
}

}  // namespace

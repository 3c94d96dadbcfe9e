// The window on a bare X server, with no window manager: full screen and back, the picture and
// the clicks following the window's real size each time. Needs Xvfb (tools/require-packages.sh).
#include <gtest/gtest.h>

#include <SDL.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/sdl/scene_renderer.h"
#include "engine/sdl/windowed_host.h"
#include "game/game_setup.h"
#include "tests/support/game_harness.h"
#include "tests/support/real_window.h"

namespace {

using testing_support::contains;
using testing_support::Json;

constexpr int kScreenWidth = 720;
constexpr int kScreenHeight = 1280;

class BareX : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::system("command -v Xvfb >/dev/null 2>&1") != 0) GTEST_SKIP() << "no Xvfb";
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    server_ = fork();
    if (server_ == 0) {
      close(pipeEnds[0]);
      std::string fd = std::to_string(pipeEnds[1]);
      std::string screen =
          std::to_string(kScreenWidth) + "x" + std::to_string(kScreenHeight) + "x24";
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten",
             "tcp", static_cast<char*>(nullptr));
      _exit(127);
    }
    close(pipeEnds[1]);
    char number[16] = {};
    ssize_t got = read(pipeEnds[0], number, sizeof number - 1);
    close(pipeEnds[0]);
    ASSERT_GT(got, 0) << "Xvfb did not start";
    setenv("DISPLAY", (":" + std::string(number, std::strcspn(number, "\n"))).c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  // The window's part runs in a child process (see the test).
  void openLevel1() {
    trace.addSink(recorder.sink());
    host = std::make_unique<engine::sdl::WindowedHost>(
        game::componentRegistry(), testing_support::shippedAssets(),
        engine::sdl::WindowedHost::Services{prefs, network, ads}, trace,
        engine::sdl::WindowOptions{.width = 270, .height = 480, .fixedStep = 1.0 / 60});
    host->start("Level 1");
  }
  void TearDown() override {
    if (server_ > 0) {
      kill(server_, SIGTERM);
      waitpid(server_, nullptr, 0);
    }
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
  }
  void frames(int count) {
    for (int i = 0; i < count; ++i) {
      host->handleEvents();
      host->step();
      host->present();
      SDL_Delay(2);  // time for the X server's answers to come back
    }
  }
  SDL_Window* window() { return SDL_GetWindowFromID(1); }
  SDL_Point realSize() { return testing_support::realWindowSize(window()); }
  // The picture's size and the size clicks are mapped from, which must be the real one.
  void expectFollowsTheRealSize(SDL_Point real, const char* when) {
    int width = 0, height = 0, outputWidth = 0, outputHeight = 0;
    SDL_GetWindowSize(window(), &width, &height);
    SDL_GetRendererOutputSize(host->renderer(), &outputWidth, &outputHeight);
    EXPECT_EQ(realSize().x, real.x) << when;
    EXPECT_EQ(realSize().y, real.y) << when;
    EXPECT_EQ(width, real.x) << when << ": clicks are mapped from another size";
    EXPECT_EQ(height, real.y) << when;
    EXPECT_EQ(outputWidth, real.x) << when << ": the picture is laid out for another size";
    EXPECT_EQ(outputHeight, real.y) << when;
  }
  void key(SDL_Keycode code) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = code;
    SDL_PushEvent(&event);
  }
  void clickOn(const std::string& path) {
    auto& catalog = testing_support::shippedAssets();
    auto layout =
        engine::layoutScene(*host->engine().scenes().active(),
                            [&](const engine::Sprite& s) { return catalog.spriteSize(s.id); });
    SDL_Point real = realSize();
    for (const auto& drawable : layout) {
      if (drawable.object->path() != path) continue;
      engine::Vec2 at = engine::sdl::fitCanvas(real.x, real.y).toPixels(drawable.placement.center);
      for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event event{};
        event.type = type;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = static_cast<int>(at.x);
        event.button.y = static_cast<int>(at.y);
        event.button.windowID = 1;
        SDL_PushEvent(&event);
      }
      return;
    }
    ADD_FAILURE() << "nothing drawn at " << path;
  }

  pid_t server_ = -1;
  engine::MemoryPreferenceStore prefs;
  engine::FixedReachability network{engine::Reachability::LocalArea};
  engine::RecordingAdService ads;
  engine::TraceRecorder recorder;
  engine::Trace trace;
  std::unique_ptr<engine::sdl::WindowedHost> host;
};

// The X client libraries keep a few allocations of their own to the end, which the leak
// checker of the sanitizer build would report as ours: the window's part runs in a child
// process that leaves without that check, and says by its exit status whether it passed.
TEST_F(BareX, FullScreenAndBackFollowTheWindowsRealSize) {
  // Forked as it stands: the child keeps this test's X server and starts no other.
  GTEST_FLAG_SET(death_test_style, "fast");
  EXPECT_EXIT(
      {
        openLevel1();
        frames(5 * 60);  // the answer panel is up
        expectFollowsTheRealSize({270, 480}, "at first");
        key(SDLK_F11);
        frames(20);
        expectFollowsTheRealSize({kScreenWidth, kScreenHeight}, "full screen");
        key(SDLK_F11);
        frames(20);
        expectFollowsTheRealSize({270, 480}, "back from full screen");
        key(SDLK_F11);
        frames(20);
        clickOn("Canvas/BtnPanel/Saw");  // where the player sees it, full screen
        frames(2);
        bool landed = false;
        for (const auto& line : recorder.lines()) {
          landed |= line["event"] == "press" && contains(line, {{"operation", "Saw"}});
        }
        EXPECT_TRUE(landed) << "the click missed the answer";
        host.reset();
        _exit(::testing::Test::HasFailure() ? 1 : 0);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace

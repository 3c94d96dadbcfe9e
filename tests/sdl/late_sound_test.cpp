// A cue whose clip is still being made never holds the frame: it plays once the clip is ready,
// or, when that is too late, is skipped and said to be.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <condition_variable>
#include <cstdlib>
#include <mutex>

#include "engine/sdl/mixer_audio.h"
#include "engine/sdl/sdl_session.h"
#include "engine/sdl/workers.h"
#include "tests/support/game_harness.h"

namespace {

class LateSound : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 1); }
  void SetUp() override {
    if (!sdl.audio()) GTEST_SKIP() << "no audio driver";
    audio = std::make_unique<engine::sdl::MixerAudio>(testing_support::shippedAssets(), &workers,
                                                      nullptr);
    if (!audio->opened()) GTEST_SKIP() << "no audio device";
    // The only worker is busy until the test lets it go: every clip asked for waits.
    workers.submit(engine::sdl::Workers::Urgency::Now, [this] {
      std::unique_lock lock(mutex);
      letGo.wait(lock, [this] { return released; });
    });
  }
  void TearDown() override { release(); }
  void skipAfter(double latest) {
    audio->onLateClips(latest, [this, latest](const std::string& id, double waited) {
      skipped.push_back(id);
      EXPECT_GT(waited, latest);
    });
  }
  void release() {
    {
      std::lock_guard lock(mutex);
      released = true;
    }
    letGo.notify_all();
  }
  // Frames of about 10 ms until the clip is made or `frames` have passed.
  void framesUntilMade(const std::string& id, int frames) {
    for (int i = 0; i < frames && !audio->clips()->chunk(id); ++i) {
      audio->update();
      SDL_Delay(10);
    }
  }

  engine::sdl::SdlSession sdl{false, true};
  engine::sdl::Workers workers{1};
  std::unique_ptr<engine::sdl::MixerAudio> audio;
  std::vector<std::string> skipped;
  std::mutex mutex;
  std::condition_variable letGo;
  bool released = false;
};

TEST_F(LateSound, PlaysWhenItsClipIsReadyInTime) {
  skipAfter(0);  // however late
  audio->play({"btnClick"}, {}, 1);
  EXPECT_EQ(Mix_Playing(-1), 0);  // returned at once, nothing to play yet
  release();
  framesUntilMade("btnClick", 200);
  audio->update();
  EXPECT_EQ(Mix_Playing(-1), 1);
  EXPECT_TRUE(skipped.empty());
}

TEST_F(LateSound, IsSkippedAndToldWhenItsClipComesTooLate) {
  skipAfter(0.05);
  audio->play({"btnClick"}, {}, 1);
  SDL_Delay(80);
  audio->update();  // still not made, and past the latest it may start
  release();
  framesUntilMade("btnClick", 200);
  audio->update();
  EXPECT_EQ(Mix_Playing(-1), 0);
  EXPECT_EQ(skipped, std::vector<std::string>{"btnClick"});
}

}  // namespace

// The scenes as the player sees them: drawn to PNG files at chosen moments, none of them blank
// and none with a sprite that could not be drawn.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>
#include <set>

#include "tests/support/run_binary.h"

namespace {

using testing_support::runGame;
using testing_support::ScratchFolder;

struct Shot {
  const char* name;
  const char* args;  // scene, time and presses
};

// How many distinct colours the picture holds, in a sample of its pixels.
std::size_t colours(SDL_Surface* picture) {
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_RGBA32, 0);
  std::set<Uint32> seen;
  const auto* pixels = static_cast<const Uint32*>(rgba->pixels);
  int stride = rgba->pitch / 4;
  for (int y = 0; y < rgba->h; y += 7) {
    for (int x = 0; x < rgba->w; x += 7) seen.insert(pixels[y * stride + x]);
  }
  SDL_FreeSurface(rgba);
  return seen.size();
}

// The share of sampled pixels that differ between two pictures of one size.
double difference(SDL_Surface* a, SDL_Surface* b) {
  SDL_Surface* ra = SDL_ConvertSurfaceFormat(a, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_Surface* rb = SDL_ConvertSurfaceFormat(b, SDL_PIXELFORMAT_RGBA32, 0);
  int differ = 0, total = 0;
  for (int y = 0; y < ra->h; y += 5) {
    for (int x = 0; x < ra->w; x += 5) {
      ++total;
      differ += static_cast<const Uint32*>(ra->pixels)[y * (ra->pitch / 4) + x] !=
                static_cast<const Uint32*>(rb->pixels)[y * (rb->pitch / 4) + x];
    }
  }
  SDL_FreeSurface(ra);
  SDL_FreeSurface(rb);
  return static_cast<double>(differ) / total;
}

class Screenshots : public ::testing::Test {
 protected:
  SDL_Surface* take(const Shot& shot) {
    auto file = scratch.path() / (std::string(shot.name) + ".png");
    auto done = runGame(std::string(shot.args) + " --network lan " + scratch.prefsOption() +
                        " --screenshot '" + file.string() + "'");
    EXPECT_EQ(done.status, 0) << shot.name << ": a sprite could not be drawn, or no picture";
    SDL_Surface* picture = IMG_Load(file.string().c_str());
    EXPECT_NE(picture, nullptr) << shot.name;
    if (picture) pictures.push_back(picture);
    return picture;
  }
  void TearDown() override {
    for (auto* picture : pictures) SDL_FreeSurface(picture);
  }
  ScratchFolder scratch;
  std::vector<SDL_Surface*> pictures;
};

TEST_F(Screenshots, TheMenusLevelOneAndBothEndingsAreDrawnInFull) {
  const Shot shots[] = {
      {"start_menu", "--scene 'Start Menu' --at 1"},
      {"level_select", "--scene 'Level Select' --at 1"},
      {"level1_before_panel", "--scene 'Level 1' --at 2"},
      {"level1_panel", "--scene 'Level 1' --at 5"},
      {"level1_success", "--scene 'Level 1' --press Saw@4.2 --at 23"},
      {"level1_game_over", "--scene 'Level 1' --press Shoot@4.2 --at 16"},
  };
  std::vector<SDL_Surface*> taken;
  for (const Shot& shot : shots) {
    SDL_Surface* picture = take(shot);
    ASSERT_NE(picture, nullptr) << shot.name;
    EXPECT_EQ(picture->w, 540);
    EXPECT_EQ(picture->h, 960);
    EXPECT_GT(colours(picture), 20u) << shot.name << " looks blank";
    taken.push_back(picture);
  }
  // The answer panel, then each ending, changes what is on screen.
  EXPECT_GT(difference(taken[2], taken[3]), 0.05);
  EXPECT_GT(difference(taken[3], taken[4]), 0.05);
  EXPECT_GT(difference(taken[4], taken[5]), 0.05);
}

TEST_F(Screenshots, ASpriteThatCannotBeDrawnFailsTheShot) {
  auto assets = scratch.path() / "assets";
  std::filesystem::copy(TIGHTSPOT_ASSETS_DIR, assets, std::filesystem::copy_options::recursive);
  // The backdrop is always on screen; its file is there but holds no picture.
  std::ofstream(assets / "sprites" / "level01" / "backdrop.svg") << "not a picture";
  auto file = scratch.path() / "broken.png";
  auto done = runGame("--assets '" + assets.string() + "' --scene 'Level 1' --at 1 " +
                      scratch.prefsOption() + " --screenshot '" + file.string() + "'");
  EXPECT_NE(done.status, 0);
}

}  // namespace

// The scenes as the player sees them: drawn to PNG files at chosen moments, none of them blank
// and none with a sprite that could not be drawn.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <variant>

#include "tests/support/game_harness.h"
#include "tests/support/level_scenes.h"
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
  ~Screenshots() override {
    for (SDL_Surface* picture : pictures) SDL_FreeSurface(picture);
  }
  SDL_Surface* take(const Shot& shot) {
    auto file = scratch.path() / (std::string(shot.name) + ".png");
    auto done = runGame(std::string(shot.args) + " --network lan " + scratch.prefsOption() +
                        " --screenshot '" + file.string() + "'");
    EXPECT_EQ(done.status, 0) << shot.name << ": a sprite could not be drawn, or no picture";
    SDL_Surface* picture = IMG_Load(file.string().c_str());
    EXPECT_NE(picture, nullptr) << shot.name;
    if (picture) pictures.push_back(picture);
    keep(file);
    return picture;
  }
  // TIGHTSPOT_KEEP_SCREENSHOTS=DIR keeps every picture the test draws, to look at.
  static void keep(const std::filesystem::path& file) {
    const char* folder = std::getenv("TIGHTSPOT_KEEP_SCREENSHOTS");
    if (!folder || !*folder || !std::filesystem::exists(file)) return;
    std::filesystem::create_directories(folder);
    std::filesystem::copy_file(file, std::filesystem::path(folder) / file.filename(),
                               std::filesystem::copy_options::overwrite_existing);
  }
  // Each picture is a whole, drawn scene. Each moment changes what is on screen: from the one
  // before it, or, with `fromFirst`, the moments after the first from the first.
  void expectDrawnAndDifferent(const std::vector<Shot>& shots, std::size_t fromFirst = 0) {
    std::vector<SDL_Surface*> taken;
    for (const Shot& shot : shots) {
      SDL_Surface* picture = take(shot);
      ASSERT_NE(picture, nullptr) << shot.name;
      EXPECT_EQ(picture->w, 540);
      EXPECT_EQ(picture->h, 960);
      EXPECT_GT(colours(picture), 20u) << shot.name << " looks blank";
      if (!taken.empty()) {
        SDL_Surface* before =
            taken.size() > fromFirst && fromFirst > 0 ? taken[fromFirst - 1] : taken.back();
        EXPECT_GT(difference(before, picture), 0.05)
            << shot.name << " looks like the moment before";
      }
      taken.push_back(picture);
    }
  }
  ScratchFolder scratch;
  std::vector<SDL_Surface*> pictures;
};

TEST_F(Screenshots, TheMenusAreDrawnInFull) {
  expectDrawnAndDifferent({{"start_menu", "--scene 'Start Menu' --at 1"},
                           {"level_select", "--scene 'Level Select' --at 1"}});
}

// The moments a level is seen at, read off its script: the answer panel up, and each answer
// played out to its ending (the panel that closes it, just before the scene moves on), after a
// moment before the panel.
bool leavesTheScene(const game::levels::Stage& stage) {
  for (const auto& action : stage.actions) {
    using namespace game::levels::word;
    if (std::holds_alternative<ReloadLevel>(action) || std::holds_alternative<Load>(action) ||
        std::holds_alternative<LoadNextIndex>(action) ||
        std::holds_alternative<ActivateNextScene>(action)) {
      return true;
    }
  }
  return false;
}

std::string seconds(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", value);
  return text;
}

// The level's moments, read off its script: its start, its panel (when the player can first
// press an answer, found by pressing it headless) and the end of each answer.
std::vector<std::pair<std::string, std::string>> momentsOf(
    const testing_support::LevelScene& level) {
  std::vector<std::pair<std::string, std::string>> shots;
  std::string scene = " --scene '" + level.name + "'";
  std::string slug = testing_support::testNameOf(level.name);
  for (const auto& answer : level.type->answers()) {
    testing_support::GameHarness game;
    game.start(level.name);
    if (!game.press(std::string(answer.operation))) continue;
    double pressedAt = game.trace()[*game.find("press")]["t"];
    if (shots.empty()) {
      shots.push_back({slug + "_start", scene + " --at 1"});
      shots.push_back({slug + "_panel", scene + " --at " + seconds(pressedAt)});
    }
    const auto& stages = level.type->routine(answer.routine)->stages;
    double last = pressedAt;
    for (std::size_t i = 0; i + 1 < stages.size(); ++i) last += stages[i].then.seconds;
    double at = leavesTheScene(stages.back()) ? last - 0.1 : last + 1.0;
    shots.push_back({slug + "_" + std::string(answer.operation),
                     scene + " --press " + std::string(answer.operation) + "@" +
                         seconds(pressedAt) + " --at " + seconds(at)});
  }
  return shots;
}

class LevelScreenshots : public Screenshots,
                         public ::testing::WithParamInterface<testing_support::LevelScene> {};

TEST_P(LevelScreenshots, ThePanelAndEachEndingAreDrawnInFull) {
  // Worked out here rather than when the cases are listed: every test process lists them all.
  auto moments = momentsOf(GetParam());
  std::vector<Shot> shots;
  for (const auto& [name, args] : moments) shots.push_back({name.c_str(), args.c_str()});
  ASSERT_GE(shots.size(), 3u) << "no answer of the level could be pressed";
  // The start, the panel, then every ending against the panel.
  expectDrawnAndDifferent(shots, 2);
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelScreenshots,
                         ::testing::ValuesIn(testing_support::shippedLevelScenes()),
                         [](const auto& shown) {
                           return testing_support::testNameOf(shown.param.name);
                         });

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

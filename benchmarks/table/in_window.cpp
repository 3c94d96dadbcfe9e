/*
 * Runs the windowed game inside the measuring process and takes its numbers directly. Each of the
 * three measurements builds its own Game, so no scene, clock or stored preference carries over
 * from one to the next. The two frame measurements start Level 1 with the same fixed step and the
 * same lead-in, so the captured frame stands at the same game time as the first timed one. The
 * real-time play hands the host to the engine's frame loop instead and gathers the loop's reports.
 */
#include "benchmarks/table/in_window.h"

#include <SDL.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <map>
#include <memory>

#include "engine/sdl/frame_loop.h"
#include "engine/sdl/windowed_host.h"
#include "game/game_setup.h"

namespace table {

namespace {

constexpr double kFrameBudget = 1.0 / 60.0;

// CPU time the calling thread has used so far, in seconds. Only the difference between two calls
// on the same thread is meaningful; sleeping and the work of other threads are not in it.
double threadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The host is declared last so that it is destroyed first, while the stores, services and trace it
// was given still exist.
struct Game {
  engine::MemoryPreferenceStore prefs;
  engine::FixedReachability network{engine::Reachability::LocalArea};
  engine::HouseAdService ads{{.loadSeconds = 0.5, .autoCloseSeconds = 0.0}};
  engine::Trace trace;  // no sink, as in play
  std::unique_ptr<engine::sdl::WindowedHost> host;

  Game(const engine::AssetCatalog& catalog, std::optional<double> fixedStep) {
    host = std::make_unique<engine::sdl::WindowedHost>(
        game::componentRegistry(), catalog,
        engine::sdl::WindowedHost::Services{prefs, network, ads}, trace,
        engine::sdl::WindowOptions{.fixedStep = fixedStep});
  }
  // Adds no wait of its own between frames: with the fixed step, 60 frames are one second of game
  // time however long they take to compute.
  void frames(int count) {
    for (int i = 0; i < count; ++i) {
      host->handleEvents();
      host->step();
      host->present();
    }
  }
};

// At the fixed step of 1/60 s this is 5 seconds of game time, passed before anything is timed or
// captured.
constexpr int kFramesToThePanel = 300;

// A texture's pixels, drawn alone onto a clear picture of its size.
std::vector<Uint8> pixelsOf(SDL_Renderer* renderer, SDL_Texture* texture, int& width, int& height) {
  SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
  SDL_Texture* target =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
  SDL_SetRenderTarget(renderer, target);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
  SDL_RenderClear(renderer);
  // The texture still belongs to the game and may carry a tint, an alpha or a blend mode. They are
  // saved here, neutralised for the copy and put back afterwards, so the pixels come out plain and
  // later draws are unaffected.
  Uint8 r, g, b, a;
  SDL_BlendMode blend;
  SDL_GetTextureColorMod(texture, &r, &g, &b);
  SDL_GetTextureAlphaMod(texture, &a);
  SDL_GetTextureBlendMode(texture, &blend);
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  // Without blending the copy replaces the target's pixels, alpha included; alpha blending would
  // darken the colours of half-transparent pixels.
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  SDL_RenderCopy(renderer, texture, nullptr, nullptr);
  std::vector<Uint8> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  // Reads from the current render target, so it has to come before the target is reset. Rows are
  // packed without padding: a 100x50 texture gives 20000 bytes.
  SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), width * 4);
  SDL_SetTextureColorMod(texture, r, g, b);
  SDL_SetTextureAlphaMod(texture, a);
  SDL_SetTextureBlendMode(texture, blend);
  SDL_SetRenderTarget(renderer, nullptr);
  SDL_DestroyTexture(target);
  return pixels;
}

}  // namespace

FrameCost levelOneFrameCost(const engine::AssetCatalog& catalog, int frames) {
  Game game(catalog, 1.0 / 60);
  game.host->start("Level 1");
  game.frames(kFramesToThePanel);
  std::vector<double> costs;
  costs.reserve(static_cast<std::size_t>(frames));
  for (int i = 0; i < frames; ++i) {
    double started = threadSeconds();
    game.frames(1);
    costs.push_back(threadSeconds() - started);
  }
  FrameCost cost;
  for (double each : costs) cost.meanMs += each * 1000 / static_cast<double>(costs.size());
  std::sort(costs.begin(), costs.end());
  // The upper middle of the sorted costs: of 600 frames, the 301st smallest. `frames` must be at
  // least 1.
  cost.medianMs = costs[costs.size() / 2] * 1000;
  return cost;
}

std::size_t captureLevelOneFrame(const engine::AssetCatalog& catalog,
                                 const std::filesystem::path& folder) {
  Game game(catalog, 1.0 / 60);
  game.host->start("Level 1");
  game.frames(kFramesToThePanel);
  std::vector<engine::sdl::DrawCall> calls;
  // The log is attached for a single frame, so `calls` holds exactly that frame, and it is
  // detached before `calls` goes out of scope.
  game.host->drawer().setDrawLog(&calls);
  game.frames(1);
  game.host->drawer().setDrawLog(nullptr);

  SDL_Renderer* renderer = game.host->renderer();
  std::filesystem::create_directories(folder);
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer, &width, &height);
  std::ofstream list(folder / "draws.txt");
  list << width << ' ' << height << '\n';
  // Textures are numbered in the order they first appear, and each picture is written once: draws
  // of A, B, A are listed as 0, 1, 0 with two picture files.
  std::map<SDL_Texture*, int> numbers;
  for (const auto& call : calls) {
    int number = -1;
    if (call.texture) {
      auto [at, fresh] = numbers.emplace(call.texture, static_cast<int>(numbers.size()));
      number = at->second;
      if (fresh) {
        int w = 0, h = 0;
        auto pixels = pixelsOf(renderer, call.texture, w, h);
        std::ofstream picture(folder / ("picture_" + std::to_string(number) + ".rgba"),
                              std::ios::binary);
        // The picture file starts with width and height as 32-bit numbers in the machine's byte
        // order, followed by the RGBA rows.
        std::uint32_t size[2] = {static_cast<std::uint32_t>(w), static_cast<std::uint32_t>(h)};
        picture.write(reinterpret_cast<const char*>(size), sizeof size);
        picture.write(reinterpret_cast<const char*>(pixels.data()),
                      static_cast<std::streamsize>(pixels.size()));
      }
    }
    // A fill has no picture and is listed with number -1. The channels are widened to int because
    // a byte sent to a stream prints as a character.
    list << (call.texture ? "copy " : "fill ") << number << ' ' << call.target.x << ' '
         << call.target.y << ' ' << call.target.w << ' ' << call.target.h << ' ' << call.angle
         << ' ' << static_cast<int>(call.flip) << ' ' << int{call.color.r} << ' '
         << int{call.color.g} << ' ' << int{call.color.b} << ' ' << int{call.color.a} << '\n';
  }
  // The first call is the clear, which the peer makes itself.
  return calls.empty() ? 0 : calls.size() - 1;
}

PlayFrames playInRealTime(const engine::AssetCatalog& catalog, const std::string& scene,
                          std::vector<engine::Press> presses, int scenes) {
  Game game(catalog, std::nullopt);
  engine::PressScript script(std::move(presses));
  game.host->engine().addInputPhase([&](engine::Engine& e) { script(e); });
  game.host->start(scene);
  PlayFrames result;
  int changes = 0;
  // Stays at -1 until a scene changes, then counts the frames since: 0 and 1 are the two that go
  // into handOverMs. If they take 12 ms and 20 ms, the result is 20.
  int sinceChange = -1;
  double lastSceneStarted = 0;
  engine::sdl::runFrames(
      *game.host,
      [&] {
        // Uses unscaled time, so a game that slows or stops its own clock does not stretch the
        // last second.
        return changes >= scenes &&
               game.host->engine().clock().unscaledTime() - lastSceneStarted >= 1.0;
      },
      [&](const engine::sdl::FrameReport& report) {
        ++result.total;
        result.worstMs = std::max(result.worstMs, report.workSeconds * 1000);
        if (report.workSeconds > kFrameBudget) ++result.over;
        if (report.sceneChanged) {
          ++changes;
          sinceChange = 0;
          lastSceneStarted = game.host->engine().clock().unscaledTime();
        }
        if (sinceChange >= 0 && sinceChange < 2) {
          result.handOverMs = std::max(result.handOverMs, report.workSeconds * 1000);
          ++sinceChange;
        }
      });
  return result;
}

}  // namespace table

// Start-up, the hand-over frame and the memory in play do not grow with the number of levels.
// The window starts on the start menu and walks through every level scene there is, each one
// loaded in the background and handed over; then the same with a catalogue that also holds
// 8 and 42 synthetic heavy scenes (a full-screen backdrop and 40 props, all of art of their
// own, the weight of a level drawn like Level 1).
//   build/bench/benchmarks/tightspot_bench --benchmark_filter=Flat
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/sdl/windowed_host.h"
#include "game/game_setup.h"

namespace {

namespace fs = std::filesystem;

constexpr int kPropsPerScene = 40;

struct Catalogue {
  engine::AssetCatalog catalog = engine::AssetCatalog::loadFolder(TIGHTSPOT_ASSETS_DIR);
  std::vector<std::string> levels;  // in the order they are walked
  fs::path art;

  explicit Catalogue(int synthetic) {
    for (const auto& name : catalog.buildList()) {
      if (name.rfind("Level ", 0) == 0) levels.push_back(name);
    }
    art = fs::temp_directory_path() / ("tightspot-flat-" + std::to_string(::getpid()));
    fs::create_directories(art);
    for (int k = 0; k < synthetic; ++k) addHeavyScene(k);
  }
  ~Catalogue() {
    std::error_code ignored;
    fs::remove_all(art, ignored);
  }

  std::string sprite(const std::string& id, int width, int height, const std::string& body) {
    fs::path file = art / (id + ".svg");
    std::ofstream(file) << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << width
                        << "\" height=\"" << height << "\">" << body << "</svg>";
    catalog.addSprite(id, file);
    return id;
  }

  void addHeavyScene(int k) {
    auto colour = [&](int i) {
      char text[8];
      std::snprintf(text, sizeof text, "#%02x%02x%02x", (k * 37 + i * 11) % 256,
                    (k * 91 + i * 53) % 256, (k * 13 + i * 29) % 256);
      return std::string(text);
    };
    std::string backdrop;
    for (int band = 0; band < 24; ++band) {
      backdrop += "<rect y=\"" + std::to_string(band * 80) +
                  "\" width=\"1080\" height=\"80\" fill=\"" + colour(band) + "\"/>";
    }
    std::string objects = R"({"name":"Backdrop","position":[540,960],"components":[)"
                          R"({"type":"SpriteRenderer","fields":{"sprite":")" +
                          sprite("heavy" + std::to_string(k) + "_backdrop", 1080, 1920, backdrop) +
                          R"(","order":0}}]})";
    for (int i = 0; i < kPropsPerScene; ++i) {
      std::string prop = sprite("heavy" + std::to_string(k) + "_prop" + std::to_string(i), 300, 300,
                                "<circle cx=\"150\" cy=\"150\" r=\"140\" fill=\"" + colour(i) +
                                    "\" stroke=\"#3a2f2a\" stroke-width=\"8\"/>");
      objects += R"(,{"name":"Prop)" + std::to_string(i) + R"(","position":[)" +
                 std::to_string(120 + (i % 5) * 210) + "," + std::to_string(160 + (i / 5) * 220) +
                 R"(],"components":[{"type":"SpriteRenderer","fields":{"sprite":")" + prop +
                 R"(","order":)" + std::to_string(10 + i) + "}}]}";
    }
    std::string name = "Heavy " + std::to_string(k);
    catalog.addScene(name, {"heavy.json", {}, R"({"objects":[)" + objects + "]}"});
    levels.push_back(name);
  }
};

double msSince(std::chrono::steady_clock::time_point started) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started)
      .count();
}

// Arg: how many synthetic heavy scenes the catalogue holds besides the level scenes it ships.
void FlatAsLevelsGrow(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  Catalogue catalogue(static_cast<int>(state.range(0)));
  const fs::path cache = catalogue.art / "cache";
  double firstFrame = 0;
  double worstHandOver = 0;
  std::size_t mostKept = 0;
  for (auto _ : state) {
    engine::MemoryPreferenceStore prefs;
    engine::FixedReachability network{engine::Reachability::LocalArea};
    engine::HouseAdService ads{{.loadSeconds = 0.5, .autoCloseSeconds = 0.0}};
    engine::Trace trace;
    auto started = std::chrono::steady_clock::now();
    engine::sdl::WindowedHost host(game::componentRegistry(), catalogue.catalog,
                                   {prefs, network, ads}, trace,
                                   engine::sdl::WindowOptions{.cache = cache});
    host.start("Start Menu");
    host.step();
    host.present();
    firstFrame = std::max(firstFrame, msSince(started));
    for (const auto& level : catalogue.levels) {
      auto load = host.engine().scenes().loadAsync(level);
      load->setAllowSceneActivation(false);
      while (load->progress() < 0.9f) {
        host.step();
        host.present();
      }
      load->setAllowSceneActivation(true);
      auto switched = std::chrono::steady_clock::now();
      host.step();  // the switch happens at the end of this frame
      host.step();  // the new scene starts
      host.present();
      worstHandOver = std::max(worstHandOver, msSince(switched));
      for (int frame = 0; frame < 10; ++frame) {
        host.step();
        host.present();
      }
      mostKept = std::max(mostKept, host.assetBytesKept());
    }
  }
  state.counters["scenes"] = static_cast<double>(catalogue.levels.size());
  state.counters["first_frame_ms"] = firstFrame;
  state.counters["worst_handover_ms"] = worstHandOver;
  state.counters["most_kept_MiB"] = static_cast<double>(mostKept) / (1024.0 * 1024.0);
}
BENCHMARK(FlatAsLevelsGrow)->Arg(0)->Arg(8)->Arg(42)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

// tightspot: the game's command line.
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "app/front_ends.h"
#include "app/options.h"
#include "app/stop_signals.h"
#include "engine/platform/installed_data.h"
#include "engine/scenefile/asset_catalog.h"
#include "engine/scenefile/scene_builder.h"
#include "game/game_setup.h"
#include "levels/all_levels.h"
#include "levels/script_printer.h"

namespace {

// --assets, else TIGHTSPOT_ASSETS, else the assets installed with the binary, else the
// source tree's (a binary run from its build folder).
std::filesystem::path assetsFolder(const app::Options& options) {
  if (options.assets) return *options.assets;
  if (const char* fromEnv = std::getenv("TIGHTSPOT_ASSETS"); fromEnv && *fromEnv) return fromEnv;
  if (auto installed = engine::installedData(TIGHTSPOT_INSTALLED_ASSETS, "manifest.json")) {
    return *installed;
  }
  return TIGHTSPOT_ASSETS_DIR;
}

int listScenes(const engine::AssetCatalog& catalog) {
  engine::SceneBuilder builder(game::componentRegistry(), catalog, nullptr);
  int status = 0;
  const auto& list = catalog.buildList();
  for (std::size_t i = 0; i < list.size(); ++i) {
    std::string controller;
    try {
      controller = game::levelControllerOf(*builder.build(list[i]));
    } catch (const std::exception& error) {
      std::cerr << "tightspot: " << error.what() << '\n';
      status = 1;
    }
    std::cout << i << '\t' << list[i] << '\t' << controller << '\n';
  }
  return status;
}

int printLevels(const std::string& name) {
  bool found = false;
  for (const auto* type : game::levels::allLevelTypes()) {
    if (name != "all" && type->name() != name) continue;
    game::levels::printTables(*type, std::cout);
    found = true;
  }
  if (found) return 0;
  std::cerr << "tightspot: no level script \"" << name << "\"\n";
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  app::catchStopSignals();
  std::vector<std::string> args(argv + 1, argv + argc);
  app::ParseResult parsed = app::parseOptions(args);
  if (!parsed.error.empty()) {
    // One line: what was wrong and the range that holds; --help has the rest.
    std::cerr << "tightspot: " << parsed.error << " (see tightspot --help)\n";
    return 2;
  }
  const app::Options& options = parsed.options;
  if (options.help) {
    std::cout << app::usage();
    return 0;
  }

  if (options.printLevel) return printLevels(*options.printLevel);

  engine::AssetCatalog catalog;
  try {
    // In a window the clip recipes are read while the window opens; every other run settles
    // them here, so that a bad recipe file is reported like any other bad asset.
    const bool windowed = !options.listScenes && !options.exportSounds && !options.screenshot &&
                          !options.autoplay && !options.headless;
    catalog = engine::AssetCatalog::loadFolder(
        assetsFolder(options), windowed ? engine::AssetCatalog::ClipReading::InBackground
                                        : engine::AssetCatalog::ClipReading::Now);
  } catch (const std::exception& error) {
    std::cerr << "tightspot: the assets did not load: " << error.what() << '\n';
    return 1;
  }
  if (options.listScenes) return listScenes(catalog);
  if (options.exportSounds) return app::exportSounds(catalog, *options.exportSounds);
  const std::string first = options.scene                 ? *options.scene
                            : catalog.buildList().empty() ? std::string()
                                                          : catalog.buildList().front();
  if (auto problem = app::pressesThatCannotLand(options, catalog, first); !problem.empty()) {
    std::cerr << "tightspot: " << problem << " (see tightspot --help)\n";
    return 2;
  }
  int status = 0;
  if (options.screenshot) {
    status = app::runScreenshot(options, catalog);
  } else if (options.autoplay) {
    status = app::runAutoplay(options, catalog);
  } else if (options.headless) {
    status = app::runHeadless(options, catalog);
  } else {
    status = app::runWindowed(options, catalog);
  }
  // Ended by SIGINT or SIGTERM: the shell's status for it, once the run has wound up.
  if (const int signal = app::stopSignal(); signal != 0) return 128 + signal;
  return status;
}

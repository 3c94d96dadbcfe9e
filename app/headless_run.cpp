#include <iostream>

#include "app/front_ends.h"
#include "app/run_session.h"
#include "engine/headless/headless_host.h"
#include "game/game_setup.h"

namespace app {

int runHeadless(const Options& options, const engine::AssetCatalog& catalog) {
  RunSession session(options, false);
  if (!session.ready()) return 1;
  engine::HeadlessHost game(game::componentRegistry(), catalog,
                            {session.prefs(), session.network(), session.ads()}, session.trace(),
                            {options.dt, options.loadSeconds});
  session.attach(game.engine());
  try {
    game.start(session.firstScene(catalog));
  } catch (const engine::SceneLoadError& error) {
    std::cerr << "tightspot: " << error.what() << '\n';
    return 1;
  }
  try {
    do {
      game.step();
    } while (!session.over());
    session.finish(session.reason());
  } catch (const std::exception& error) {
    std::cerr << "tightspot: the game stopped: " << error.what() << '\n';
    session.trace().emit("run_end", {{"reason", "error"}});
    return 3;
  }
  return 0;
}

}  // namespace app

#include <iostream>

#include "app/front_ends.h"
#include "app/run_session.h"
#include "engine/headless/headless_host.h"
#include "engine/sdl/offscreen_canvas.h"
#include "engine/sdl/sdl_session.h"
#include "game/game_setup.h"

namespace app {

int runScreenshot(const Options& options, const engine::AssetCatalog& catalog) {
  RunSession session(options, false);
  if (!session.ready()) return 1;
  engine::HeadlessHost game(game::componentRegistry(), catalog,
                            {session.prefs(), session.network(), session.ads()}, session.trace(),
                            {options.dt, options.loadSeconds});
  session.attach(game.engine());
  try {
    engine::sdl::SdlSession sdl(false, false);
    engine::sdl::OffscreenCanvas canvas(catalog, options.windowWidth, options.windowHeight);
    game.start(session.firstScene(catalog));
    const double at = options.at.value_or(0);
    // A house ad that comes up in the frame asked for is in the picture.
    while (game.engine().clock().gameTime() + 1e-9 < at) {
      double before = game.engine().clock().gameTime();
      game.step();
      if (game.engine().clock().gameTime() == before && !game.engine().paused() &&
          game.engine().clock().timeScale() == 0) {
        break;  // frozen: the picture will not change any more
      }
    }
    canvas.draw(*game.engine().scenes().active(), session.ads().shownAd());
    if (!canvas.savePng(*options.screenshot)) {
      std::cerr << "tightspot: cannot write " << options.screenshot->string() << '\n';
      return 1;
    }
    session.finish("screenshot");
    if (auto missing = canvas.missingSprites(); !missing.empty()) {
      for (const auto& id : missing)
        std::cerr << "tightspot: sprite \"" << id << "\" could not be drawn\n";
      return 4;
    }
  } catch (const engine::SceneLoadError& error) {
    std::cerr << "tightspot: " << error.what() << '\n';
    return 1;
  } catch (const std::exception& error) {
    std::cerr << "tightspot: " << error.what() << '\n';
    return 3;
  }
  return 0;
}

}  // namespace app

#include <iostream>

#include "app/front_ends.h"
#include "app/run_session.h"
#include "app/stop_signals.h"
#include "engine/sdl/offscreen_canvas.h"
#include "engine/sdl/sdl_session.h"

namespace app {

int runScreenshot(const Options& options, const engine::AssetCatalog& catalog) {
  RunSession session(options, false);
  if (!session.ready()) return 1;
  auto game = session.headlessHost(catalog);
  return session.guarded([&] {
    engine::sdl::SdlSession sdl(false, false);
    engine::sdl::OffscreenCanvas canvas(catalog, options.windowWidth, options.windowHeight);
    engine::Engine& engine = game->engine();
    game->start(session.firstScene(catalog));
    const double at = options.at.value_or(0);
    // A house ad that comes up in the frame asked for is in the picture. However far --at is,
    // the run takes no more steps than any run does, and ends at once on SIGINT or SIGTERM.
    for (std::int64_t steps = 0; engine.clock().gameTime() + 1e-9 < at; ++steps) {
      if (steps >= session.stepLimit() || app::stopSignal() != 0) break;
      double before = engine.clock().gameTime();
      game->step();
      bool frozen = engine.clock().timeScale() == 0 && !engine.paused();
      if (frozen && engine.clock().gameTime() == before) break;  // nothing will change any more
    }
    if (app::stopSignal() != 0) {  // no picture of a moment nobody asked for
      session.finish("signal");
      return 0;
    }
    canvas.draw(*engine.scenes().active(), session.ads().shownAd());
    if (!canvas.savePng(*options.screenshot)) {
      std::cerr << "tightspot: cannot write " << options.screenshot->string() << '\n';
      return 1;
    }
    session.finish("screenshot");
    auto missing = canvas.missingSprites();
    for (const auto& id : missing) {
      std::cerr << "tightspot: sprite \"" << id << "\" could not be drawn\n";
    }
    return missing.empty() ? 0 : 4;
  });
}

}  // namespace app

#include <SDL.h>

#include "app/front_ends.h"
#include "app/run_session.h"
#include "app/stop_signals.h"
#include "engine/sdl/windowed_host.h"
#include "game/game_setup.h"

namespace app {

namespace {
constexpr Uint32 kFrameMs = 16;  // about 60 frames a second when the display does not pace us
}

int runWindowed(const Options& options, const engine::AssetCatalog& catalog) {
  // A command line that scripts the run (presses, an end time) is a test: it ends like a
  // headless run, nobody is there to close an ad, and with --dt it steps exactly as one does.
  const bool scripted = !options.presses.empty() || options.until.has_value();
  RunSession session(options, !scripted);
  if (!session.ready()) return 1;
  engine::sdl::WindowOptions window;
  window.width = options.windowWidth;
  window.height = options.windowHeight;
  window.fullscreen = options.fullscreen;
  if (options.dtGiven) window.fixedStep = options.dt;
  return session.guarded([&] {
    engine::sdl::WindowedHost game(game::componentRegistry(), catalog,
                                   {session.prefs(), session.network(), session.ads()},
                                   session.trace(), window);
    session.attach(game.engine());
    game.start(session.firstScene(catalog));
    while (game.handleEvents() && app::stopSignal() == 0) {
      Uint32 started = SDL_GetTicks();
      game.step();
      game.present();
      if (scripted && session.over()) break;
      if (options.frames && game.framesPresented() >= static_cast<std::uint64_t>(*options.frames)) {
        break;
      }
      Uint32 spent = SDL_GetTicks() - started;
      if (!window.fixedStep && spent < kFrameMs) SDL_Delay(kFrameMs - spent);
    }
    std::string reason = session.reason();
    if (reason.empty()) reason = app::stopSignal() != 0 ? "signal" : "window_closed";
    session.finish(reason);
    return 0;
  });
}

}  // namespace app

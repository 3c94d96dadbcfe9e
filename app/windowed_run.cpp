#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <memory>

#include "app/front_ends.h"
#include "app/run_session.h"
#include "app/stop_signals.h"
#include "engine/sdl/frame_loop.h"
#include "engine/sdl/windowed_host.h"
#include "game/game_setup.h"

namespace app {

namespace {

// TIGHTSPOT_FIRST_FRAME_FD names a file descriptor that gets one byte once the first frame is
// on screen: how the performance table times start-up without counting the way out.
void signalFirstFrame() {
  const char* fd = std::getenv("TIGHTSPOT_FIRST_FRAME_FD");
  if (!fd || !*fd) return;
  char* end = nullptr;
  long number = std::strtol(fd, &end, 10);
  if (*end != '\0' || number < 0) return;
  const char byte = 1;
  if (::write(static_cast<int>(number), &byte, 1) != 1) return;
  ::close(static_cast<int>(number));
}

}  // namespace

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
    std::unique_ptr<engine::sdl::WindowedHost> host;
    try {
      host = std::make_unique<engine::sdl::WindowedHost>(
          game::componentRegistry(), catalog,
          engine::sdl::WindowedHost::Services{session.prefs(), session.network(), session.ads()},
          session.trace(), window);
    } catch (const engine::sdl::NoDisplayError& error) {
      std::cerr << "tightspot: " << error.what() << '\n';
      session.finish("no_display");
      return kExitNoDisplay;
    }
    try {
      catalog.settleClips();
    } catch (const std::exception& error) {
      std::cerr << "tightspot: the assets did not load: " << error.what() << '\n';
      return 1;
    }
    engine::sdl::WindowedHost& game = *host;
    session.attach(game.engine());
    game.start(session.firstScene(catalog));
    std::uint64_t frames = 0;
    engine::sdl::runFrames(
        game,
        [&] {
          if (scripted && session.over()) return true;
          if (app::stopSignal() != 0) return true;
          return options.frames && frames >= static_cast<std::uint64_t>(*options.frames);
        },
        [&](const engine::sdl::FrameReport&) {
          if (++frames == 1) signalFirstFrame();
        });
    std::string reason = session.reason();
    if (reason.empty()) {
      reason = app::stopSignal() != 0          ? "signal"
               : game.engine().quitRequested() ? "quit"
                                               : "window_closed";
    }
    session.finish(reason);
    return 0;
  });
}

}  // namespace app

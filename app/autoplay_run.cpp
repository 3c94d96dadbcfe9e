/*
 * Plays the game without a window, letting the Autoplayer choose the answers one step at a time,
 * and turns its outcome or a stop signal into a finish reason and an exit status.
 */
#include <iostream>

#include "app/front_ends.h"
#include "app/run_session.h"
#include "app/stop_signals.h"
#include "game/autoplay.h"

namespace app {

int runAutoplay(const Options& options, const engine::AssetCatalog& catalog) {
  RunSession session(options, false);
  if (!session.ready()) return 1;
  // Made before the engine and gone after it: the engine calls into it to its last step.
  game::Autoplayer player(*options.autoplay, std::cout);
  auto game = session.headlessHost(catalog);
  player.attach(game->engine());
  return session.guarded([&] {
    game->start(session.firstScene(catalog));
    // afterStep() also runs once before the first step. A signal is looked at only while Playing,
    // so an outcome already reached wins.
    while (player.afterStep() == game::AutoplayOutcome::Playing) {
      if (stopSignal() != 0) {
        session.finish("signal");
        return 0;
      }
      game->step();
    }
    switch (player.outcome()) {
      case game::AutoplayOutcome::PlayedThrough:
        session.finish("autoplay_done");
        return 0;
      case game::AutoplayOutcome::ReachedPlaceholder:
        session.finish("autoplay_placeholder");
        return kExitPlaceholder;
      default:
        session.finish("autoplay_failed");
        return kExitLevelFailed;
    }
  });
}

}  // namespace app

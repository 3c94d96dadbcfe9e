/*
 * Runs the game without a window, stepping until the session calls the run over, and finishes with
 * the reason the session settled on.
 */
#include "app/front_ends.h"
#include "app/run_session.h"

namespace app {

int runHeadless(const Options& options, const engine::AssetCatalog& catalog) {
  RunSession session(options, false);
  if (!session.ready()) return 1;
  auto game = session.headlessHost(catalog);
  return session.guarded([&] {
    game->start(session.firstScene(catalog));
    do {
      game->step();
    } while (!session.over());
    session.finish(session.reason());
    return 0;
  });
}

}  // namespace app

/*
 * Wires a scene source, silent audio and the caller's services into an engine, then drives it by a
 * virtual clock.
 */
#include "engine/headless/headless_host.h"

namespace engine {

HeadlessHost::HeadlessHost(const ComponentRegistry& registry, const AssetCatalog& catalog,
                           Services services, Trace& trace, HeadlessOptions options)
    : options_(options),
      source_(registry, catalog, simulatedLoadJobs(options.loadSeconds)),
      engine_(Engine::Platform{source_, audio_, services.prefs, services.network, services.ads},
              trace) {
  source_.attach(engine_);
}

void HeadlessHost::step() {
  // Rounding the running totals and stepping by their difference keeps rounding errors from piling
  // up.
  std::int64_t before = secondsToNs(static_cast<double>(steps_) * options_.stepSeconds);
  ++steps_;
  std::int64_t after = secondsToNs(static_cast<double>(steps_) * options_.stepSeconds);
  engine_.step(after - before);
}

}  // namespace engine

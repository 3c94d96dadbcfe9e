#include "services/ad_quiet_panel.h"

#include <string>

#include "engine/core/engine.h"

namespace game::services {

void AdQuietPanel::appeared() {
  const std::uint64_t frame = engine().clock().frame();
  // Up without a break since the last frame: not a new appearance.
  if (up_ && lastUpFrame_ + 1 >= frame) return;
  up_ = true;
  lastUpFrame_ = frame;
  engine().ads().service().quietMomentBegan();
}

void AdQuietPanel::onFrame() {
  appeared();
  lastUpFrame_ = engine().clock().frame();
}

void registerAdQuietPanel(engine::ComponentRegistry& registry) {
  registry.define<AdQuietPanel>(std::string(AdQuietPanel::kTypeName));
}

}  // namespace game::services

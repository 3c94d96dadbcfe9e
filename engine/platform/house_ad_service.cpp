#include <string>
#include <string_view>

#include "engine/platform/ad_service.h"

namespace engine {

HouseAdService::HouseAdService(Options options) : options_(options) {}

// House ads are our own and served from the game's data: no key, no user and no start-up.
// The key is deliberately not kept, so nothing here can leak it.
void HouseAdService::setSdkKey(const Secret&) {}
void HouseAdService::setUserId(std::string_view) {}
void HouseAdService::initialize() {}

void HouseAdService::load(AdKind kind, std::string_view unit) {
  Slot& slot = slots_[{kind, std::string(unit)}];
  if (slot.loading || slot.ready) return;
  slot.loading = true;
  slot.loadElapsed = 0;
}

bool HouseAdService::isReady(AdKind kind, std::string_view unit) {
  const auto found = slots_.find({kind, std::string(unit)});
  return found != slots_.end() && found->second.ready;
}

void HouseAdService::show(AdKind kind, std::string_view unit) {
  if (shown_) return;
  const auto found = slots_.find({kind, std::string(unit)});
  if (found == slots_.end() || !found->second.ready) return;
  found->second.ready = false;
  const double closableAfter = kind == AdKind::Rewarded ? options_.rewardedLockSeconds : 0.0;
  shown_ = ShownAd{kind, std::string(unit), 0.0, closableAfter};
}

void HouseAdService::tick(double unscaledSeconds) {
  for (auto& [key, slot] : slots_) {
    if (!slot.loading) continue;
    slot.loadElapsed += unscaledSeconds;
    if (slot.loadElapsed >= options_.loadSeconds) {
      slot.loading = false;
      slot.ready = true;
    }
  }
  if (!shown_) return;
  shown_->elapsed += unscaledSeconds;
  // A headless run has no player to wait out the lock, so the timer closes it regardless.
  if (options_.autoCloseSeconds && shown_->elapsed >= *options_.autoCloseSeconds) shown_.reset();
}

std::optional<ShownAd> HouseAdService::shownAd() const {
  return shown_;
}

void HouseAdService::close() {
  if (shown_ && shown_->elapsed >= shown_->closableAfter) shown_.reset();
}

}  // namespace engine

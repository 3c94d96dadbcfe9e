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
  return found != slots_.end() && found->second.ready && !declines(kind);
}

void HouseAdService::show(AdKind kind, std::string_view unit) {
  if (shown_ || declines(kind)) return;
  const auto found = slots_.find({kind, std::string(unit)});
  if (found == slots_.end() || !found->second.ready) return;
  found->second.ready = false;
  if (kind == AdKind::Interstitial) lastInterstitialAt_ = playSeconds_;
  const double closableAfter = kind == AdKind::Rewarded ? options_.rewardedLockSeconds : 0.0;
  shown_ = ShownAd{kind, std::string(unit), 0.0, closableAfter, shows_++};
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
  if (!shown_) {
    playSeconds_ += unscaledSeconds;
    return;
  }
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

void HouseAdService::quietMomentBegan() {
  quietSince_ = playSeconds_;
}

std::optional<std::string> HouseAdService::declines(AdKind kind) const {
  if (kind != AdKind::Interstitial) return std::nullopt;
  // A hair of slack, so that a wait the game counts in frames lands on the rule's edge.
  constexpr double kSlack = 1e-6;
  if (quietSince_ && playSeconds_ - *quietSince_ + kSlack < options_.quietSeconds) {
    return "quiet moment";
  }
  if (lastInterstitialAt_ &&
      playSeconds_ - *lastInterstitialAt_ + kSlack < options_.interstitialSpacing) {
    return "shown recently";
  }
  return std::nullopt;
}

}  // namespace engine

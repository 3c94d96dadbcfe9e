#pragma once
// The two ad placements: each starts the ad service when it registers and loads, checks and
// shows one kind of full-screen ad for its ad unit. The game reads no result back: loads and
// shows are fire-and-forget, and a rewarded ad grants nothing.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/component_registry.h"
#include "engine/platform/ad_service.h"

namespace game::services {

// What both placements do, for their own kind of ad and their own instance slot.
template <class Self, engine::AdKind Kind>
class AdPlacement : public engine::Component {
 public:
  std::string adUnitId;

  // Registers and starts the ad service, unless a live placement of this kind is registered;
  // then this one stays idle and touches nothing.
  void onCreate() override;

  void load();
  // Loads first when nothing is ready, then asks to show in either case.
  void show();
  // Loads when nothing is ready.
  void loadIfNotReady();

 private:
  bool ready();
  [[maybe_unused]] std::int32_t retryAttempt_ = 0;  // reserved for a retry policy; unused
};

class InterstitialAdsCtrl final
    : public AdPlacement<InterstitialAdsCtrl, engine::AdKind::Interstitial> {
 public:
  static constexpr std::string_view kTypeName = "InterstitialAdsCtrl";
  void LoadInterstitial() { load(); }
  void ShowInterstitial() { show(); }
  void CheckIfInterstitialLoaded() { loadIfNotReady(); }
};

class AdsCtrl final : public AdPlacement<AdsCtrl, engine::AdKind::Rewarded> {
 public:
  static constexpr std::string_view kTypeName = "AdsCtrl";
  void LoadRewardedAd() { load(); }
  void ShowRewardedAd() { show(); }
  void CheckIfRewardedLoaded() { loadIfNotReady(); }
};

void registerAdPlacements(engine::ComponentRegistry& registry);

}  // namespace game::services

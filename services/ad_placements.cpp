/*
 * Implements one shared ad placement as a template over the concrete component and the ad kind.
 * Creation claims a slot, starts the ad service and requests a first ad; the named operations in
 * the derived classes then forward to load, show and loadIfNotReady. No readiness is stored here:
 * it is asked of the service whenever it is needed.
 */
#include "services/ad_placements.h"

#include "engine/core/engine.h"
#include "common/execution_order.h"

namespace game::services {

// Both placements identify the player to the ad service the same way.
constexpr std::string_view kAdUserId = "USER_ID";

template <class Self, engine::AdKind Kind>
void AdPlacement<Self, Kind>::onCreate() {
  auto& slots = engine().slots();
  // The slot is looked up by the concrete class, so an interstitial and a rewarded placement do
  // not block each other, while a second one of the same class stops here.
  if (slots.template get<Self>()) return;
  slots.claim(static_cast<Self&>(*this));
  auto& ads = engine().ads();
  // The key and user id are set before initialize, and the first load is requested after it.
  ads.setSdkKey(ads.configuredKey());
  ads.setUserId(kAdUserId);
  ads.initialize();
  load();
}

template <class Self, engine::AdKind Kind>
void AdPlacement<Self, Kind>::load() {
  engine().ads().load(Kind, adUnitId);
}

template <class Self, engine::AdKind Kind>
bool AdPlacement<Self, Kind>::ready() {
  return engine().ads().isReady(Kind, adUnitId);
}

template <class Self, engine::AdKind Kind>
void AdPlacement<Self, Kind>::show() {
  // The result of load is not awaited, so the show request below goes out whether or not an ad has
  // become ready.
  if (!ready()) load();
  engine().ads().show(Kind, adUnitId);
}

template <class Self, engine::AdKind Kind>
void AdPlacement<Self, Kind>::loadIfNotReady() {
  if (!ready()) load();
}

// The template bodies live in this source file, so each placement class needs its instantiation
// here; a new one without it would fail to link.
template class AdPlacement<InterstitialAdsCtrl, engine::AdKind::Interstitial>;
template class AdPlacement<AdsCtrl, engine::AdKind::Rewarded>;

void registerAdPlacements(engine::ComponentRegistry& registry) {
  registry.define<InterstitialAdsCtrl>(std::string(InterstitialAdsCtrl::kTypeName))
      .order(kServicesRunFirst)
      .field("adUnitId", &InterstitialAdsCtrl::adUnitId, {.required = true})
      .operation("LoadInterstitial", &InterstitialAdsCtrl::LoadInterstitial)
      .operation("ShowInterstitial", &InterstitialAdsCtrl::ShowInterstitial)
      .operation("CheckIfInterstitialLoaded", &InterstitialAdsCtrl::CheckIfInterstitialLoaded);
  registry.define<AdsCtrl>(std::string(AdsCtrl::kTypeName))
      .order(kServicesRunFirst)
      .field("adUnitId", &AdsCtrl::adUnitId, {.required = true})
      .operation("LoadRewardedAd", &AdsCtrl::LoadRewardedAd)
      .operation("ShowRewardedAd", &AdsCtrl::ShowRewardedAd)
      .operation("CheckIfRewardedLoaded", &AdsCtrl::CheckIfRewardedLoaded);
}

}  // namespace game::services

// The two ad placements: each registers and starts the ad service once per live instance, and
// a show with nothing ready asks for a load and still asks to show.
#include <gtest/gtest.h>

#include "engine/headless/headless_host.h"
#include "game/game_setup.h"
#include "tests/support/game_harness.h"

namespace {

using Call = engine::RecordingAdService::Call;
using testing_support::GameHarness;

const std::vector<Call> kRegistration = {
    {"set_sdk_key", ""}, {"set_user_id", ""},
    {"initialize", ""},  {"load_interstitial", "house-interstitial"},
    {"set_sdk_key", ""}, {"set_user_id", ""},
    {"initialize", ""},  {"load_rewarded", "house-rewarded"},
};

TEST(AdPlacements, RegisterAndStartTheServiceWhenCreatedAndAgainInTheReloadedScene) {
  GameHarness game({.recordAds = true});
  game.start("Level 1");
  std::vector<Call> created(game.recordedAds().calls().begin(),
                            game.recordedAds().calls().begin() + 8);
  EXPECT_EQ(created, kRegistration);
  EXPECT_EQ(game.recordedAds().lastUserId(), "USER_ID");

  ASSERT_TRUE(game.press("Shoot"));
  ASSERT_TRUE(game.runUntilScenesStarted(1));
  // Stage 7 showed the interstitial with none ready: ready?, load, then show anyway.
  const auto& calls = game.recordedAds().calls();
  auto show =
      std::find(calls.begin(), calls.end(), Call{"show_interstitial", "house-interstitial"});
  ASSERT_NE(show, calls.end());
  ASSERT_GE(show - calls.begin(), 2);
  EXPECT_EQ(*(show - 2), (Call{"interstitial_ready", "house-interstitial"}));
  EXPECT_EQ(*(show - 1), (Call{"load_interstitial", "house-interstitial"}));
  // The reloaded scene's placements found their slots empty and registered again.
  std::vector<Call> again(calls.end() - 10, calls.end() - 2);
  EXPECT_EQ(again, kRegistration);
}

TEST(AdPlacements, ASecondPlacementOfOneKindWhileTheFirstLivesTouchesNothing) {
  engine::AssetCatalog catalog = testing_support::shippedAssets();
  catalog.addScene("Twice", {"twice.json", {}, R"({"objects": [
      {"name": "First", "components": [{"type": "InterstitialAdsCtrl", "fields": {"adUnitId": "one"}}]},
      {"name": "Second", "components": [{"type": "InterstitialAdsCtrl", "fields": {"adUnitId": "two"}}]}
    ]})"});
  engine::MemoryPreferenceStore prefs;
  engine::FixedReachability network(engine::Reachability::LocalArea);
  engine::RecordingAdService ads;
  engine::Trace trace;
  engine::HeadlessHost host(game::componentRegistry(), catalog, {prefs, network, ads}, trace);
  host.start("Twice");
  host.step();
  EXPECT_EQ(ads.calls(), (std::vector<Call>{{"set_sdk_key", ""},
                                            {"set_user_id", ""},
                                            {"initialize", ""},
                                            {"load_interstitial", "one"}}));
}

}  // namespace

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

// The house ads' cap on a played run: the placements call as always, and the service answers.
// Two game overs in a row show one interstitial; the success panel is never covered.
TEST(AdPlacements, HouseInterstitialsAreCappedOnAPlayedRun) {
  GameHarness twice;
  twice.start("Level 1");
  ASSERT_TRUE(twice.press("Shoot"));
  ASSERT_TRUE(twice.runUntilScenesStarted(1));
  ASSERT_TRUE(twice.press("Shoot"));
  ASSERT_TRUE(twice.runUntilScenesStarted(1));
  auto shows = twice.events("ad", {{"call", "show_interstitial"}});
  auto declined = twice.events("ad", {{"call", "interstitial_declined"}});
  ASSERT_EQ(shows.size(), 2u) << "the level script asks at each game over";
  ASSERT_EQ(declined.size(), 1u);
  EXPECT_EQ(declined[0]["reason"], "shown recently");
  EXPECT_EQ(declined[0]["t"], shows[1]["t"]);

  GameHarness solved;
  solved.start("Level 1");
  ASSERT_TRUE(solved.press("Saw"));
  ASSERT_TRUE(solved.runFor(20));
  auto success = solved.find("action", {{"action", "show"}, {"field", "success"}});
  auto show = solved.find("ad", {{"call", "show_interstitial"}});
  ASSERT_TRUE(success && show);
  ASSERT_LT(solved.trace()[*show]["t"].get<double>() - solved.trace()[*success]["t"].get<double>(),
            2.0);
  EXPECT_EQ(solved.events("ad", {{"call", "interstitial_ready"}})[0]["ready"], false);
  EXPECT_EQ(solved.events("ad", {{"call", "interstitial_declined"}})[0]["reason"], "quiet moment");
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

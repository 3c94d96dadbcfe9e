/*
 * Drives two ad services through loading, readiness, showing and closing. In the house service
 * time moves only through `tick`: a load becomes ready after its delay, a show uses that readiness
 * up and fills `shownAd`, and `close` or the automatic close empties it again. Readiness belongs
 * to a pair of kind and unit, so the tests probe neighbouring pairs as well. The recording service
 * needs no clock here: a test sets readiness by hand and reads back the calls that were noted.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/platform/ad_service.h"
#include "engine/ui/house_ad_layout.h"
#include "tests/support/game_harness.h"

namespace {

using engine::AdKind;
using engine::HouseAdService;
using engine::RecordingAdService;

TEST(AdCallName, NamesEachCallAndKind) {
  struct Case {
    const char* verb;
    AdKind kind;
    const char* expected;
  };
  const std::vector<Case> cases = {
      {"load", AdKind::Interstitial, "load_interstitial"},
      {"load", AdKind::Rewarded, "load_rewarded"},
      {"ready", AdKind::Interstitial, "interstitial_ready"},
      {"ready", AdKind::Rewarded, "rewarded_ready"},
      {"show", AdKind::Interstitial, "show_interstitial"},
      {"show", AdKind::Rewarded, "show_rewarded"},
      {"declined", AdKind::Interstitial, "interstitial_declined"},
  };
  for (const auto& c : cases) EXPECT_EQ(engine::adCallName(c.verb, c.kind), c.expected);
}

// Durations are powers of two so the sums in these tests are exact.
HouseAdService::Options houseOptions() {
  // `autoCloseSeconds` keeps its default here; the one test that needs an automatic close sets it
  // itself.
  HouseAdService::Options options;
  options.loadSeconds = 0.5;
  options.rewardedLockSeconds = 4.0;
  return options;
}

TEST(HouseAds, LoadCompletesAfterTheDelayAndNotBefore) {
  HouseAdService ads(houseOptions());
  ads.load(AdKind::Interstitial, "menu");
  ads.tick(0.25);
  ads.load(AdKind::Interstitial, "menu");  // must not restart the load in flight
  EXPECT_FALSE(ads.isReady(AdKind::Interstitial, "menu"));
  ads.tick(0.125);
  EXPECT_FALSE(ads.isReady(AdKind::Interstitial, "menu"));
  // The ticks now add up to 0.25 + 0.125 + 0.125 = 0.5, exactly the load time. Had the second load
  // restarted the delay, only 0.25 would have counted and the ad would still be missing.
  ads.tick(0.125);
  EXPECT_TRUE(ads.isReady(AdKind::Interstitial, "menu"));
  EXPECT_FALSE(ads.isReady(AdKind::Rewarded, "menu"));
  EXPECT_FALSE(ads.isReady(AdKind::Interstitial, "level"));

  auto instantOptions = houseOptions();
  instantOptions.loadSeconds = 0;
  HouseAdService instant(instantOptions);
  instant.load(AdKind::Rewarded, "revive");
  // Even with no delay, a load finishes inside `tick` and not inside `load`, so a caller sees
  // readiness only after the next tick, be it one of zero length.
  EXPECT_FALSE(instant.isReady(AdKind::Rewarded, "revive"));
  instant.tick(0);
  EXPECT_TRUE(instant.isReady(AdKind::Rewarded, "revive"));
}

TEST(HouseAds, ShowNeedsAReadyAdOfThatKindAndUnitAndConsumesIt) {
  HouseAdService ads(houseOptions());
  ads.show(AdKind::Interstitial, "menu");
  EXPECT_FALSE(ads.shownAd());

  ads.load(AdKind::Interstitial, "menu");
  ads.tick(0.5);
  // Only the interstitial for "menu" is ready. The first call has the right unit with the wrong
  // kind, the second the right kind with the wrong unit, and neither may put anything on screen.
  ads.show(AdKind::Rewarded, "menu");
  ads.show(AdKind::Interstitial, "level");
  EXPECT_FALSE(ads.shownAd());

  ads.show(AdKind::Interstitial, "menu");
  ASSERT_TRUE(ads.shownAd());
  EXPECT_EQ(ads.shownAd()->kind, AdKind::Interstitial);
  EXPECT_EQ(ads.shownAd()->unit, "menu");
  EXPECT_FALSE(ads.isReady(AdKind::Interstitial, "menu"));

  ads.close();  // an interstitial may be closed at once
  EXPECT_FALSE(ads.shownAd());
  ads.show(AdKind::Interstitial, "menu");
  EXPECT_FALSE(ads.shownAd());
}

TEST(HouseAds, RewardedAdIsLockedUntilItsTimeIsUp) {
  HouseAdService ads(houseOptions());
  ads.load(AdKind::Rewarded, "revive");
  ads.tick(0.5);
  ads.show(AdKind::Rewarded, "revive");
  // At 3.5 of 4.0 seconds the close is ignored and the ad stays. The next half second brings it to
  // exactly 4.0, which is already enough to unlock it.
  ads.tick(3.5);
  ads.close();
  ASSERT_TRUE(ads.shownAd());
  EXPECT_EQ(ads.shownAd()->elapsed, 3.5);
  EXPECT_EQ(ads.shownAd()->closableAfter, 4.0);
  ads.tick(0.5);
  ads.close();
  EXPECT_FALSE(ads.shownAd());
}

TEST(HouseAds, AutoCloseIgnoresTheRewardedLock) {
  auto options = houseOptions();
  // The automatic close at 2.0 seconds lies well before the lock's end at 4.0, so the ad can only
  // vanish at 1.5 + 0.5 if the lock is passed over.
  options.autoCloseSeconds = 2.0;
  HouseAdService ads(options);
  ads.load(AdKind::Rewarded, "revive");
  ads.tick(0.5);
  ads.show(AdKind::Rewarded, "revive");
  ads.tick(1.5);
  EXPECT_TRUE(ads.shownAd());
  ads.tick(0.5);
  EXPECT_FALSE(ads.shownAd());
}

TEST(HouseAds, SecondShowWhileOneIsOnScreenIsIgnored) {
  HouseAdService ads(houseOptions());
  ads.load(AdKind::Interstitial, "menu");
  ads.load(AdKind::Rewarded, "revive");
  ads.tick(0.5);
  ads.show(AdKind::Interstitial, "menu");
  // A refused show must not use up the rewarded ad, which is why it is still ready at the end.
  ads.show(AdKind::Rewarded, "revive");
  ASSERT_TRUE(ads.shownAd());
  EXPECT_EQ(ads.shownAd()->kind, AdKind::Interstitial);
  EXPECT_TRUE(ads.isReady(AdKind::Rewarded, "revive"));
}

// The house cap on interstitials: one per 90 s of play (time with an ad on screen left out),
// none in a quiet moment's first two seconds; capped, none is ready and none shows. Rewarded
// ads, which the player asks for, are never capped.
TEST(HouseAds, InterstitialsAreCappedAsAdNetworksCapThem) {
  struct Case {
    const char* name;
    double shownBefore;  // seconds of play since an interstitial was shown; < 0: none yet
    double quietFor;     // seconds since a quiet moment began; < 0: none
    const char* declined;
  };
  const std::vector<Case> cases = {
      {"the first one", -1, -1, nullptr},
      {"89.5 s after the last", 89.5, -1, "shown recently"},
      {"90 s after the last", 90, -1, nullptr},
      {"a quiet moment's first 1.5 s", -1, 1.5, "quiet moment"},
      {"a quiet moment 2 s on", -1, 2, nullptr},
      {"both, the quiet moment first", 10, 0.5, "quiet moment"},
  };
  for (const auto& c : cases) {
    HouseAdService ads(houseOptions());  // closes only when told to
    if (c.shownBefore >= 0) {
      ads.load(AdKind::Interstitial, "menu");
      ads.tick(0.5);
      ads.show(AdKind::Interstitial, "menu");
      // If these 30 seconds counted as play, the row with 89.5 would reach 119.5 and the
      // interstitial would wrongly be allowed.
      ads.tick(30);  // on screen: not play
      ads.close();
    }
    ads.load(AdKind::Interstitial, "menu");
    ads.load(AdKind::Rewarded, "revive");
    ads.tick(0.5);
    // Play since the last interstitial: the half second of loading, then the rest.
    double rest = c.shownBefore >= 0 ? c.shownBefore - 0.5 : 0;
    // The quiet time is taken off first, so that both waits together give the row's total. For 10
    // and 0.5 the rest is 9.5: 0.5 of loading, 9 here and 0.5 after the quiet moment begins make
    // 10. With no earlier interstitial the rest is 0, and `max` keeps the tick from going
    // negative.
    ads.tick(c.quietFor >= 0 ? std::max(rest - c.quietFor, 0.0) : rest);
    if (c.quietFor >= 0) {
      ads.quietMomentBegan();
      ads.tick(c.quietFor);
    }
    // In the last row both limits apply, and the reason given must be the quiet moment. An empty
    // string stands for no refusal in this comparison.
    auto declined = ads.declines(AdKind::Interstitial);
    EXPECT_EQ(declined.value_or(""), c.declined ? c.declined : "") << c.name;
    EXPECT_EQ(ads.isReady(AdKind::Interstitial, "menu"), c.declined == nullptr) << c.name;
    EXPECT_FALSE(ads.declines(AdKind::Rewarded)) << c.name;
    EXPECT_TRUE(ads.isReady(AdKind::Rewarded, "revive")) << c.name;
    // Called whether or not the ad is ready, because `show` has to keep to the cap by itself and
    // not rely on callers asking first.
    ads.show(AdKind::Interstitial, "menu");
    EXPECT_EQ(ads.shownAd().has_value(), c.declined == nullptr) << c.name;
  }
}

// Each show takes the next of the shipped house cards, round and round, with its words; none
// is the plain overlay card, which is only for assets without a list.
TEST(HouseAds, EachShowTakesTheNextHouseCardWithItsWords) {
  const auto& catalog = testing_support::shippedAssets();
  const auto& cards = catalog.houseCards();
  ASSERT_EQ(cards.size(), 4u);
  HouseAdService ads(houseOptions());
  // Two full rounds over four cards make eight shows; the show with index 5 must take card 5 % 4 =
  // 1, which proves the wrap.
  for (std::size_t show = 0; show < 2 * cards.size(); ++show) {
    ads.load(AdKind::Rewarded, "revive");  // uncapped, so each show here goes through
    ads.tick(0.5);
    ads.show(AdKind::Rewarded, "revive");
    ASSERT_TRUE(ads.shownAd());
    const auto& expected = cards[show % cards.size()];
    EXPECT_EQ(engine::houseAdCard(catalog, *ads.shownAd()).sprite, expected.sprite) << show;
    auto words = engine::houseAdWords(catalog, *ads.shownAd());
    EXPECT_EQ(words.title, expected.title);
    EXPECT_FALSE(words.text.empty());
    // Waits out the 4.0 second lock. Without it the close would be ignored and the next show
    // refused, since an ad would still be on screen.
    ads.tick(4.0);
    ads.close();
  }
}

TEST(RecordingAds, RecordsCallsInOrderButNeverTheKey) {
  const std::string key = "k3y_that_must_stay_private";
  RecordingAdService ads;
  ads.setSdkKey(engine::Secret(key));
  ads.setUserId("player-7");
  ads.initialize();
  ads.load(AdKind::Interstitial, "menu");
  EXPECT_FALSE(ads.isReady(AdKind::Rewarded, "revive"));
  ads.show(AdKind::Rewarded, "revive");

  // Asking for readiness is recorded like any other call. The key and the user id both leave an
  // empty unit, so the log shows that they were set but not their values.
  const std::vector<RecordingAdService::Call> expected = {
      {"set_sdk_key", ""},           {"set_user_id", ""},          {"initialize", ""},
      {"load_interstitial", "menu"}, {"rewarded_ready", "revive"}, {"show_rewarded", "revive"},
  };
  EXPECT_EQ(ads.calls(), expected);
  for (const auto& call : ads.calls()) {
    EXPECT_EQ(call.call.find(key), std::string::npos);
    EXPECT_EQ(call.unit.find(key), std::string::npos);
  }
  EXPECT_TRUE(ads.keyWasSet());
  EXPECT_EQ(ads.lastUserId(), "player-7");
  EXPECT_FALSE(ads.shownAd());
}

TEST(RecordingAds, ShowConsumesReadinessAndStaysOpenOnlyWhenAsked) {
  RecordingAdService ads;
  ads.setReady(AdKind::Rewarded, "revive", true);
  EXPECT_FALSE(ads.isReady(AdKind::Interstitial, "revive"));
  EXPECT_TRUE(ads.isReady(AdKind::Rewarded, "revive"));
  ads.show(AdKind::Rewarded, "revive");
  // By default a show is over at once: the readiness is gone, yet no ad is left on screen to
  // close.
  EXPECT_FALSE(ads.shownAd());
  EXPECT_FALSE(ads.isReady(AdKind::Rewarded, "revive"));

  ads.setShowsStayOpen(true);
  // Letting shows stay open does not lift the need for a ready ad, so this show, after the earlier
  // one used the readiness up, does nothing.
  ads.show(AdKind::Rewarded, "revive");
  EXPECT_FALSE(ads.shownAd());
  ads.setReady(AdKind::Rewarded, "revive", true);
  ads.show(AdKind::Rewarded, "revive");
  ASSERT_TRUE(ads.shownAd());
  EXPECT_EQ(ads.shownAd()->unit, "revive");
  ads.close();
  EXPECT_FALSE(ads.shownAd());

  ads.setReady(AdKind::Interstitial, "menu", true);
  ads.setReady(AdKind::Interstitial, "menu", false);
  EXPECT_FALSE(ads.isReady(AdKind::Interstitial, "menu"));
}

}  // namespace

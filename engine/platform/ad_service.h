#pragma once
// The operations of an ad mediation SDK that the game uses, behind an interface, with two
// implementations: a house-ad service that works offline and a recording one for tests.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/platform/secret.h"

namespace engine {

enum class AdKind { Interstitial, Rewarded };

// What a full-screen ad on screen looks like to whoever draws it.
struct ShownAd {
  AdKind kind;
  std::string unit;
  double elapsed = 0;        // unscaled seconds on screen
  double closableAfter = 0;  // the player may close it once elapsed reaches this
  std::size_t card = 0;      // which of the house cards, counting the service's shows
};

class AdService {
 public:
  virtual ~AdService() = default;
  virtual void setSdkKey(const Secret& key) = 0;
  virtual void setUserId(std::string_view userId) = 0;
  virtual void initialize() = 0;
  // Starts a load and returns at once; harmless while a load runs or an ad is ready.
  virtual void load(AdKind kind, std::string_view unit) = 0;
  virtual bool isReady(AdKind kind, std::string_view unit) = 0;
  // Shows the ready ad full-screen; does nothing when none is ready.
  virtual void show(AdKind kind, std::string_view unit) = 0;

  // Advances the service's own clock (loads in flight, the ad on screen) by unscaled time.
  virtual void tick(double unscaledSeconds) = 0;
  // The full-screen ad on screen, if any. While there is one the game behind it is paused.
  virtual std::optional<ShownAd> shownAd() const = 0;
  // The player closes the ad on screen; ignored when none is shown or it is not closable yet.
  virtual void close() = 0;

  // A moment the player should see uninterrupted has begun (a success panel came up). What a
  // service makes of it is its own rule; by default nothing.
  virtual void quietMomentBegan() {}
  // Why the service declines to show an ad of that kind now, by its own pacing rules, even
  // with one loaded; nothing when it would show one.
  virtual std::optional<std::string> declines(AdKind) const { return std::nullopt; }
};

// Serves the game's own house ads, needs no key and no network. A load completes after
// `loadSeconds`; a shown ad closes itself after `autoCloseSeconds` when that is set (the
// headless runs), or when the player closes it. A rewarded ad can be closed only after
// `rewardedLockSeconds`.
//
// Interstitials are capped as ad networks cap them: at most one per `interstitialSpacing`
// seconds of play (the service's clock, time with an ad on screen left out), and none in the
// first `quietSeconds` of a quiet moment. Capped, it says no interstitial is ready and
// declines to show one. Rewarded ads, which the player asks for, are not capped.
class HouseAdService final : public AdService {
 public:
  struct Options {
    double loadSeconds = 0.5;
    std::optional<double> autoCloseSeconds;
    double rewardedLockSeconds = 5.0;
    double interstitialSpacing = 90.0;
    double quietSeconds = 2.0;
  };
  explicit HouseAdService(Options options);

  void setSdkKey(const Secret& key) override;
  void setUserId(std::string_view userId) override;
  void initialize() override;
  void load(AdKind kind, std::string_view unit) override;
  bool isReady(AdKind kind, std::string_view unit) override;
  void show(AdKind kind, std::string_view unit) override;
  void tick(double unscaledSeconds) override;
  std::optional<ShownAd> shownAd() const override;
  void close() override;
  void quietMomentBegan() override;
  std::optional<std::string> declines(AdKind kind) const override;

 private:
  struct Slot {
    bool loading = false;
    bool ready = false;
    double loadElapsed = 0;
  };
  Options options_;
  std::map<std::pair<AdKind, std::string>, Slot> slots_;
  std::optional<ShownAd> shown_;
  std::size_t shows_ = 0;
  double playSeconds_ = 0;
  std::optional<double> lastInterstitialAt_;
  std::optional<double> quietSince_;
};

// Records every call; tests decide when loads complete and what is ready.
class RecordingAdService final : public AdService {
 public:
  struct Call {
    std::string call;  // "set_sdk_key", "load_interstitial", ...
    std::string unit;  // empty for the calls that take none
    bool operator==(const Call&) const = default;
  };

  void setSdkKey(const Secret& key) override;
  void setUserId(std::string_view userId) override;
  void initialize() override;
  void load(AdKind kind, std::string_view unit) override;
  bool isReady(AdKind kind, std::string_view unit) override;
  void show(AdKind kind, std::string_view unit) override;
  void tick(double) override {}
  std::optional<ShownAd> shownAd() const override { return shown_; }
  void close() override { shown_.reset(); }

  // Makes a load of that kind and unit complete (or a ready ad vanish).
  void setReady(AdKind kind, std::string_view unit, bool ready);
  // Whether show() puts an ad on screen that stays until close(); off by default.
  void setShowsStayOpen(bool stay) { showsStayOpen_ = stay; }

  const std::vector<Call>& calls() const { return calls_; }
  std::string lastUserId() const { return userId_; }
  bool keyWasSet() const { return keySet_; }

 private:
  std::vector<Call> calls_;
  std::map<std::pair<AdKind, std::string>, bool> ready_;
  std::optional<ShownAd> shown_;
  std::string userId_;
  bool keySet_ = false;
  bool showsStayOpen_ = false;
};

// The name of an ad call in the trace: "load_interstitial", "rewarded_ready", ...
std::string adCallName(std::string_view verb, AdKind kind);

}  // namespace engine

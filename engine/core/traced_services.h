#pragma once
// The platform services as the game calls them: each call goes through to the platform and
// onto the trace. Secrets never reach the trace.
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "engine/core/assets.h"
#include "engine/core/math.h"
#include "engine/platform/ad_service.h"
#include "engine/platform/audio_output.h"
#include "engine/platform/preference_store.h"
#include "engine/platform/reachability.h"
#include "engine/platform/secret.h"

namespace engine {

class Trace;

class TracedAudio {
 public:
  TracedAudio(AudioOutput& out, Trace& trace) : out_(out), trace_(trace) {}
  // `label` is what the caller calls this sound (a catalogue's clip field); the trace shows it.
  void playOnce(const AudioClip& clip, Vec2 position, float volume, std::string_view label);
  void setPaused(bool paused);
  bool paused() const { return paused_; }

  // The player's own settings, kept apart from the global pause. A change is traced and handed
  // to the listener, which keeps it for the next run.
  float volume() const { return volume_; }
  bool muted() const { return muted_; }
  void setVolume(float volume);
  void setMuted(bool muted);
  // Sets both without calling the listener: the values read at start-up.
  void restoreSettings(float volume, bool muted);
  void onSettingsChanged(std::function<void(float volume, bool muted)> listener) {
    settingsListener_ = std::move(listener);
  }

 private:
  void settingsChanged(bool tellListener);
  AudioOutput& out_;
  Trace& trace_;
  bool paused_ = false;
  float volume_ = 1;
  bool muted_ = false;
  std::function<void(float, bool)> settingsListener_;
};

class TracedPrefs {
 public:
  TracedPrefs(PreferenceStore& store, Trace& trace) : store_(store), trace_(trace) {}
  std::int32_t getInt(std::string_view key, std::int32_t fallback);
  void setInt(std::string_view key, std::int32_t value);

 private:
  PreferenceStore& store_;
  Trace& trace_;
};

class TracedNetwork {
 public:
  TracedNetwork(ReachabilitySource& source, Trace& trace) : source_(source), trace_(trace) {}
  Reachability reachability();

 private:
  ReachabilitySource& source_;
  Trace& trace_;
};

class TracedAds {
 public:
  TracedAds(AdService& service, Trace& trace) : service_(service), trace_(trace) {}
  void setSdkKey(const Secret& key);
  void setUserId(std::string_view userId);
  void initialize();
  void load(AdKind kind, std::string_view unit);
  bool isReady(AdKind kind, std::string_view unit);
  void show(AdKind kind, std::string_view unit);

  AdService& service() { return service_; }
  // The deployment's SDK key (possibly empty), for the placements to hand to the service.
  const Secret& configuredKey() const { return configuredKey_; }
  void setConfiguredKey(Secret key) { configuredKey_ = std::move(key); }

 private:
  void record(std::string_view call, std::optional<std::string_view> unit);
  AdService& service_;
  Trace& trace_;
  Secret configuredKey_;
};

}  // namespace engine

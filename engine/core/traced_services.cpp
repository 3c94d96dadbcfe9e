/*
 * Puts a tracing layer in front of the audio, preference, network and ad back ends. Calls that
 * only act are traced before they are forwarded, while calls whose result belongs on the line
 * reach the back end first. The audio part also holds the volume and mute settings, and its
 * setters meet in settingsChanged(), which traces them, applies them and may tell a listener.
 */
#include "engine/core/traced_services.h"

#include <cmath>

#include <algorithm>

#include "engine/core/trace.h"

namespace engine {

void TracedAudio::playOnce(const AudioClip& clip, Vec2 position, float volume,
                           std::string_view label) {
  // The label goes only to the trace; the output gets the clip itself.
  trace_.emit("sound", {{"clip", label}, {"volume", volume}});
  out_.play(clip, position, volume);
}

void TracedAudio::setPaused(bool paused) {
  paused_ = paused;
  trace_.emit("audio_pause", {{"value", paused}});
  out_.setPaused(paused);
}

void TracedAudio::setVolume(float volume) {
  // In hundredths: steps of a tenth from the keys then land on 0.7, not 0.70000005, and the
  // settings file keeps what the player chose.
  volume_ = std::round(std::clamp(volume, 0.0f, 1.0f) * 100.0f) / 100.0f;
  settingsChanged(true);
}

void TracedAudio::setMuted(bool muted) {
  muted_ = muted;
  settingsChanged(true);
}

void TracedAudio::restoreSettings(float volume, bool muted) {
  // Clamped but not rounded to hundredths, and the listener is not told, since these values are
  // being restored rather than changed.
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  muted_ = muted;
  settingsChanged(false);
}

void TracedAudio::settingsChanged(bool tellListener) {
  trace_.emit("audio_settings", {{"volume", roundForTrace(volume_)}, {"muted", muted_}});
  // Muting sends 0 to the output but leaves volume_ alone, so unmuting brings the old level back.
  out_.setMasterVolume(muted_ ? 0.0f : volume_);
  if (tellListener && settingsListener_) settingsListener_(volume_, muted_);
}

std::int32_t TracedPrefs::getInt(std::string_view key, std::int32_t fallback) {
  // The traced value is the one returned to the caller, which may be the fallback.
  std::int32_t value = store_.getInt(key, fallback);
  trace_.emit("prefs_get", {{"key", key}, {"value", value}});
  return value;
}

void TracedPrefs::setInt(std::string_view key, std::int32_t value) {
  bool saved = store_.setInt(key, value);
  Json fields = {{"key", key}, {"value", value}};
  // The field appears only when the store reports failure; a line without it means the value was
  // saved.
  if (!saved) fields["saved"] = false;
  trace_.emit("prefs_set", fields);
}

Reachability TracedNetwork::reachability() {
  Reachability value = source_.current();
  trace_.emit("reachability", {{"value", static_cast<int>(value)}});
  return value;
}

void TracedAds::record(std::string_view call, std::optional<std::string_view> unit) {
  // Skips building the JSON when no sink listens.
  if (!trace_.enabled()) return;
  Json fields = {{"call", call}};
  if (unit) fields["unit"] = *unit;
  trace_.emit("ad", fields);
}

void TracedAds::setSdkKey(const Secret& key) {
  record("set_sdk_key", std::nullopt);  // the key itself never goes on the trace
  service_.setSdkKey(key);
}

void TracedAds::setUserId(std::string_view userId) {
  record("set_user_id", std::nullopt);
  service_.setUserId(userId);
}

void TracedAds::initialize() {
  record("initialize", std::nullopt);
  service_.initialize();
}

void TracedAds::load(AdKind kind, std::string_view unit) {
  record(adCallName("load", kind), unit);
  service_.load(kind, unit);
}

bool TracedAds::isReady(AdKind kind, std::string_view unit) {
  // Asked once, so the trace and the caller see the same answer.
  bool ready = service_.isReady(kind, unit);
  if (trace_.enabled()) {
    trace_.emit("ad", {{"call", adCallName("ready", kind)}, {"unit", unit}, {"ready", ready}});
  }
  return ready;
}

void TracedAds::show(AdKind kind, std::string_view unit) {
  record(adCallName("show", kind), unit);
  // Asked before show() so that the reason follows the show line on the trace. A declined ad is
  // still passed to show(); the answer here only adds a line.
  if (auto why = service_.declines(kind); why && trace_.enabled()) {
    trace_.emit("ad", {{"call", adCallName("declined", kind)}, {"unit", unit}, {"reason", *why}});
  }
  service_.show(kind, unit);
}

}  // namespace engine

/*
 * Stands in for an ad service by logging calls in order and showing no real ads. Readiness is set
 * by hand through setReady, per kind and unit; isReady reports it and show uses it up.
 */
#include <string>
#include <string_view>

#include "engine/platform/ad_service.h"

namespace engine {

// Only whether a key arrived is kept; the value itself never enters the record.
void RecordingAdService::setSdkKey(const Secret& key) {
  calls_.push_back({"set_sdk_key", ""});
  keySet_ = !key.empty();
}

void RecordingAdService::setUserId(std::string_view userId) {
  // The record keeps the id blank; the id itself is held only in userId_.
  calls_.push_back({"set_user_id", ""});
  userId_ = std::string(userId);
}

void RecordingAdService::initialize() {
  calls_.push_back({"initialize", ""});
}

void RecordingAdService::load(AdKind kind, std::string_view unit) {
  calls_.push_back({adCallName("load", kind), std::string(unit)});
}

bool RecordingAdService::isReady(AdKind kind, std::string_view unit) {
  calls_.push_back({adCallName("ready", kind), std::string(unit)});
  const auto found = ready_.find({kind, std::string(unit)});
  return found != ready_.end() && found->second;
}

void RecordingAdService::show(AdKind kind, std::string_view unit) {
  calls_.push_back({adCallName("show", kind), std::string(unit)});
  const auto found = ready_.find({kind, std::string(unit)});
  // The call is already logged here, so a show with nothing ready still appears in the record.
  if (found == ready_.end() || !found->second) return;
  // One setReady(true) allows one show: a second finds false and returns early.
  found->second = false;
  if (showsStayOpen_) shown_ = ShownAd{kind, std::string(unit), 0.0, 0.0};
}

void RecordingAdService::setReady(AdKind kind, std::string_view unit, bool ready) {
  ready_[{kind, std::string(unit)}] = ready;
}

}  // namespace engine

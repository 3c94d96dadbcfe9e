#include <string>
#include <string_view>

#include "engine/platform/ad_service.h"

namespace engine {

std::string adCallName(std::string_view verb, AdKind kind) {
  const std::string_view kindName = kind == AdKind::Interstitial ? "interstitial" : "rewarded";
  // Readiness and a refusal are said of the ad ("rewarded_ready", "interstitial_declined");
  // the other calls act on it ("show_rewarded").
  if (verb == "ready" || verb == "declined") return std::string(kindName) + "_" + std::string(verb);
  return std::string(verb) + "_" + std::string(kindName);
}

}  // namespace engine

#include <string>
#include <string_view>

#include "engine/platform/ad_service.h"

namespace engine {

std::string adCallName(std::string_view verb, AdKind kind) {
  const std::string_view kindName = kind == AdKind::Interstitial ? "interstitial" : "rewarded";
  // Readiness is asked of the ad ("rewarded_ready"); the other calls act on it ("show_rewarded").
  if (verb == "ready") return std::string(kindName) + "_ready";
  return std::string(verb) + "_" + std::string(kindName);
}

}  // namespace engine

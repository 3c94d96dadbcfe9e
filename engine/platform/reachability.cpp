/*
 * On Linux, answers each query afresh from two sets of interface names: those holding an address,
 * from getifaddrs, and those with a default route, from /proc/net. Both go to the routes
 * functions, which decide without system calls of their own. Elsewhere the answer is fixed. The
 * mode parser stands apart and uses no system state.
 */
#include "engine/platform/reachability.h"

#ifdef __linux__
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "engine/platform/linux_routes.h"
#endif

namespace engine {

#ifdef __linux__
namespace {

// A missing or unreadable file reads as empty: no routes of that family.
std::string readWholeFile(const char* path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::set<std::string> addressedInterfaces() {
  std::set<std::string> names;
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return names;
  // The list has an entry per address, so an interface with both IPv4 and IPv6 comes up twice; the
  // set keeps its name once.
  for (const ifaddrs* entry = list; entry != nullptr; entry = entry->ifa_next) {
    if (entry->ifa_addr == nullptr || entry->ifa_name == nullptr) continue;
    const unsigned flags = entry->ifa_flags;
    if ((flags & IFF_UP) == 0 || (flags & IFF_RUNNING) == 0 || (flags & IFF_LOOPBACK) != 0) {
      continue;
    }
    const int family = entry->ifa_addr->sa_family;
    if (family == AF_INET || family == AF_INET6) names.emplace(entry->ifa_name);
  }
  freeifaddrs(list);
  return names;
}

}  // namespace

Reachability SystemReachability::current() {
  std::set<std::string> routed =
      routes::ipv4DefaultRouteInterfaces(readWholeFile("/proc/net/route"));
  // A default route in either family is enough to put an interface in the set.
  routed.merge(routes::ipv6DefaultRouteInterfaces(readWholeFile("/proc/net/ipv6_route")));
  return routes::reachabilityOf(addressedInterfaces(), routed);
}
#else
// Platforms without a query here are assumed online; Android will get its own source later.
Reachability SystemReachability::current() {
  return Reachability::LocalArea;
}
#endif

std::optional<Reachability> parseNetworkMode(std::string_view text) {
  if (text == "offline") return Reachability::NotReachable;
  if (text == "carrier") return Reachability::CarrierData;
  if (text == "lan") return Reachability::LocalArea;
  return std::nullopt;
}

}  // namespace engine

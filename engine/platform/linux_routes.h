#pragma once
// The pieces of SystemReachability that only read text and names, kept apart from the
// system calls so the decision can be checked against route tables written by hand.
#include <set>
#include <string>
#include <string_view>

#include "engine/platform/reachability.h"

namespace engine::routes {

// Interfaces that carry an IPv4 default route that is up, read from the text of
// /proc/net/route (a header line, then one route a line).
std::set<std::string> ipv4DefaultRouteInterfaces(std::string_view routeFile);

// Interfaces that carry an IPv6 default route (::/0), read from the text of
// /proc/net/ipv6_route (no header; the interface is the last field).
std::set<std::string> ipv6DefaultRouteInterfaces(std::string_view ipv6RouteFile);

// Mobile data interfaces go by a handful of name prefixes; everything else counts as local.
Reachability classifyInterface(std::string_view name);

// `addressed`: interfaces that are up, running, not loopback and hold an IPv4 or IPv6
// address. A local connection wins over a carrier one, since it is usually the cheaper.
Reachability reachabilityOf(const std::set<std::string>& addressed,
                            const std::set<std::string>& defaultRouted);

}  // namespace engine::routes

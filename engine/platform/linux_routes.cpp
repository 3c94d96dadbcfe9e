/*
 * Works out from the text of Linux's routing tables which interfaces carry a default route, and
 * from that how the device is connected. The two table parsers each yield a set of interface
 * names; reachabilityOf keeps the names that also have an address and grades them through
 * classifyInterface. Nothing here reads the system: the caller supplies the text and the addressed
 * names.
 */
#include "engine/platform/linux_routes.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <vector>

namespace engine::routes {
namespace {

constexpr std::uint32_t kRouteUp = 0x1;  // RTF_UP

std::vector<std::string_view> splitFields(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t pos = 0;
  while (pos < line.size()) {
    const std::size_t start = line.find_first_not_of(" \t\r", pos);
    if (start == std::string_view::npos) break;
    std::size_t end = line.find_first_of(" \t\r", start);
    if (end == std::string_view::npos) end = line.size();
    fields.push_back(line.substr(start, end - start));
    pos = end;
  }
  return fields;
}

// Calls `onLine` with the fields of every non-empty line.
template <typename OnLine>
void forEachLine(std::string_view text, OnLine onLine) {
  while (!text.empty()) {
    const std::size_t newline = text.find('\n');
    const std::string_view line = text.substr(0, newline);
    // Without the npos case, npos + 1 would wrap to 0 and the last line would be read forever.
    text = newline == std::string_view::npos ? std::string_view{} : text.substr(newline + 1);
    const auto fields = splitFields(line);
    if (!fields.empty()) onLine(fields);
  }
}

bool parseHex(std::string_view text, std::uint32_t& value) {
  const char* last = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), last, value, 16);
  // The whole field must be hex: "0003" gives 3, while "00x3" stops early and fails.
  return ec == std::errc{} && ptr == last;
}

}  // namespace

std::set<std::string> ipv4DefaultRouteInterfaces(std::string_view routeFile) {
  // Iface Destination Gateway Flags ...
  std::set<std::string> found;
  forEachLine(routeFile, [&](const std::vector<std::string_view>& fields) {
    if (fields.size() < 4) return;
    std::uint32_t flags = 0;
    // The table's heading row drops out here, since its second field is "Destination".
    if (fields[1] != "00000000" || !parseHex(fields[3], flags)) return;
    if ((flags & kRouteUp) != 0) found.emplace(fields[0]);
  });
  return found;
}

std::set<std::string> ipv6DefaultRouteInterfaces(std::string_view ipv6RouteFile) {
  // destination, its prefix length, source, its prefix length, next hop, metric, reference
  // count, use count, flags, interface.
  constexpr std::size_t kFieldCount = 10;
  // A set, so an interface with several default routes is listed once.
  std::set<std::string> found;
  forEachLine(ipv6RouteFile, [&](const std::vector<std::string_view>& fields) {
    if (fields.size() < kFieldCount) return;
    if (fields[0] == "00000000000000000000000000000000" && fields[1] == "00") {
      found.emplace(fields[kFieldCount - 1]);
    }
  });
  return found;
}

Reachability classifyInterface(std::string_view name) {
  constexpr std::array<std::string_view, 5> kCarrierPrefixes = {"wwan", "rmnet", "ppp", "wwp",
                                                                "ccmni"};
  for (const std::string_view prefix : kCarrierPrefixes) {
    // Matching by prefix makes "wwan0" CarrierData; a name outside the list, such as "eth0",
    // counts as LocalArea.
    if (name.starts_with(prefix)) return Reachability::CarrierData;
  }
  return Reachability::LocalArea;
}

Reachability reachabilityOf(const std::set<std::string>& addressed,
                            const std::set<std::string>& defaultRouted) {
  Reachability best = Reachability::NotReachable;
  for (const std::string& name : addressed) {
    if (!defaultRouted.contains(name)) continue;
    const Reachability kind = classifyInterface(name);
    // LocalArea outranks CarrierData, so the first one ends the search: with eth0 and wwan0 both
    // usable, the result is LocalArea.
    if (kind == Reachability::LocalArea) return kind;
    best = kind;
  }
  return best;
}

}  // namespace engine::routes

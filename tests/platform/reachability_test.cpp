/*
 * Checks how Linux routing table text becomes a verdict of lan, carrier or not reachable. The
 * table text is parsed into the set of interfaces that hold a default route, that set is matched
 * against the interfaces that have an address, and the names found in both decide the verdict. The
 * tests hand literal strings and sets to each stage separately, so a failure points at one stage.
 * The last test turns a mode name into the same enum.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/linux_routes.h"
#include "engine/platform/reachability.h"

namespace {

using engine::Reachability;
using Names = std::set<std::string>;

constexpr std::string_view kRouteHeader =
    "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";

struct RouteCase {
  const char* name;
  std::string text;
  Names expected;
};

// A default route needs an all-zero destination and the up bit, 1, in the hexadecimal flags. 0003
// is up plus gateway and counts; 0002 has the gateway bit alone and is dropped; 0001 on wwan0 is
// up without a gateway and still counts. A line too short or garbled to parse adds no name and
// must not stop the parse.
TEST(LinuxRoutes, Ipv4DefaultRoutes) {
  const std::string header(kRouteHeader);
  const std::vector<RouteCase> cases = {
      {"default route up",
       header + "eth0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n"
                "eth0\t000200C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n",
       {"eth0"}},
      {"only a subnet route",
       header + "eth0\t000200C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n",
       {}},
      {"default route without the up flag",
       header + "wlan0\t00000000\t0101A8C0\t0002\t0\t0\t600\t00000000\t0\t0\t0\n",
       {}},
      {"two default routes, no trailing newline",
       header + "wlan0\t00000000\t0101A8C0\t0003\t0\t0\t600\t00000000\t0\t0\t0\n"
                "wwan0\t00000000\t00000000\t0001\t0\t0\t700\t00000000\t0\t0\t0",
       {"wlan0", "wwan0"}},
      {"header only", header, {}},
      {"truncated and garbled lines", header + "eth0\t00000000\n" + "eth0\t00000000\t0\tzz\n", {}},
      {"empty file", "", {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(engine::routes::ipv4DefaultRouteInterfaces(c.text), c.expected) << c.name;
  }
}

TEST(LinuxRoutes, Ipv6DefaultRoutes) {
  const std::string zero(32, '0');
  const std::string subnet = "fd000000000000000000000000000000";
  // What follows the destination and its prefix length: source, source prefix, next hop, metric,
  // two counters and flags. The prefix length is hexadecimal, so the 40 used below means 64 bits;
  // a default route needs both a zero destination and length 00.
  const std::string tail = " " + zero + " 00 " + zero + " 00000400 00000002 00000000 00000003";
  const std::vector<RouteCase> cases = {
      {"default route",
       subnet + " 40 " + zero + " 00 " + zero + " 00000100 00000001 00000000 00000001     eth0\n" +
           zero + " 00" + tail + "    wlan0\n",
       {"wlan0"}},
      {"zero destination with a prefix is not a default route",
       zero + " 40" + tail + " eth0\n",
       {}},
      {"non-zero destination with no prefix", subnet + " 00" + tail + " eth0\n", {}},
      {"line missing its interface", zero + " 00 " + zero + " 00 " + zero + " 00000400\n", {}},
      {"empty file", "", {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(engine::routes::ipv6DefaultRouteInterfaces(c.text), c.expected) << c.name;
  }
}

// Carrier names are matched from their first character: xwwan0 contains wwan but does not start
// with it, and pp0 falls one letter short of ppp. A name that matches no carrier prefix counts as
// local area.
TEST(LinuxRoutes, ClassifiesInterfacesByName) {
  const std::vector<std::pair<std::string_view, Reachability>> cases = {
      {"wwan0", Reachability::CarrierData},  {"rmnet_data0", Reachability::CarrierData},
      {"ppp0", Reachability::CarrierData},   {"wwp0s20f0u6", Reachability::CarrierData},
      {"ccmni1", Reachability::CarrierData}, {"eth0", Reachability::LocalArea},
      {"wlan0", Reachability::LocalArea},    {"enp3s0", Reachability::LocalArea},
      {"xwwan0", Reachability::LocalArea},   {"pp0", Reachability::LocalArea},
  };
  for (const auto& [name, expected] : cases) {
    EXPECT_EQ(engine::routes::classifyInterface(name), expected) << name;
  }
}

// Works on the overlap of the two sets. With wlan0 and wwan0 addressed but a route on wwan0 alone,
// the overlap is wwan0 and the result is carrier; an empty overlap is not reachable.
TEST(LinuxRoutes, NeedsAddressAndDefaultRouteOnTheSameInterface) {
  struct Case {
    const char* name;
    Names addressed;
    Names routed;
    Reachability expected;
  };
  const std::vector<Case> cases = {
      {"lan", {"eth0"}, {"eth0"}, Reachability::LocalArea},
      {"carrier", {"wwan0"}, {"wwan0"}, Reachability::CarrierData},
      {"lan preferred over carrier",
       {"wwan0", "wlan0"},
       {"wwan0", "wlan0"},
       Reachability::LocalArea},
      {"addressed lan without route", {"wlan0", "wwan0"}, {"wwan0"}, Reachability::CarrierData},
      {"route on an interface without address", {"eth0"}, {"wlan0"}, Reachability::NotReachable},
      {"nothing up", {}, {"eth0"}, Reachability::NotReachable},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(engine::routes::reachabilityOf(c.addressed, c.routed), c.expected) << c.name;
  }
}

// The match is exact: no case folding and no trimming, and the empty string gives no value instead
// of a default mode.
TEST(NetworkMode, ParsesOnlyTheThreeNames) {
  const std::vector<std::pair<std::string_view, std::optional<Reachability>>> cases = {
      {"offline", Reachability::NotReachable},
      {"carrier", Reachability::CarrierData},
      {"lan", Reachability::LocalArea},
      {"", std::nullopt},
      {"LAN", std::nullopt},
      {" lan", std::nullopt},
      {"wifi", std::nullopt},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(engine::parseNetworkMode(text), expected) << '"' << text << '"';
  }
}

}  // namespace

#pragma once
// Network reachability as the operating system reports it.
#include <optional>
#include <string_view>

namespace engine {

enum class Reachability : int { NotReachable = 0, CarrierData = 1, LocalArea = 2 };

class ReachabilitySource {
 public:
  virtual ~ReachabilitySource() = default;
  virtual Reachability current() = 0;
};

// Asks the operating system each time. On Linux: reachable when an interface that is up has
// an address and carries a default route; carrier data when that interface is a mobile one
// (wwan*, rmnet*, ppp*, wwp*, ccmni*), local area otherwise.
class SystemReachability final : public ReachabilitySource {
 public:
  Reachability current() override;
};

// A fixed answer, for `--network` and for tests (which may change it, as a player would
// switch their network on or off).
class FixedReachability final : public ReachabilitySource {
 public:
  explicit FixedReachability(Reachability value) : value_(value) {}
  Reachability current() override { return value_; }
  void set(Reachability value) { value_ = value; }

 private:
  Reachability value_;
};

// "offline", "carrier" or "lan"; nothing for anything else.
std::optional<Reachability> parseNetworkMode(std::string_view text);

}  // namespace engine

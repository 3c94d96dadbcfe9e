#pragma once
// A configuration value that must never reach a log, a trace or the screen.
#include <string>
#include <string_view>
#include <utility>

namespace engine {

class Secret {
 public:
  Secret() = default;
  explicit Secret(std::string value) : value_(std::move(value)) {}
  // The only way to the value: name the reason at the call site.
  std::string_view revealForSdk() const { return value_; }
  bool empty() const { return value_.empty(); }

 private:
  std::string value_;
};

}  // namespace engine

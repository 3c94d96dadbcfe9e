// The command line: the input is split into arguments at each NUL byte. Whatever is accepted
// is within the ranges the usage names, so that every run it starts ends.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/options.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

// Both ends are allowed; NaN and the infinities are refused.
bool within(double value, double lowest, double highest) {
  return std::isfinite(value) && value >= lowest && value <= highest;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Starts with one empty argument and adds another at each NUL, so empty input gives one argument
  // and "a", NUL, "b" gives two.
  std::vector<std::string> args(1);
  for (const char c : fuzz::bytesOf(data, size)) {
    if (c == '\0') {
      args.emplace_back();
    } else {
      args.back() += c;
    }
  }
  const app::ParseResult parsed = app::parseOptions(args);
  // A refused command line only has to explain itself in one line; its options are not looked at.
  if (!parsed.error.empty()) {
    if (parsed.error.find('\n') != std::string::npos) fuzz::broken("an error of two lines");
    return 0;
  }
  const app::Options& o = parsed.options;
  if (!within(o.dt, app::kShortestStep, app::kLongestStep)) fuzz::broken("--dt out of range");
  // Optional values are checked only when given, since leaving them out is allowed.
  if (o.until && !within(*o.until, 0, app::kLongestGameSeconds)) fuzz::broken("--until");
  if (o.at && !within(*o.at, 0, app::kLongestGameSeconds)) fuzz::broken("--at");
  if (o.adSeconds && !within(*o.adSeconds, 0, app::kLongestGameSeconds)) fuzz::broken("--ad-time");
  if (!within(o.loadSeconds, 0, app::kLongestLoad)) fuzz::broken("--load-time");
  if (o.scenes < 0 || o.scenes > app::kMostScenes) fuzz::broken("--scenes");
  // When given, frames must be at least 1, whereas scenes may be 0.
  if (o.frames && (*o.frames < 1 || *o.frames > app::kMostFrames)) fuzz::broken("--frames");
  for (int side : {o.windowWidth, o.windowHeight}) {
    if (side < app::kSmallestSize || side > app::kLargestSize) fuzz::broken("--size");
  }
  // Gathers the button names and the scene name, the free text among these options, and writes
  // them as JSON in one go to prove that they are valid UTF-8.
  std::vector<std::string> names;
  for (const auto& press : o.presses) {
    if (press.at && !within(*press.at, 0, app::kLongestGameSeconds)) fuzz::broken("--press @T");
    names.push_back(press.button);
  }
  if (o.scene) names.push_back(*o.scene);
  try {
    (void)nlohmann::json(names).dump();  // strict: throws on what is not UTF-8
  } catch (const nlohmann::json::exception&) {
    fuzz::broken("a name that the trace cannot hold");
  }
  return 0;
}

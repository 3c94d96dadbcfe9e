#pragma once
// The trace: one JSON object per event, as JSON Lines. Tools outside the program read it, so
// every line starts with "t" (game time in seconds), "frame", "scene" and "event".
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

using Json = nlohmann::ordered_json;

struct TraceStamp {
  double time = 0;
  std::uint64_t frame = 0;
  std::string scene;
};

class Trace {
 public:
  using Sink = std::function<void(const Json&)>;

  // Where the stamp of each line comes from; the engine sets this.
  void setStampSource(std::function<TraceStamp()> source) { stamp_ = std::move(source); }
  void addSink(Sink sink) { sinks_.push_back(std::move(sink)); }
  // Building an event costs something; callers skip it when nobody listens.
  bool enabled() const { return !sinks_.empty(); }

  // Emits {"t","frame","scene","event", ...fields}. `fields` must be an object (or null).
  void emit(std::string_view event, const Json& fields = Json::object());

 private:
  std::function<TraceStamp()> stamp_;
  std::vector<Sink> sinks_;
};

// Numbers as the trace shows them: six decimals (game time to the microsecond).
double roundForTrace(double seconds);

// A sink that writes each line to a stream and flushes it, so a crash keeps what came before.
// It never throws on a string: bytes that are not UTF-8 are written as U+FFFD.
Trace::Sink jsonLinesSink(std::shared_ptr<std::ostream> out);

// A sink that keeps the lines, for tests.
class TraceRecorder {
 public:
  Trace::Sink sink() {
    return [this](const Json& line) { lines_.push_back(line); };
  }
  const std::vector<Json>& lines() const { return lines_; }
  void clear() { lines_.clear(); }

 private:
  std::vector<Json> lines_;
};

}  // namespace engine

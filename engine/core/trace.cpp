#include "engine/core/trace.h"

#include <cmath>

namespace engine {

double roundForTrace(double seconds) {
  return std::round(seconds * 1e6) / 1e6;
}

void Trace::emit(std::string_view event, const Json& fields) {
  if (sinks_.empty()) return;
  TraceStamp stamp = stamp_ ? stamp_() : TraceStamp{};
  Json line = Json::object();
  line["t"] = roundForTrace(stamp.time);
  line["frame"] = stamp.frame;
  line["scene"] = stamp.scene;
  line["event"] = event;
  if (fields.is_object()) {
    for (const auto& [key, value] : fields.items()) line[key] = value;
  }
  for (const auto& sink : sinks_) sink(line);
}

Trace::Sink jsonLinesSink(std::shared_ptr<std::ostream> out) {
  return [out = std::move(out)](const Json& line) {
    // A string that is not UTF-8 (a name from a command line, say) must not stop the game:
    // what cannot be encoded is written as U+FFFD.
    *out << line.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
    out->flush();
  };
}

}  // namespace engine

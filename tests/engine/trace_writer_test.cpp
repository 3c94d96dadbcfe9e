// The trace file's writer: one JSON object a line, whatever the strings it is handed hold.
#include <gtest/gtest.h>

#include <sstream>

#include "engine/core/trace.h"

namespace {

TEST(TraceWriter, WritesBytesThatAreNotUtf8AsReplacementCharacters) {
  auto out = std::make_shared<std::ostringstream>();
  engine::Trace trace;
  trace.addSink(engine::jsonLinesSink(out));
  EXPECT_NO_THROW(trace.emit("press_ignored", {{"operation", "Saw\xff\xc0"}, {"reason", "ok"}}));
  const std::string line = out->str();
  EXPECT_NE(line.find("\"Saw\xef\xbf\xbd\xef\xbf\xbd\""), std::string::npos) << line;
  EXPECT_EQ(line.back(), '\n');
  EXPECT_TRUE(engine::Json::accept(line));
}

}  // namespace

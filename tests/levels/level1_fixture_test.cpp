// Level 1's traces, byte for byte, against the ones recorded before its scene and its script
// were rebuilt on the shared level frame: the rebuild must not change one traced action, time,
// sound, ad call or object path.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/support/run_binary.h"

namespace {

using testing_support::runGame;
using testing_support::ScratchFolder;

struct Recorded {
  const char* name;
  const char* args;
};

std::string slurp(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class Level1Recorded : public ::testing::TestWithParam<Recorded> {};

TEST_P(Level1Recorded, TraceIsUnchanged) {
  ScratchFolder scratch;
  auto trace = scratch.path() / "trace.jsonl";
  auto done = runGame("--headless --scene 'Level 1' " + std::string(GetParam().args) +
                      " --network lan " + scratch.prefsOption() + " --trace '" + trace.string() +
                      "'");
  ASSERT_EQ(done.status, 0);
  auto fixture = std::filesystem::path(TIGHTSPOT_TEST_FIXTURES) /
                 ("level1_" + std::string(GetParam().name) + ".jsonl");
  EXPECT_EQ(slurp(trace), slurp(fixture)) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Level1, Level1Recorded,
                         ::testing::Values(Recorded{"start", "--until 3"},
                                           Recorded{"saw", "--press Saw --press LoadNextScene"},
                                           Recorded{"shoot", "--press Shoot"},
                                           Recorded{"cell", "--press Cell"}),
                         [](const auto& shown) { return std::string(shown.param.name); });

}  // namespace

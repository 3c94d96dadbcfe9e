// Prefabs as a kit: arguments that fill in a prefab's strings, and overrides that change what
// one instance of it holds.
#include <gtest/gtest.h>

#include "engine/components/basic_ui.h"
#include "engine/scenefile/scene_builder.h"
#include "tests/engine/engine_fixture.h"

namespace engine_testing {
namespace {

TEST(PrefabKit, ArgumentsFillInStringsAndReachANestedPrefabThroughItsInstance) {
  EngineFixture fx;
  // A default may use other arguments; "$size" keeps the argument's kind, a number.
  fx.catalog().addPrefab("answer", {"answer.json", {}, R"({"name": "Answer",
      "arguments": {"label": null, "key": "1", "size": 40, "caption": "${label} for $$${key}"},
      "components": [{"type": "TextLabel", "fields": {"text": "$caption", "size": "$size"}}],
      "children": [{"name": "$label"}]})"});
  fx.catalog().addPrefab("panel", {"panel.json", {}, R"({"name": "Panel",
      "arguments": {"first": null},
      "children": [{"name": "One", "prefab": "answer",
                    "arguments": {"label": "$first", "key": 2}}]})"});
  fx.scene("S", R"({"objects": [{"name": "Answers", "prefab": "panel",
      "arguments": {"first": "Saw"}}]})");
  engine::SceneBuilder builder(fx.registry(), fx.catalog(), nullptr);
  auto scene = builder.build("S");
  const auto* label = scene->find("Answers/One")->get<engine::TextLabel>();
  EXPECT_EQ(label->text, "Saw for $2");
  EXPECT_EQ(label->size, 40);
  EXPECT_NE(scene->find("Answers/One/Saw"), nullptr);
}

}  // namespace
}  // namespace engine_testing

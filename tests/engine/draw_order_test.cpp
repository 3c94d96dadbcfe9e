// An object's order offset lifts everything drawn at or below it, so a prefab's parts keep
// their own orders relative to one another wherever an instance puts them.
#include <gtest/gtest.h>

#include "engine/scenefile/scene_builder.h"
#include "engine/ui/layout.h"
#include "tests/engine/engine_fixture.h"

namespace engine_testing {
namespace {

TEST(DrawOrder, AnInstancesOrderOffsetAddsToEveryPartBelowIt) {
  EngineFixture fx;
  fx.catalog().addSprite("dot", "unused.svg");
  auto sprite = [](const char* name, int order, const char* more = "") {
    return std::string(R"({"name": ")") + name +
           R"(", "components": [{"type": "SpriteRenderer", "fields": {"sprite": "dot", "order": )" +
           std::to_string(order) + "}}]" + more + "}";
  };
  // The head's label has no sprite of its own: it draws with the head.
  fx.catalog().addPrefab("guy",
                         {"guy.json",
                          {},
                          R"({"name": "Guy", "children": [)" + sprite("Body", 0) + ", " +
                              sprite("Head", 2, R"(, "order": 1, "children": [{"name": "Label",
        "components": [{"type": "TextLabel", "fields": {"text": "hi"}}]}])") +
                              "]}"});
  fx.scene("S", R"({"objects": [)" + sprite("Backdrop", 10) + R"(,
      {"name": "Front", "prefab": "guy", "order": 20}, {"name": "Back", "prefab": "guy"}]})");
  engine::SceneBuilder builder(fx.registry(), fx.catalog(), nullptr);
  auto scene = builder.build("S");
  std::vector<std::string> drawn;
  for (const auto& drawable : engine::layoutScene(*scene, [](const engine::Sprite&) {
         return engine::Vec2{10, 10};
       })) {
    drawn.push_back(drawable.object->path() + "@" + std::to_string(drawable.order));
  }
  EXPECT_EQ(drawn, (std::vector<std::string>{"Back/Body@0", "Back/Head@3", "Back/Head/Label@3",
                                             "Backdrop@10", "Front/Body@20", "Front/Head@23",
                                             "Front/Head/Label@23"}));
}

}  // namespace
}  // namespace engine_testing

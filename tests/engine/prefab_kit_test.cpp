// Prefabs as a kit: arguments that fill in a prefab's strings, and overrides that change what
// one instance of it holds.
#include <gtest/gtest.h>

#include "engine/components/basic_ui.h"
#include "engine/components/button.h"
#include "engine/core/scene_source.h"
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

// A frame with a close button, an old sign to take away and a nested badge prefab.
void addFrame(EngineFixture& fx) {
  fx.catalog().addPrefab("badge", {"badge.json", {}, R"({"name": "Badge", "children": [
      {"name": "Label", "components": [{"type": "TextLabel", "fields": {"text": "new"}}]}]})"});
  fx.catalog().addPrefab("frame", {"frame.json", {}, R"({"name": "Frame",
      "components": [{"type": "Probe", "fields": {"tag": "frame"}}, {"type": "SoundSettings"}],
      "children": [
        {"name": "Close", "components": [{"type": "Button", "fields":
          {"label": "X", "onClick": {"target": ".", "operation": "ToggleMute"}}}]},
        {"name": "Old", "components": [{"type": "TextLabel"}]},
        {"name": "Corner", "prefab": "badge", "overrides": {"Label": {"opacity": 0.5}}}]})"});
}

TEST(PrefabKit, OverridesPatchRemoveAndAddInsideOneInstance) {
  EngineFixture fx;
  addFrame(fx);
  // The binding keeps its target and changes only its operation; "." is the instance root.
  fx.scene("S", R"({"objects": [{"name": "Left", "prefab": "frame", "overrides": {
      ".": {"components": {"Probe": {"tag": "left"}}},
      "Close": {"position": [5, 6], "components": {"Button": {"label": null,
                "onClick": {"operation": "VolumeUp"}}}},
      "Old": null,
      "Corner/Label": {"components": {"TextLabel": {"text": "sale"}}},
      "Corner": {"children": [{"name": "Star", "components": [{"type": "Button", "fields":
                {"onClick": {"target": ".", "operation": "VolumeDown"}}}]}]}}},
    {"name": "Right", "prefab": "frame"}]})");
  engine::SceneBuilder builder(fx.registry(), fx.catalog(), nullptr);
  auto scene = builder.build("S");

  EXPECT_EQ(scene->find("Left")->get<Probe>()->tag, "left");
  const auto* close = scene->find("Left/Close");
  EXPECT_EQ(close->transform().position.x, 5);
  EXPECT_EQ(close->transform().position.y, 6);
  const auto* button = close->get<engine::Button>();
  EXPECT_EQ(button->label, "");  // back to its default
  EXPECT_EQ(button->onClick.operation->name, "VolumeUp");
  EXPECT_EQ(button->onClick.target->gameObject().path(), "Left");
  EXPECT_EQ(scene->find("Left/Old"), nullptr);
  const auto* label = scene->find("Left/Corner/Label");
  EXPECT_EQ(label->get<engine::TextLabel>()->text, "sale");
  EXPECT_EQ(label->opacity(), 0.5f);  // the frame's own override of its badge still holds
  // An added child's references start at the instance root, as the prefab's own do.
  const auto* star = scene->find("Left/Corner/Star")->get<engine::Button>();
  EXPECT_EQ(star->onClick.target->gameObject().path(), "Left");
  EXPECT_EQ(star->onClick.operation->name, "VolumeDown");

  // The other instance is the prefab as written.
  EXPECT_EQ(scene->find("Right")->get<Probe>()->tag, "frame");
  EXPECT_EQ(scene->find("Right/Close")->get<engine::Button>()->onClick.operation->name,
            "ToggleMute");
  EXPECT_NE(scene->find("Right/Old"), nullptr);
  EXPECT_EQ(scene->find("Right/Corner/Label")->get<engine::TextLabel>()->text, "new");
  EXPECT_EQ(scene->find("Right/Corner/Star"), nullptr);
}

// The message a scene with these overrides on an instance of the frame is refused with.
std::string refusal(const std::string& overrides) {
  EngineFixture fx;
  addFrame(fx);
  fx.scene("S",
           R"({"objects": [{"name": "Left", "prefab": "frame", "overrides": )" + overrides + "}]}");
  try {
    engine::SceneBuilder(fx.registry(), fx.catalog(), nullptr).build("S");
  } catch (const engine::SceneLoadError& error) {
    return error.what();
  }
  return "the scene loaded";
}

TEST(PrefabKit, ABadOverrideIsRefusedAtItsPlace) {
  struct Case {
    const char* overrides;
    std::vector<const char*> expected;  // each must appear in the error
  };
  const Case cases[] = {
      {R"({"Close/Nope": {"active": false}})",
       {"S.json /objects/0/overrides/Close~1Nope (override of prefab instance Left (frame)): ",
        "no child \"Nope\" under Close"}},
      {R"({"Close": {"components": {"Button": {"onClick": {"operation": "Jump"}}}}})",
       {"S.json /objects/0/overrides/Close/components/Button/onClick "
        "(override of prefab instance Left (frame)): ",
        "no operation \"Jump\" on Left"}},
      {R"({"Close": {"components": {"Button": {"onClick": {"target": "Gone"}}}}})",
       {"/overrides/Close/components/Button/onClick (override of prefab instance",
        "no object at \"Gone\" (inside Left)"}},
      {R"({"Corner/Label": {"components": {"Button": {"label": "?"}}}})",
       {"/overrides/Corner~1Label/components/Button (override",
        "Corner/Label has no Button to override"}},
      {R"({"Old": {"position": "left"}})",
       {"/overrides/Old/position (override", "expected [x, y]"}},
      {R"({".": null})", {"/overrides/. (override", "cannot remove the prefab's root"}},
  };
  for (const Case& bad : cases) {
    SCOPED_TRACE(bad.overrides);
    std::string message = refusal(bad.overrides);
    for (const char* part : bad.expected)
      EXPECT_NE(message.find(part), std::string::npos) << message;
  }
}

}  // namespace
}  // namespace engine_testing

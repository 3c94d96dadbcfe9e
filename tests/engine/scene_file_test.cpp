// Scene files are checked before anything of them runs; every problem names the file and the
// place in it.
#include <gtest/gtest.h>

#include "engine/core/scene_source.h"
#include "engine/scenefile/scene_builder.h"
#include "tests/engine/engine_fixture.h"

namespace engine_testing {
namespace {

// One scene that must be refused. The text is the whole scene file, and "what" also becomes part
// of the test's name, so it has to be unique among the cases.
struct BadScene {
  const char* what;
  const char* text;
  std::vector<const char*> expected;  // each must appear in the error
};

class SceneFileTest : public ::testing::TestWithParam<BadScene> {};

// Every case gets the same prefabs and animation library, and only the scene text differs. Two of
// the prefabs are broken on purpose, which does no harm until a scene makes an instance of them.
TEST_P(SceneFileTest, IsRejectedWithTheFileAndThePlace) {
  const BadScene& bad = GetParam();
  EngineFixture fx;
  // The button's target exists nowhere in the prefab, so the error has to name the prefab's file
  // as well as the scene that used it.
  fx.catalog().addPrefab("panel", {"prefabs/panel.json",
                                   {},
                                   R"({"name": "Panel", "children": [{"name": "Close",
                                     "components": [{"type": "Button", "fields":
                                     {"onClick": {"target": "Nope", "operation": "x"}}}]}]})"});
  // A null default makes "text" an argument that each instance must pass, while "size" falls back
  // to 1. The tag splices size into a longer string, which works for strings and numbers but not
  // for an array such as [1, 2].
  fx.catalog().addPrefab("sign", {"prefabs/sign.json",
                                  {},
                                  R"({"name": "Sign", "arguments": {"text": null, "size": 1},
                                    "components": [{"type": "TextLabel", "fields": {"text":
                                    "$text"}}], "children": [{"name": "Small", "components":
                                    [{"type": "Probe", "fields": {"tag": "size ${size}"}}]}]})"});
  // Uses an argument that the prefab does not declare, which must be reported at the field that
  // uses it.
  fx.catalog().addPrefab("typo", {"prefabs/typo.json",
                                  {},
                                  R"({"name": "Typo", "components": [{"type": "Probe",
                                    "fields": {"tag": "$nope"}}]})"});
  // Holds the single clip "talk", so a reference to "humanoid/shout" finds the library but not the
  // clip.
  fx.catalog().addAnimationLibrary(
      "humanoid", {"animations/humanoid.json", {}, R"({"clips": {"talk": {"tracks": []}}})"});
  fx.scene("S", bad.text);
  // The builder is used directly, without starting a host, so that its error reaches the test as
  // an exception.
  engine::SceneBuilder builder(fx.registry(), fx.catalog(), nullptr);
  try {
    builder.build("S");
    // FAIL returns from the test without throwing, so the catch below sees only what build threw.
    // An exception of another type also fails the test.
    FAIL() << "the scene loaded";
  } catch (const engine::SceneLoadError& error) {
    std::string message = error.what();
    // The parts are looked for one by one, so the wording between them may change without breaking
    // a case.
    for (const char* part : bad.expected)
      EXPECT_NE(message.find(part), std::string::npos) << message;
  }
  // Probe logs its creation, so an empty log shows that no probe was created before the problem
  // was found.
  EXPECT_TRUE(fx.log.empty()) << "a step of a scene that did not load ran";
}

// Places are written as paths that count from 0: /objects/1/components/0 is the first component of
// the second object. In the "bad repeat" case, keys/1 is the repeat entry, because [0, 0] is
// keys/0. In the skin case, "./nose" is taken relative to the skin "characters/cop", so the error
// names "characters/cop/nose". A problem inside a prefab gives the path in the prefab's own file
// and then the instance it came from. A new case should break one thing only, so that its error
// cannot come from elsewhere.
INSTANTIATE_TEST_SUITE_P(
    BadScenes, SceneFileTest,
    ::testing::Values(
        BadScene{"not json", "{\"objects\": [", {"S.json", "parse error"}},
        BadScene{"unknown component",
                 R"({"objects": [{"name": "p", "components": [{"type": "Nope"}]}]})",
                 {"S.json /objects/0/components/0/type", "no component type \"Nope\""}},
        BadScene{
            "unknown field",
            R"({"objects": [{"name": "p", "components": [{"type": "Probe", "fields": {"bogus": 1}}]}]})",
            {"S.json /objects/0/components/0/fields/bogus", "Probe has no field \"bogus\""}},
        BadScene{
            "wrong kind",
            R"({"objects": [{"name": "p", "components": [{"type": "Probe", "fields": {"tag": 3}}]}]})",
            {"/fields/tag", "Probe.tag expects a string"}},
        BadScene{"dangling reference",
                 R"({"objects": [{"name": "b", "components": [{"type": "Button", "fields":
                    {"onClick": {"target": "Missing", "operation": "x"}}}]}]})",
                 {"/fields/onClick", "no object at \"Missing\""}},
        BadScene{"unknown operation",
                 R"({"objects": [{"name": "p", "components": [{"type": "Probe"}]},
                    {"name": "b", "components": [{"type": "Button", "fields":
                    {"onClick": {"target": "p", "operation": "Jump"}}}]}]})",
                 {"/objects/1/components/0/fields/onClick", "no operation \"Jump\" on p"}},
        BadScene{"required field unset",
                 R"({"objects": [{"name": "b", "components": [{"type": "Button"}]}]})",
                 {"/objects/0/components/0", "Button.onClick must be set"}},
        BadScene{"missing sprite",
                 R"({"objects": [{"name": "s", "components": [{"type": "SpriteRenderer",
                    "fields": {"sprite": "nowhere/none"}}]}]})",
                 {"/fields/sprite", "no sprite \"nowhere/none\""}},
        BadScene{"two siblings of one name",
                 R"({"objects": [{"name": "p", "children": [{"name": "x"}, {"name": "x"}]}]})",
                 {"/objects/0/children/1", "a second child named \"x\""}},
        BadScene{"unknown key",
                 R"({"objects": [{"name": "p", "colour": "red"}]})",
                 {"/objects/0", "unknown key \"colour\""}},
        BadScene{"bad repeat",
                 R"({"objects": [{"name": "p", "components": [{"type": "Animator", "fields":
                    {"animation": {"clips": {"saw": {"tracks": [{"property": "rotation", "keys":
                    [[0, 0], {"repeat": 2, "every": 0, "keys": [[0, 5]]}]}]}}}}}]}]})",
                 {"/clips/saw/tracks/0/keys/1/every", "expected the seconds from one copy"}},
        BadScene{"unknown library clip",
                 R"({"objects": [{"name": "p", "components": [{"type": "Animator", "fields":
                    {"animation": {"clips": {"idle": "humanoid/shout"}}}}]}]})",
                 {"S.json /objects/0/components/0/fields/animation/clips/idle",
                  "no clip \"shout\" in animation library \"humanoid\""}},
        BadScene{
            "skin sprite that does not exist",
            R"({"objects": [{"name": "p", "components": [{"type": "Animator", "fields":
                    {"animation": {"skin": "characters/cop", "clips": {"talk": {"tracks": [
                    {"target": "Face", "property": "sprite", "keys": [[0, "./nose"]]}]}}}}}],
                    "children": [{"name": "Face", "components": [{"type": "SpriteRenderer"}]}]}]})",
            {"/fields/animation/clips/talk/tracks/0/keys/0", "no sprite \"characters/cop/nose\""}},
        BadScene{"missing required argument",
                 R"({"objects": [{"name": "S1", "prefab": "sign"}]})",
                 {"S.json /objects/0:", "prefab \"sign\" needs the argument \"text\""}},
        BadScene{"undeclared argument passed",
                 R"({"objects": [{"name": "S1", "prefab": "sign", "arguments":
                    {"text": "Hi", "colour": "red"}}]})",
                 {"S.json /objects/0/arguments/colour", "prefab \"sign\" has no argument"}},
        BadScene{
            "undeclared argument used",
            R"({"objects": [{"name": "T", "prefab": "typo"}]})",
            {"prefabs/typo.json /components/0/fields/tag", "prefab instance from S.json /objects/0",
             "prefab \"typo\" declares no argument \"nope\""}},
        BadScene{
            "spliced argument that is no string",
            R"({"objects": [{"name": "S1", "prefab": "sign", "arguments":
                    {"text": "Hi", "size": [1, 2]}}]})",
            {"prefabs/sign.json /children/0/components/0/fields/tag", "only strings and numbers"}},
        BadScene{"problem inside a prefab",
                 R"({"objects": [{"name": "P", "prefab": "panel"}]})",
                 {"prefabs/panel.json /children/0/components/0/fields/onClick",
                  "no object at \"Nope\"", "prefab instance from S.json /objects/0"}}),
    [](const auto& param) {
      // GoogleTest takes only letters, digits and underscores in a parameter's name, so "not json"
      // becomes "not_json". Names that differ only in punctuation would end up the same and be
      // refused as duplicates.
      std::string name = param.param.what;
      // The cast matters because isalnum is undefined for negative values, which a plain char can
      // hold.
      for (auto& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

// Proves where "." leads by means of an error: the message names the object on which the operation
// was looked up.
TEST(SceneFile, ReferencesInAPrefabStartAtItsOwnRoot) {
  EngineFixture fx;
  fx.catalog().addPrefab("holder", {"holder.json", {}, R"({"name": "Holder",
      "components": [{"type": "Probe", "fields": {"tag": "inside"}}],
      "children": [{"name": "Press", "components": [{"type": "Button", "fields":
        {"onClick": {"target": ".", "operation": "Sounds"}}}]}]})"});
  // The instance is called Left while the prefab's root is called Holder, so the name in the error
  // tells which of the two counts.
  fx.scene("S", R"({"objects": [{"name": "Left", "prefab": "holder", "position": [10, 20]}]})");
  engine::SceneBuilder builder(fx.registry(), fx.catalog(), nullptr);
  // Probe has no operations, so the binding to "." must fail on Left itself.
  try {
    builder.build("S");
    FAIL() << "the scene loaded";
  } catch (const engine::SceneLoadError& error) {
    // "on Left" rules out the button's own object, Press, and shows that the instance's name
    // replaced the prefab's.
    EXPECT_NE(std::string(error.what()).find("no operation \"Sounds\" on Left"), std::string::npos)
        << error.what();
  }
}

}  // namespace
}  // namespace engine_testing

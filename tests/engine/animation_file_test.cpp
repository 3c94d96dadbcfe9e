// Animation clips as scene files write them: repeated stretches of keys, sprites relative to
// the animation's skin, and clips shared from the manifest's animation libraries.
#include <gtest/gtest.h>

#include "engine/components/basic_ui.h"
#include "engine/scenefile/scene_builder.h"
#include "tests/engine/engine_fixture.h"

namespace engine_testing {
namespace {

// A rig whose animator plays the library's talk clip on its face, drawn in `skin`.
std::string rig(const std::string& name, const std::string& skin) {
  return R"({"name": ")" + name + R"(", "components": [{"type": "Animator", "fields":
    {"animation": {"skin": ")" +
         skin + R"(", "clips": {"idle": "humanoid/talk"},
    "idle": "idle"}}}], "children": [{"name": "Face", "components":
    [{"type": "SpriteRenderer", "fields": {"sprite": ")" +
         skin + R"(/face"}}]}]})";
}

// The faces an object shows over `steps` frames, by the last letter of each new sprite id.
std::string facesShown(EngineFixture& fx, const std::string& path, int steps) {
  std::string seen;
  for (int step = 0; step < steps; ++step) {
    fx.step();
    const std::string& id = fx.component<engine::SpriteRenderer>(path).sprite.id;
    if (seen.empty() || seen.back() != id.back()) seen += id.back();
  }
  return seen;
}

TEST(AnimationFile, OneLibraryClipPlaysOnEachRigInItsOwnSkinItsRepeatWrittenOut) {
  EngineFixture fx;
  for (const char* skin : {"characters/cop", "characters/girl"}) {
    for (const char* face : {"/face", "/a", "/b"}) {
      fx.catalog().addSprite(std::string(skin) + face, "unused.svg");
    }
  }
  fx.catalog().addAnimationLibrary("humanoid", {"animations/humanoid.json", {}, R"({"clips":
      {"talk": {"tracks": [{"target": "Face", "property": "sprite", "keys": [[0, "./face"],
        {"repeat": 3, "every": 1, "keys": [[0.2, "./a"], [0.6, "./b"]]}]}]}}})"});
  fx.scene("S", "{\"objects\": [" + rig("Cop", "characters/cop") + ", " +
                    rig("Girl", "characters/girl") + "]}");
  engine::SceneBuilder builder(fx.registry(), fx.catalog(), nullptr);
  auto built = builder.build("S");
  const auto& used = built->assets().sprites;
  EXPECT_TRUE(used.contains("characters/cop/b") && used.contains("characters/girl/a"));

  fx.start("S");
  // face, then a and b three times, a second apart, holding the last key.
  EXPECT_EQ(facesShown(fx, "Cop/Face", 35), "eababab");
  EXPECT_EQ(fx.component<engine::SpriteRenderer>("Girl/Face").sprite.id, "characters/girl/b");
}

}  // namespace
}  // namespace engine_testing

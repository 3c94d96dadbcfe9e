// Animation clips as scene files write them: repeated stretches of keys, sprites relative to
// the animation's skin, and clips shared from the manifest's animation libraries.
#include <gtest/gtest.h>

#include "engine/components/basic_ui.h"
#include "engine/scenefile/scene_builder.h"
#include "tests/engine/engine_fixture.h"

namespace engine_testing {
namespace {

// A rig whose face an animator changes: the scene's animation data goes in `animation`.
std::string rigScene(const std::string& animation) {
  return R"({"objects": [{"name": "Rig", "components": [{"type": "Animator", "fields":
    {"animation": )" +
         animation + R"(}}], "children": [{"name": "Face", "components":
    [{"type": "SpriteRenderer", "fields": {"sprite": "characters/cop/face"}}]}]}]})";
}

void addSprites(EngineFixture& fx, std::initializer_list<const char*> ids) {
  for (const char* id : ids) fx.catalog().addSprite(id, "unused.svg");
}

TEST(AnimationFile, ARepeatStandsForItsCopiesAndSkinnedSpritesAreTheSkins) {
  EngineFixture fx;
  addSprites(fx, {"characters/cop/face", "characters/cop/a", "characters/cop/b"});
  fx.scene("S", rigScene(R"({"skin": "characters/cop", "idle": "talk", "clips": {"talk":
      {"tracks": [{"target": "Face", "property": "sprite", "keys": [[0, "./face"],
        {"repeat": 3, "every": 1, "keys": [[0.2, "./a"], [0.6, "./b"]]}]}]}}})"));
  engine::SceneBuilder builder(fx.registry(), fx.catalog(), nullptr);
  auto built = builder.build("S");
  const auto& used = built->assets().sprites;
  EXPECT_TRUE(used.contains("characters/cop/a") && used.contains("characters/cop/b"));

  fx.start("S");
  std::string seen;
  for (int step = 0; step < 35; ++step) {
    fx.step();
    const std::string& id = fx.component<engine::SpriteRenderer>("Rig/Face").sprite.id;
    char now = id.back();
    if (seen.empty() || seen.back() != now) seen += now;
  }
  // face, then a and b three times, a second apart, holding the last key.
  EXPECT_EQ(seen, "eababab");
}

}  // namespace
}  // namespace engine_testing

// The sound catalogue: its cues, the clip field each plays, and at what volume.
#include <gtest/gtest.h>

#include <set>

#include "audio/cue_catalogue.h"
#include "audio/sounds_ctrl.h"
#include "engine/headless/headless_host.h"
#include "engine/scenefile/scene_builder.h"
#include "game/game_setup.h"
#include "tests/support/game_harness.h"

namespace {

using game::audio::allCues;
using game::audio::cueIndex;

TEST(CueCatalogue, HasTheTwoHundredAndTwentyFourCuesEachWithAFieldOfItsOwn) {
  // Sets drop duplicates, so sizes equal to the catalogue's show that no name or field is used
  // twice.
  std::set<std::string_view> names, fields;
  for (const auto& cue : allCues()) {
    names.insert(cue.name);
    fields.insert(cue.clipField);
  }
  EXPECT_EQ(allCues().size(), 224u);
  EXPECT_EQ(names.size(), 224u);
  EXPECT_EQ(fields.size(), 224u);
  EXPECT_EQ(allCues().front().name, "Bg");
  EXPECT_EQ(allCues().back().name, "PlayerHell35");
}

// The rule lowers the cue name's first letter, as in BtnClick to btnClick. The exceptions need
// care: PlayerWalk plays walkPlayer, while playerWalk belongs to PlayerWalk17, and DrRun13 plays
// drRun12.
TEST(CueCatalogue, ClipFieldsFollowTheNamingRuleExceptForTheOldRecordings) {
  struct Row {
    const char* cue;
    const char* field;
  };
  for (Row row : {Row{"BtnClick", "btnClick"}, Row{"PlayerSaw", "playerSaw"},
                  Row{"Cop1_34", "cop1_34"}, Row{"Explosion", "explosion"},
                  Row{"Explosion29", "explosion29"}, Row{"Celebration", "celebrate"},
                  Row{"ConfusedMan", "confusedGuy"}, Row{"PlayerFlying", "ovenPlayer"},
                  Row{"PlayerPan", "panPlayer"}, Row{"PlayerChili", "chiliPlayer"},
                  Row{"PlayerFlour", "flourPlayer"}, Row{"PlayerWalk", "walkPlayer"},
                  Row{"PlayerWalk17", "playerWalk"}, Row{"PlayerMakeUp", "playerMakeup"},
                  Row{"DrRun13", "drRun12"}, Row{"PlayerUFO", "playerUfo"}, Row{"UFO", "ufo"}}) {
    // An index into allCues(), empty for an unknown name, so it is asserted before being
    // dereferenced.
    auto index = cueIndex(row.cue);
    ASSERT_TRUE(index) << row.cue;
    EXPECT_EQ(allCues()[*index].clipField, row.field) << row.cue;
  }
  EXPECT_FALSE(cueIndex("Player7"));
}

// A scene with two catalogues and buttons bound straight to cues.
class CataloguePlaying : public ::testing::Test {
 protected:
  // The recorder is attached before the host starts, so the trace is captured from the scene's
  // first frame on. Both buttons target First, leaving Second as a bystander.
  void SetUp() override {
    catalog = testing_support::shippedAssets();
    catalog.addScene("Cues", {"cues.json", {}, R"({"objects": [
        {"name": "First", "prefab": "sound_catalogue"},
        {"name": "Second", "prefab": "sound_catalogue"},
        {"name": "Chatter", "components": [{"type": "Button", "fields":
          {"onClick": {"target": "First", "operation": "Chatter1"}}}]},
        {"name": "Click", "components": [{"type": "Button", "fields":
          {"onClick": {"target": "First", "operation": "BtnClick"}}}]}
      ]})"});
    trace.addSink(recorder.sink());
    host = std::make_unique<engine::HeadlessHost>(
        game::componentRegistry(), catalog, engine::HeadlessHost::Services{prefs, network, ads},
        trace);
    host->start("Cues");
    host->step();
  }
  std::vector<engine::Json> sounds() {
    std::vector<engine::Json> found;
    for (const auto& line : recorder.lines()) {
      if (line["event"] == "sound") found.push_back(line);
    }
    return found;
  }
  engine::AssetCatalog catalog;
  engine::MemoryPreferenceStore prefs;
  engine::FixedReachability network{engine::Reachability::LocalArea};
  engine::RecordingAdService ads;
  engine::TraceRecorder recorder;
  engine::Trace trace;
  // Declared last and so destroyed first, while the catalog, services and trace it was built with
  // still exist.
  std::unique_ptr<engine::HeadlessHost> host;
};

TEST_F(CataloguePlaying, ChatterAlwaysPlaysAtHalfVolumeAndOtherCuesAtFull) {
  engine::PressScript presses({{"Chatter1", std::nullopt}, {"BtnClick", std::nullopt}});
  // The phase refers to the local script, so no frame may be stepped once this test body has
  // returned.
  host->engine().addInputPhase([&](engine::Engine& e) { presses(e); });
  host->step();
  host->step();
  auto played = sounds();
  // Exactly two: the second catalogue must not echo a cue, nor may anything else in the scene make
  // a sound.
  ASSERT_EQ(played.size(), 2u);
  EXPECT_EQ(played[0]["clip"], "chatter1");
  // Exact comparison works here because 0.5 and 1.0 have exact binary forms.
  EXPECT_EQ(played[0]["volume"], 0.5);
  EXPECT_EQ(played[1]["clip"], "btnClick");
  EXPECT_EQ(played[1]["volume"], 1.0);
}

// Both objects carry a catalogue, but the slot gives out one; it has to be the one on First, which
// the scene lists first.
TEST_F(CataloguePlaying, ASecondCatalogueStaysOutOfTheSlot) {
  auto* registered = host->engine().slots().get<game::audio::SoundsCtrl>();
  ASSERT_NE(registered, nullptr);
  EXPECT_EQ(registered->gameObject().name(), "First");
}

}  // namespace

namespace {

// Of the catalogue, a scene makes only the sounds it may play: those its level's tables cue
// and those its buttons are bound to.
TEST(CatalogueInAScene, OnlyTheCuesALevelMayPlayAreAmongItsClips) {
  // The scene is built but never run, so the clips examined are those gathered by building alone.
  auto scene =
      engine::SceneBuilder(game::componentRegistry(), testing_support::shippedAssets(), nullptr)
          .build("Level 1");
  const game::audio::SoundsCtrl* sounds = nullptr;
  for (const auto& component : scene->components()) {
    if (auto* found = dynamic_cast<const game::audio::SoundsCtrl*>(component.get())) {
      sounds = found;
    }
  }
  ASSERT_NE(sounds, nullptr);
  // Clips are stored in the order of allCues(), so a cue's index finds its clip. The index is not
  // checked here: pass only names the catalogue has.
  auto clipOf = [&](std::string_view cue) { return sounds->clips[*game::audio::cueIndex(cue)].id; };
  const auto clips = scene->assets().clips;
  // One cue of each sort: an answer's own sound, the shared sound for a right answer, and a button
  // click.
  for (const char* cue : {"PlayerSaw", "CorrectAnswer", "BtnClick"}) {
    EXPECT_TRUE(clips.contains(clipOf(cue))) << cue;
  }
  std::size_t catalogued = 0;
  for (const auto& cue : game::audio::allCues()) catalogued += clips.contains(clipOf(cue.name));
  // A loose bound, fewer than 112 of the 224, so adding cues to the level does not break the test,
  // but taking in the whole catalogue does.
  EXPECT_LT(catalogued, game::audio::allCues().size() / 2);
}

}  // namespace

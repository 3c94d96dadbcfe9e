// --export-sounds DIR: every clip of the sound catalogue, synthesised as the game makes it, as
// a WAV file named after its cue, to be heard and checked outside the game.
#include <fstream>
#include <iostream>
#include <system_error>

#include "app/front_ends.h"
#include "audio/cue_catalogue.h"
#include "audio/sounds_ctrl.h"
#include "engine/scenefile/scene_builder.h"
#include "engine/synth/synth.h"
#include "game/game_setup.h"

namespace app {

namespace {

// The catalogue as the first scene of the build list that holds one binds it.
const game::audio::SoundsCtrl* findCatalogue(const engine::AssetCatalog& catalog,
                                             std::unique_ptr<engine::Scene>& holder) {
  engine::SceneBuilder builder(game::componentRegistry(), catalog, nullptr);
  for (const auto& name : catalog.buildList()) {
    // Each build replaces the scene in holder and destroys the one before it. The pointer returned
    // below points into the scene that stays there, so the caller must keep holder for as long as
    // it uses the catalogue.
    holder = builder.build(name);
    for (const auto& component : holder->components()) {
      // The static_cast checks nothing itself, so the type name has to match first.
      if (component->typeName() == game::audio::SoundsCtrl::kTypeName) {
        return static_cast<const game::audio::SoundsCtrl*>(component.get());
      }
    }
  }
  return nullptr;
}

bool writeClip(const engine::AssetCatalog& catalog, const std::string& clip,
               const std::filesystem::path& file) {
  // A recorded file wins over a recipe and is copied as it is; a clip with neither gives false,
  // and nothing is written.
  if (const auto* recorded = catalog.clipFile(clip)) {
    std::error_code error;
    std::filesystem::copy_file(*recorded, file, std::filesystem::copy_options::overwrite_existing,
                               error);
    return !error;
  }
  const auto* recipe = catalog.clipRecipe(clip);
  return recipe && engine::synth::writeWav(file, engine::synth::render(*recipe));
}

}  // namespace

int exportSounds(const engine::AssetCatalog& catalog, const std::filesystem::path& folder) {
  // Declared outside the try because sounds points into this scene and is read until the loop
  // below ends.
  std::unique_ptr<engine::Scene> scene;
  const game::audio::SoundsCtrl* sounds = nullptr;
  try {
    sounds = findCatalogue(catalog, scene);
  } catch (const std::exception& error) {
    std::cerr << "tightspot: " << error.what() << '\n';
    return 1;
  }
  if (!sounds) {
    std::cerr << "tightspot: no scene of the build list holds the sound catalogue\n";
    return 1;
  }
  std::error_code error;
  // Missing parent folders are made too, and a folder that already exists is no error.
  std::filesystem::create_directories(folder, error);
  if (error) {
    std::cerr << "tightspot: " << folder.string() << ": " << error.message() << '\n';
    return 1;
  }
  int written = 0;
  int status = 0;
  const auto cues = game::audio::allCues();
  // Clips belong to cues by position, clips[i] to cues[i], so the order of both lists matters. The
  // shorter one ends the loop.
  for (std::size_t i = 0; i < cues.size() && i < sounds->clips.size(); ++i) {
    const std::string& clip = sounds->clips[i].id;
    const auto file = folder / (std::string(cues[i].name) + ".wav");
    try {
      if (!clip.empty() && writeClip(catalog, clip, file)) {
        ++written;
        // Skips the report below. An empty clip id, a false result and an exception all come to
        // that report, so one failed sound makes the status 1 while the others are still tried.
        continue;
      }
    } catch (const std::exception& failure) {
      std::cerr << "tightspot: " << cues[i].name << ": " << failure.what() << '\n';
    }
    std::cerr << "tightspot: " << file.string() << " was not written (clip \"" << clip << "\")\n";
    status = 1;
  }
  std::cout << written << " sounds written to " << folder.string() << '\n';
  return status;
}

}  // namespace app

// The manifest, assets/manifest.json: the build list and where the prefabs, sprites and
// sounds are. Read beside the shipped folders; a manifest that loads must give scenes that
// build or are refused with a message, never anything else.
#include <cstdint>

#include "engine/core/scene_source.h"
#include "engine/scenefile/asset_catalog.h"
#include "engine/scenefile/scene_builder.h"
#include "game/game_setup.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

namespace fs = std::filesystem;

struct Shared {
  fuzz::Scratch scratch;
  fs::path root = scratch / "assets";
  Shared() {
    const fs::path shipped = TIGHTSPOT_ASSETS_DIR;
    fs::create_directories(root);
    for (const char* folder : {"scenes", "prefabs", "sprites", "sounds"}) {
      fs::create_directory_symlink(shipped / folder, root / folder);
    }
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Shared shared;
  fuzz::write(shared.root / "manifest.json", fuzz::bytesOf(data, size));
  engine::AssetCatalog catalog;
  try {
    catalog = engine::AssetCatalog::loadFolder(shared.root);
  } catch (const std::runtime_error&) {
    return 0;  // refused, with a message naming the place
  }
  engine::SceneBuilder builder(game::componentRegistry(), catalog, nullptr);
  const auto& list = catalog.buildList();
  for (std::size_t i = 0; i < list.size() && i < 2; ++i) {
    try {
      (void)builder.build(list[i]);
    } catch (const engine::SceneLoadError&) {
    }
  }
  for (const auto& [id, file] : catalog.sprites()) (void)catalog.spriteSize(id);
  return 0;
}

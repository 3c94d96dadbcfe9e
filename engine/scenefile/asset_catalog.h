#pragma once
// What the assets folder holds, as read from its manifest: the build list of scenes with their
// files, the prefabs, the animation libraries, the sprites and the audio clips. Names and ids are
// looked up here and never turned into paths themselves.
#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/math.h"
#include "engine/scenefile/parsed_documents.h"

namespace engine {

// A data file of the catalogue: where it is (for messages) and how to get its text.
struct AssetDocument {
  std::string display;              // "scenes/level_01.json", relative to the assets folder
  std::filesystem::path file;       // empty for documents held in memory
  std::optional<std::string> text;  // the text itself, for documents held in memory
  std::string read() const;         // throws std::runtime_error when the file cannot be read
};

class AssetCatalog {
 public:
  // Reads `root`/manifest.json and scans the sprite and sound folders it names. Throws
  // std::runtime_error with a message naming the file and the place when the manifest is bad.
  static AssetCatalog loadFolder(const std::filesystem::path& root);
  // The same, with the clip recipes read on a thread of their own: the recipe file is the
  // biggest file of the catalogue and the first frame seldom needs a sound. A bad recipe file
  // is then reported by settleClips(), or by the first question about a clip.
  enum class ClipReading { Now, InBackground };
  static AssetCatalog loadFolder(const std::filesystem::path& root, ClipReading reading);
  // Waits for clip recipes read in the background. Throws std::runtime_error naming the file
  // when they did not load.
  void settleClips() const { (void)clipSet(); }

  // Building a catalogue in memory, for tests and tools.
  void addScene(std::string name, AssetDocument document);
  // Gives a listed scene new text, held in memory; every other document stays parsed. Throws
  // std::runtime_error when no scene has the name.
  void replaceSceneText(std::string_view name, std::string text);
  void addPrefab(std::string name, AssetDocument document);
  void addAnimationLibrary(std::string name, AssetDocument document);
  void addSprite(std::string id, std::filesystem::path file);
  void addClip(std::string id, nlohmann::json recipe);

  const std::filesystem::path& root() const { return root_; }
  const std::vector<std::string>& buildList() const { return buildList_; }
  const AssetDocument* scene(std::string_view name) const;
  const AssetDocument* prefab(std::string_view name) const;
  const AssetDocument* animationLibrary(std::string_view name) const;
  // A scene, prefab or animation library document of this catalogue, parsed once and shared.
  // Throws std::runtime_error saying why it cannot be read.
  std::shared_ptr<const nlohmann::json> parsed(const AssetDocument& document) const {
    return parsed_.get(document);
  }
  bool hasSprite(std::string_view id) const { return sprites_.contains(id); }
  const std::filesystem::path* spriteFile(std::string_view id) const;
  // A sprite's natural size in canvas units: its SVG's width and height. Read once, from any
  // thread.
  std::optional<Vec2> spriteSize(std::string_view id) const;
  // Art the engine draws itself (the house ad's card, say), by role: "houseAd" -> sprite id.
  std::optional<std::string> overlaySprite(std::string_view role) const;
  // The house ads' cards, shown in turn: a picture and the words set over it.
  struct HouseCard {
    std::string sprite;
    std::string title;
    std::string text;
  };
  const std::vector<HouseCard>& houseCards() const { return houseCards_; }
  bool hasClip(std::string_view id) const { return clipSet().recipes.contains(id); }
  const nlohmann::json* clipRecipe(std::string_view id) const;
  // A recorded file that replaces a clip's recipe, when the sounds folder has one.
  const std::filesystem::path* clipFile(std::string_view id) const;
  const std::map<std::string, std::filesystem::path, std::less<>>& sprites() const {
    return sprites_;
  }
  const std::map<std::string, nlohmann::json, std::less<>>& clips() const {
    return clipSet().recipes;
  }

 private:
  std::filesystem::path root_;
  std::vector<std::string> buildList_;
  std::map<std::string, AssetDocument, std::less<>> scenes_;
  std::map<std::string, AssetDocument, std::less<>> prefabs_;
  std::map<std::string, AssetDocument, std::less<>> animationLibraries_;
  ParsedDocuments parsed_;  // cleared whenever a document is added
  std::map<std::string, std::filesystem::path, std::less<>> sprites_;
  // The recipes and the recorded files that replace some of them. Shared by copies of the
  // catalogue until one of them adds a clip; while read in the background, `pendingClips_`
  // holds them.
  struct ClipSet {
    std::map<std::string, nlohmann::json, std::less<>> recipes;
    std::map<std::string, std::filesystem::path, std::less<>> files;
  };
  static ClipSet readClips(const std::filesystem::path& root, const std::filesystem::path& file);
  const ClipSet& clipSet() const { return pendingClips_.valid() ? *pendingClips_.get() : *clips_; }
  std::shared_ptr<ClipSet> clips_ = std::make_shared<ClipSet>();
  std::shared_future<std::shared_ptr<const ClipSet>> pendingClips_;
  std::map<std::string, std::string, std::less<>> overlays_;
  std::vector<HouseCard> houseCards_;
  struct SizeCache;
  std::shared_ptr<SizeCache> sizes_;
};

}  // namespace engine

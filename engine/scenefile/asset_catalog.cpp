/*
 * Builds the catalogue of an assets folder from manifest.json and answers lookups by name or id.
 * loadFolder checks each section it reads, resolves its paths under the root and stores them
 * through the add methods, which also serve catalogues built in memory. Documents are only located
 * at this stage; their text is read on demand. Clip recipes may load on another thread, and clip
 * lookups then wait for them. Sprite sizes are read from the SVG files when first asked for and
 * remembered behind a mutex.
 */
#include "engine/scenefile/asset_catalog.h"

#include <charconv>
#include <fstream>
#include <mutex>
#include <sstream>
#include <stdexcept>

namespace engine {
namespace {

std::runtime_error manifestError(const std::string& where, const std::string& what) {
  return std::runtime_error("manifest.json " + where + ": " + what);
}

// A manifest path must stay inside the assets folder.
std::filesystem::path insideRoot(const std::filesystem::path& root, const nlohmann::json& value,
                                 const std::string& where) {
  // A missing entry arrives here as null and is refused like any other value that is not a string.
  if (!value.is_string()) throw manifestError(where, "expected a relative path");
  std::filesystem::path relative(value.get<std::string>());
  if (relative.empty() || relative.is_absolute()) {
    throw manifestError(where, "expected a relative path");
  }
  // Looks at the written parts alone, so "a/../b" is refused too, although it would end up inside
  // the folder.
  for (const auto& part : relative) {
    if (part == "..") throw manifestError(where, "a path may not leave the assets folder");
  }
  return root / relative;
}

std::string readFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// "characters/cop.svg" under the sprite folder becomes the id "characters/cop".
// Worked out from the paths alone: asking the file system for every sprite and scene, as
// std::filesystem::relative does, was a good part of start-up.
std::filesystem::path below(const std::filesystem::path& file,
                            const std::filesystem::path& folder) {
  // lexically_relative compares part by part, so both sides are normalised first:
  // "assets/./scenes/a.json" under "assets" gives "scenes/a.json", without a stray ".".
  return file.lexically_normal().lexically_relative(folder.lexically_normal());
}

std::string idOf(const std::filesystem::path& folder, const std::filesystem::path& file) {
  std::filesystem::path relative = below(file, folder);
  // Only the last extension goes: "cop.idle.svg" becomes "cop.idle".
  relative.replace_extension();
  // Forward slashes on every platform, so that ids match those written in the data files.
  return relative.generic_string();
}

}  // namespace

// Held through a shared pointer, since a mutex cannot be copied; copies of a catalogue therefore
// share one cache. An empty optional in `sizes` records that the file was read and gave no size,
// so it is not read again.
struct AssetCatalog::SizeCache {
  std::mutex mutex;
  std::map<std::string, std::optional<Vec2>, std::less<>> sizes;
};

namespace {

// The value of attribute `name` in an element's tag: a plain number, "px" allowed, in either
// kind of quotes. Nothing when the tag has no such attribute with a number for its value.
std::optional<float> numberAttribute(std::string_view tag, std::string_view name) {
  auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  // Walks through every occurrence of `name` until one proves to be the attribute. In <svg
  // stroke-width="2" width="48px"> the first hit follows a hyphen and is skipped, and the second
  // gives 48.
  for (std::size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
    if (at == 0 || !isSpace(tag[at - 1])) continue;  // "stroke-width" is not "width"
    std::size_t i = at + name.size();
    while (i < tag.size() && isSpace(tag[i])) ++i;
    if (i >= tag.size() || tag[i] != '=') continue;
    ++i;
    while (i < tag.size() && isSpace(tag[i])) ++i;
    if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) continue;
    const char quote = tag[i++];
    std::size_t end = tag.find(quote, i);
    // Without a closing quote the rest of the tag cannot be split into attributes, so the search
    // ends.
    if (end == std::string_view::npos) return std::nullopt;
    std::string_view value = tag.substr(i, end - i);
    if (value.ends_with("px")) value.remove_suffix(2);
    // Lets through digits and dots only, which rules out "100%", "-5" and "1e3".
    if (value.empty() || value.find_first_not_of("0123456789.") != std::string_view::npos) {
      continue;
    }
    float number = 0;
    auto [rest, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    // The whole value must be used up: "1.2.3" passes the character test, but parsing stops at its
    // second dot.
    if (error == std::errc() && rest == value.data() + value.size()) return number;
  }
  return std::nullopt;
}

// The width and height attributes of an SVG's root element.
std::optional<Vec2> svgSize(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  // Only the first 4096 bytes are searched, which spares reading the whole drawing; an <svg tag
  // that starts later gives no size. A shorter file is cut to what was read.
  std::string head(4096, '\0');
  in.read(head.data(), static_cast<std::streamsize>(head.size()));
  head.resize(static_cast<std::size_t>(in.gcount()));
  auto svg = head.find("<svg");
  if (svg == std::string::npos) return std::nullopt;
  auto close = head.find('>', svg);
  std::string_view tag(head);
  // When the tag does not close within those bytes, the part that was read is searched.
  tag = tag.substr(svg, close == std::string::npos ? std::string::npos : close - svg);
  auto width = numberAttribute(tag, "width");
  auto height = numberAttribute(tag, "height");
  if (!width || !height) return std::nullopt;
  return Vec2{*width, *height};
}

}  // namespace

std::optional<Vec2> AssetCatalog::spriteSize(std::string_view id) const {
  const std::filesystem::path* file = spriteFile(id);
  // `sizes_` is null until the first sprite is added. Unknown ids leave here without being cached.
  if (!file || !sizes_) return std::nullopt;
  // Held while the file is read as well, so two threads asking for the same sprite read it once;
  // requests for other sprites wait meanwhile.
  std::lock_guard lock(sizes_->mutex);
  auto found = sizes_->sizes.find(id);
  if (found != sizes_->sizes.end()) return found->second;
  auto size = svgSize(*file);
  sizes_->sizes.emplace(std::string(id), size);
  return size;
}

std::optional<std::string> AssetCatalog::overlaySprite(std::string_view role) const {
  auto it = overlays_.find(role);
  if (it == overlays_.end()) return std::nullopt;
  return it->second;
}

std::string AssetDocument::read() const {
  // Text in memory wins over `file`, which is how replaceSceneText takes effect on a scene that
  // came from disk.
  if (text) return *text;
  return readFile(file);
}

// Static, and works from its arguments alone, so it can run on the background thread while
// loadFolder is still filling the catalogue.
AssetCatalog::ClipSet AssetCatalog::readClips(const std::filesystem::path& root,
                                              const std::filesystem::path& file) {
  ClipSet clips;
  nlohmann::json recipes;
  try {
    recipes = nlohmann::json::parse(readFile(file));
  } catch (const nlohmann::json::parse_error& error) {
    // A parse error does not say which file it is about, so the name is added; readFile already
    // puts it in its own errors.
    throw std::runtime_error(below(file, root).generic_string() + ": " + error.what());
  }
  if (!recipes.is_object()) {
    throw std::runtime_error(below(file, root).generic_string() +
                             ": expected an object of clip recipes");
  }
  for (auto it = recipes.begin(); it != recipes.end(); ++it) {
    clips.recipes.insert_or_assign(it.key(), std::move(it.value()));
  }
  // A recorded sound beside the recipes, named after its clip, replaces the recipe.
  for (const auto& entry : std::filesystem::directory_iterator(file.parent_path())) {
    auto ext = entry.path().extension();
    if (entry.is_regular_file() && (ext == ".wav" || ext == ".ogg")) {
      std::string id = entry.path().stem().string();
      // A recording without a recipe of the same name is ignored, so `files` only holds ids that
      // `recipes` has too. The recipe stays beside its replacement.
      if (clips.recipes.contains(id)) clips.files[id] = entry.path();
    }
  }
  return clips;
}

AssetCatalog AssetCatalog::loadFolder(const std::filesystem::path& root) {
  return loadFolder(root, ClipReading::Now);
}

// The order matters: sprites are added before overlays and house cards, whose sprite ids are
// checked with hasSprite. Sections may be left out, but one that is present with the wrong shape
// throws.
AssetCatalog AssetCatalog::loadFolder(const std::filesystem::path& root, ClipReading reading) {
  AssetCatalog catalog;
  catalog.root_ = root;
  nlohmann::json manifest;
  try {
    manifest = nlohmann::json::parse(readFile(root / "manifest.json"));
  } catch (const nlohmann::json::parse_error& error) {
    throw manifestError("", error.what());
  }
  if (!manifest.is_object()) throw manifestError("/", "expected an object");

  const auto& build = manifest.value("build", nlohmann::json::array());
  if (!build.is_array()) throw manifestError("/build", "expected a list of scenes");
  for (std::size_t i = 0; i < build.size(); ++i) {
    std::string where = "/build/" + std::to_string(i);
    const auto& entry = build[i];
    if (!entry.is_object() || !entry.contains("scene") || !entry["scene"].is_string()) {
      throw manifestError(where, "expected {\"scene\": name, \"file\": path}");
    }
    // A missing "file" becomes null, which insideRoot refuses with the place, such as
    // "/build/0/file".
    auto file = insideRoot(root, entry.value("file", nlohmann::json()), where + "/file");
    catalog.addScene(entry["scene"].get<std::string>(),
                     {below(file, root).generic_string(), file, std::nullopt});
  }

  const auto& prefabs = manifest.value("prefabs", nlohmann::json::object());
  if (!prefabs.is_object()) throw manifestError("/prefabs", "expected an object");
  for (const auto& [name, path] : prefabs.items()) {
    auto file = insideRoot(root, path, "/prefabs/" + name);
    catalog.addPrefab(name, {below(file, root).generic_string(), file, std::nullopt});
  }

  const auto& animations = manifest.value("animations", nlohmann::json::object());
  if (!animations.is_object()) throw manifestError("/animations", "expected an object");
  for (const auto& [name, path] : animations.items()) {
    auto file = insideRoot(root, path, "/animations/" + name);
    catalog.addAnimationLibrary(name, {below(file, root).generic_string(), file, std::nullopt});
  }

  // Started before the sprite scan so that the two overlap. The path is checked on this thread, so
  // a bad path throws from loadFolder itself, while an error in the recipe file waits in the
  // future.
  if (manifest.contains("clips") && reading == ClipReading::InBackground) {
    auto file = insideRoot(root, manifest["clips"], "/clips");
    catalog.pendingClips_ =
        std::async(std::launch::async, [root, file] {
          return std::shared_ptr<const ClipSet>(std::make_shared<ClipSet>(readClips(root, file)));
        }).share();
  }

  if (manifest.contains("sprites")) {
    auto folder = insideRoot(root, manifest["sprites"], "/sprites");
    // A sprite folder that does not exist means no sprites and is no error in itself; an overlay
    // or house card naming a sprite then fails below.
    if (std::filesystem::is_directory(folder)) {
      for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == ".svg") {
          catalog.addSprite(idOf(folder, entry.path()), entry.path());
        }
      }
    }
  }

  if (manifest.contains("overlays")) {
    const auto& overlays = manifest["overlays"];
    if (!overlays.is_object()) throw manifestError("/overlays", "expected {role: sprite id}");
    for (const auto& [role, sprite] : overlays.items()) {
      if (!sprite.is_string() || !catalog.hasSprite(sprite.get<std::string>())) {
        throw manifestError("/overlays/" + role, "expected the id of a sprite of the assets");
      }
      catalog.overlays_.emplace(role, sprite.get<std::string>());
    }
  }
  if (manifest.contains("houseCards")) {
    const auto& cards = manifest["houseCards"];
    if (!cards.is_array()) throw manifestError("/houseCards", "expected a list of cards");
    for (std::size_t i = 0; i < cards.size(); ++i) {
      const auto& card = cards[i];
      const std::string where = "/houseCards/" + std::to_string(i);
      // Reports a missing or wrong field by its place, such as "/houseCards/0/title". A card that
      // is not an object fails at its first field, "sprite".
      auto text = [&](const char* key) {
        if (!card.is_object() || !card.contains(key) || !card[key].is_string()) {
          throw manifestError(where + "/" + key, "expected a text");
        }
        return card[key].get<std::string>();
      };
      AssetCatalog::HouseCard read{text("sprite"), text("title"), text("text")};
      if (!catalog.hasSprite(read.sprite)) {
        throw manifestError(where + "/sprite", "expected the id of a sprite of the assets");
      }
      catalog.houseCards_.push_back(std::move(read));
    }
  }

  if (manifest.contains("clips") && reading == ClipReading::Now) {
    *catalog.clips_ = readClips(root, insideRoot(root, manifest["clips"], "/clips"));
  }
  return catalog;
}

void AssetCatalog::addScene(std::string name, AssetDocument document) {
  // A repeat would put the name into the build list twice, so it throws, whereas addPrefab and
  // addAnimationLibrary replace the earlier entry.
  if (scenes_.contains(name)) throw std::runtime_error("scene listed twice: " + name);
  // Copied into the list before the next line moves `name` away.
  buildList_.push_back(name);
  scenes_.emplace(std::move(name), std::move(document));
  parsed_.clear();
}

void AssetCatalog::replaceSceneText(std::string_view name, std::string text) {
  auto found = scenes_.find(name);
  if (found == scenes_.end()) throw std::runtime_error("no scene " + std::string(name));
  found->second.text = std::move(text);
  // The parsed form still reflects the old text and must go; the document keeps its place in the
  // map, so pointers from scene() stay valid.
  parsed_.forget(found->second);
}

void AssetCatalog::addPrefab(std::string name, AssetDocument document) {
  prefabs_.insert_or_assign(std::move(name), std::move(document));
  parsed_.clear();
}

void AssetCatalog::addAnimationLibrary(std::string name, AssetDocument document) {
  animationLibraries_.insert_or_assign(std::move(name), std::move(document));
  parsed_.clear();
}

void AssetCatalog::addSprite(std::string id, std::filesystem::path file) {
  // Made with the first sprite, so a catalogue without sprites carries no cache.
  if (!sizes_) sizes_ = std::make_shared<SizeCache>();
  sprites_.insert_or_assign(std::move(id), std::move(file));
}

void AssetCatalog::addClip(std::string id, nlohmann::json recipe) {
  // This catalogue's clips become its own before they change.
  if (pendingClips_.valid()) {
    // Waits for the background read and rethrows its error. The set is copied because the shared
    // one is const and other copies of the catalogue may be using it.
    clips_ = std::make_shared<ClipSet>(*pendingClips_.get());
    // clipSet() prefers the pending set for as long as it is valid, so without this reset the new
    // clip would not be found.
    pendingClips_ = {};
  } else if (clips_.use_count() > 1) {
    // Copy on write: with a second owner the set is duplicated first, so the other catalogue does
    // not gain the clip.
    clips_ = std::make_shared<ClipSet>(*clips_);
  }
  clips_->recipes.insert_or_assign(std::move(id), std::move(recipe));
}

// Null when the name is unknown. The pointer leads into the map, whose entries do not move when
// others are added.
const AssetDocument* AssetCatalog::scene(std::string_view name) const {
  auto it = scenes_.find(name);
  return it == scenes_.end() ? nullptr : &it->second;
}

const AssetDocument* AssetCatalog::prefab(std::string_view name) const {
  auto it = prefabs_.find(name);
  return it == prefabs_.end() ? nullptr : &it->second;
}

const AssetDocument* AssetCatalog::animationLibrary(std::string_view name) const {
  auto it = animationLibraries_.find(name);
  return it == animationLibraries_.end() ? nullptr : &it->second;
}

const std::filesystem::path* AssetCatalog::spriteFile(std::string_view id) const {
  auto it = sprites_.find(id);
  return it == sprites_.end() ? nullptr : &it->second;
}

// May block on the background read and throws if it failed. The pointer belongs to the current
// clip set; addClip can switch to a copy, so look it up again afterwards.
const nlohmann::json* AssetCatalog::clipRecipe(std::string_view id) const {
  const auto& recipes = clipSet().recipes;
  auto it = recipes.find(id);
  return it == recipes.end() ? nullptr : &it->second;
}

const std::filesystem::path* AssetCatalog::clipFile(std::string_view id) const {
  const auto& files = clipSet().files;
  auto it = files.find(id);
  return it == files.end() ? nullptr : &it->second;
}

}  // namespace engine

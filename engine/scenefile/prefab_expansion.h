#pragma once
// Reads the objects of scene and prefab files into ObjectNodes, writing out every prefab
// instance: the prefab with the instance's arguments in, its root named and placed as the
// instance says, the instance's overrides applied. The format is in engine/SCENE_FORMAT.md.
#include <cstddef>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scenefile/asset_catalog.h"
#include "engine/scenefile/expanded_objects.h"
#include "engine/scenefile/scene_problems.h"

namespace engine {

class PrefabExpansion {
 public:
  // How many objects a scene may hold, prefabs written out, and how deep they may nest.
  static constexpr std::size_t kMostObjects = 50000;
  static constexpr int kDeepest = 512;

  PrefabExpansion(const AssetCatalog& catalog, Problems& problems)
      : catalog_(catalog), problems_(problems) {}

  // An object as a file writes it (`spec`, at `place`), with references from `base` (null: the
  // scene root). Null when it cannot be read; the problems are reported. The nodes point into
  // documents this expansion holds: it must outlive them.
  std::unique_ptr<ObjectNode> object(const nlohmann::json& spec, const Place& place,
                                     const ObjectNode* base);

 private:
  std::unique_ptr<ObjectNode> plain(const nlohmann::json& spec, const Place& place,
                                    const ObjectNode* base, bool prefabRoot);
  std::unique_ptr<ObjectNode> instance(const nlohmann::json& spec, const Place& place,
                                       const std::string& name);
  void components(ObjectNode& node, const nlohmann::json& list, const Place& place,
                  const ObjectNode* base);
  void settings(ObjectNode& node, const nlohmann::json& spec, const Place& place);

  // Overrides (prefab_overrides.cpp): each path names an object of the instance `root`.
  void applyOverrides(ObjectNode& root, const nlohmann::json& overrides, const Place& place);
  void applyOverride(ObjectNode& root, const std::string& path, const nlohmann::json& patch,
                     const Place& place);
  void applyPatch(ObjectNode& root, ObjectNode& node, const std::string& path,
                  const nlohmann::json& patch, const Place& place);

  const AssetCatalog& catalog_;
  Problems& problems_;
  std::set<std::string> open_;  // the prefabs being written out, to refuse one inside itself
  std::vector<std::shared_ptr<const nlohmann::json>> documents_;  // what the nodes point into
  std::size_t valueBudget_ = 1000000;  // JSON values that arguments may still write
  std::size_t objects_ = 0;
  int depth_ = 0;
};

}  // namespace engine

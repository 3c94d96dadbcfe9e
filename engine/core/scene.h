#pragma once
// A loaded scene: its object tree and its components in the order the lifecycle visits them.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace engine {

// The sprites and clips a scene refers to: what a background load prepares before the switch,
// and what is kept while the scene is in play.
struct AssetUse {
  std::set<std::string> sprites;
  std::set<std::string> clips;
  // The clips of a catalogue (a field per sound, most of which a scene never plays), by the
  // field that holds each. Only those that a component of the scene says it may play count.
  std::map<std::string, std::string, std::less<>> catalogue;

  // Called by a component's asset hook for each catalogue field it may play.
  void mayPlay(std::string_view field) {
    if (auto it = catalogue.find(field); it != catalogue.end()) clips.insert(it->second);
  }
};

class Scene {
 public:
  Scene(std::string name, int buildIndex, std::vector<std::shared_ptr<GameObject>> roots,
        std::vector<std::shared_ptr<Component>> componentsInSceneOrder);
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  const std::string& name() const { return name_; }
  int buildIndex() const { return buildIndex_; }
  const std::vector<std::shared_ptr<GameObject>>& roots() const { return roots_; }
  // By execution order, then by scene order (depth first, components in object order).
  const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

  // "Canvas/BtnPanel/Saw", from the scene root.
  GameObject* find(std::string_view path) const;

  const AssetUse& assets() const { return assets_; }
  void setAssets(AssetUse assets) { assets_ = std::move(assets); }

  bool started() const { return started_; }
  void markStarted() { started_ = true; }
  // From here on every handle to the scene's objects and components reads as empty.
  void markDestroyed();

 private:
  std::string name_;
  int buildIndex_;
  std::vector<std::shared_ptr<GameObject>> roots_;
  std::vector<std::shared_ptr<Component>> components_;
  AssetUse assets_;
  bool started_ = false;
};

}  // namespace engine

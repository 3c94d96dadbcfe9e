#pragma once
// The scene as components' load checks see it while it is built: their problems go to the
// scene's list, each after the place it concerns.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/component_type.h"
#include "engine/scenefile/asset_catalog.h"
#include "engine/scenefile/scene_problems.h"

namespace engine {

class SceneCheckReport final : public SceneCheck {
 public:
  // `components` are those of the scene built so far.
  SceneCheckReport(Problems& problems, const AssetCatalog& catalog,
                   const std::vector<std::shared_ptr<Component>>& components, std::string prefix)
      : problems_(problems),
        catalog_(catalog),
        components_(components),
        prefix_(std::move(prefix)) {}

  void problem(std::string message) override { problems_.add(prefix_ + message); }
  bool sceneHas(std::string_view typeName) const override {
    for (const auto& component : components_) {
      if (component->typeName() == typeName) return true;
    }
    return false;
  }
  bool sceneExists(std::string_view sceneName) const override {
    return catalog_.scene(sceneName) != nullptr;
  }
  bool spriteExists(std::string_view id) const override { return catalog_.hasSprite(id); }

 private:
  Problems& problems_;
  const AssetCatalog& catalog_;
  const std::vector<std::shared_ptr<Component>>& components_;
  std::string prefix_;
};

}  // namespace engine

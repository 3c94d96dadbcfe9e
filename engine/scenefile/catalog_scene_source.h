#pragma once
// Scenes built from the asset catalogue's scene files, at once or as background jobs.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/scene_source.h"
#include "engine/scenefile/scene_builder.h"

namespace engine {

class CatalogSceneSource final : public SceneSource {
 public:
  // How a background build runs. Given the build itself, returns the job that runs it.
  using JobFactory =
      std::function<std::unique_ptr<LoadJob>(std::function<std::unique_ptr<Scene>()> build)>;

  CatalogSceneSource(const ComponentRegistry& registry, const AssetCatalog& catalog,
                     JobFactory jobs);
  // The engine the built components will run in; must be set before the first build.
  void attach(Engine& engine) { engine_ = &engine; }

  const std::vector<std::string>& buildList() const override { return catalog_.buildList(); }
  std::unique_ptr<Scene> build(std::string_view name) override;
  std::unique_ptr<LoadJob> startBuild(std::string_view name) override;

 private:
  const ComponentRegistry& registry_;
  const AssetCatalog& catalog_;
  JobFactory jobs_;
  Engine* engine_ = nullptr;
};

// The deterministic background job of the headless runs: the build happens at once, and its
// progress rises evenly with real frame time until `seconds` have passed.
CatalogSceneSource::JobFactory simulatedLoadJobs(double seconds);

}  // namespace engine

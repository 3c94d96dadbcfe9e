/*
 * Turns scene names into load jobs. startBuild wraps the build in a function and hands it to the
 * job factory, which decides how it runs; simulatedLoadJobs supplies one that builds at once and
 * then only pretends to take time.
 */
#include "engine/scenefile/catalog_scene_source.h"

#include <algorithm>

#include "engine/core/clock.h"

namespace engine {
namespace {

class SimulatedLoadJob final : public LoadJob {
 public:
  SimulatedLoadJob(std::function<std::unique_ptr<Scene>()> build, std::int64_t durationNs)
      : durationNs_(durationNs) {
    try {
      // The whole build happens here, before any progress is shown. Only a SceneLoadError becomes
      // failure(); other exceptions reach the caller.
      scene_ = build();
    } catch (const SceneLoadError& error) {
      failure_ = error.what();
    }
  }
  void advance(std::int64_t unscaledNs) override { elapsedNs_ += unscaledNs; }
  double progress() const override {
    // Avoids dividing by zero. Otherwise 250 ms of 1 s gives 0.25.
    if (durationNs_ <= 0) return 1.0;
    return std::min(1.0, static_cast<double>(elapsedNs_) / static_cast<double>(durationNs_));
  }
  std::optional<std::string> failure() const override { return failure_; }
  std::unique_ptr<Scene> take() override { return std::move(scene_); }

 private:
  std::int64_t durationNs_;
  std::int64_t elapsedNs_ = 0;
  std::unique_ptr<Scene> scene_;
  std::optional<std::string> failure_;
};

}  // namespace

CatalogSceneSource::CatalogSceneSource(const ComponentRegistry& registry,
                                       const AssetCatalog& catalog, JobFactory jobs)
    : registry_(registry), catalog_(catalog), jobs_(std::move(jobs)) {}

std::unique_ptr<Scene> CatalogSceneSource::build(std::string_view name) {
  return SceneBuilder(registry_, catalog_, engine_).build(name);
}

std::unique_ptr<LoadJob> CatalogSceneSource::startBuild(std::string_view name) {
  std::string scene(name);
  // The name is captured as a string, as the view may be gone when the job runs; `this` must
  // outlive it.
  return jobs_([this, scene] { return build(scene); });
}

CatalogSceneSource::JobFactory simulatedLoadJobs(double seconds) {
  std::int64_t durationNs = secondsToNs(seconds);
  return [durationNs](std::function<std::unique_ptr<Scene>()> build) {
    return std::make_unique<SimulatedLoadJob>(std::move(build), durationNs);
  };
}

}  // namespace engine

#include "engine/sdl/threaded_loads.h"

#include <atomic>
#include <mutex>
#include <thread>

namespace engine::sdl {

namespace {

// Building the scene itself counts as this share of the work; its assets are the rest.
constexpr double kBuildShare = 0.25;

class ThreadedLoadJob final : public LoadJob {
 public:
  ThreadedLoadJob(std::function<std::unique_ptr<Scene>()> build, SpriteCache& sprites,
                  ClipBank* clips, float pixelsPerUnit) {
    worker_ = std::thread([this, build = std::move(build), &sprites, clips, pixelsPerUnit] {
      std::unique_ptr<Scene> scene;
      try {
        scene = build();
      } catch (const SceneLoadError& error) {
        std::lock_guard lock(mutex_);
        failure_ = error.what();
        return;
      }
      progress_ = kBuildShare;
      prepareAssets(
          scene->assets(), sprites, clips, pixelsPerUnit, [this] { return stop_.load(); },
          [this](double done) { progress_ = kBuildShare + (1 - kBuildShare) * done; });
      std::lock_guard lock(mutex_);
      scene_ = std::move(scene);
      progress_ = 1.0;
    });
  }
  ~ThreadedLoadJob() override {
    stop_ = true;
    if (worker_.joinable()) worker_.join();
  }
  void advance(std::int64_t) override {}
  double progress() const override { return progress_.load(); }
  std::optional<std::string> failure() const override {
    std::lock_guard lock(mutex_);
    return failure_;
  }
  std::unique_ptr<Scene> take() override {
    if (worker_.joinable()) worker_.join();
    std::lock_guard lock(mutex_);
    return std::move(scene_);
  }

 private:
  mutable std::mutex mutex_;
  std::unique_ptr<Scene> scene_;
  std::optional<std::string> failure_;
  std::atomic<double> progress_{0};
  std::atomic<bool> stop_{false};
  std::thread worker_;
};

}  // namespace

void prepareAssets(const AssetUse& assets, SpriteCache& sprites, ClipBank* clips,
                   float pixelsPerUnit, const std::function<bool()>& stop,
                   const std::function<void(double)>& progress) {
  const double total = static_cast<double>(assets.sprites.size() + assets.clips.size());
  double done = 0;
  auto tick = [&] {
    ++done;
    if (progress && total > 0) progress(done / total);
  };
  float scale = SpriteCache::rasterScale(pixelsPerUnit, pixelsPerUnit);
  for (const auto& id : assets.sprites) {
    if (stop && stop()) return;
    sprites.warm(id, scale);
    tick();
  }
  for (const auto& id : assets.clips) {
    if (stop && stop()) return;
    if (clips) clips->prepare(id);
    tick();
  }
}

CatalogSceneSource::JobFactory threadedLoadJobs(SpriteCache& sprites, ClipBank* clips,
                                                std::function<float()> pixelsPerUnit) {
  return [&sprites, clips, pixelsPerUnit](std::function<std::unique_ptr<Scene>()> build) {
    return std::make_unique<ThreadedLoadJob>(std::move(build), sprites, clips, pixelsPerUnit());
  };
}

}  // namespace engine::sdl

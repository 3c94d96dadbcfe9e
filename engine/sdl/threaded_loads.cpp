/*
 * Loads a scene on the workers while the game goes on. One job builds the scene, pins its assets
 * and submits a further job for each sprite and clip; these count themselves off in the shared
 * LoadState, from which the load reports its progress. Destroying the load stops jobs that have
 * not begun their work and releases the pin. AssetPins joins the assets of all loads still pinned,
 * with a generation number that shows when the set has changed.
 */
#include "engine/sdl/threaded_loads.h"

#include <atomic>
#include <condition_variable>

namespace engine::sdl {

AssetPins::Token AssetPins::pin(AssetUse assets) {
  std::lock_guard lock(mutex_);
  Token token = next_++;
  pins_.emplace(token, std::move(assets));
  ++generation_;
  return token;
}

void AssetPins::unpin(Token token) {
  std::lock_guard lock(mutex_);
  // An unknown or already released token leaves the generation as it was.
  if (pins_.erase(token)) ++generation_;
}

// A union: an asset pinned by two loads stays in it until both have let go.
AssetUse AssetPins::pinned() const {
  std::lock_guard lock(mutex_);
  AssetUse all;
  for (const auto& [token, use] : pins_) {
    all.sprites.insert(use.sprites.begin(), use.sprites.end());
    all.clips.insert(use.clips.begin(), use.clips.end());
  }
  return all;
}

std::uint64_t AssetPins::generation() const {
  std::lock_guard lock(mutex_);
  return generation_;
}

namespace {

// Building the scene itself counts as this share of the work; its assets are the rest.
constexpr double kBuildShare = 0.25;

// What a load's jobs share. It outlives the load when the load is dropped while a job of it
// still runs.
struct LoadState {
  std::mutex mutex;
  std::unique_ptr<Scene> scene;
  std::optional<std::string> failure;
  std::optional<AssetPins::Token> pin;
  bool dropped = false;
  std::atomic<bool> stop{false};
  std::atomic<double> progress{0};
  std::atomic<std::size_t> done{0};
  std::size_t total = 0;

  void itemDone() {
    // Jobs finish on several threads; the atomic increment gives each its own count. With 4
    // assets, the first brings progress to 0.25 + 0.75 * 1/4 = 0.4375.
    std::size_t finished = ++done;
    progress = kBuildShare +
               (1 - kBuildShare) * static_cast<double>(finished) / static_cast<double>(total);
  }
};

void buildAndPrepare(const std::shared_ptr<LoadState>& state,
                     const std::function<std::unique_ptr<Scene>()>& build, LoadServices services,
                     float scale) {
  std::unique_ptr<Scene> scene;
  try {
    scene = build();
  } catch (const SceneLoadError& error) {
    std::lock_guard lock(state->mutex);
    state->failure = error.what();
    return;
  }
  AssetUse assets = scene->assets();
  {
    std::lock_guard lock(state->mutex);
    // Checked under the lock that the destructor holds while it sets `dropped`: either no pin is
    // made, or the destructor sees the pin and releases it.
    if (state->dropped) return;  // the scene goes with this job
    state->pin = services.pins.pin(assets);
    state->total = assets.sprites.size() + assets.clips.size();
    state->scene = std::move(scene);
  }
  // Without assets no job would ever report, and itemDone() would divide by zero.
  if (state->total == 0) {
    state->progress = 1.0;
    return;
  }
  state->progress = kBuildShare;
  for (const auto& id : assets.sprites) {
    services.workers.submit(Workers::Urgency::Later,
                            [state, &sprites = services.sprites, id, scale] {
                              // A stopped load skips the work but still counts the item.
                              if (!state->stop) sprites.make(id, scale);
                              state->itemDone();
                            });
  }
  for (const auto& id : assets.clips) {
    services.workers.submit(Workers::Urgency::Later, [state, clips = services.clips, id] {
      if (!state->stop && clips) clips->prepare(id);
      state->itemDone();
    });
  }
}

class ThreadedLoadJob final : public LoadJob {
 public:
  ThreadedLoadJob(std::function<std::unique_ptr<Scene>()> build, LoadServices services,
                  float pixelsPerUnit)
      : state_(std::make_shared<LoadState>()), pins_(services.pins) {
    // Passing the same value twice gives back the window's own scale, not a quarter-octave step,
    // so sprites drawn at that scale find their rasters ready.
    float scale = SpriteCache::rasterScale(pixelsPerUnit, pixelsPerUnit);
    services.workers.submit(Workers::Urgency::Later,
                            [state = state_, build = std::move(build), services, scale] {
                              buildAndPrepare(state, build, services, scale);
                            });
  }
  ~ThreadedLoadJob() override {
    // Jobs of the load not yet run skip their work; the assets are let go with the pin.
    std::unique_ptr<Scene> scene;
    std::lock_guard lock(state_->mutex);
    state_->stop = true;
    state_->dropped = true;
    if (state_->pin) pins_.unpin(*state_->pin);
    scene = std::move(state_->scene);
  }
  void advance(std::int64_t) override {}
  double progress() const override { return state_->progress.load(); }
  std::optional<std::string> failure() const override {
    std::lock_guard lock(state_->mutex);
    return state_->failure;
  }
  // Gives the scene once, null before it is built or after it is taken. The pin stays until this
  // job is destroyed.
  std::unique_ptr<Scene> take() override {
    std::lock_guard lock(state_->mutex);
    return std::move(state_->scene);
  }

 private:
  std::shared_ptr<LoadState> state_;
  AssetPins& pins_;
};

}  // namespace

CatalogSceneSource::JobFactory threadedLoadJobs(LoadServices services,
                                                std::function<float()> pixelsPerUnit) {
  return [services, pixelsPerUnit](std::function<std::unique_ptr<Scene>()> build) {
    // The scale is asked for at each load, so a window resized since the last one counts.
    return std::make_unique<ThreadedLoadJob>(std::move(build), services, pixelsPerUnit());
  };
}

}  // namespace engine::sdl

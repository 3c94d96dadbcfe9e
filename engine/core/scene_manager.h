#pragma once
// Loading and replacing scenes. A load asked for during a frame replaces the current scene at
// the end of that frame: every object of the old scene is destroyed, destruction steps
// included, before any object of the new scene is created.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/scene.h"
#include "engine/core/scene_source.h"

namespace engine {

class Trace;

// A background scene load. While activation is held back its progress rises to 0.9 and halts
// there; once activation is allowed and the build is complete the scene takes over at the end
// of that frame.
class AsyncLoad {
 public:
  const std::string& sceneName() const { return sceneName_; }
  float progress() const;
  bool isDone() const { return done_; }
  bool allowSceneActivation() const { return allowActivation_; }
  void setAllowSceneActivation(bool allow);
  // The scene it was started from was left before it activated.
  bool cancelled() const { return cancelled_; }
  std::optional<std::string> failure() const;

 private:
  friend class SceneManager;
  AsyncLoad(std::string sceneName, std::unique_ptr<LoadJob> job, Trace& trace)
      : sceneName_(std::move(sceneName)), job_(std::move(job)), trace_(trace) {}
  bool readyToActivate() const;

  std::string sceneName_;
  std::unique_ptr<LoadJob> job_;
  Trace& trace_;
  bool allowActivation_ = false;
  bool done_ = false;
  bool cancelled_ = false;
};

class SceneManager {
 public:
  // What the engine does around a replacement: tear the old scene down, bring the new one in.
  struct Hooks {
    std::function<void(Scene&)> leave;
    std::function<void(Scene&)> enter;
  };

  SceneManager(SceneSource& source, Trace& trace, Hooks hooks);
  ~SceneManager();

  const std::vector<std::string>& buildList() const { return source_.buildList(); }
  Scene* active() const { return active_.get(); }
  std::string activeName() const { return active_ ? active_->name() : std::string(); }
  int activeIndex() const { return active_ ? active_->buildIndex() : -1; }

  // Builds and enters the first scene at once. Throws SceneLoadError.
  void startWith(std::string_view name);
  // Replace the current scene at the end of this frame.
  void load(std::string_view name);
  void load(int buildIndex);
  // Start a background load with its activation held back. Never null.
  std::shared_ptr<AsyncLoad> loadAsync(std::string_view name);

  // Per frame: advance background loads.
  void advanceLoads(std::int64_t unscaledNs);
  // End of frame: perform the replacement that is due, if any. True when one happened.
  bool applyPendingChange();

 private:
  void replaceWith(std::unique_ptr<Scene> next);
  void reportFailure(std::string_view target, const std::string& why);

  SceneSource& source_;
  Trace& trace_;
  Hooks hooks_;
  std::unique_ptr<Scene> active_;
  std::optional<std::string> pendingName_;
  std::vector<std::shared_ptr<AsyncLoad>> loads_;
};

}  // namespace engine

/*
 * Carries scene changes from request to switch. Requests only record a name or start a job;
 * advanceLoads() moves the jobs on, and applyPendingChange() performs at most one switch per call,
 * a direct load going before background ones. Both ways end in replaceWith(), which leaves the old
 * scene, drops outstanding requests and enters the new scene. The AsyncLoad objects are shared
 * with callers, who can still read their state after the manager has let go of them.
 */
#include "engine/core/scene_manager.h"

#include <algorithm>
#include <iostream>

#include "engine/core/trace.h"

namespace engine {

std::optional<int> SceneSource::buildIndex(std::string_view name) const {
  const auto& list = buildList();
  auto it = std::find(list.begin(), list.end(), name);
  if (it == list.end()) return std::nullopt;
  return static_cast<int>(it - list.begin());
}

float AsyncLoad::progress() const {
  if (done_) return 1.0f;
  // There is no job when the name was not in the build list.
  if (!job_) return 0.0f;
  // Held back, a load reports at most 0.9: the last tenth is the switch itself.
  return static_cast<float>(0.9 * job_->progress());
}

void AsyncLoad::setAllowSceneActivation(bool allow) {
  // Traced only on the change from held back to allowed, and only while the load can still
  // activate.
  if (allow && !allowActivation_ && !done_ && !cancelled_) {
    trace_.emit("activate", {{"target", sceneName_}});
  }
  allowActivation_ = allow;
}

std::optional<std::string> AsyncLoad::failure() const {
  return job_ ? job_->failure() : std::nullopt;
}

bool AsyncLoad::readyToActivate() const {
  return allowActivation_ && !done_ && !cancelled_ && job_ && !job_->failure() &&
         job_->progress() >= 1.0;
}

SceneManager::SceneManager(SceneSource& source, Trace& trace, Hooks hooks)
    : source_(source), trace_(trace), hooks_(std::move(hooks)) {}

SceneManager::~SceneManager() = default;

void SceneManager::startWith(std::string_view name) {
  replaceWith(source_.build(name));
}

void SceneManager::load(std::string_view name) {
  trace_.emit("load", {{"target", name}});
  // A later request in the same frame overwrites this one; the name is checked only when the
  // change is applied.
  pendingName_ = std::string(name);
}

void SceneManager::load(int buildIndex) {
  trace_.emit("load", {{"index", buildIndex}});
  const auto& list = source_.buildList();
  if (buildIndex < 0 || buildIndex >= static_cast<int>(list.size())) {
    // Returns without touching pendingName_, so an earlier valid request still stands.
    reportFailure("build index " + std::to_string(buildIndex), "no scene at that build index");
    return;
  }
  pendingName_ = list[static_cast<std::size_t>(buildIndex)];
}

std::shared_ptr<AsyncLoad> SceneManager::loadAsync(std::string_view name) {
  trace_.emit("load", {{"target", name}, {"async", true}});
  // The constructor is private to this friend class, so std::make_shared could not call it.
  std::shared_ptr<AsyncLoad> load(new AsyncLoad(std::string(name), nullptr, trace_));
  if (!source_.buildIndex(name)) {
    reportFailure(name, "not in the build list");
  } else {
    load->job_ = source_.startBuild(name);
    if (auto why = load->job_->failure()) reportFailure(name, *why);
  }
  loads_.push_back(load);
  return load;
}

void SceneManager::advanceLoads(std::int64_t unscaledNs) {
  for (const auto& load : loads_) {
    if (load->job_ && !load->job_->failure()) load->job_->advance(unscaledNs);
  }
}

void SceneManager::reportFailure(std::string_view target, const std::string& why) {
  trace_.emit("load_failed", {{"target", target}, {"reason", why}});
  std::cerr << "tightspot: cannot load scene \"" << target << "\": " << why << '\n';
}

bool SceneManager::applyPendingChange() {
  if (pendingName_) {
    // Taken out before building, so a load that fails is reported once and not retried every
    // frame. The current scene then stays active.
    std::string name = std::move(*pendingName_);
    pendingName_.reset();
    if (!source_.buildIndex(name)) {
      reportFailure(name, "not in the build list");
      return false;
    }
    try {
      replaceWith(source_.build(name));
    } catch (const SceneLoadError& error) {
      reportFailure(name, error.what());
      return false;
    }
    return true;
  }
  // Of several ready loads the one started first wins; replaceWith() cancels the rest.
  auto due = std::find_if(loads_.begin(), loads_.end(),
                          [](const auto& load) { return load->readyToActivate(); });
  if (due == loads_.end()) return false;
  // A copy of the pointer, because replaceWith() clears loads_ and would leave `due` dangling.
  std::shared_ptr<AsyncLoad> load = *due;
  // Set before replaceWith(), which would otherwise mark this load as cancelled.
  load->done_ = true;
  replaceWith(load->job_->take());
  return true;
}

void SceneManager::replaceWith(std::unique_ptr<Scene> next) {
  if (active_) hooks_.leave(*active_);
  // Loads still held back belong to the scene being left (destruction steps included); they
  // must not switch scenes later on their own.
  for (const auto& load : loads_) {
    if (!load->done_ && !load->cancelled_) {
      load->cancelled_ = true;
      trace_.emit("load_cancelled", {{"target", load->sceneName_}});
    }
  }
  loads_.clear();
  // Cleared after the leave hook, so a load requested during teardown is dropped too.
  pendingName_.reset();
  // Frees the old scene, and makes active() return the new one before the enter hook runs.
  active_ = std::move(next);
  hooks_.enter(*active_);
}

}  // namespace engine

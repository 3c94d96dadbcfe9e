#pragma once
// Where scenes come from: a build list of scene names and a way to build each one, at once or
// as a background job.
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/scene.h"

namespace engine {

// A scene that could not be built. Nothing of it has run.
class SceneLoadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A background build of a scene. Its progress runs from 0 to 1; at 1 the scene can be taken.
class LoadJob {
 public:
  virtual ~LoadJob() = default;
  // Called once per frame with the frame's real time.
  virtual void advance(std::int64_t unscaledNs) = 0;
  virtual double progress() const = 0;
  // Why the build failed, once it has.
  virtual std::optional<std::string> failure() const = 0;
  // The built scene; only once progress() is 1 and there is no failure.
  virtual std::unique_ptr<Scene> take() = 0;
};

class SceneSource {
 public:
  virtual ~SceneSource() = default;
  virtual const std::vector<std::string>& buildList() const = 0;
  // Builds the named scene now. Throws SceneLoadError.
  virtual std::unique_ptr<Scene> build(std::string_view name) = 0;
  // Starts building the named scene in the background.
  virtual std::unique_ptr<LoadJob> startBuild(std::string_view name) = 0;

  std::optional<int> buildIndex(std::string_view name) const;
};

}  // namespace engine

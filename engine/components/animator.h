#pragma once
// An animator: boolean parameters that scripts set, each starting the clip the scene gives it,
// with an idle clip playing until then. Clips run on game time in the per-frame step.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/components/animation_clip.h"
#include "engine/core/component.h"
#include "engine/core/field.h"
#include "engine/core/math.h"

namespace engine {

class Animator final : public Component {
 public:
  static constexpr std::string_view kTypeName = "Animator";

  // Scene data, as engine/SCENE_FORMAT.md describes.
  nlohmann::json animation = nlohmann::json::object();

  // Reads `animation` while the scene is built, with the manifest's animation libraries.
  void prepare(FieldPreparation& preparation);
  // The animation as read: library clips in, repeats written out, skinned sprites resolved.
  const Animation& parsed() const { return parsed_; }

  void onSceneStart() override;
  void onFrame() override;

  void setBool(std::string_view parameter, bool value);
  bool getBool(std::string_view parameter) const;
  // Whether the scene declares that parameter; an animator that declares none accepts any.
  bool declares(std::string_view parameter) const;
  // The clip playing now, if any ("" for none).
  const std::string& playing() const { return playingName_; }

 private:
  struct Target {
    GameObject* object = nullptr;
    Transform base;  // as the scene placed it
  };
  void play(const std::string& name);
  void apply();
  Target* targetFor(const std::string& path);

  Animation parsed_;
  std::map<std::string, bool, std::less<>> parameters_;
  std::map<std::string, Target, std::less<>> targets_;
  const Clip* clip_ = nullptr;
  std::string playingName_;
  double time_ = 0;
};

}  // namespace engine

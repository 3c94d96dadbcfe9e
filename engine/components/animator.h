#pragma once
// An animator: boolean parameters that scripts set, each starting the clip the scene gives it.
#include <map>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/component.h"

namespace engine {

class Animator final : public Component {
 public:
  static constexpr std::string_view kTypeName = "Animator";

  // Scene data: {"parameters": ["saw", ...]} plus, for the windowed build, the clips.
  nlohmann::json animation = nlohmann::json::object();

  void setBool(std::string_view parameter, bool value);
  bool getBool(std::string_view parameter) const;
  // Whether the scene declares that parameter; an animator that declares none accepts any.
  bool declares(std::string_view parameter) const;

 private:
  std::map<std::string, bool, std::less<>> parameters_;
};

}  // namespace engine

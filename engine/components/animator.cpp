#include "engine/components/animator.h"

namespace engine {

void Animator::setBool(std::string_view parameter, bool value) {
  parameters_.insert_or_assign(std::string(parameter), value);
}

bool Animator::getBool(std::string_view parameter) const {
  auto it = parameters_.find(parameter);
  return it != parameters_.end() && it->second;
}

bool Animator::declares(std::string_view parameter) const {
  auto declared = animation.find("parameters");
  if (declared == animation.end() || !declared->is_array()) return true;
  for (const auto& name : *declared) {
    if (name.is_string() && name.get<std::string>() == parameter) return true;
  }
  return false;
}

}  // namespace engine

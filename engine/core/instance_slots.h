#pragma once
// Class-wide instance slots: each holds a non-owning handle to the one registered object of a
// class. A slot counts as empty when it holds nothing or an object that has been destroyed;
// claiming fills an empty slot and leaves an occupied one alone; nothing clears a slot.
#include <memory>
#include <typeindex>
#include <unordered_map>

#include "engine/core/component.h"

namespace engine {

class InstanceSlots {
 public:
  template <class T>
  T* get() const {
    auto it = slots_.find(std::type_index(typeid(T)));
    if (it == slots_.end()) return nullptr;
    return static_cast<T*>(it->second.get());
  }

  // Puts `candidate` in its class's slot if that slot is empty. True when it now holds it.
  template <class T>
  bool claim(T& candidate) {
    Ref<Component>& slot = slots_[std::type_index(typeid(T))];
    if (!slot.get()) slot = Ref<Component>(candidate.weak_from_this());
    return slot.get() == &candidate;
  }

 private:
  std::unordered_map<std::type_index, Ref<Component>> slots_;
};

}  // namespace engine

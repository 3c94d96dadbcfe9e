/*
 * Reads the type and engine pointers that attach() sets, so neither method may run before it.
 */
#include "engine/core/component.h"

#include "engine/core/component_type.h"
#include "engine/core/engine.h"

namespace engine {

const std::string& Component::typeName() const {
  return type_->name;
}

void Component::startRoutine(Routine routine) {
  // Passing *this names the owner by which leaveScene later drops the routine.
  engine_->scheduler().adopt(*this, std::move(routine));
}

}  // namespace engine

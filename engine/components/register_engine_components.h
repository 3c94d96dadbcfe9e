#pragma once
#include "engine/core/component_registry.h"

namespace engine {

// The engine's own component types: Animator, Button, Slider, SpriteRenderer, TextLabel.
void registerEngineComponents(ComponentRegistry& registry);

}  // namespace engine

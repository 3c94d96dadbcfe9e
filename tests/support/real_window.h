#pragma once
// A window's size as the X server has it, whatever SDL believes: kept apart, since the X
// headers define names (None, Success, Bool) that clash with the game's.
#include <SDL.h>

namespace testing_support {

// {0, 0} when the window is not an X11 one.
SDL_Point realWindowSize(SDL_Window* window);

}  // namespace testing_support

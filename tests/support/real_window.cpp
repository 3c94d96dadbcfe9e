/*
 * Asks the X server for a window's size through SDL's native handle.
 */
#include "tests/support/real_window.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>

namespace testing_support {

SDL_Point realWindowSize(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return {0, 0};
  // Waits until the server has handled pending requests, so a resize just sent is counted.
  XSync(info.info.x11.display, False);
  XWindowAttributes attributes{};
  XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes);
  return {attributes.width, attributes.height};
}

}  // namespace testing_support

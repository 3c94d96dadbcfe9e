/*
 * Switches a window in and out of full screen by one of two routes, chosen on entry by whether an
 * X11 window manager answers. The route by hand leaves SDL's full-screen flag unset, so byHand_
 * remembers it, and both on() and the way back depend on that.
 */
#include "engine/sdl/full_screen.h"

#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace engine::sdl {

bool windowManagerPresent(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  // When SDL cannot tell, the window is left to SDL's own full screen.
  if (!SDL_GetWindowWMInfo(window, &info)) return true;
#if defined(SDL_VIDEO_DRIVER_X11)
  if (info.subsystem == SDL_SYSWM_X11) {
    // A window manager of today's desktops names its check window on the root window; that is
    // also what SDL's full-screen request is addressed to.
    Display* display = info.info.x11.display;
    // True asks only for an atom that already exists; None means no client has ever named it.
    Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    int read = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False,
                                  XA_WINDOW, &type, &format, &count, &after, &data);
    if (data) XFree(data);
    // The property counts only if it holds exactly one window id.
    return read == Success && type == XA_WINDOW && count == 1;
  }
#endif
  return true;
}

bool FullScreen::on() const {
  return byHand_ || (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

void FullScreen::set(bool wanted) {
  if (wanted == on()) return;
  if (!wanted && !byHand_) {
    SDL_SetWindowFullscreen(window_, 0);
    return;
  }
  // Undoes the route by hand, using the rectangle saved on entry.
  if (!wanted) {
    SDL_SetWindowBordered(window_, SDL_TRUE);
    SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
    SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
    byHand_ = false;
    return;
  }
  if (windowManagerPresent(window_)) {
    SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    return;
  }
  SDL_Rect display{};
  // Nothing has been changed yet, so a failure here leaves the window as it was.
  if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window_), &display) != 0) return;
  // Saved before the border goes and the window moves; afterwards these calls would report the
  // full-screen rectangle.
  SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
  SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
  SDL_SetWindowBordered(window_, SDL_FALSE);
  SDL_SetWindowPosition(window_, display.x, display.y);
  SDL_SetWindowSize(window_, display.w, display.h);
  byHand_ = true;
}

}  // namespace engine::sdl

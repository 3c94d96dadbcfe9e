#pragma once
// Full screen, with a window manager and without one. With one, the desktop's own full screen.
// Without one (a bare X server, a kiosk) nobody acts on that request, yet SDL takes the
// window for as large as the display: the picture would be laid out for a size the window
// does not have and clicks would miss. There the window is made borderless and laid over the
// display by hand, which the X server itself carries out, and put back the same way.
#include <SDL.h>

namespace engine::sdl {

class FullScreen {
 public:
  explicit FullScreen(SDL_Window* window) : window_(window) {}
  bool on() const;
  void set(bool on);
  void toggle() { set(!on()); }

 private:
  SDL_Window* window_;
  bool byHand_ = false;
  SDL_Rect windowed_{};  // where the window was, to go back to
};

// Whether a window manager that carries out full-screen requests looks after the window. True
// on systems other than X11, where the system itself does.
bool windowManagerPresent(SDL_Window* window);

}  // namespace engine::sdl

// The floor for start-up: a program that sets up what the game sets up (video, sound through
// the mixer, fonts, images), opens the same window, presents one frame and ends. With
// `--idle S` it then waits for events for S seconds, drawing nothing, as an idle program
// should. TIGHTSPOT_FIRST_FRAME_FD gets one byte once the frame is presented, as from the game.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

const char* fontFile() {
  if (const char* chosen = std::getenv("TIGHTSPOT_FONT"); chosen && *chosen) return chosen;
  return "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
}

void signalFirstFrame() {
  const char* fd = std::getenv("TIGHTSPOT_FIRST_FRAME_FD");
  if (!fd || !*fd) return;
  const char byte = 1;
  if (::write(std::atoi(fd), &byte, 1) == 1) ::close(std::atoi(fd));
}

}  // namespace

int main(int argc, char** argv) {
  double idleSeconds = 0;
  if (argc == 3 && std::strcmp(argv[1], "--idle") == 0) idleSeconds = std::atof(argv[2]);

  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO | SDL_INIT_EVENTS) != 0) return 1;
  IMG_Init(IMG_INIT_PNG);
  TTF_Init();
  TTF_Font* font = TTF_OpenFont(fontFile(), 44);
  bool sound = Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0;

  SDL_Window* window = SDL_CreateWindow("peer", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540,
                                        960, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) return 1;
  // The same drawing target as the game's: without a display, a picture of the window's size.
  SDL_Surface* frame = nullptr;
  SDL_Renderer* renderer = nullptr;
  if (std::string(SDL_GetCurrentVideoDriver()) == "offscreen") {
    frame = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGBA32);
    renderer = SDL_CreateSoftwareRenderer(frame);
  } else {
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  }
  if (!renderer) return 1;
  SDL_SetRenderDrawColor(renderer, 246, 216, 168, 255);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  signalFirstFrame();

  Uint64 until = SDL_GetTicks64() + static_cast<Uint64>(idleSeconds * 1000);
  SDL_Event event;
  while (SDL_GetTicks64() < until) {
    if (SDL_WaitEventTimeout(&event, 100) && event.type == SDL_QUIT) break;
  }

  SDL_DestroyRenderer(renderer);
  if (frame) SDL_FreeSurface(frame);
  SDL_DestroyWindow(window);
  if (sound) Mix_CloseAudio();
  if (font) TTF_CloseFont(font);
  TTF_Quit();
  IMG_Quit();
  SDL_Quit();
  return 0;
}

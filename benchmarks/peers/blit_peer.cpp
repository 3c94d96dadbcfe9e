// The floor for drawing a frame: the draw calls of one captured frame of the game, replayed
// by a program that does nothing else. Each picture is a texture already; every frame clears
// and then makes the captured copies and fills in order, each one blended, and presents.
//   tightspot_peer_blit CAPTURE_FOLDER [FRAMES]
// Prints the median and the mean CPU time of a frame in milliseconds.
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Draw {
  int texture = -1;  // -1: a fill
  SDL_FRect target{};
  // Clockwise degrees around the middle of the target, as SDL_RenderCopyExF takes them.
  double angle = 0;
  int flip = 0;
  // The colour of a fill, or the tint and opacity multiplied into a picture; all 255 leaves a
  // picture as it is.
  SDL_Color color{255, 255, 255, 255};
};

// CPU time of the calling thread alone, so time spent asleep or waiting is not counted.
double threadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The file is two 32-bit numbers in the machine's byte order, width and height, then four bytes a
// pixel without row padding: 300 by 200 means 8 bytes and then 240000. The caller owns the
// texture.
SDL_Texture* loadPicture(SDL_Renderer* renderer, const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  std::uint32_t size[2] = {0, 0};
  in.read(reinterpret_cast<char*>(size), sizeof size);
  std::vector<char> pixels(static_cast<std::size_t>(size[0]) * size[1] * 4);
  in.read(pixels.data(), static_cast<std::streamsize>(pixels.size()));
  // A short read of the header or the pixels sets the stream's fail state, so one test covers
  // both.
  if (!in || size[0] == 0) return nullptr;
  SDL_Texture* texture =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                        static_cast<int>(size[0]), static_cast<int>(size[1]));
  SDL_UpdateTexture(texture, nullptr, pixels.data(), static_cast<int>(size[0] * 4));
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return texture;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s CAPTURE_FOLDER [FRAMES]\n", argv[0]);
    return 2;
  }
  std::string folder = argv[1];
  int frames = argc > 2 ? std::atoi(argv[2]) : 600;

  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  std::ifstream list(folder + "/draws.txt");
  int width = 0, height = 0;
  list >> width >> height;
  SDL_Window* window =
      SDL_CreateWindow("peer", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, 0);
  // The renderer draws into this surface in main memory, not into the window, so the drawing is
  // work for the CPU.
  SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(frame);
  if (!window || !renderer) return 1;

  std::map<int, SDL_Texture*> textures;
  std::vector<Draw> draws;
  // The first line read is the rest of the size line, which is blank and skipped like any other
  // blank line.
  for (std::string line; std::getline(list, line);) {
    std::istringstream words(line);
    std::string kind;
    if (!(words >> kind)) continue;
    Draw draw;
    int r = 0, g = 0, b = 0, a = 0;
    words >> draw.texture >> draw.target.x >> draw.target.y >> draw.target.w >> draw.target.h >>
        draw.angle >> draw.flip >> r >> g >> b >> a;
    draw.color = {static_cast<Uint8>(r), static_cast<Uint8>(g), static_cast<Uint8>(b),
                  static_cast<Uint8>(a)};
    // A fill's line has a texture column too; it is read to keep the later columns in step and
    // then overruled.
    if (kind == "fill") draw.texture = -1;
    // Each picture is loaded once, however many draws use it. A failed load is kept as null, so it
    // is not tried again for the next draw.
    if (draw.texture >= 0 && !textures.contains(draw.texture)) {
      textures[draw.texture] =
          loadPicture(renderer, folder + "/picture_" + std::to_string(draw.texture) + ".rgba");
    }
    draws.push_back(draw);
  }

  std::vector<double> costs;
  for (int i = 0; i < frames; ++i) {
    double started = threadSeconds();
    // Set again each frame, because the fills below change the renderer's draw colour.
    SDL_SetRenderDrawColor(renderer, 29, 26, 24, 255);
    SDL_RenderClear(renderer);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    for (const Draw& draw : draws) {
      if (draw.texture < 0) {
        SDL_SetRenderDrawColor(renderer, draw.color.r, draw.color.g, draw.color.b, draw.color.a);
        SDL_RenderFillRectF(renderer, &draw.target);
        continue;
      }
      SDL_Texture* texture = textures[draw.texture];
      if (!texture) continue;
      // Tint and opacity stay on the texture between copies, so each draw sets its own, even plain
      // white.
      SDL_SetTextureColorMod(texture, draw.color.r, draw.color.g, draw.color.b);
      SDL_SetTextureAlphaMod(texture, draw.color.a);
      if (draw.angle == 0 && draw.flip == 0) {
        SDL_RenderCopyF(renderer, texture, nullptr, &draw.target);
      } else {
        SDL_RenderCopyExF(renderer, texture, nullptr, &draw.target, draw.angle, nullptr,
                          static_cast<SDL_RendererFlip>(draw.flip));
      }
    }
    // SDL may queue draw calls until the present, so the present belongs inside the measured time.
    SDL_RenderPresent(renderer);
    costs.push_back(threadSeconds() - started);
  }
  std::sort(costs.begin(), costs.end());
  double mean = 0;
  for (double cost : costs) mean += cost;
  mean /= static_cast<double>(costs.size());
  // With 600 frames the median is element 300 of the sorted costs. The third number is the count
  // of draws in a frame.
  std::printf("%.3f %.3f %zu\n", costs[costs.size() / 2] * 1000, mean * 1000, draws.size());

  // Textures belong to the renderer and go before it; the surface it draws into goes after it.
  for (auto& [id, texture] : textures) {
    if (texture) SDL_DestroyTexture(texture);
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(frame);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}

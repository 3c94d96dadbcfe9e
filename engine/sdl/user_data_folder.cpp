#include "engine/sdl/user_data_folder.h"

#include <SDL.h>

namespace engine::sdl {

engine::DataPlace userDataFolder() {
  char* raw = SDL_GetPrefPath("TightSpot", "tightspot");
  if (raw == nullptr) {
    // On Linux SDL needs HOME (or XDG_DATA_HOME) to find the folder; its message says which.
    return {std::nullopt, std::string("there is no folder for the player's data (") +
                              SDL_GetError() +
                              "); set HOME, or name the file with --prefs or TIGHTSPOT_PREFS"};
  }
  std::filesystem::path folder(raw);
  SDL_free(raw);
  // SDL ends the path with a separator; without it the path joins and prints like any other.
  if (!folder.has_filename()) folder = folder.parent_path();
  return {folder, {}};
}

}  // namespace engine::sdl

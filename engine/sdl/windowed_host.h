#pragma once
// The windowed backend: the same engine, scenes and timing rules as the headless one, in an
// SDL window with pictures, sound, mouse, touch and keyboard.
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <thread>

#include <SDL.h>

#include "engine/core/component_registry.h"
#include "engine/core/engine.h"
#include "engine/platform/url_opener.h"
#include "engine/scenefile/asset_catalog.h"
#include "engine/scenefile/catalog_scene_source.h"
#include "engine/sdl/mixer_audio.h"
#include "engine/sdl/scene_renderer.h"
#include "engine/sdl/sdl_session.h"
#include "engine/sdl/sprite_cache.h"
#include "engine/sdl/text_cache.h"
#include "engine/ui/input_router.h"

namespace engine::sdl {

struct WindowOptions {
  int width = 540;  // a portrait phone's shape
  int height = 960;
  bool fullscreen = false;
  // A fixed frame step instead of the real time between frames: runs are then repeatable.
  std::optional<double> fixedStep;
  // After a stall, a frame never moves time on by more than this, so no wait is skipped.
  double longestStep = 1.0 / 30.0;
};

class WindowedHost {
 public:
  struct Services {
    PreferenceStore& prefs;
    ReachabilitySource& network;
    AdService& ads;
  };

  WindowedHost(const ComponentRegistry& registry, const AssetCatalog& catalog, Services services,
               Trace& trace, WindowOptions options);
  ~WindowedHost();

  Engine& engine() { return *engine_; }
  MixerAudio& audio() { return *audio_; }
  InputRouter& input() { return input_; }
  SceneRenderer& drawer() { return *drawer_; }
  SDL_Renderer* renderer() { return renderer_; }
  // Builds the first scene and makes its sprites and sounds ready. Throws SceneLoadError.
  void start(std::string_view scene);
  // Handles the window's events; false once the player has closed the window.
  bool handleEvents();
  // One step of the loop (a frame, unless paused) and the picture of it.
  void step();
  void present();
  // Frames drawn so far.
  std::uint64_t framesPresented() const { return presented_; }
  // Whether time moves by a fixed step rather than the real time between frames.
  bool fixedStep() const { return options_.fixedStep.has_value(); }

 private:
  void handle(const SDL_Event& event);
  void handleKey(const SDL_KeyboardEvent& key);
  void pointer(Vec2 pixels, bool down);
  Vec2 toPixels(int x, int y) const;
  void setInBackground(bool background);
  std::int64_t nextStepNs();

  class SdlUrls final : public UrlOpener {
   public:
    void open(std::string_view url) override;
  };

  const AssetCatalog& catalog_;
  WindowOptions options_;
  SdlSession session_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Surface* frame_ = nullptr;  // where frames are drawn when there is no display
  SpriteCache sprites_;
  TextCache texts_;
  std::unique_ptr<MixerAudio> audio_;
  std::unique_ptr<CatalogSceneSource> source_;
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<SceneRenderer> drawer_;
  InputRouter input_;
  SdlUrls urls_;
  AdService& ads_;
  std::atomic<bool> quit_{false};
  std::uint64_t lastCounter_ = 0;
  std::int64_t fixedSteps_ = 0;
  std::uint64_t presented_ = 0;
  std::thread soundMaker_;  // makes the first scene's sounds while its first frames show
};

}  // namespace engine::sdl

#pragma once
// The windowed backend: the same engine, scenes and timing rules as the headless one, in an
// SDL window with pictures, sound, mouse, touch and keyboard.
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string_view>

#include <SDL.h>

#include "engine/core/component_registry.h"
#include "engine/core/engine.h"
#include "engine/platform/url_opener.h"
#include "engine/scenefile/asset_catalog.h"
#include "engine/scenefile/catalog_scene_source.h"
#include "engine/sdl/cache_folder.h"
#include "engine/sdl/disk_cache.h"
#include "engine/sdl/full_screen.h"
#include "engine/sdl/mixer_audio.h"
#include "engine/sdl/scene_renderer.h"
#include "engine/sdl/sdl_session.h"
#include "engine/sdl/sprite_cache.h"
#include "engine/sdl/text_cache.h"
#include "engine/sdl/threaded_loads.h"
#include "engine/sdl/workers.h"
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
  // Where made rasters and sounds are kept between runs; nothing: kept only while running.
  std::optional<std::filesystem::path> cache = cacheFolder();
  // How late a sound may start when its clip was not ready in time; a later one is skipped
  // and traced. With a fixed step (a repeatable run) a sound is never skipped.
  double latestSound = 0.3;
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
  // Builds the first scene and asks for its sprites and sounds. Throws SceneLoadError.
  void start(std::string_view scene);
  // Handles the window's events; false once the player has closed the window.
  bool handleEvents();
  // One step of the loop (a frame, unless paused) and the picture of it.
  void step();
  // Draws the frame and shows it, unless it would show the same picture as the one on screen:
  // true when it drew.
  bool present();
  // The bytes of the rasters and sounds kept for the scenes in play.
  std::size_t assetBytesKept() const;
  // Frames drawn so far.
  std::uint64_t framesPresented() const { return presented_; }
  // Whether time moves by a fixed step rather than the real time between frames.
  bool fixedStep() const { return options_.fixedStep.has_value(); }
  // The time between two frames: the display's, or a 60th of a second when that is unknown.
  double framePeriod() const { return framePeriod_; }
  // Whether showing a frame waits for the display, which then paces the loop.
  bool presentWaits() const { return presentWaits_; }
  // Returns when an event comes, or after `seconds`.
  void waitForEvents(double seconds);

 private:
  void handle(const SDL_Event& event);
  void handleKey(const SDL_KeyboardEvent& key);
  void pointer(Vec2 pixels, bool down);
  Vec2 toPixels(int x, int y) const;
  void setInBackground(bool background);
  std::int64_t nextStepNs();
  void sceneEntered(const Scene& scene);
  void waitForFirstPictures(const std::vector<Drawable>& layout, const SceneRenderer::Looks& looks,
                            const std::optional<ShownAd>& ad);
  void keepWhatScenesUse();

  class SdlUrls final : public UrlOpener {
   public:
    void open(std::string_view url) override;
  };

  const AssetCatalog& catalog_;
  WindowOptions options_;
  Trace& trace_;
  SdlSession session_;
  SDL_Window* window_ = nullptr;
  std::unique_ptr<FullScreen> fullScreen_;
  // The volume keys show the volume for a second of real time.
  static constexpr Uint64 kVolumeShownMs = 1000;
  Uint64 volumeShownUntil_ = 0;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Surface* frame_ = nullptr;  // where frames are drawn when there is no display
  DiskCache rasterCache_;
  DiskCache soundCache_;
  std::unique_ptr<Workers> workers_;
  AssetPins pins_;
  std::optional<AssetPins::Token> activePin_;
  std::uint64_t keptGeneration_ = 0;
  std::set<std::string> overlays_;  // the engine's own art, kept whatever the scene
  bool sceneIsNew_ = true;          // its first frame has not been drawn yet
  const Scene* shownScene_ = nullptr;
  double framePeriod_ = 1.0 / 60;
  bool presentWaits_ = false;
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
};

}  // namespace engine::sdl

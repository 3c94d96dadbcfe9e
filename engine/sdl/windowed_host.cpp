#include "engine/sdl/windowed_host.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <cmath>
#include <iostream>
#include <stdexcept>
#include <string>

#include "engine/ui/house_ad_layout.h"

namespace engine::sdl {

namespace {

std::optional<std::string> keyName(SDL_Keycode key) {
  switch (key) {
    case SDLK_1:
    case SDLK_KP_1:
      return "1";
    case SDLK_2:
    case SDLK_KP_2:
      return "2";
    case SDLK_3:
    case SDLK_KP_3:
      return "3";
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
    case SDLK_SPACE:
      return "Return";
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return "Escape";  // the phone's back button
    case SDLK_m:
      return "M";
    default:
      return std::nullopt;
  }
}

// The worker threads, and the allocator told to keep one heap for every thread: left alone it
// gives busy threads heaps of their own, and the memory freed in one (a clip's buffers, say)
// is not used by another. The workers allocate little besides their results.
std::unique_ptr<Workers> startWorkers() {
#ifdef __GLIBC__
  mallopt(M_ARENA_MAX, 1);
#endif
  return std::make_unique<Workers>();
}

// What a scene left behind goes back to the system, off the main thread.
void giveBackFreedMemory(Workers& workers) {
#ifdef __GLIBC__
  workers.submit(Workers::Urgency::Later, [] { malloc_trim(0); });
#else
  (void)workers;
#endif
}

}  // namespace

void WindowedHost::SdlUrls::open(std::string_view url) {
  SDL_OpenURL(std::string(url).c_str());
}

WindowedHost::WindowedHost(const ComponentRegistry& registry, const AssetCatalog& catalog,
                           Services services, Trace& trace, WindowOptions options)
    : catalog_(catalog),
      options_(options),
      trace_(trace),
      session_(true, true),
      rasterCache_(options.cache, "rasters"),
      soundCache_(options.cache, "sounds"),
      workers_(startWorkers()),
      sprites_(catalog, workers_.get(), &rasterCache_),
      texts_(findFont()),
      input_([&catalog](const Sprite& sprite) { return catalog.spriteSize(sprite.id); }),
      ads_(services.ads) {
  window_ =
      SDL_CreateWindow("Tight Spot", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                       options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
  fullScreen_ = std::make_unique<FullScreen>(window_);
  if (options.fullscreen) fullScreen_->set(true);
  // Without a display (the offscreen driver of tests and benchmarks) there is nothing to show
  // a frame on: the software renderer draws it into a picture of the window's size. Handing
  // that to the driver would go through an emulated GPU, which also keeps memory from every
  // frame.
  if (std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
    int width = 0, height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    frame_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (frame_) renderer_ = SDL_CreateSoftwareRenderer(frame_);
  } else {
    renderer_ =
        SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!renderer_) throw std::runtime_error(std::string("cannot draw: ") + SDL_GetError());
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer_, &info) == 0) {
    presentWaits_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  }
  SDL_DisplayMode mode{};
  int display = SDL_GetWindowDisplayIndex(window_);
  if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0) {
    framePeriod_ = 1.0 / mode.refresh_rate;
  }
  if (!texts_.hasFont()) std::cerr << "tightspot: no font found; text will not show\n";

  for (const char* role : {"houseAd", "closeButton"}) {
    if (auto id = catalog.overlaySprite(role)) overlays_.insert(*id);
  }
  for (const auto& card : catalog.houseCards()) overlays_.insert(card.sprite);
  audio_ = std::make_unique<MixerAudio>(catalog, workers_.get(), &soundCache_);
  // A repeatable run plays every sound, however late; in play a late one is skipped.
  audio_->onLateClips(
      options.fixedStep ? 0 : options.latestSound, [this](const std::string& id, double waited) {
        if (trace_.enabled()) {
          trace_.emit("sound_skipped", {{"clip", id}, {"waited", roundForTrace(waited)}});
        }
      });
  drawer_ = std::make_unique<SceneRenderer>(renderer_, catalog, sprites_, texts_);
  source_ = std::make_unique<CatalogSceneSource>(
      registry, catalog,
      threadedLoadJobs(LoadServices{*workers_, sprites_, audio_->clips(), pins_},
                       [this] { return drawer_->viewport().scale; }));
  engine_ = std::make_unique<Engine>(
      Engine::Platform{*source_, *audio_, services.prefs, services.network, services.ads}, trace);
  source_->attach(*engine_);
  engine_->setUrlOpener(&urls_);
  engine_->addInputPhase([this](Engine& e) { input_(e); });
}

WindowedHost::~WindowedHost() {
  quit_ = true;
  if (engine_) engine_->shutdown();
  engine_.reset();
  source_.reset();
  // The workers' jobs use the caches: they end first.
  workers_.reset();
  drawer_.reset();
  sprites_.dropTextures();
  texts_.dropTextures();
  audio_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (frame_) SDL_FreeSurface(frame_);
  if (window_) SDL_DestroyWindow(window_);
}

void WindowedHost::start(std::string_view scene) {
  engine_->start(scene);
  sceneEntered(*engine_->scenes().active());
  lastCounter_ = SDL_GetPerformanceCounter();
}

void WindowedHost::sceneEntered(const Scene& scene) {
  shownScene_ = &scene;
  sceneIsNew_ = true;
  AssetUse assets = scene.assets();
  const float scale =
      SpriteCache::rasterScale(drawer_->viewport().scale, drawer_->viewport().scale);
  // What the scene shows first is asked for when it is drawn, most urgently; the rest of its
  // sprites and its sounds follow.
  // Biggest first: a full-screen backdrop takes longest, and the first frame waits for it.
  std::vector<std::pair<float, const std::string*>> bySize;
  for (const auto& id : assets.sprites) {
    const Vec2 size = catalog_.spriteSize(id).value_or(Vec2{});
    bySize.emplace_back(-size.x * size.y, &id);
  }
  std::stable_sort(bySize.begin(), bySize.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [area, id] : bySize) sprites_.request(*id, scale, Workers::Urgency::Soon);
  if (ClipBank* clips = audio_->clips()) {
    for (const auto& id : assets.clips) clips->request(id, Workers::Urgency::Soon);
  }
  auto token = pins_.pin(std::move(assets));
  if (activePin_) pins_.unpin(*activePin_);
  activePin_ = token;
}

void WindowedHost::keepWhatScenesUse() {
  if (pins_.generation() == keptGeneration_) return;
  keptGeneration_ = pins_.generation();
  AssetUse kept = pins_.pinned();
  kept.sprites.insert(overlays_.begin(), overlays_.end());
  sprites_.keepOnly(kept.sprites);
  if (ClipBank* clips = audio_->clips()) clips->keepOnly(kept.clips);
  giveBackFreedMemory(*workers_);
}

void WindowedHost::waitForFirstPictures(const std::vector<Drawable>& layout,
                                        const SceneRenderer::Looks& looks,
                                        const std::optional<ShownAd>& ad) {
  auto pictures = drawer_->picturesOf(layout, looks, ad);
  for (const auto& [id, scale] : pictures) sprites_.request(id, scale, Workers::Urgency::Now);
  workers_->helpUntil([&] {
    return std::all_of(pictures.begin(), pictures.end(), [&](const auto& picture) {
      return sprites_.settled(picture.first, picture.second);
    });
  });
}

Vec2 WindowedHost::toPixels(int x, int y) const {
  // Events come in window points; on a high-density screen the picture has more pixels.
  int windowWidth = 1, windowHeight = 1, outputWidth = 1, outputHeight = 1;
  SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
  SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight);
  return {
      static_cast<float>(x) * static_cast<float>(outputWidth) / static_cast<float>(windowWidth),
      static_cast<float>(y) * static_cast<float>(outputHeight) / static_cast<float>(windowHeight)};
}

void WindowedHost::setInBackground(bool background) {
  engine_->setPaused(PauseReason::InBackground, background);
  audio_->setInBackground(background);
}

void WindowedHost::pointer(Vec2 pixels, bool down) {
  Vec2 canvas = drawer_->viewport().toCanvas(pixels);
  if (auto ad = ads_.shownAd()) {
    // Over an ad, only its close control answers; the game behind it takes no clicks.
    if (!down && houseAdLayout(*ad, houseAdCard(catalog_, *ad).size).close.contains(canvas)) {
      ads_.close();
    }
    return;
  }
  if (down) {
    input_.pointerDown(canvas);
  } else {
    input_.pointerUp(canvas);
  }
}

void WindowedHost::handleKey(const SDL_KeyboardEvent& key) {
  if (key.repeat) return;
  SDL_Keycode code = key.keysym.sym;
  if (code == SDLK_F11) {
    fullScreen_->toggle();
    return;
  }
  if (code == SDLK_PLUS || code == SDLK_EQUALS || code == SDLK_KP_PLUS) {
    engine_->audio().setVolume(engine_->audio().volume() + 0.1f);
    volumeShownUntil_ = SDL_GetTicks64() + kVolumeShownMs;
    return;
  }
  if (code == SDLK_MINUS || code == SDLK_KP_MINUS) {
    engine_->audio().setVolume(engine_->audio().volume() - 0.1f);
    volumeShownUntil_ = SDL_GetTicks64() + kVolumeShownMs;
    return;
  }
  auto name = keyName(code);
  if (!name) return;
  if (ads_.shownAd()) {
    if (*name == "Escape" || *name == "Return") ads_.close();
    return;
  }
  input_.key(*name);
}

void WindowedHost::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      quit_ = true;
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      setInBackground(true);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      setInBackground(false);
      break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
          setInBackground(true);
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
          setInBackground(false);
          break;
        case SDL_WINDOWEVENT_LEAVE:
          input_.pointerLeft();
          break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          drawer_->redrawNext();
          break;
        default:
          break;
      }
      break;
    case SDL_RENDER_DEVICE_RESET:
      // Every texture went with the device.
      drawer_->dropTextures();
      sprites_.dropTextures();
      texts_.dropTextures();
      break;
    case SDL_RENDER_TARGETS_RESET:
      drawer_->redrawNext();
      break;
    case SDL_KEYDOWN:
      handleKey(event.key);
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which != SDL_TOUCH_MOUSEID) {
        input_.pointerMoved(drawer_->viewport().toCanvas(toPixels(event.motion.x, event.motion.y)));
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Touches arrive as finger events too; the mouse copies of them are not taken twice.
      if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
        pointer(toPixels(event.button.x, event.button.y), event.type == SDL_MOUSEBUTTONDOWN);
      }
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP: {
      int width = 1, height = 1;
      SDL_GetRendererOutputSize(renderer_, &width, &height);
      pointer({event.tfinger.x * static_cast<float>(width),
               event.tfinger.y * static_cast<float>(height)},
              event.type == SDL_FINGERDOWN);
      break;
    }
    default:
      break;
  }
}

bool WindowedHost::handleEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) handle(event);
  return !quit_ && !engine_->quitRequested();
}

std::size_t WindowedHost::assetBytesKept() const {
  const ClipBank* clips = audio_->clips();
  return sprites_.bytesKept() + (clips ? clips->bytesKept() : 0);
}

void WindowedHost::waitForEvents(double seconds) {
  SDL_WaitEventTimeout(nullptr, std::max(1, static_cast<int>(std::lround(seconds * 1000))));
}

std::int64_t WindowedHost::nextStepNs() {
  if (options_.fixedStep) {
    // Whole nanoseconds that add up exactly, as in the headless runs.
    std::int64_t before = secondsToNs(static_cast<double>(fixedSteps_) * *options_.fixedStep);
    ++fixedSteps_;
    return secondsToNs(static_cast<double>(fixedSteps_) * *options_.fixedStep) - before;
  }
  std::uint64_t now = SDL_GetPerformanceCounter();
  double seconds =
      static_cast<double>(now - lastCounter_) / static_cast<double>(SDL_GetPerformanceFrequency());
  lastCounter_ = now;
  return secondsToNs(std::min(seconds, options_.longestStep));
}

void WindowedHost::step() {
  engine_->step(nextStepNs());
  audio_->update();
}

bool WindowedHost::present() {
  const Scene* scene = engine_->scenes().active();
  if (scene != shownScene_) sceneEntered(*scene);
  keepWhatScenesUse();
  std::vector<Drawable> layout = layoutScene(*scene, drawer_->sizes());
  SceneRenderer::Looks looks{input_.hovered(layout), input_.held(), std::nullopt};
  if (SDL_GetTicks64() < volumeShownUntil_) {
    looks.volume = {engine_->audio().volume(), engine_->audio().muted()};
  }
  std::optional<ShownAd> ad = ads_.shownAd();
  // The first scene's first frame, and every frame of a repeatable run, shows its pictures
  // whole; in play a scene that takes over draws what is ready and the rest as it comes.
  if ((sceneIsNew_ && presented_ == 0) || fixedStep()) waitForFirstPictures(layout, looks, ad);
  sceneIsNew_ = false;
  bool drew = drawer_->draw(layout, looks, ad);
  sprites_.endFrame();
  if (drew) {
    SDL_RenderPresent(renderer_);
    // An ad may come up in any scene; its art is made while nothing else waits, once the
    // first frame is up: made sooner, it kept the workers from the first scene's pictures.
    if (++presented_ == 1) {
      const float scale =
          SpriteCache::rasterScale(drawer_->viewport().scale, drawer_->viewport().scale);
      for (const auto& id : overlays_) sprites_.request(id, scale, Workers::Urgency::Later);
    }
  }
  return drew;
}

}  // namespace engine::sdl

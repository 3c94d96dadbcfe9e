#pragma once
// The engine: scenes, the frame loop, routines, time and the platform services as the game
// sees them. The order of every step is written down in engine/LIFECYCLE.md.
#include <bitset>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/clock.h"
#include "engine/core/instance_slots.h"
#include "engine/core/scene_manager.h"
#include "engine/core/scheduler.h"
#include "engine/core/trace.h"
#include "engine/core/traced_services.h"

namespace engine {

class AudioOutput;
class UrlOpener;
class PreferenceStore;
class ReachabilitySource;
class AdService;
class SceneSource;

// Why the game is not stepping. Each reason is set and lifted on its own; the watchdog's
// frozen time is not one of them (frames still run with a time scale of 0).
enum class PauseReason { AdOnScreen, InBackground };

class Engine {
 public:
  struct Platform {
    SceneSource& scenes;
    AudioOutput& audio;
    PreferenceStore& prefs;
    ReachabilitySource& network;
    AdService& ads;
  };

  Engine(Platform platform, Trace& trace);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  // Builds the first scene and runs its creation steps. Throws SceneLoadError.
  void start(std::string_view firstScene);
  // One pass of the loop after `stepNs` of real time: a frame, or, while paused, none.
  void step(std::int64_t stepNs);
  // Quitting: the active scene is left, its destruction steps included. Nothing runs after.
  void shutdown();

  Clock& clock() { return clock_; }
  const Clock& clock() const { return clock_; }
  Scheduler& scheduler() { return scheduler_; }
  SceneManager& scenes() { return scenes_; }
  const SceneManager& scenes() const { return scenes_; }
  Trace& trace() { return trace_; }
  InstanceSlots& slots() { return slots_; }

  TracedAudio& audio() { return audio_; }
  TracedPrefs& prefs() { return prefs_; }
  TracedNetwork& network() { return network_; }
  TracedAds& ads() { return ads_; }

  // Opens a web page, where the platform can; always traced. Refuses anything but https.
  void openUrl(std::string_view url);
  void setUrlOpener(UrlOpener* opener) { urlOpener_ = opener; }

  // The global time scale; it outlasts scene loads.
  void setTimeScale(double scale);

  void setPaused(PauseReason reason, bool paused);
  bool paused() const { return pauses_.any(); }
  bool paused(PauseReason reason) const { return pauses_.test(static_cast<std::size_t>(reason)); }

  // Runs once per frame after the per-frame steps, before routines resume: where clicks land.
  void addInputPhase(std::function<void(Engine&)> phase) {
    inputPhases_.push_back(std::move(phase));
  }
  // Runs once per frame after routines resume: animation, the renderer's bookkeeping.
  void addLatePhase(std::function<void(Engine&)> phase) { latePhases_.push_back(std::move(phase)); }
  // Runs after a scene was replaced and its creation steps have run.
  void addSceneEnteredHook(std::function<void(Scene&)> hook) {
    enteredHooks_.push_back(std::move(hook));
  }

  // Scenes started so far (the first one counts).
  int scenesStarted() const { return scenesStarted_; }

  // The game asks to end the program (the start menu's quit button): the host stops after the
  // frame it was asked in, leaving the scene as on any way out.
  void requestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  // True the first time `mark` is asked about in this engine's life, which is one run of the
  // program: for what happens once per start of the program rather than once per scene.
  bool firstInRun(std::string_view mark) { return marks_.emplace(mark).second; }

 private:
  void enterScene(Scene& scene);
  void leaveScene(Scene& scene);
  void startSceneIfNeeded();
  void tracePauses();

  Trace& trace_;
  Clock clock_;
  Scheduler scheduler_;
  SceneManager scenes_;
  InstanceSlots slots_;
  TracedAudio audio_;
  TracedPrefs prefs_;
  TracedNetwork network_;
  TracedAds ads_;
  std::bitset<2> pauses_;
  std::bitset<2> tracedPauses_;
  UrlOpener* urlOpener_ = nullptr;
  std::vector<std::function<void(Engine&)>> inputPhases_;
  std::vector<std::function<void(Engine&)>> latePhases_;
  std::vector<std::function<void(Scene&)>> enteredHooks_;
  int scenesStarted_ = 0;
  std::set<std::string, std::less<>> marks_;
  bool quitRequested_ = false;
  bool shutDown_ = false;
};

}  // namespace engine

#pragma once
// Sound through SDL_mixer, in mono: the game places no sound left or right, and every clip is
// synthesised in mono, so one channel sounds the same at half the memory. A clip is made on a
// worker before it is needed: synthesised from its recipe (or read from the disk cache, since
// a recipe always gives the same samples), or read from a recorded file that replaces the
// recipe. Playing happens on the main thread and never waits for a clip.
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include <SDL_mixer.h>

#include "engine/platform/audio_output.h"
#include "engine/scenefile/asset_catalog.h"
#include "engine/sdl/disk_cache.h"
#include "engine/sdl/workers.h"

namespace engine::sdl {

class ClipBank {
 public:
  // Without workers a clip is made on the thread that first needs it.
  ClipBank(const AssetCatalog& catalog, int sampleRate, int channels, Workers* workers = nullptr,
           const DiskCache* disk = nullptr);
  ~ClipBank();
  ClipBank(const ClipBank&) = delete;
  ClipBank& operator=(const ClipBank&) = delete;

  // Has the clip made on a worker unless it is made or on its way. Any thread.
  void request(const std::string& id, Workers::Urgency urgency);
  // Makes the clip on this thread, or waits while another thread makes it. Any thread.
  void prepare(const std::string& id);
  // The mixer's chunk for the clip; nullptr while it is being made (it is then asked for) or
  // when it cannot be. The main thread only.
  Mix_Chunk* chunk(const std::string& id);
  bool failed(const std::string& id) const;
  std::set<std::string> failed() const;
  // Drops the clips not listed; one still playing goes when it ends. The main thread only.
  void keepOnly(const std::set<std::string>& ids);
  std::size_t bytesKept() const;

 private:
  enum class State { Queued, Making, Made, Failed };
  struct Clip {
    State state = State::Queued;
    bool queued = false;
    std::vector<std::int16_t> samples;  // at the mixer's rate and channels
    std::vector<char> fileBytes;        // a recorded replacement, decoded on first play
    Mix_Chunk* chunk = nullptr;
  };
  void make(const std::string& id);
  void produce(const std::string& id, Clip& into) const;
  void freeRetired();

  const AssetCatalog& catalog_;
  int sampleRate_;
  int channels_;
  Workers* workers_;
  const DiskCache* disk_;
  mutable std::mutex mutex_;
  std::condition_variable made_;
  std::map<std::string, std::unique_ptr<Clip>, std::less<>> clips_;
  std::vector<std::unique_ptr<Clip>> retired_;  // dropped while still playing
};

class MixerAudio final : public AudioOutput {
 public:
  // Opens the audio device. `opened()` says whether that worked; without a device every play
  // is silent and nothing else changes.
  MixerAudio(const AssetCatalog& catalog, Workers* workers, const DiskCache* disk);
  ~MixerAudio() override;

  bool opened() const { return opened_; }
  ClipBank* clips() { return bank_.get(); }
  const ClipBank* clips() const { return bank_.get(); }

  void play(const AudioClip& clip, Vec2 position, float volume) override;
  void setPaused(bool paused) override;
  void setMasterVolume(float volume) override;
  // The window going to the background holds every sound too, apart from the game's own pause.
  void setInBackground(bool background);

  // A cue whose clip was not ready when it was asked for plays as soon as the clip is, unless
  // that is more than `latest` seconds of real time late (0: however late): then it is skipped
  // and `skipped` is told.
  void onLateClips(double latest,
                   std::function<void(const std::string& id, double waited)> skipped);
  // Once per frame: plays the cues whose clips have become ready.
  void update();

 private:
  struct Waiting {
    std::string id;
    float volume;
    std::uint64_t askedMs;
  };
  void start(Mix_Chunk* chunk, float volume);
  void applyPause();
  bool opened_ = false;
  std::unique_ptr<ClipBank> bank_;
  bool paused_ = false;
  bool background_ = false;
  std::vector<Waiting> waiting_;
  double latest_ = 0;
  std::function<void(const std::string&, double)> skipped_;
};

}  // namespace engine::sdl

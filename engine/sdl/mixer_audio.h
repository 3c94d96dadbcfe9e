#pragma once
// Sound through SDL_mixer. Every clip is made before it is first played: synthesised from its
// recipe, or read from a recorded file that replaces the recipe. Making may happen on any
// thread (a background load prepares the next scene's clips); playing happens on the main one.
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include <SDL_mixer.h>

#include "engine/platform/audio_output.h"
#include "engine/scenefile/asset_catalog.h"

namespace engine::sdl {

class ClipBank {
 public:
  ClipBank(const AssetCatalog& catalog, int sampleRate, int channels);
  ~ClipBank();
  ClipBank(const ClipBank&) = delete;
  ClipBank& operator=(const ClipBank&) = delete;

  // Synthesises the clip (or reads its file) unless that is done. Any thread.
  void prepare(const std::string& id);
  // The mixer's chunk for the clip, made now if it is not ready. The main thread only.
  Mix_Chunk* chunk(const std::string& id);
  std::set<std::string> failed() const;

 private:
  struct Clip {
    std::vector<std::int16_t> samples;  // interleaved at the mixer's format
    std::vector<char> fileBytes;        // a recorded replacement, decoded on first play
    Mix_Chunk* chunk = nullptr;
    bool ready = false;
    bool failed = false;
  };
  Clip make(const std::string& id) const;

  const AssetCatalog& catalog_;
  int sampleRate_;
  int channels_;
  mutable std::mutex mutex_;
  std::map<std::string, Clip> clips_;
};

class MixerAudio final : public AudioOutput {
 public:
  // Opens the audio device. `opened()` says whether that worked; without a device every play
  // is silent and nothing else changes.
  explicit MixerAudio(const AssetCatalog& catalog);
  ~MixerAudio() override;

  bool opened() const { return opened_; }
  ClipBank* clips() { return bank_.get(); }

  void play(const AudioClip& clip, Vec2 position, float volume) override;
  void setPaused(bool paused) override;
  void setMasterVolume(float volume) override;
  // The window going to the background holds every sound too, apart from the game's own pause.
  void setInBackground(bool background);

 private:
  void applyPause();
  bool opened_ = false;
  std::unique_ptr<ClipBank> bank_;
  bool paused_ = false;
  bool background_ = false;
};

}  // namespace engine::sdl

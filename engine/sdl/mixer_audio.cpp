/*
 * Makes sound clips, on worker threads when there are some, and plays them through SDL_mixer.
 * ClipBank takes each clip from Queued through Making to Made or Failed under one mutex, and wraps
 * the finished data in a Mix_Chunk the first time chunk() finds it ready. MixerAudio asks for that
 * chunk when a cue is played; if the clip is still being made, the cue waits in a list that
 * update() goes through again. update() therefore has to be called regularly for late cues to
 * sound.
 */
#include "engine/sdl/mixer_audio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>

#include "engine/sdl/synth_fingerprint.h"
#include "engine/synth/synth.h"

namespace engine::sdl {

namespace {
constexpr int kSampleRate = 44100;
constexpr int kChannels = 1;
constexpr int kVoices = 48;  // cues overlap freely; a level rarely has more than a dozen at once

// Mix_AllocateChannels(-1) only reports the number of voices. Mix_GetChunk can still name a chunk
// that has finished, so Mix_Playing is asked as well; a paused voice counts as playing.
bool playing(Mix_Chunk* chunk) {
  int voices = Mix_AllocateChannels(-1);
  for (int voice = 0; voice < voices; ++voice) {
    if (Mix_Playing(voice) && Mix_GetChunk(voice) == chunk) return true;
  }
  return false;
}
}  // namespace

ClipBank::ClipBank(const AssetCatalog& catalog, int sampleRate, int channels, Workers* workers,
                   const DiskCache* disk)
    : catalog_(catalog),
      sampleRate_(sampleRate),
      channels_(channels),
      workers_(workers),
      disk_(disk) {}

// Chunks are freed before the clips that own their sample memory go. This needs the mixer still
// open.
ClipBank::~ClipBank() {
  for (auto& [id, clip] : clips_) {
    if (clip->chunk) Mix_FreeChunk(clip->chunk);
  }
  for (auto& clip : retired_) Mix_FreeChunk(clip->chunk);
}

// Runs without the mutex and fills a clip that no other thread sees yet, so slow rendering does
// not hold up chunk(). A clip file takes precedence over a recipe; an empty or unreadable file
// counts as failed.
void ClipBank::produce(const std::string& id, Clip& clip) const {
  if (const auto* file = catalog_.clipFile(id)) {
    std::ifstream in(*file, std::ios::binary);
    clip.fileBytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    clip.state = clip.fileBytes.empty() ? State::Failed : State::Made;
    return;
  }
  const nlohmann::json* recipe = catalog_.clipRecipe(id);
  if (!recipe) {
    clip.state = State::Failed;
    return;
  }
  // A recipe gives the same samples every time, for one synthesiser at one rate.
  const std::uint64_t key = contentHash(
      recipe->dump(), kSynthFingerprint ^ (static_cast<std::uint64_t>(sampleRate_) << 8) ^
                          static_cast<std::uint64_t>(channels_));
  if (auto bytes = disk_ ? disk_->read(key) : std::nullopt) {
    // The cached bytes must be whole frames, 4 bytes each with two channels. Anything else falls
    // through to rendering, which writes the entry again.
    if (bytes->size() % (sizeof(std::int16_t) * static_cast<std::size_t>(channels_)) == 0 &&
        !bytes->empty()) {
      clip.samples.resize(bytes->size() / sizeof(std::int16_t));
      std::memcpy(clip.samples.data(), bytes->data(), bytes->size());
      clip.state = State::Made;
      return;
    }
  }
  try {
    synth::Pcm pcm = synth::render(*recipe, sampleRate_);
    // The synthesiser makes mono; a mixer of more channels plays it on each.
    clip.samples.reserve(pcm.samples.size() * static_cast<std::size_t>(channels_));
    for (std::int16_t sample : pcm.samples) {
      for (int c = 0; c < channels_; ++c) clip.samples.push_back(sample);
    }
    clip.state = clip.samples.empty() ? State::Failed : State::Made;
  } catch (const std::exception& error) {
    std::cerr << "tightspot: sound \"" << id << "\" could not be made: " << error.what() << '\n';
    clip.state = State::Failed;
    return;
  }
  // Only good samples are stored; a failure is not remembered on disk.
  if (disk_ && clip.state == State::Made) {
    disk_->write(key, std::string_view(reinterpret_cast<const char*>(clip.samples.data()),
                                       clip.samples.size() * sizeof(std::int16_t)));
  }
}

// Returns once the clip is made, has failed or has been dropped. One caller moves it from Queued
// to Making and does the work; others that arrive meanwhile wait for that result instead of
// rendering it twice.
void ClipBank::make(const std::string& id) {
  {
    std::unique_lock lock(mutex_);
    auto& slot = clips_[id];
    if (!slot) slot = std::make_unique<Clip>();
    if (slot->state == State::Making) {
      // The clip is looked up again on every wake, because keepOnly() may have erased it and left
      // `slot` dangling.
      made_.wait(lock, [&] {
        auto found = clips_.find(id);
        return found == clips_.end() || found->second->state != State::Making;
      });
      return;
    }
    if (slot->state != State::Queued) return;
    slot->state = State::Making;
  }
  auto made = std::make_unique<Clip>();
  produce(id, *made);
  {
    std::lock_guard lock(mutex_);
    auto found = clips_.find(id);
    // A clip dropped while it was being made is not wanted any more.
    if (found != clips_.end() && found->second->state == State::Making) {
      found->second = std::move(made);
    }
  }
  made_.notify_all();
}

// Without workers the clip is made here, before returning. With them, the queued flag keeps
// repeated requests from submitting the same clip again.
void ClipBank::request(const std::string& id, Workers::Urgency urgency) {
  if (!workers_) {
    make(id);
    return;
  }
  std::lock_guard lock(mutex_);
  auto& slot = clips_[id];
  if (!slot) slot = std::make_unique<Clip>();
  if (slot->state != State::Queued || slot->queued) return;
  slot->queued = true;
  // The task holds a bare pointer to this bank, so the bank must outlive it.
  workers_->submit(urgency, [this, id] { make(id); });
}

void ClipBank::prepare(const std::string& id) {
  make(id);
}

// Returns null while the clip is being made and also when it has failed; failed() tells the two
// apart. Without workers the clip is made first, so null then means failure.
Mix_Chunk* ClipBank::chunk(const std::string& id) {
  if (!workers_) make(id);
  std::unique_lock lock(mutex_);
  auto found = clips_.find(id);
  if (found == clips_.end() || found->second->state == State::Queued) {
    // request() takes the same mutex, which is not recursive, so it is released first.
    lock.unlock();
    request(id, Workers::Urgency::Now);
    return nullptr;
  }
  Clip& clip = *found->second;
  // Covers a chunk wrapped earlier, and gives null for a clip in Making or Failed.
  if (clip.chunk || clip.state != State::Made) return clip.chunk;
  if (!clip.fileBytes.empty()) {
    SDL_RWops* source =
        SDL_RWFromConstMem(clip.fileBytes.data(), static_cast<int>(clip.fileBytes.size()));
    // The 1 makes SDL_mixer close `source`. The file is decoded into a buffer of the mixer's own.
    clip.chunk = Mix_LoadWAV_RW(source, 1);
  } else {
    // No copy is made: the chunk points into clip.samples, which must neither move nor be freed
    // while the chunk lives. The samples must already have the mixer's rate and channels, which is
    // why the bank is given both.
    clip.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(clip.samples.data()),
                                   static_cast<Uint32>(clip.samples.size() * sizeof(std::int16_t)));
  }
  if (!clip.chunk) clip.state = State::Failed;
  return clip.chunk;
}

bool ClipBank::failed(const std::string& id) const {
  std::lock_guard lock(mutex_);
  auto found = clips_.find(id);
  return found != clips_.end() && found->second->state == State::Failed;
}

std::set<std::string> ClipBank::failed() const {
  std::lock_guard lock(mutex_);
  std::set<std::string> ids;
  for (const auto& [id, clip] : clips_) {
    if (clip->state == State::Failed) ids.insert(id);
  }
  return ids;
}

// Touches retired_, so it is called with the mutex held.
void ClipBank::freeRetired() {
  std::erase_if(retired_, [](const std::unique_ptr<Clip>& clip) {
    if (playing(clip->chunk)) return false;
    Mix_FreeChunk(clip->chunk);
    return true;
  });
}

// Drops every clip not in `ids`. One in the middle of being made is erased too; make() then finds
// no entry and discards its result.
void ClipBank::keepOnly(const std::set<std::string>& ids) {
  std::lock_guard lock(mutex_);
  for (auto it = clips_.begin(); it != clips_.end();) {
    if (ids.contains(it->first)) {
      ++it;
      continue;
    }
    if (Mix_Chunk* chunk = it->second->chunk) {
      // Freeing a chunk stops it; one that is still sounding is let finish.
      if (playing(chunk)) {
        // Moving the pointer leaves the Clip where it is, so the sounding chunk's samples stay
        // valid. A later call frees it once no voice plays it.
        retired_.push_back(std::move(it->second));
      } else {
        Mix_FreeChunk(chunk);
      }
    }
    it = clips_.erase(it);
  }
  freeRetired();
  // Wakes threads waiting in make() for a clip that was just erased.
  made_.notify_all();
}

// Leaves out retired clips and the buffers SDL_mixer decodes from clip files.
std::size_t ClipBank::bytesKept() const {
  std::lock_guard lock(mutex_);
  std::size_t bytes = 0;
  for (const auto& [id, clip] : clips_) {
    bytes += clip->samples.size() * sizeof(std::int16_t) + clip->fileBytes.size();
  }
  return bytes;
}

// If the device does not open, bank_ stays null, so the other methods test opened_ before they use
// it.
MixerAudio::MixerAudio(const AssetCatalog& catalog, Workers* workers, const DiskCache* disk) {
  // No changes allowed: SDL converts our mono to whatever the device plays.
  opened_ = Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kChannels, 1024, nullptr, 0) == 0;
  if (!opened_) {
    std::cerr << "tightspot: no sound: " << Mix_GetError() << '\n';
    return;
  }
  Mix_AllocateChannels(kVoices);
  int frequency = kSampleRate;
  Uint16 format = AUDIO_S16SYS;
  int channels = kChannels;
  // The bank renders for what the mixer reports, not for what was asked.
  Mix_QuerySpec(&frequency, &format, &channels);
  bank_ = std::make_unique<ClipBank>(catalog, frequency, channels, workers, disk);
}

// The order matters: voices stop first, then the bank frees its chunks, and the mixer closes last.
MixerAudio::~MixerAudio() {
  if (!opened_) return;
  Mix_HaltChannel(-1);
  bank_.reset();
  Mix_CloseAudio();
}

void MixerAudio::start(Mix_Chunk* chunk, float volume) {
  int channel = Mix_PlayChannel(-1, chunk, 0);
  if (channel < 0) return;  // every voice busy: this one is dropped rather than cutting another
  // The voice is known only after Mix_PlayChannel has picked it. A volume of 0.5 becomes 64 of
  // 128.
  Mix_Volume(channel,
             static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
  // A cue started during a pause is held at its beginning until applyPause() resumes all voices.
  if (paused_ || background_) Mix_Pause(channel);
}

// The position is ignored. A clip that is not ready puts the cue on the waiting list with the time
// it was asked for; a failed one is dropped.
void MixerAudio::play(const AudioClip& clip, Vec2, float volume) {
  if (!opened_) return;
  if (Mix_Chunk* chunk = bank_->chunk(clip.id)) {
    start(chunk, volume);
  } else if (!bank_->failed(clip.id)) {
    waiting_.push_back({clip.id, volume, SDL_GetTicks64()});
  }
}

void MixerAudio::onLateClips(double latest,
                             std::function<void(const std::string&, double)> skipped) {
  latest_ = latest;
  skipped_ = std::move(skipped);
}

// Returning true removes the cue. With latest_ at 0.25, a cue asked for at 1000 ms and seen at
// 1300 ms has waited 0.3 s, so it is skipped even if its chunk is now ready. A latest_ of 0 or
// less sets no limit.
void MixerAudio::update() {
  if (!opened_ || waiting_.empty()) return;
  const std::uint64_t now = SDL_GetTicks64();
  std::erase_if(waiting_, [&](const Waiting& cue) {
    double waited = static_cast<double>(now - cue.askedMs) / 1000.0;
    bool inTime = latest_ <= 0 || waited <= latest_;
    // Asking again also requests anew a clip that keepOnly() dropped while the cue waited.
    Mix_Chunk* chunk = bank_->chunk(cue.id);
    if (chunk && inTime) {
      start(chunk, cue.volume);
    } else if (!chunk && bank_->failed(cue.id)) {
      // reported when it failed; nothing to play
    } else if (inTime) {
      return false;  // still being made
    } else if (skipped_) {
      // Runs while waiting_ is being filtered, so the callback must not call play(), which may add
      // to that list.
      skipped_(cue.id, waited);
    }
    return true;
  });
}

// Sound resumes only when both reasons are gone: coming back from the background while the game is
// paused stays silent.
void MixerAudio::applyPause() {
  if (!opened_) return;
  if (paused_ || background_) {
    Mix_Pause(-1);
  } else {
    Mix_Resume(-1);
  }
}

void MixerAudio::setPaused(bool paused) {
  paused_ = paused;
  applyPause();
}

void MixerAudio::setInBackground(bool background) {
  background_ = background;
  applyPause();
}

void MixerAudio::setMasterVolume(float volume) {
  if (!opened_) return;
  Mix_MasterVolume(static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

}  // namespace engine::sdl

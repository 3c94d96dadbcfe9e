#include "engine/sdl/mixer_audio.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>
#include <iterator>

#include "engine/synth/synth.h"

namespace engine::sdl {

namespace {
constexpr int kSampleRate = 44100;
constexpr int kChannels = 2;
constexpr int kVoices = 48;  // cues overlap freely; a level rarely has more than a dozen at once
}  // namespace

ClipBank::ClipBank(const AssetCatalog& catalog, int sampleRate, int channels)
    : catalog_(catalog), sampleRate_(sampleRate), channels_(channels) {}

ClipBank::~ClipBank() {
  for (auto& [id, clip] : clips_) {
    if (clip.chunk) Mix_FreeChunk(clip.chunk);
  }
}

ClipBank::Clip ClipBank::make(const std::string& id) const {
  Clip clip;
  if (const auto* file = catalog_.clipFile(id)) {
    std::ifstream in(*file, std::ios::binary);
    clip.fileBytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    clip.failed = clip.fileBytes.empty();
    clip.ready = true;
    return clip;
  }
  const nlohmann::json* recipe = catalog_.clipRecipe(id);
  if (!recipe) {
    clip.failed = true;
    return clip;
  }
  try {
    synth::Pcm pcm = synth::render(*recipe, sampleRate_);
    // The synthesiser makes mono; the mixer plays it on every channel.
    clip.samples.reserve(pcm.samples.size() * static_cast<std::size_t>(channels_));
    for (std::int16_t sample : pcm.samples) {
      for (int c = 0; c < channels_; ++c) clip.samples.push_back(sample);
    }
    clip.ready = true;
  } catch (const std::exception& error) {
    std::cerr << "tightspot: sound \"" << id << "\" could not be made: " << error.what() << '\n';
    clip.failed = true;
  }
  return clip;
}

void ClipBank::prepare(const std::string& id) {
  {
    std::lock_guard lock(mutex_);
    if (clips_.contains(id)) return;
    clips_[id];  // claimed: no second thread makes it too
  }
  Clip made = make(id);
  std::lock_guard lock(mutex_);
  clips_[id] = std::move(made);
}

Mix_Chunk* ClipBank::chunk(const std::string& id) {
  prepare(id);
  std::unique_lock lock(mutex_);
  if (!clips_[id].ready && !clips_[id].failed) {
    // Still being made on another thread: make it here rather than drop the sound.
    lock.unlock();
    Clip made = make(id);
    lock.lock();
    if (!clips_[id].ready && !clips_[id].failed) clips_[id] = std::move(made);
  }
  Clip& clip = clips_[id];
  if (clip.chunk || clip.failed || !clip.ready) return clip.chunk;
  if (!clip.fileBytes.empty()) {
    SDL_RWops* source =
        SDL_RWFromConstMem(clip.fileBytes.data(), static_cast<int>(clip.fileBytes.size()));
    clip.chunk = Mix_LoadWAV_RW(source, 1);
  } else if (!clip.samples.empty()) {
    clip.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(clip.samples.data()),
                                   static_cast<Uint32>(clip.samples.size() * sizeof(std::int16_t)));
  }
  clip.failed = clip.chunk == nullptr;
  return clip.chunk;
}

std::set<std::string> ClipBank::failed() const {
  std::lock_guard lock(mutex_);
  std::set<std::string> ids;
  for (const auto& [id, clip] : clips_) {
    if (clip.failed) ids.insert(id);
  }
  return ids;
}

MixerAudio::MixerAudio(const AssetCatalog& catalog) {
  opened_ = Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, kChannels, 1024) == 0;
  if (!opened_) {
    std::cerr << "tightspot: no sound: " << Mix_GetError() << '\n';
    return;
  }
  Mix_AllocateChannels(kVoices);
  int frequency = kSampleRate;
  Uint16 format = AUDIO_S16SYS;
  int channels = kChannels;
  Mix_QuerySpec(&frequency, &format, &channels);
  bank_ = std::make_unique<ClipBank>(catalog, frequency, channels);
}

MixerAudio::~MixerAudio() {
  if (!opened_) return;
  Mix_HaltChannel(-1);
  bank_.reset();
  Mix_CloseAudio();
}

void MixerAudio::play(const AudioClip& clip, Vec2, float volume) {
  if (!opened_) return;
  Mix_Chunk* chunk = bank_->chunk(clip.id);
  if (!chunk) return;
  int channel = Mix_PlayChannel(-1, chunk, 0);
  if (channel < 0) return;  // every voice busy: this one is dropped rather than cutting another
  Mix_Volume(channel,
             static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
  if (paused_ || background_) Mix_Pause(channel);
}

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

#include "engine/synth/voice.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine::synth {
namespace {

// Pitch, filters and vowels are re-tuned once per block; the waves and envelopes per sample.
constexpr std::size_t kBlock = 32;
constexpr double kTwoPi = 6.283185307179586;

// std::sin per sample is most of the cost of a sine voice; a table is plenty accurate for us.
class SineTable {
 public:
  SineTable() {
    for (std::size_t i = 0; i <= kSize; ++i) {
      values_[i] = std::sin(kTwoPi * static_cast<double>(i) / static_cast<double>(kSize));
    }
  }
  // `phase` in cycles, any value.
  double operator()(double phase) const {
    phase -= std::floor(phase);
    double x = phase * static_cast<double>(kSize);
    auto i = std::min(static_cast<std::size_t>(x), kSize - 1);
    double f = x - static_cast<double>(i);
    return values_[i] + (values_[i + 1] - values_[i]) * f;
  }

 private:
  static constexpr std::size_t kSize = 4096;
  std::array<double, kSize + 1> values_{};
};

const SineTable& sine() {
  static const SineTable table;
  return table;
}

// Smooths the jump of a square or saw wave, which would otherwise alias into a hiss on high
// notes. `t` is the phase since the jump, `dt` the phase step per sample.
double polyBlep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed == 0 ? 0x9e3779b9u : seed) {}
  double next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<double>(state_) / 2147483648.0 - 1.0;
  }

 private:
  std::uint32_t state_;
};

double onePoleCoefficient(double hz, int sampleRate) {
  return 1.0 - std::exp(-kTwoPi * hz / sampleRate);
}

// A state-variable band-pass of unit gain at its centre, stable while its centre moves.
class BandPass {
 public:
  void tune(double hz, double q, int sampleRate) {
    hz = std::min(hz, 0.45 * sampleRate);
    double g = std::tan(kTwoPi * 0.5 * hz / sampleRate);
    k_ = 1.0 / q;
    a1_ = 1.0 / (1.0 + g * (g + k_));
    a2_ = g * a1_;
    a3_ = g * a2_;
  }
  double operator()(double x) {
    double v3 = x - ic2_;
    double v1 = a1_ * ic1_ + a2_ * v3;
    double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2.0 * v1 - ic1_;
    ic2_ = 2.0 * v2 - ic2_;
    return k_ * v1;
  }

 private:
  double k_ = 1.0, a1_ = 0.0, a2_ = 0.0, a3_ = 0.0;
  double ic1_ = 0.0, ic2_ = 0.0;
};

// Three formants per vowel (an adult voice; a higher pitch reads as a smaller person).
struct Formants {
  std::array<double, 3> hz;
  std::array<double, 3> gain;
};
constexpr std::array<Formants, 5> kFormants = {{
    {{800, 1150, 2900}, {1.0, 0.5, 0.25}},  // a
    {{400, 1700, 2600}, {1.0, 0.4, 0.25}},  // e
    {{300, 2250, 2900}, {1.0, 0.3, 0.2}},   // i
    {{450, 800, 2830}, {1.0, 0.6, 0.12}},   // o
    {{325, 700, 2530}, {1.0, 0.35, 0.08}},  // u
}};
constexpr std::array<double, 3> kFormantBandwidth = {130, 150, 200};
// The formant filters pass only a few harmonics; this brings a vowel back to about the level
// of the plain wave.
constexpr double kVowelLevel = 2.5;

Formants formantsAt(const std::vector<Vowel>& vowels, double progress) {
  double x = std::clamp(progress, 0.0, 1.0) * static_cast<double>(vowels.size() - 1);
  auto i = std::min(static_cast<std::size_t>(x), vowels.size() - 1);
  auto j = std::min(i + 1, vowels.size() - 1);
  double f = x - static_cast<double>(i);
  const Formants& a = kFormants[static_cast<std::size_t>(vowels[i])];
  const Formants& b = kFormants[static_cast<std::size_t>(vowels[j])];
  Formants out{};
  for (std::size_t n = 0; n < 3; ++n) {
    out.hz[n] = a.hz[n] + (b.hz[n] - a.hz[n]) * f;
    out.gain[n] = a.gain[n] + (b.gain[n] - a.gain[n]) * f;
  }
  return out;
}

double glideAt(const FilterGlide& glide, double progress) {
  return glide.from * std::pow(glide.to / glide.from, shape(glide.curve, progress));
}

class EnvelopeShape {
 public:
  EnvelopeShape(const Envelope& envelope, double held)
      : attack_(std::max(envelope.attack, kMinFadeSeconds)),
        decay_(envelope.decay),
        sustain_(envelope.sustain),
        release_(std::max(envelope.release, kMinFadeSeconds)),
        held_(held),
        releaseFrom_(whileHeld(held)) {}

  double operator()(double t) const {
    if (t < held_) return whileHeld(t);
    double u = (t - held_) / release_;
    if (u >= 1.0) return 0.0;
    double rest = 1.0 - u;
    return releaseFrom_ * rest * rest * rest;
  }

 private:
  // Decays fall fast and then trail off, as struck and plucked things do.
  double whileHeld(double t) const {
    if (t < attack_) return t / attack_;
    t -= attack_;
    if (t >= decay_) return sustain_;
    double rest = 1.0 - t / decay_;
    return sustain_ + (1.0 - sustain_) * rest * rest * rest;
  }

  double attack_, decay_, sustain_, release_, held_, releaseFrom_;
};

}  // namespace

double soundingSeconds(const Layer& layer, const Note& note) {
  return note.length + std::max(layer.envelope.release, kMinFadeSeconds);
}

void addVoice(const NoteVoice& voice, std::span<float> mix, int sampleRate, bool wrap) {
  const Layer& layer = voice.layer;
  if (mix.empty() || voice.gain * layer.gain * voice.note.gain <= 0.0) return;
  const double rate = static_cast<double>(sampleRate);
  const double duration = soundingSeconds(layer, voice.note);
  const auto start = static_cast<std::size_t>(std::llround(voice.note.at * rate));
  auto length = static_cast<std::size_t>(std::ceil(duration * rate));
  if (!wrap) {
    if (start >= mix.size()) return;
    length = std::min(length, mix.size() - start);
  }

  const EnvelopeShape envelope(layer.envelope, voice.note.length);
  const double gain = voice.gain * layer.gain * voice.note.gain;
  const double basePitch = voice.pitch.value_or(69.0) + layer.detune;
  const double sweepSeconds = layer.sweep ? layer.sweep->seconds.value_or(duration) : duration;
  const double sweepBy = !layer.sweep            ? 0.0
                         : layer.sweep->relative ? layer.sweep->semitones
                                                 : layer.sweep->semitones - basePitch;
  Noise noise(voice.seed);
  double held = noise.next();
  double phase = 0.0;
  double lowpassState = 0.0, highpassState = 0.0;
  BandPass band;
  std::array<BandPass, 3> formantFilters;
  Formants formants{};
  const SineTable& sin = sine();

  for (std::size_t block = 0; block < length; block += kBlock) {
    const double t0 = static_cast<double>(block) / rate;
    const double progress = t0 / duration;

    double pitch = basePitch;
    if (layer.sweep) {
      pitch += sweepBy * (sweepSeconds > 0 ? shape(layer.sweep->curve, t0 / sweepSeconds) : 1.0);
    }
    if (layer.vibrato && t0 > layer.vibrato->delay) {
      double since = t0 - layer.vibrato->delay;
      double fadeIn = std::min(1.0, since / 0.1);  // a sung vibrato grows in
      pitch += layer.vibrato->depth * fadeIn * sin(layer.vibrato->rate * since);
    }
    const double hz = std::clamp(440.0 * std::exp2((pitch - 69.0) / 12.0), 1.0, 0.45 * rate);
    const double dt = hz / rate;

    const double lowpassA =
        layer.lowpass ? onePoleCoefficient(glideAt(*layer.lowpass, progress), sampleRate) : 1.0;
    const double highpassA =
        layer.highpass ? onePoleCoefficient(glideAt(*layer.highpass, progress), sampleRate) : 0.0;
    if (layer.bandpass)
      band.tune(glideAt(*layer.bandpass, progress), layer.bandpass->q, sampleRate);
    if (!layer.vowels.empty()) {
      formants = formantsAt(layer.vowels, progress);
      for (std::size_t n = 0; n < 3; ++n) {
        formantFilters[n].tune(formants.hz[n], formants.hz[n] / kFormantBandwidth[n], sampleRate);
      }
    }

    const std::size_t end = std::min(length, block + kBlock);
    for (std::size_t i = block; i < end; ++i) {
      double x = 0.0;
      switch (layer.wave) {
        case Wave::Sine:
          x = sin(phase);
          break;
        case Wave::Square:
          x = (phase < layer.duty ? 1.0 : -1.0) + polyBlep(phase, dt) -
              polyBlep(std::fmod(phase + 1.0 - layer.duty, 1.0), dt);
          break;
        case Wave::Triangle: {
          double shifted = phase + 0.25;
          if (shifted >= 1.0) shifted -= 1.0;
          x = 1.0 - 4.0 * std::abs(shifted - 0.5);
          break;
        }
        case Wave::Saw:
          x = 2.0 * phase - 1.0 - polyBlep(phase, dt);
          break;
        case Wave::Noise:
          // With a pitch, noise holds each value for a cycle: a grittier, tuned rumble.
          x = voice.pitch ? held : noise.next();
          break;
      }
      phase += dt;
      if (phase >= 1.0) {
        phase -= 1.0;
        if (layer.wave == Wave::Noise) held = noise.next();
      }

      if (!layer.vowels.empty()) {
        double sung = 0.0;
        for (std::size_t n = 0; n < 3; ++n) sung += formants.gain[n] * formantFilters[n](x);
        x = sung * kVowelLevel;
      }
      if (layer.bandpass) x = band(x);
      if (layer.lowpass) {
        lowpassState += lowpassA * (x - lowpassState);
        x = lowpassState;
      }
      if (layer.highpass) {
        highpassState += highpassA * (x - highpassState);
        x -= highpassState;
      }

      const double t = static_cast<double>(i) / rate;
      double level = envelope(t) * gain;
      if (layer.tremolo && t > layer.tremolo->delay) {
        double swing = 0.5 - 0.5 * sin(layer.tremolo->rate * (t - layer.tremolo->delay) + 0.25);
        level *= 1.0 - layer.tremolo->depth * swing;
      }

      mix[(start + i) % mix.size()] += static_cast<float>(x * level);
    }
  }
}

}  // namespace engine::synth

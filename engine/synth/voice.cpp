#include "engine/synth/voice.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine::synth {
namespace {

// Pitch, filters and vowels are re-tuned once per block, and the level is ramped across it;
// only the waves and the filters themselves run per sample.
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
  double operator()(double phase) const { return inCycle(phase - std::floor(phase)); }
  // `phase` in cycles, from 0 up to 1.
  double inCycle(double phase) const {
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

bool moves(const FilterGlide& glide) {
  return glide.from != glide.to;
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

// One note being played: its oscillator, its filters and where it is in them.
class Voice {
 public:
  Voice(const NoteVoice& voice, int sampleRate)
      : layer_(voice.layer),
        rate_(static_cast<double>(sampleRate)),
        sampleRate_(sampleRate),
        duration_(soundingSeconds(voice.layer, voice.note)),
        envelope_(voice.layer.envelope, voice.note.length),
        gain_(voice.gain * voice.layer.gain * voice.note.gain),
        pitched_(voice.pitch.has_value()),
        basePitch_(voice.pitch.value_or(69.0) + voice.layer.detune),
        noise_(voice.seed),
        held_(noise_.next()) {
    if (const auto& sweep = layer_.sweep) {
      sweepSeconds_ = sweep->seconds.value_or(duration_);
      sweepBy_ = sweep->relative ? sweep->semitones : sweep->semitones - basePitch_;
    }
  }

  std::size_t samples() const { return static_cast<std::size_t>(std::ceil(duration_ * rate_)); }

  // Re-tunes pitch and filters for the block that starts `t` seconds into the note.
  void tune(double t) {
    // What stays put over the note is worked out once: the exponentials and tangents below
    // would otherwise cost as much as the block's samples.
    const bool first = t == 0.0;
    const double progress = t / duration_;
    if (first || layer_.sweep || layer_.vibrato) {
      double pitch = basePitch_;
      if (layer_.sweep) {
        pitch +=
            sweepBy_ * (sweepSeconds_ > 0 ? shape(layer_.sweep->curve, t / sweepSeconds_) : 1.0);
      }
      if (layer_.vibrato && t > layer_.vibrato->delay) {
        const double since = t - layer_.vibrato->delay;
        const double growIn = std::min(1.0, since / 0.1);  // as a singer's vibrato does
        pitch += layer_.vibrato->depth * growIn * sin_(layer_.vibrato->rate * since);
      }
      const double hz = std::clamp(440.0 * std::exp2((pitch - 69.0) / 12.0), 1.0, 0.45 * rate_);
      step_ = hz / rate_;
    }
    if (layer_.lowpass && (first || moves(*layer_.lowpass))) {
      lowpassA_ = onePoleCoefficient(glideAt(*layer_.lowpass, progress), sampleRate_);
    }
    if (layer_.highpass && (first || moves(*layer_.highpass))) {
      highpassA_ = onePoleCoefficient(glideAt(*layer_.highpass, progress), sampleRate_);
    }
    if (layer_.bandpass && (first || moves(*layer_.bandpass))) {
      band_.tune(glideAt(*layer_.bandpass, progress), layer_.bandpass->q, sampleRate_);
    }
    if (!layer_.vowels.empty() && (first || layer_.vowels.size() > 1)) {
      formants_ = formantsAt(layer_.vowels, progress);
      for (std::size_t n = 0; n < 3; ++n) {
        formantFilters_[n].tune(formants_.hz[n], formants_.hz[n] / kFormantBandwidth[n],
                                sampleRate_);
      }
    }
  }

  // The envelope, tremolo and gain together, `t` seconds into the note.
  double level(double t) const {
    double level = envelope_(t) * gain_;
    if (layer_.tremolo && t > layer_.tremolo->delay) {
      const double swing =
          0.5 - 0.5 * sin_(layer_.tremolo->rate * (t - layer_.tremolo->delay) + 0.25);
      level *= 1.0 - layer_.tremolo->depth * swing;
    }
    return level;
  }

  // Fills `out` with the next samples of the note, before its level is applied.
  void next(std::span<double> out) {
    oscillator(out);
    filter(out);
  }

 private:
  void oscillator(std::span<double> out) {
    const double duty = layer_.duty;
    switch (layer_.wave) {
      case Wave::Sine:
        for (double& x : out) {
          x = sin_.inCycle(phase_);
          advance();
        }
        break;
      case Wave::Square:
        for (double& x : out) {
          double sinceFall = phase_ - duty;
          if (sinceFall < 0.0) sinceFall += 1.0;
          x = (phase_ < duty ? 1.0 : -1.0) + polyBlep(phase_, step_) - polyBlep(sinceFall, step_);
          advance();
        }
        break;
      case Wave::Triangle:
        for (double& x : out) {
          double shifted = phase_ + 0.25;  // so that it starts from zero
          if (shifted >= 1.0) shifted -= 1.0;
          x = 1.0 - 4.0 * std::abs(shifted - 0.5);
          advance();
        }
        break;
      case Wave::Saw:
        for (double& x : out) {
          x = 2.0 * phase_ - 1.0 - polyBlep(phase_, step_);
          advance();
        }
        break;
      case Wave::Noise:
        if (!pitched_) {
          for (double& x : out) x = noise_.next();
          break;
        }
        // With a pitch, noise holds each value for a cycle: a grittier, tuned rumble.
        for (double& x : out) {
          x = held_;
          if (advance()) held_ = noise_.next();
        }
        break;
    }
  }

  // True when a new cycle starts.
  bool advance() {
    phase_ += step_;
    if (phase_ < 1.0) return false;
    phase_ -= 1.0;
    return true;
  }

  void filter(std::span<double> out) {
    if (!layer_.vowels.empty()) {
      for (double& x : out) {
        double sung = 0.0;
        for (std::size_t n = 0; n < 3; ++n) sung += formants_.gain[n] * formantFilters_[n](x);
        x = sung * kVowelLevel;
      }
    }
    if (layer_.bandpass) {
      for (double& x : out) x = band_(x);
    }
    if (layer_.lowpass) {
      for (double& x : out) {
        lowpass_ += lowpassA_ * (x - lowpass_);
        x = lowpass_;
      }
    }
    if (layer_.highpass) {
      for (double& x : out) {
        highpass_ += highpassA_ * (x - highpass_);
        x -= highpass_;
      }
    }
  }

  const Layer& layer_;
  const SineTable& sin_ = sine();
  const double rate_;
  const int sampleRate_;
  const double duration_;
  const EnvelopeShape envelope_;
  const double gain_;
  const bool pitched_;
  const double basePitch_;
  double sweepSeconds_ = 0.0;
  double sweepBy_ = 0.0;

  Noise noise_;
  double held_;
  double phase_ = 0.0;
  double step_ = 0.0;
  double lowpassA_ = 1.0, lowpass_ = 0.0;
  double highpassA_ = 0.0, highpass_ = 0.0;
  BandPass band_;
  std::array<BandPass, 3> formantFilters_;
  Formants formants_{};
};

}  // namespace

double soundingSeconds(const Layer& layer, const Note& note) {
  return note.length + std::max(layer.envelope.release, kMinFadeSeconds);
}

void addVoice(const NoteVoice& note, std::span<float> mix, int sampleRate, bool wrap) {
  if (mix.empty() || note.gain * note.layer.gain * note.note.gain <= 0.0) return;
  const double rate = static_cast<double>(sampleRate);
  Voice voice(note, sampleRate);
  auto start = static_cast<std::size_t>(std::llround(note.note.at * rate));
  std::size_t length = voice.samples();
  if (!wrap) {
    if (start >= mix.size()) return;
    length = std::min(length, mix.size() - start);
  }
  std::size_t at = start % mix.size();

  // The level is worked out at the ends of each block and ramped between: smooth enough, as
  // no envelope stage is shorter than a few blocks, and far cheaper than per sample.
  std::array<double, kBlock> samples{};
  double levelFrom = voice.level(0.0);
  for (std::size_t block = 0; block < length; block += kBlock) {
    const std::size_t count = std::min(length - block, kBlock);
    voice.tune(static_cast<double>(block) / rate);
    const double levelTo = voice.level(static_cast<double>(block + count) / rate);
    const double levelStep = (levelTo - levelFrom) / static_cast<double>(count);
    voice.next(std::span(samples).first(count));
    for (std::size_t i = 0; i < count;) {
      const std::size_t run = std::min(count - i, mix.size() - at);  // up to the loop's end
      for (std::size_t j = i; j < i + run; ++j, ++at) {
        mix[at] +=
            static_cast<float>(samples[j] * (levelFrom + levelStep * static_cast<double>(j)));
      }
      i += run;
      if (at == mix.size()) at = 0;
    }
    levelFrom = levelTo;
  }
}

}  // namespace engine::synth

#pragma once
// A clip recipe as the renderer sees it: read from JSON, every key known and every value in
// range. Pitches are MIDI note numbers (fractional where a sweep or a frequency asks).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine::synth {

// The longest clip we render, and so the most memory a recipe can ask for.
inline constexpr double kMaxClipSeconds = 30.0;
// The most sound, summed over all notes, one recipe may ask for: bounds the rendering time.
inline constexpr double kMaxVoiceSeconds = 300.0;
// No note starts or stops faster than this, so none clicks.
inline constexpr double kMinFadeSeconds = 0.002;

enum class Wave { Sine, Square, Triangle, Saw, Noise };

// How a glide covers the way from its start to its end.
enum class Curve { Linear, Fast, Slow, Smooth };
double shape(Curve curve, double progress);  // 0..1 onto 0..1

struct Envelope {
  double attack = kMinFadeSeconds;
  double decay = 0.0;
  double sustain = 1.0;
  double release = 0.05;
};

struct PitchSweep {
  bool relative = true;  // semitones is an offset from the note; otherwise the target note
  double semitones = 0.0;
  std::optional<double> seconds;  // unset: over the whole note
  Curve curve = Curve::Linear;
};

// A periodic wobble: of pitch in semitones (vibrato), or of level from 0 to 1 (tremolo).
struct Wobble {
  double rate = 5.0;
  double depth = 0.0;
  double delay = 0.0;
};

// A filter's cutoff or centre, gliding (on a log scale) over the whole note.
struct FilterGlide {
  double from = 1000.0;
  double to = 1000.0;
  Curve curve = Curve::Linear;
  double q = 1.0;  // bandpass only
};

enum class Vowel { A, E, I, O, U };

struct Note {
  double at = 0.0;              // seconds from the start of the clip
  std::vector<double> pitches;  // a chord; empty for unpitched noise
  double length = 0.25;         // held, before the release
  double gain = 1.0;
};

struct Layer {
  Wave wave = Wave::Sine;
  double duty = 0.5;
  double detune = 0.0;  // semitones
  double gain = 1.0;
  Envelope envelope;
  std::optional<PitchSweep> sweep;
  std::optional<Wobble> vibrato;
  std::optional<Wobble> tremolo;
  std::optional<FilterGlide> lowpass;
  std::optional<FilterGlide> highpass;
  std::optional<FilterGlide> bandpass;
  std::vector<Vowel> vowels;  // glided through, evenly, over each note
  std::vector<Note> notes;    // sequence and repeats spelled out
};

struct Recipe {
  double gain = 1.0;
  std::uint32_t seed = 1;
  std::optional<double> length;
  bool loop = false;
  std::vector<Layer> layers;
};

// Reads a recipe. Each problem is added as "<JSON pointer>: <what is wrong>"; the recipe
// returned is only fit to render when none was added.
Recipe readRecipe(const nlohmann::json& json, std::vector<std::string>& problems);

// A note name ("C4" is MIDI 60, "F#3", "Bb5") as a MIDI note number.
std::optional<int> noteFromName(std::string_view name);

}  // namespace engine::synth

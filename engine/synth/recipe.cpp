#include "engine/synth/recipe.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <sstream>
#include <string_view>

#include "engine/core/json_pointer.h"

namespace engine::synth {
namespace {

using nlohmann::json;

// Caps that keep a mistyped recipe from asking for unbounded work or memory.
constexpr std::size_t kMaxLayers = 32;
constexpr std::size_t kMaxChord = 8;
constexpr std::size_t kMaxSequence = 256;
constexpr std::int64_t kMaxRepeats = 64;
constexpr std::size_t kMaxNotesPerLayer = 1024;
constexpr std::size_t kMaxVowels = 8;

// What a number must be, and how a problem with it is described.
struct Range {
  double low;
  double high;
  std::string_view what;  // "a number of seconds"
};
constexpr Range kSeconds{0.0, kMaxClipSeconds, "a number of seconds"};
constexpr Range kGain{0.0, 4.0, "a gain"};
constexpr Range kLevel{0.0, 1.0, "a level"};
constexpr Range kHz{8.0, 20000.0, "a frequency in Hz"};
constexpr Range kRate{0.0, 50.0, "a rate in Hz"};
constexpr Range kDepthSemitones{0.0, 24.0, "a depth in semitones"};
constexpr Range kSemitones{-96.0, 96.0, "a number of semitones"};
constexpr Range kCents{-1200.0, 1200.0, "a number of cents"};
constexpr Range kDuty{0.01, 0.99, "a duty (the high part of the cycle)"};
constexpr Range kQ{0.1, 50.0, "a q (centre over bandwidth)"};

std::string describe(double value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

std::string describe(const Range& range) {
  return std::string(range.what) + " from " + describe(range.low) + " to " + describe(range.high);
}

// A short echo of the offending value, so a problem reads on its own.
std::string got(const json& value) {
  if (value.is_number_float() && !std::isfinite(value.get<double>())) {
    return "got a number that is not finite";
  }
  std::string text = value.dump();
  if (text.size() > 40) text = text.substr(0, 37) + "...";
  return "got " + text;
}

std::string child(const std::string& at, std::string_view key) {
  return at + "/" + pointerToken(key);
}

std::string child(const std::string& at, std::size_t index) {
  return at + "/" + std::to_string(index);
}

class Reader {
 public:
  explicit Reader(std::vector<std::string>& problems) : problems_(problems) {}

  Recipe recipe(const json& value);

 private:
  void problem(const std::string& at, const std::string& what) {
    problems_.push_back((at.empty() ? std::string("/") : at) + ": " + what);
  }

  // False, with a problem, when `value` is not an object; flags each key not in `known`.
  bool object(const json& value, const std::string& at,
              std::initializer_list<std::string_view> known) {
    if (!value.is_object()) {
      problem(at, "expected an object, " + got(value));
      return false;
    }
    for (const auto& [key, unused] : value.items()) {
      bool isKnown = false;
      for (auto name : known) isKnown = isKnown || key == name;
      if (!isKnown) problem(child(at, key), "unknown key");
    }
    return true;
  }

  std::optional<double> number(const json& value, const std::string& at, const Range& range) {
    if (value.is_number() && !value.is_boolean()) {
      double x = value.get<double>();
      if (std::isfinite(x) && x >= range.low && x <= range.high) return x;
    }
    problem(at, "expected " + describe(range) + ", " + got(value));
    return std::nullopt;
  }

  // Reads `object[key]` into `out` when it is there.
  void optional(const json& object, const std::string& at, std::string_view key, double& out,
                const Range& range) {
    auto it = object.find(key);
    if (it == object.end()) return;
    if (auto x = number(*it, child(at, key), range)) out = *x;
  }

  std::optional<double> pitch(const json& value, const std::string& at) {
    if (value.is_number() && !value.is_boolean()) {
      double x = value.get<double>();
      if (std::isfinite(x) && x >= 0 && x <= 127) return x;
    } else if (value.is_string()) {
      if (auto midi = noteFromName(value.get<std::string>())) return *midi;
    }
    problem(at,
            "expected a note: a MIDI number from 0 to 127 or a name such as \"C5\" or \"F#3\", " +
                got(value));
    return std::nullopt;
  }

  std::optional<double> frequency(const json& value, const std::string& at) {
    auto hz = number(value, at, kHz);
    if (!hz) return std::nullopt;
    return 69.0 + 12.0 * std::log2(*hz / 440.0);
  }

  std::vector<double> chord(const json& value, const std::string& at) {
    std::vector<double> pitches;
    if (!value.is_array() || value.empty() || value.size() > kMaxChord) {
      problem(at, "expected a chord: a list of 1 to " + std::to_string(kMaxChord) + " notes, " +
                      got(value));
      return pitches;
    }
    for (std::size_t i = 0; i < value.size(); ++i) {
      if (auto p = pitch(value[i], child(at, i))) pitches.push_back(*p);
    }
    return pitches;
  }

  // The pitch keys of a layer or a sequence entry: "note", "notes" or "freq", at most one.
  std::optional<std::vector<double>> pitches(const json& object, const std::string& at) {
    std::optional<std::vector<double>> found;
    for (std::string_view key : {"note", "notes", "freq"}) {
      auto it = object.find(key);
      if (it == object.end()) continue;
      if (found) {
        problem(child(at, key), "give only one of \"note\", \"notes\" and \"freq\"");
        continue;
      }
      found.emplace();
      if (key == "notes") {
        *found = chord(*it, child(at, key));
      } else if (auto p =
                     key == "note" ? pitch(*it, child(at, key)) : frequency(*it, child(at, key))) {
        found->push_back(*p);
      }
    }
    return found;
  }

  std::optional<Curve> curve(const json& value, const std::string& at) {
    if (value.is_string()) {
      const auto& name = value.get_ref<const std::string&>();
      if (name == "linear") return Curve::Linear;
      if (name == "fast") return Curve::Fast;
      if (name == "slow") return Curve::Slow;
      if (name == "smooth") return Curve::Smooth;
    }
    problem(at, "expected a curve: \"linear\", \"fast\", \"slow\" or \"smooth\", " + got(value));
    return std::nullopt;
  }

  std::optional<Wave> wave(const json& value, const std::string& at) {
    if (value.is_string()) {
      const auto& name = value.get_ref<const std::string&>();
      if (name == "sine") return Wave::Sine;
      if (name == "square") return Wave::Square;
      if (name == "triangle") return Wave::Triangle;
      if (name == "saw") return Wave::Saw;
      if (name == "noise") return Wave::Noise;
    }
    problem(at, "expected a wave: \"sine\", \"square\", \"triangle\", \"saw\" or \"noise\", " +
                    got(value));
    return std::nullopt;
  }

  std::optional<Vowel> vowel(const json& value, const std::string& at) {
    if (value.is_string()) {
      const auto& name = value.get_ref<const std::string&>();
      if (name == "a") return Vowel::A;
      if (name == "e") return Vowel::E;
      if (name == "i") return Vowel::I;
      if (name == "o") return Vowel::O;
      if (name == "u") return Vowel::U;
    }
    problem(at, "expected a vowel: \"a\", \"e\", \"i\", \"o\" or \"u\", " + got(value));
    return std::nullopt;
  }

  std::vector<Vowel> vowels(const json& value, const std::string& at) {
    std::vector<Vowel> out;
    if (!value.is_array()) {
      if (auto v = vowel(value, at)) out.push_back(*v);
      return out;
    }
    if (value.empty() || value.size() > kMaxVowels) {
      problem(at, "expected a vowel or a list of 1 to " + std::to_string(kMaxVowels) + " vowels, " +
                      got(value));
      return out;
    }
    for (std::size_t i = 0; i < value.size(); ++i) {
      if (auto v = vowel(value[i], child(at, i))) out.push_back(*v);
    }
    return out;
  }

  std::optional<PitchSweep> sweep(const json& value, const std::string& at) {
    if (!object(value, at, {"to", "toFreq", "by", "time", "curve"})) return std::nullopt;
    PitchSweep out;
    int targets = 0;
    for (std::string_view key : {"to", "toFreq", "by"}) {
      auto it = value.find(key);
      if (it == value.end()) continue;
      if (++targets > 1) {
        problem(child(at, key), "give only one of \"to\", \"toFreq\" and \"by\"");
        continue;
      }
      std::optional<double> x = key == "to"       ? pitch(*it, child(at, key))
                                : key == "toFreq" ? frequency(*it, child(at, key))
                                                  : number(*it, child(at, key), kSemitones);
      out.relative = key == "by";
      if (x) out.semitones = *x;
    }
    if (targets == 0) problem(at, "needs one of \"to\", \"toFreq\" and \"by\"");
    if (auto it = value.find("time"); it != value.end()) {
      out.seconds = number(*it, child(at, "time"), kSeconds);
    }
    if (auto it = value.find("curve"); it != value.end()) {
      out.curve = curve(*it, child(at, "curve")).value_or(Curve::Linear);
    }
    return out;
  }

  std::optional<Wobble> wobble(const json& value, const std::string& at, const Range& depth) {
    if (!object(value, at, {"rate", "depth", "delay"})) return std::nullopt;
    Wobble out;
    optional(value, at, "rate", out.rate, kRate);
    optional(value, at, "depth", out.depth, depth);
    optional(value, at, "delay", out.delay, kSeconds);
    return out;
  }

  std::optional<FilterGlide> filter(const json& value, const std::string& at, bool band) {
    FilterGlide out;
    if (value.is_number()) {
      if (auto hz = number(value, at, kHz)) out.from = out.to = *hz;
      return out;
    }
    bool isObject = band ? object(value, at, {"from", "to", "curve", "q"})
                         : object(value, at, {"from", "to", "curve"});
    if (!isObject) return std::nullopt;
    auto from = value.find("from");
    if (from == value.end()) {
      problem(at, "needs \"from\", the frequency in Hz it starts at");
    } else if (auto hz = number(*from, child(at, "from"), kHz)) {
      out.from = out.to = *hz;
    }
    optional(value, at, "to", out.to, kHz);
    if (auto it = value.find("curve"); it != value.end()) {
      out.curve = curve(*it, child(at, "curve")).value_or(Curve::Linear);
    }
    if (band) optional(value, at, "q", out.q, kQ);
    return out;
  }

  std::optional<double> seconds(const json& value, const std::string& at) {
    return number(value, at, kSeconds);
  }

  // A sequence entry: [time, note, length?, gain?] or an object with those keys.
  std::optional<Note> entry(const json& value, const std::string& at, const Note& defaults) {
    Note note = defaults;
    if (value.is_array()) {
      if (value.size() < 2 || value.size() > 4) {
        problem(at, "expected [time, note], [time, note, length] or [time, note, length, gain], " +
                        got(value));
        return std::nullopt;
      }
      if (auto t = seconds(value[0], child(at, 0))) note.at = *t;
      const json& p = value[1];
      if (p.is_array()) {
        note.pitches = chord(p, child(at, 1));
      } else if (!p.is_null()) {
        if (auto midi = pitch(p, child(at, 1))) note.pitches = {*midi};
      }
      if (value.size() > 2) {
        if (auto t = seconds(value[2], child(at, 2))) note.length = *t;
      }
      if (value.size() > 3) {
        if (auto g = number(value[3], child(at, 3), kGain)) note.gain = *g;
      }
      return note;
    }
    if (!object(value, at, {"at", "note", "notes", "freq", "length", "gain"})) return std::nullopt;
    if (auto it = value.find("at"); it == value.end()) {
      problem(at, "needs \"at\", its time in seconds");
    } else if (auto t = seconds(*it, child(at, "at"))) {
      note.at = *t;
    }
    if (auto p = pitches(value, at)) note.pitches = *p;
    optional(value, at, "length", note.length, kSeconds);
    optional(value, at, "gain", note.gain, kGain);
    return note;
  }

  Layer layer(const json& value, const std::string& at);

  std::vector<std::string>& problems_;
};

Layer Reader::layer(const json& value, const std::string& at) {
  Layer out;
  if (!object(value, at,
              {"wave",    "note",     "notes",    "freq",  "at",       "length",  "gain", "attack",
               "decay",   "sustain",  "release",  "sweep", "vibrato",  "tremolo", "duty", "detune",
               "lowpass", "highpass", "bandpass", "vowel", "sequence", "repeat"})) {
    return out;
  }
  if (auto it = value.find("wave"); it != value.end()) {
    out.wave = wave(*it, child(at, "wave")).value_or(Wave::Sine);
  }
  const bool pitched = out.wave != Wave::Noise;

  Note base;
  optional(value, at, "at", base.at, kSeconds);
  optional(value, at, "length", base.length, kSeconds);
  optional(value, at, "gain", out.gain, kGain);
  optional(value, at, "attack", out.envelope.attack, kSeconds);
  optional(value, at, "decay", out.envelope.decay, kSeconds);
  optional(value, at, "sustain", out.envelope.sustain, kLevel);
  optional(value, at, "release", out.envelope.release, kSeconds);
  if (value.contains("duty") && out.wave != Wave::Square) {
    problem(child(at, "duty"), "only a square wave has a duty");
  }
  optional(value, at, "duty", out.duty, kDuty);
  optional(value, at, "detune", out.detune, kCents);
  out.detune /= 100.0;

  if (auto it = value.find("sweep"); it != value.end()) out.sweep = sweep(*it, child(at, "sweep"));
  if (auto it = value.find("vibrato"); it != value.end()) {
    out.vibrato = wobble(*it, child(at, "vibrato"), kDepthSemitones);
  }
  if (auto it = value.find("tremolo"); it != value.end()) {
    out.tremolo = wobble(*it, child(at, "tremolo"), kLevel);
  }
  if (auto it = value.find("lowpass"); it != value.end()) {
    out.lowpass = filter(*it, child(at, "lowpass"), false);
  }
  if (auto it = value.find("highpass"); it != value.end()) {
    out.highpass = filter(*it, child(at, "highpass"), false);
  }
  if (auto it = value.find("bandpass"); it != value.end()) {
    out.bandpass = filter(*it, child(at, "bandpass"), true);
  }
  if (auto it = value.find("vowel"); it != value.end())
    out.vowels = vowels(*it, child(at, "vowel"));

  // The notes the layer plays once, before any repeats.
  std::vector<Note> once;
  auto own = pitches(value, at);
  if (auto it = value.find("sequence"); it != value.end()) {
    const std::string seqAt = child(at, "sequence");
    if (own) {
      for (std::string_view key : {"note", "notes", "freq"}) {
        if (value.contains(key)) {
          problem(child(at, key), "a layer with a sequence takes its notes from the sequence");
        }
      }
    }
    if (!it->is_array() || it->empty() || it->size() > kMaxSequence) {
      problem(seqAt,
              "expected a list of 1 to " + std::to_string(kMaxSequence) + " notes, " + got(*it));
    } else {
      for (std::size_t i = 0; i < it->size(); ++i) {
        auto note = entry((*it)[i], child(seqAt, i), base);
        if (!note) continue;
        if (pitched && note->pitches.empty()) {
          problem(child(seqAt, i), "needs a note (only noise may go without)");
        }
        note->at += base.at;
        once.push_back(std::move(*note));
      }
    }
  } else {
    if (own) base.pitches = *own;
    if (pitched && !own) {
      problem(at, "needs \"note\", \"notes\" or \"freq\" (only noise may go without)");
    }
    once.push_back(base);
  }

  std::int64_t count = 1;
  double every = 0.0;
  if (auto it = value.find("repeat"); it != value.end()) {
    const std::string repAt = child(at, "repeat");
    if (object(*it, repAt, {"count", "every"})) {
      auto c = it->find("count");
      if (c == it->end()) {
        problem(repAt, "needs \"count\", how many times the notes play");
      } else if (!c->is_number_integer() || c->get<std::int64_t>() < 1 ||
                 c->get<std::int64_t>() > kMaxRepeats) {
        problem(child(repAt, "count"), "expected a whole number from 1 to " +
                                           std::to_string(kMaxRepeats) + ", " + got(*c));
      } else {
        count = c->get<std::int64_t>();
      }
      auto e = it->find("every");
      if (e == it->end()) {
        problem(repAt, "needs \"every\", the seconds from one start to the next");
      } else if (auto t = seconds(*e, child(repAt, "every"))) {
        every = *t;
      }
    }
  }
  if (once.size() * static_cast<std::size_t>(count) > kMaxNotesPerLayer) {
    problem(at, "plays " + std::to_string(once.size() * static_cast<std::size_t>(count)) +
                    " notes; at most " + std::to_string(kMaxNotesPerLayer));
    return out;
  }
  for (std::int64_t k = 0; k < count; ++k) {
    for (const Note& note : once) {
      out.notes.push_back(note);
      out.notes.back().at += static_cast<double>(k) * every;
    }
  }
  return out;
}

Recipe Reader::recipe(const json& value) {
  Recipe out;
  if (!object(value, "", {"layers", "gain", "seed", "length", "loop"})) return out;
  optional(value, "", "gain", out.gain, kGain);
  if (auto it = value.find("seed"); it != value.end()) {
    if (it->is_number_integer() && it->get<std::int64_t>() >= 0 &&
        it->get<std::int64_t>() <= 0xffffffffLL) {
      out.seed = static_cast<std::uint32_t>(it->get<std::int64_t>());
    } else {
      problem("/seed", "expected a whole number from 0 to 4294967295, " + got(*it));
    }
  }
  if (auto it = value.find("length"); it != value.end()) {
    out.length = number(*it, "/length", Range{0.01, kMaxClipSeconds, "a number of seconds"});
  }
  if (auto it = value.find("loop"); it != value.end()) {
    if (it->is_boolean()) {
      out.loop = it->get<bool>();
    } else {
      problem("/loop", "expected true or false, " + got(*it));
    }
    if (out.loop && !value.contains("length")) {
      problem("/loop", "a clip that loops needs a \"length\"");
    }
  }

  auto layers = value.find("layers");
  if (layers == value.end()) {
    problem("/layers", "required: the list of layers the clip mixes");
    return out;
  }
  if (!layers->is_array() || layers->empty() || layers->size() > kMaxLayers) {
    problem("/layers",
            "expected a list of 1 to " + std::to_string(kMaxLayers) + " layers, " + got(*layers));
    return out;
  }
  double voiceSeconds = 0.0;
  for (std::size_t i = 0; i < layers->size(); ++i) {
    out.layers.push_back(layer((*layers)[i], child("/layers", i)));
    const Layer& added = out.layers.back();
    for (const Note& note : added.notes) {
      voiceSeconds += (note.length + added.envelope.release) *
                      static_cast<double>(std::max<std::size_t>(1, note.pitches.size()));
    }
  }
  if (voiceSeconds > kMaxVoiceSeconds) {
    problem("/layers", "its notes add up to " + describe(std::round(voiceSeconds)) +
                           " seconds of sound; at most " + describe(kMaxVoiceSeconds));
  }
  return out;
}

}  // namespace

double shape(Curve curve, double p) {
  p = std::clamp(p, 0.0, 1.0);
  switch (curve) {
    case Curve::Linear:
      return p;
    case Curve::Fast:
      return 1.0 - (1.0 - p) * (1.0 - p) * (1.0 - p);
    case Curve::Slow:
      return p * p * p;
    case Curve::Smooth:
      return p * p * (3.0 - 2.0 * p);
  }
  return p;
}

std::optional<int> noteFromName(std::string_view name) {
  static constexpr int kOffsets[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return std::nullopt;
  int semitone = kOffsets[name[0] - 'A'];
  std::size_t i = 1;
  if (name[i] == '#') {
    ++semitone;
    ++i;
  } else if (name[i] == 'b') {
    --semitone;
    ++i;
  }
  int octave = 0;
  if (name.substr(i) == "-1") {
    octave = -1;
  } else if (name.size() == i + 1 && name[i] >= '0' && name[i] <= '9') {
    octave = name[i] - '0';
  } else {
    return std::nullopt;
  }
  int midi = (octave + 1) * 12 + semitone;
  if (midi < 0 || midi > 127) return std::nullopt;
  return midi;
}

Recipe readRecipe(const nlohmann::json& json, std::vector<std::string>& problems) {
  return Reader(problems).recipe(json);
}

}  // namespace engine::synth

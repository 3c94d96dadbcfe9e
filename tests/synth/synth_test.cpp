// The synthesizer: recipes are checked with the place of each problem, rendering is repeatable
// and in tune, the limiter holds, and every shipped recipe renders.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <fstream>
#include <limits>

#include "engine/synth/limiter.h"
#include "engine/synth/recipe.h"
#include "engine/synth/synth.h"
#include "tests/platform/scratch.h"

namespace {

using engine::synth::check;
using engine::synth::Pcm;
using engine::synth::RecipeError;
using engine::synth::render;
using nlohmann::json;

// The rate that render() uses when a call names none: the pitch test checks it, and the sequence
// and loop tests turn seconds into sample indexes with it.
constexpr int kRate = 44100;

// The absolute value is taken in int, so a sample of -32768 counts as 32768, which 16 bits cannot
// hold. A clip without samples has a peak of 0.
int peak(const Pcm& pcm) {
  int highest = 0;
  for (auto sample : pcm.samples) highest = std::max(highest, std::abs(static_cast<int>(sample)));
  return highest;
}

// Upward zero crossings between two times: about the frequency, for one second.
int risingCrossings(const Pcm& pcm, double from, double to) {
  int count = 0;
  auto first = static_cast<std::size_t>(from * pcm.sampleRate);
  // A window that reaches past the end stops at the last sample, so a clip that is too short gives
  // a lower count rather than an error.
  auto last = std::min(pcm.samples.size(), static_cast<std::size_t>(to * pcm.sampleRate));
  // Starts one sample in, since each step looks back at the sample before it.
  for (std::size_t i = first + 1; i < last; ++i) {
    // Strict on one side only, so a crossing that rests on zero counts once: in -5, 0, 0, 3 only
    // the first 0 counts. Silence never counts, and neither does a tone's first rise from zero,
    // one reason why the tests allow a few crossings either way.
    if (pcm.samples[i - 1] < 0 && pcm.samples[i] >= 0) ++count;
  }
  return count;
}

// One row of the table below. `what` also becomes the name of the test, so it must stay unique
// after its punctuation is replaced, and `recipe` must hold exactly one problem, because the test
// refuses a second.
struct BadRecipe {
  const char* what;
  const char* recipe;
  const char* problem;  // how the one problem of the recipe starts
};

class BadRecipeTest : public ::testing::TestWithParam<BadRecipe> {};

// Ties the two ways of refusing together: check() returns the problems as a list, and render()
// must throw with the first of them as its message.
TEST_P(BadRecipeTest, IsRefusedWithThePlaceOfTheProblem) {
  const BadRecipe& bad = GetParam();
  const json recipe = json::parse(bad.recipe);
  auto problems = check(recipe);
  // An ASSERT, because the lines below read problems[0]. The message guards the same access, since
  // it is also built when the list is empty.
  ASSERT_EQ(problems.size(), 1u) << (problems.empty() ? "" : problems[0]);
  // rfind from position 0 can only match at the very start, so this is a prefix test: the table
  // pins the place and the kind of problem and leaves the rest of the wording free.
  EXPECT_EQ(problems[0].rfind(bad.problem, 0), 0u) << problems[0];
  // Caught by hand rather than with EXPECT_THROW, because the text of the error is compared as
  // well as its type.
  try {
    render(recipe);
    ADD_FAILURE() << "rendered";
  } catch (const RecipeError& error) {
    EXPECT_EQ(error.what(), problems[0]);
  }
}

// Places are written like JSON Pointers: list entries by index, and in a key "~" becomes "~0" and
// "/" becomes "~1", so "a/b~" is reported as "/a~1b~0". A missing pitch, period or filter start is
// reported at the object that lacks it. In the last row each value is within its own range, but 64
// repeats of 30 s make 1920 s of noise, which only a limit on the sum can refuse.
INSTANTIATE_TEST_SUITE_P(
    Synth, BadRecipeTest,
    ::testing::Values(
        BadRecipe{"not an object", R"([1])", "/: expected an object"},
        BadRecipe{"no layers", R"({})", "/layers: required"},
        BadRecipe{"empty layers", R"({"layers": []})", "/layers: expected a list of 1 to 32"},
        BadRecipe{"unknown clip key", R"({"layers": [{"note": 60}], "volume": 1})",
                  "/volume: unknown key"},
        BadRecipe{"key with a slash", R"({"layers": [{"note": 60}], "a/b~": 1})",
                  "/a~1b~0: unknown key"},
        BadRecipe{"misspelt layer key", R"({"layers": [{"note": 60, "atack": 0.1}]})",
                  "/layers/0/atack: unknown key"},
        BadRecipe{"text for seconds",
                  R"({"layers": [{"note": 60}, {"note": 62}, {"note": 64, "attack": "slow"}]})",
                  "/layers/2/attack: expected a number of seconds"},
        BadRecipe{"negative length", R"({"layers": [{"note": 60, "length": -1}]})",
                  "/layers/0/length: expected a number of seconds from 0 to 30"},
        BadRecipe{"start past the longest clip", R"({"layers": [{"note": 60, "at": 31}]})",
                  "/layers/0/at: expected a number of seconds"},
        BadRecipe{"clip too long", R"({"length": 3600, "layers": [{"note": 60}]})",
                  "/length: expected a number of seconds"},
        BadRecipe{"gain out of range", R"({"gain": 10, "layers": [{"note": 60}]})",
                  "/gain: expected a gain from 0 to 4"},
        BadRecipe{"sustain above full", R"({"layers": [{"note": 60, "sustain": 1.5}]})",
                  "/layers/0/sustain: expected a level"},
        BadRecipe{"unknown note name", R"({"layers": [{"note": "H4"}]})",
                  "/layers/0/note: expected a note"},
        BadRecipe{"note above MIDI", R"({"layers": [{"note": 128}]})",
                  "/layers/0/note: expected a note"},
        BadRecipe{"absurd frequency", R"({"layers": [{"freq": 1e9}]})",
                  "/layers/0/freq: expected a frequency in Hz from 8 to 20000"},
        BadRecipe{"two pitches", R"({"layers": [{"note": 60, "freq": 440}]})",
                  "/layers/0/freq: give only one of"},
        BadRecipe{"no pitch", R"({"layers": [{"wave": "saw"}]})", "/layers/0: needs \"note\""},
        BadRecipe{"unknown wave", R"({"layers": [{"wave": "pulse", "note": 60}]})",
                  "/layers/0/wave: expected a wave"},
        BadRecipe{"duty on a saw", R"({"layers": [{"wave": "saw", "note": 60, "duty": 0.3}]})",
                  "/layers/0/duty: only a square wave"},
        BadRecipe{"chord too big",
                  R"({"layers": [{"notes": [60, 61, 62, 63, 64, 65, 66, 67, 68]}]})",
                  "/layers/0/notes: expected a chord"},
        BadRecipe{"bad note in a chord", R"({"layers": [{"notes": ["C4", "E#"]}]})",
                  "/layers/0/notes/1: expected a note"},
        BadRecipe{"sweep to nowhere", R"({"layers": [{"note": 60, "sweep": {"time": 1}}]})",
                  "/layers/0/sweep: needs one of"},
        BadRecipe{"sweep too far", R"({"layers": [{"note": 60, "sweep": {"by": 200}}]})",
                  "/layers/0/sweep/by: expected a number of semitones"},
        BadRecipe{"unknown curve",
                  R"({"layers": [{"note": 60, "sweep": {"by": 2, "curve": "wobbly"}}]})",
                  "/layers/0/sweep/curve: expected a curve"},
        BadRecipe{"vibrato too fast",
                  R"({"layers": [{"note": 60, "vibrato": {"rate": 5000, "depth": 1}}]})",
                  "/layers/0/vibrato/rate: expected a rate in Hz"},
        BadRecipe{"filter glide without a start",
                  R"({"layers": [{"wave": "noise", "lowpass": {"to": 300}}]})",
                  "/layers/0/lowpass: needs \"from\""},
        BadRecipe{"q on a one-pole filter",
                  R"({"layers": [{"wave": "noise", "highpass": {"from": 300, "q": 2}}]})",
                  "/layers/0/highpass/q: unknown key"},
        BadRecipe{"unknown vowel", R"({"layers": [{"note": 60, "vowel": ["a", "y"]}]})",
                  "/layers/0/vowel/1: expected a vowel"},
        BadRecipe{"sequence entry without a note", R"({"layers": [{"sequence": [[0, null]]}]})",
                  "/layers/0/sequence/0: needs a note"},
        BadRecipe{"sequence entry with a bad length",
                  R"({"layers": [{"sequence": [[0, "C4"], [0.5, "D4", "long"]]}]})",
                  "/layers/0/sequence/1/2: expected a number of seconds"},
        BadRecipe{"sequence and a note", R"({"layers": [{"note": 60, "sequence": [[0, "C4"]]}]})",
                  "/layers/0/note: a layer with a sequence"},
        BadRecipe{"no repeats", R"({"layers": [{"note": 60, "repeat": {"count": 0, "every": 1}}]})",
                  "/layers/0/repeat/count: expected a whole number from 1 to 64"},
        BadRecipe{"repeat without a period",
                  R"({"layers": [{"note": 60, "repeat": {"count": 2}}]})",
                  "/layers/0/repeat: needs \"every\""},
        BadRecipe{"loop without a length", R"({"loop": true, "layers": [{"note": 60}]})",
                  "/loop: a clip that loops needs"},
        BadRecipe{"fractional seed", R"({"seed": 1.5, "layers": [{"note": 60}]})",
                  "/seed: expected a whole number"},
        BadRecipe{"endless noise",
                  R"({"layers": [{"wave": "noise", "length": 30,
                      "repeat": {"count": 64, "every": 0.5}}]})",
                  "/layers: its notes add up to"}),
    [](const auto& param) {
      std::string name;
      // GoogleTest takes only letters, digits and underscores in these names, so "q on a one-pole
      // filter" becomes "q_on_a_one_pole_filter".
      for (char c : std::string(param.param.what)) name += std::isalnum(c) ? c : '_';
      return name;
    });

// These recipes are built in code because JSON text has no way to write NaN or infinity, while a
// json value in memory can hold them.
TEST(Synth, RefusesNumbersThatAreNotFinite) {
  for (double value :
       {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
    json layer = {{"note", 60}, {"gain", value}};
    // json::array says outright that this is a list of one layer; with bare braces the library
    // decides between a list and an object by the shape of the contents.
    json recipe = {{"layers", json::array({layer})}};
    auto problems = check(recipe);
    ASSERT_EQ(problems.size(), 1u);
    // Compared whole, unlike the table above, because the end of the message is what tells this
    // case from a plain number out of range.
    EXPECT_EQ(problems[0],
              "/layers/0/gain: expected a gain from 0 to 4, got a number that is not finite");
    EXPECT_THROW(render(recipe), RecipeError);
  }
}

TEST(Synth, ReadsNoteNames) {
  using engine::synth::noteFromName;
  // The numbers follow 12 * (octave + 1) + semitone: F#3 is 12 * 4 + 6 = 54 and Bb5 is 12 * 6 + 10
  // = 82. C-1 and G9 are the two ends of the MIDI range, 0 and 127.
  EXPECT_EQ(noteFromName("C4"), 60);
  EXPECT_EQ(noteFromName("A4"), 69);
  EXPECT_EQ(noteFromName("F#3"), 54);
  EXPECT_EQ(noteFromName("Bb5"), 82);
  EXPECT_EQ(noteFromName("C-1"), 0);
  EXPECT_EQ(noteFromName("G9"), 127);
  // G#9 would be 128 and Cb-1 would be -1, each one step outside the range. The others break the
  // spelling: a small letter, no octave, a letter that is no note, a trailing space.
  for (const char* bad : {"G#9", "Cb-1", "c4", "C", "C10", "H4", "C#", "C4 "}) {
    EXPECT_FALSE(noteFromName(bad)) << bad;
  }
}

TEST(Synth, SameRecipeGivesTheSameSamplesAndTheSeedChangesTheNoise) {
  json recipe = json::parse(R"({"layers": [
      {"wave": "noise", "length": 0.3, "bandpass": {"from": 500, "to": 3000, "q": 2}},
      {"wave": "saw", "notes": ["C4", "E4"], "length": 0.3, "vowel": ["a", "o"],
       "vibrato": {"rate": 6, "depth": 0.5}, "tremolo": {"rate": 30, "depth": 0.4}}]})");
  const Pcm first = render(recipe);
  EXPECT_EQ(render(recipe).samples, first.samples);
  // The recipe had no seed until now, so this also shows that the default does not sound like seed
  // 2. Only a recipe with noise in it can be expected to differ.
  recipe["seed"] = 2;
  EXPECT_NE(render(recipe).samples, first.samples);
}

TEST(Synth, ANoteNamedByNameNumberOrFrequencySoundsAlike) {
  const Pcm byName = render(json::parse(R"({"layers": [{"note": "A4", "length": 1}]})"));
  // The samples can be compared exactly because A4 is the tuning reference, 440 Hz with nothing
  // rounded. A note such as C4, about 261.63 Hz, could not be written as a short "freq" and still
  // match bit for bit.
  EXPECT_EQ(render(json::parse(R"({"layers": [{"note": 69, "length": 1}]})")).samples,
            byName.samples);
  EXPECT_EQ(render(json::parse(R"({"layers": [{"freq": 440, "length": 1}]})")).samples,
            byName.samples);
}

TEST(Synth, AToneHasItsLengthAndPitch) {
  struct Tone {
    const char* wave;
    // JSON text that is pasted into the recipe as it stands, which is why the names below carry
    // their own quotes.
    const char* pitch;
    // The pitch to the nearest whole Hz: E5 is 659.26 and C4 is 261.63, well within the tolerance
    // of 3.
    int hz;
  };
  for (Tone tone : {Tone{"sine", "\"A4\"", 440}, Tone{"square", "\"A3\"", 220},
                    Tone{"triangle", "\"E5\"", 659}, Tone{"saw", "\"C4\"", 262}}) {
    SCOPED_TRACE(tone.wave);
    std::string text = std::string(R"({"layers": [{"wave": ")") + tone.wave + R"(", "note": )" +
                       tone.pitch + R"(, "length": 1, "release": 0.1}]})";
    const Pcm pcm = render(json::parse(text));
    EXPECT_EQ(pcm.sampleRate, kRate);
    EXPECT_NEAR(pcm.seconds(), 1.1, 0.05);  // held, released, and a moment to ring out
    // The window is the held second alone, without the release, so the count reads directly as Hz.
    EXPECT_NEAR(risingCrossings(pcm, 0.0, 1.0), tone.hz, 3);
  }
}

TEST(Synth, ASweepArrivesAndThenHolds) {
  const Pcm pcm = render(json::parse(R"({"layers": [{"note": "A4", "length": 1,
      "sweep": {"by": 12, "time": 0.5, "curve": "fast"}}]})"));
  // Twelve semitones double 440 to 880. The window is half a second, so the count is doubled, and
  // the tolerance of 6 Hz stands for 3 crossings.
  EXPECT_NEAR(risingCrossings(pcm, 0.5, 1.0) * 2, 880, 6);
  // Over a tenth of a second each crossing is worth 10 Hz. A value strictly between the two
  // pitches shows a glide: a jump at the start would give about 880, and a late start about 440.
  EXPECT_GT(risingCrossings(pcm, 0.0, 0.1) * 10, 440);
  EXPECT_LT(risingCrossings(pcm, 0.0, 0.1) * 10, 880);
}

TEST(Synth, SequencesAndRepeatsPlaceTheirNotes) {
  // Two notes, each played twice: sound at 0, 0.5, 1 and 1.5 s, silence between.
  const Pcm pcm = render(json::parse(
      R"({"layers": [{"length": 0.1, "release": 0.01, "sequence": [[0, "C5"], [0.5, "G5"]], "repeat": {"count": 2, "every": 1}}]})"));
  // The last note starts at 1 + 0.5 s and lasts 0.1 s with 0.01 s of release, which makes 1.61 s;
  // the rest is the moment to ring out.
  EXPECT_NEAR(pcm.seconds(), 1.63, 0.02);
  // Peak of the 2000 samples, about 45 ms, from `at` on. The window must fit in the clip: from
  // 1.52 s it ends at sample 69032 of about 71900.
  auto loudness = [&](double at) {
    int highest = 0;
    for (std::size_t i = 0; i < 2000; ++i) {
      auto sample = pcm.samples[static_cast<std::size_t>(at * kRate) + i];
      highest = std::max(highest, std::abs(static_cast<int>(sample)));
    }
    return highest;
  };
  for (double at : {0.02, 0.52, 1.02, 1.52}) EXPECT_GT(loudness(at), 10000) << at;
  // Exactly zero, not just quiet: a finished note must leave nothing behind in the mix.
  for (double at : {0.3, 0.8, 1.3}) EXPECT_EQ(loudness(at), 0) << at;
}

TEST(Synth, TheLimiterKeepsALoudMixUnderTheCeilingAndLeavesAQuietOneAlone) {
  // Every gain here is 4, the highest a recipe may ask for, so the mix is far above full scale
  // before it is limited.
  const Pcm loud = render(json::parse(R"({"gain": 4, "layers": [
      {"wave": "square", "notes": ["C3", "E3", "G3", "C4"], "length": 1, "gain": 4},
      {"wave": "noise", "length": 0.5, "gain": 4},
      {"wave": "sine", "freq": 60, "length": 1, "gain": 4}]})"));
  // Rounded up, so that a sample rounded to the nearest step at the ceiling still passes.
  const int ceiling = static_cast<int>(std::ceil(engine::synth::kCeiling * 32767));
  EXPECT_LE(peak(loud), ceiling);
  // The other side of the limit: a limiter that turned the mix down much too far would pass the
  // line above. Multiplying first matters, as 9 / 10 in integers is 0.
  EXPECT_GT(peak(loud), ceiling * 9 / 10);

  const Pcm quiet = render(json::parse(R"({"layers": [{"note": "A4", "gain": 0.25}]})"));
  EXPECT_NEAR(peak(quiet), 0.25 * 32767, 0.01 * 32767);
}

TEST(Synth, ClipsStartAndEndSilentAndAreCappedAt30Seconds) {
  // The clip ends in the middle of a held square wave, which has no quiet moments of its own, so a
  // last sample of 0 has to come from a fade at the cut.
  const Pcm cut = render(json::parse(R"({"length": 0.5, "layers": [{"wave": "square",
      "note": 50, "length": 2}]})"));
  EXPECT_NEAR(cut.seconds(), 0.5, 0.001);
  EXPECT_EQ(cut.samples.front(), 0);
  EXPECT_EQ(cut.samples.back(), 0);

  // The repeats start at 29, 31, 33, 35 and 37 s, so uncapped the clip would run to about 39 s.
  // Each value is allowed by itself; only the sum goes past the limit.
  const Pcm late = render(json::parse(R"({"layers": [{"note": 60, "at": 29, "length": 2,
      "repeat": {"count": 5, "every": 2}}]})"));
  EXPECT_LE(late.seconds(), 30.0);
}

TEST(Synth, ALoopWrapsItsTailRoundToTheStart) {
  // The only note starts near the end: a loop hears its tail at the start, a clip does not.
  const char* note = R"([{"note": "A4", "at": 0.9, "length": 0.3, "release": 0.01}])";
  const Pcm loop =
      render(json::parse(std::string(R"({"loop": true, "length": 1, "layers": )") + note + "}"));
  const Pcm once = render(json::parse(std::string(R"({"length": 1, "layers": )") + note + "}"));
  // The length must be exact, without the extra time for ringing out that other clips get, or each
  // turn of the loop would come late.
  ASSERT_EQ(loop.samples.size(), static_cast<std::size_t>(kRate));
  // The note sounds until 1.2 s, so about 0.2 s of it wraps round. In the first 0.15 s, 440 Hz
  // gives about 66 crossings.
  EXPECT_GT(risingCrossings(loop, 0.0, 0.15), 60);
  EXPECT_EQ(risingCrossings(once, 0.0, 0.15), 0);
}

TEST(Synth, RendersAtOtherRatesAndRefusesAbsurdOnes) {
  const json recipe = json::parse(R"({"layers": [{"note": "A4", "length": 1}]})");
  const Pcm pcm = render(recipe, 22050);
  EXPECT_EQ(pcm.sampleRate, 22050);
  // The count uses the clip's own rate, so the same pitch must come out at half the usual number
  // of samples per second.
  EXPECT_NEAR(risingCrossings(pcm, 0.0, 1.0), 440, 3);
  // The recipe itself is fine; a bad rate is reported with the same exception type as a bad
  // recipe.
  EXPECT_THROW(render(recipe, 0), RecipeError);
  EXPECT_THROW(render(recipe, 10'000'000), RecipeError);
}

TEST(Synth, WritesAWaveFile) {
  scratch::Folder folder;
  Pcm pcm;
  pcm.sampleRate = 22050;
  // Both ends of the 16-bit range and both signs, so that a mistake in byte order or sign shows.
  pcm.samples = {0, 1000, -1000, 32767, -32768};
  ASSERT_TRUE(engine::synth::writeWav(folder / "clip.wav", pcm));

  std::ifstream in(folder / "clip.wav", std::ios::binary);
  // The extra parentheses keep this from being read as the declaration of a function.
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // A header of 44 bytes, then 5 samples of 2 bytes.
  ASSERT_EQ(bytes.size(), 44u + 10u);
  // Reads a little-endian number by starting from its last byte: 0x22 0x56 gives 0x5622, which is
  // 22050. The cast to unsigned char keeps bytes from 0x80 up from being sign-extended over the
  // others.
  auto number = [&](std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) {
      value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    }
    return value;
  };
  EXPECT_EQ(bytes.substr(0, 4), "RIFF");
  // The RIFF size leaves out the first 8 bytes, the tag and the size itself: 54 - 8 = 46.
  EXPECT_EQ(number(4, 4), 36u + 10u);
  EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
  EXPECT_EQ(number(20, 2), 1u);  // integer PCM
  EXPECT_EQ(number(22, 2), 1u);  // mono
  EXPECT_EQ(number(24, 4), 22050u);
  // 22050 samples of one channel at 2 bytes each.
  EXPECT_EQ(number(28, 4), 44100u);  // bytes per second
  EXPECT_EQ(number(34, 2), 16u);
  EXPECT_EQ(bytes.substr(36, 4), "data");
  EXPECT_EQ(number(40, 4), 10u);
  EXPECT_EQ(static_cast<std::int16_t>(number(44 + 2, 2)), 1000);
  // The fifth sample, 8 bytes into the data. number() returns 32768 for it, and the cast to 16
  // bits makes that -32768 again.
  EXPECT_EQ(static_cast<std::int16_t>(number(44 + 8, 2)), -32768);

  EXPECT_FALSE(engine::synth::writeWav(folder / "no such folder" / "clip.wav", pcm));
}

TEST(Synth, EveryRecipeOfTheFormatGuideRenders) {
  std::ifstream in(std::filesystem::path(TIGHTSPOT_ASSETS_DIR) / "sounds" / "README.md");
  ASSERT_TRUE(in);
  std::string line, block;
  bool fenced = false, isJson = false;
  int recipes = 0;
  // Walks the guide with two flags: `fenced` flips at each fence line, and `isJson` remembers how
  // the current block was opened. A block is judged at its closing fence, once all of it has been
  // gathered.
  while (std::getline(in, line)) {
    if (!line.starts_with("```")) {
      if (fenced) block += line + "\n";
      continue;
    }
    fenced = !fenced;
    if (fenced) {
      // The whole line must match, so blocks with another language, or none, are skipped.
      isJson = line == "```json";
      block.clear();
      continue;
    }
    if (!isJson) continue;
    SCOPED_TRACE(block);
    json example;
    ASSERT_NO_THROW(example = json::parse(block));
    // Some examples show a part of a recipe; those that are whole must render.
    if (!example.contains("layers")) continue;
    ++recipes;
    EXPECT_EQ(check(example), std::vector<std::string>{});
    EXPECT_GT(peak(render(example)), 1000);
  }
  // Without this the test would pass on a guide in which no whole recipe was found.
  EXPECT_GT(recipes, 0);
}

// Every clip the game plays: renders, is heard, peaks at about -3 dBFS, sits on zero and
// starts and ends without a click.
TEST(Synth, EveryShippedRecipeRendersWithSensibleLevels) {
  std::ifstream in(std::filesystem::path(TIGHTSPOT_ASSETS_DIR) / "sounds" / "clips.json");
  ASSERT_TRUE(in);
  const json clips = json::parse(in);
  ASSERT_TRUE(clips.is_object());
  ASSERT_FALSE(clips.empty());
  for (const auto& [id, recipe] : clips.items()) {
    SCOPED_TRACE(id);
    Pcm pcm;
    ASSERT_NO_THROW(pcm = render(recipe));
    EXPECT_GT(pcm.seconds(), 0.05);
    EXPECT_LE(pcm.seconds(), 10.0);
    const double top = peak(pcm) / 32768.0;
    // The small allowance, about 3 steps of a 16-bit sample, covers rounding.
    EXPECT_LE(top, engine::synth::kCeiling + 1e-4);
    EXPECT_GT(top, 0.4);  // about -8 dBFS: nothing was left too quiet to hear
    double sum = 0.0;
    for (auto sample : pcm.samples) sum += sample;
    // The mean of the samples is the clip's constant offset, which may be at most 0.2 % of full
    // scale, about 65 steps.
    EXPECT_LT(std::abs(sum / static_cast<double>(pcm.samples.size())), 0.002 * 32768);
    // Loops are exempt: their end runs on into their start, so the two need to meet each other and
    // not silence.
    if (!recipe.value("loop", false)) {
      EXPECT_LT(std::abs(pcm.samples.front()), 200);
      EXPECT_LT(std::abs(pcm.samples.back()), 200);
    }
  }
}

}  // namespace

/*
 * Turns the command line's words into an Options value, or into one line of text saying what was
 * wrong. parseOptions walks the arguments once; small lambdas, made anew for each argument, fetch
 * the option's value, check it and write the error, with strict number parsing done by the helpers
 * above them. The first error ends the walk, so later arguments are not looked at. An option given
 * twice keeps the later value, except that presses add up in the order given.
 */
#include "app/options.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "engine/core/text.h"

namespace app {
namespace {

// A finite number and nothing else: "nan", "inf" and "1e999" are not numbers of anything.
std::optional<double> number(const std::string& text) {
  double value = 0;
  const char* first = text.data();
  const char* last = first + text.size();
  auto [end, error] = std::from_chars(first, last, value);
  // from_chars stops at the first character it cannot use, so end != last catches the "s" of "5s".
  // It takes "inf" and "nan" without an error, which is why isfinite is needed, and reports
  // "1e999" as out of range. It skips no leading space.
  if (error != std::errc() || end != last || first == last || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

// Digits only: "100.5", "1e3" and "+7" are not whole numbers of pixels, frames or scenes.
std::optional<long long> wholeNumber(const std::string& text, long long lowest, long long highest) {
  long long value = 0;
  const char* first = text.data();
  const char* last = first + text.size();
  auto [end, error] = std::from_chars(first, last, value);
  // from_chars reads a minus sign, so "-5" is turned away by the range and not by the parsing:
  // callers pass a lowest of 0 or more. Digits too many for a long long come back as an error,
  // never as a wrapped value.
  if (error != std::errc() || end != last || first == last || value < lowest || value > highest) {
    return std::nullopt;
  }
  return value;
}

// A value as an error line quotes it: on one line, whatever bytes it holds.
std::string quoted(const std::string& text) {
  return "\"" + engine::oneLine(text, "\"\\") + "\"";
}

// 0.001, 60 and 3600 as a person writes them.
std::string shortNumber(double value) {
  char text[32];
  // Without a format, to_chars writes the shortest text that reads back as the same double, at
  // most 24 characters, so the buffer is large enough and the error needs no check. It adds no
  // terminating zero, hence the end pointer.
  auto end = std::to_chars(text, text + sizeof text, value).ptr;
  return std::string(text, end);
}

}  // namespace

// The ranges and defaults are written out by hand here, so a change to the constants or to the
// defaults of Options has to be made in this text as well.
std::string usage() {
  return R"usage(Tight Spot: get out of every tight spot in three answers.

usage:
  tightspot [--fullscreen]        play in a window (F11 switches fullscreen)
  tightspot --list-scenes         the build list: index, scene, level controller
  tightspot --print-level NAME|all  a level script's tables (NAME: "Levelctrl_1")
  tightspot --export-sounds DIR   every sound as a WAV file named after its cue, into DIR
  tightspot --headless [--scene NAME] [--press OP[@T]]... [--until T] [--dt S]
                        [--network offline|carrier|lan] [--prefs PATH] [--trace FILE|-]
  tightspot --scene NAME --screenshot FILE.png --at T [--press OP@T]... [--size WxH]
  tightspot --headless --autoplay[=right|wrong-first] [--prefs PATH] [--trace FILE|-]

options (times in seconds; a value out of its range is refused):
  --headless         run without a window or sound, on a fixed frame step and a virtual clock
  --scene NAME       the scene to start in (default: the first of the build list)
  --autoplay[=MODE]  play every level in the order of play, answers chosen from the level
                     scripts: "right" (the default) or "wrong-first" (each wrong answer once,
                     then the right one); one line per level reached; exit 5 at a level
                     still being written, 6 at a level that does not play through
  --press OP[@T]     click the button bound to OP as soon as it can be clicked, or at game
                     time T, 0 to 3600; OP may be "Op(argument)" or a button's object path
  --until T          end the run at game time T, 0 to 3600; otherwise it ends when the scene
                     is replaced and the new one has started
  --scenes N         follow N scene changes before ending, 0 to 1000 (default 1)
  --dt S             the frame step, 0.001 to 1 (default 1/60)
  --network MODE     offline, carrier or lan instead of asking the system
  --prefs PATH       the preference store (default: TIGHTSPOT_PREFS or the user data folder)
  --trace FILE|-     write the trace, one JSON object per line, to FILE or standard output
  --assets DIR       the assets folder (default: TIGHTSPOT_ASSETS or the built-in one)
  --ad-time S        a house ad closes itself after S, 0 to 3600 (default: at once headless,
                     when the player closes it in the window)
  --load-time S      how long a background scene load takes headless, 0 to 60 (default 0.5)
  --screenshot FILE  draw the scene at game time --at T, 0 to 3600, into a PNG file (no
                     display needed)
  --size WxH         the window's size, or the screenshot's, in pixels, 64 to 8192 each
                     (default 540x960)
  --fullscreen       start in fullscreen
  --frames N         close the window after showing N frames, 1 to 10000000
  --help             this text

keys in the window: 1, 2, 3 answer; Enter or Space the button on screen; Escape back;
  M mute; + and - the volume; F11 fullscreen
)usage";
}

ParseResult parseOptions(const std::vector<std::string>& args) {
  ParseResult result;
  Options& options = result.options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    // Stays bound to the option's own element after value() has moved i on, so error lines still
    // begin with the option and not with its value.
    const std::string& arg = args[i];
    // Takes the next argument whatever it looks like, which is what lets "--trace -" through.
    // Moving i on keeps the loop from reading the value as an option of its own.
    auto value = [&]() -> std::optional<std::string> {
      if (i + 1 >= args.size()) {
        result.error = arg + " needs a value";
        return std::nullopt;
      }
      return args[++i];
    };
    // Only records the error; the calling branch goes on, and the check at the end of the loop
    // body ends the parse.
    auto refuse = [&](const std::string& expected, const std::string& text) {
      result.error = arg + " expects " + expected + ", not " + quoted(text);
    };
    // Seconds from `lowest` to `highest`.
    auto seconds = [&](double lowest, double highest) -> std::optional<double> {
      auto text = value();
      if (!text) return std::nullopt;
      auto parsed = number(*text);
      // Both ends of the range are allowed. "--dt 2" gives: --dt expects a number of seconds from
      // 0.001 to 1, not "2".
      if (!parsed || *parsed < lowest || *parsed > highest) {
        refuse("a number of seconds from " + shortNumber(lowest) + " to " + shortNumber(highest),
               *text);
        return std::nullopt;
      }
      return parsed;
    };
    auto whole = [&](const std::string& what, long long lowest,
                     long long highest) -> std::optional<long long> {
      auto text = value();
      if (!text) return std::nullopt;
      auto parsed = wholeNumber(*text, lowest, highest);
      if (!parsed) {
        refuse("a whole number of " + what + " from " + std::to_string(lowest) + " to " +
                   std::to_string(highest),
               *text);
      }
      // Empty after a refusal as well, so callers test one thing for both a missing and a bad
      // value.
      return parsed;
    };
    // Names reach the trace, which is JSON, and so must be UTF-8.
    auto name = [&](const std::string& what) -> std::optional<std::string> {
      auto text = value();
      // Options that take a path call value() directly and are not held to UTF-8.
      if (text && !engine::isUtf8(*text)) {
        refuse(what + " in UTF-8", *text);
        return std::nullopt;
      }
      return text;
    };
    if (arg == "--headless") {
      options.headless = true;
    } else if (arg == "--autoplay" || arg == "--autoplay=right") {
      options.autoplay = game::AutoplayMode::Right;
    } else if (arg == "--autoplay=wrong-first") {
      options.autoplay = game::AutoplayMode::WrongFirst;
    } else if (arg == "--list-scenes") {
      options.listScenes = true;
    } else if (arg == "--print-level") {
      if (auto text = name("a level controller's name")) options.printLevel = *text;
    } else if (arg == "--export-sounds") {
      if (auto text = value()) options.exportSounds = *text;
    } else if (arg == "--help" || arg == "-h") {
      options.help = true;
    } else if (arg == "--scene") {
      if (auto text = name("a scene name")) options.scene = *text;
    } else if (arg == "--press") {
      if (auto text = name("OP or OP@SECONDS")) {
        auto press = engine::parsePress(*text);
        // The time is optional: "Op" has none and passes, while "Op@4000" lies past 3600 and is
        // refused.
        if (press && (!press->at || *press->at <= kLongestGameSeconds)) {
          options.presses.push_back(*press);
        } else {
          refuse("OP or OP@SECONDS, the seconds from 0 to " + shortNumber(kLongestGameSeconds),
                 *text);
        }
      }
    } else if (arg == "--until") {
      // A refused value leaves until empty, just as if it had not been given; only the error tells
      // the two apart.
      options.until = seconds(0, kLongestGameSeconds);
    } else if (arg == "--dt") {
      if (auto step = seconds(kShortestStep, kLongestStep)) options.dt = *step;
      // Kept apart from dt so that a step given as the default value can still be told from no
      // step at all.
      options.dtGiven = true;
    } else if (arg == "--ad-time") {
      options.adSeconds = seconds(0, kLongestGameSeconds);
    } else if (arg == "--screenshot") {
      if (auto text = value()) options.screenshot = *text;
    } else if (arg == "--at") {
      options.at = seconds(0, kLongestGameSeconds);
    } else if (arg == "--size") {
      auto text = value();
      // npos stands for both a missing value and a text without an "x". side() dereferences text,
      // so it may be called only once an "x" was found.
      auto x = text ? text->find('x') : std::string::npos;
      auto side = [&](std::size_t from, std::size_t length) {
        // For "540x960" the "x" is at 3: the width is the 3 characters from 0, the height
        // everything from 4 on. "540x960x2" leaves "960x2" for the height, which is not a whole
        // number and is refused.
        return wholeNumber(text->substr(from, length), kSmallestSize, kLargestSize);
      };
      auto width = x != std::string::npos ? side(0, x) : std::nullopt;
      auto height = x != std::string::npos ? side(x + 1, std::string::npos) : std::nullopt;
      // Without a value the error already says so, and refusing here would overwrite it and
      // dereference an empty text.
      if (text && (!width || !height)) {
        refuse("WIDTHxHEIGHT, each a whole number of pixels from " + std::to_string(kSmallestSize) +
                   " to " + std::to_string(kLargestSize),
               *text);
      } else if (width && height) {
        options.windowWidth = static_cast<int>(*width);
        options.windowHeight = static_cast<int>(*height);
      }
    } else if (arg == "--fullscreen") {
      options.fullscreen = true;
    } else if (arg == "--frames") {
      // The upper limit of 10000000 fits an int, so the cast loses nothing.
      if (auto frames = whole("frames", 1, kMostFrames)) options.frames = static_cast<int>(*frames);
    } else if (arg == "--load-time") {
      if (auto load = seconds(0, kLongestLoad)) options.loadSeconds = *load;
    } else if (arg == "--scenes") {
      if (auto scenes = whole("scene changes", 0, kMostScenes)) {
        options.scenes = static_cast<int>(*scenes);
      }
    } else if (arg == "--network") {
      if (auto text = value()) {
        // An unknown mode leaves the optional empty, which elsewhere means that the system is
        // asked, so it has to become an error here.
        options.network = engine::parseNetworkMode(*text);
        if (!options.network) refuse("offline, carrier or lan", *text);
      }
    } else if (arg == "--prefs") {
      if (auto text = value()) options.prefs = *text;
    } else if (arg == "--trace") {
      if (auto text = value()) options.trace = *text;
    } else if (arg == "--assets") {
      if (auto text = value()) options.assets = *text;
    } else {
      result.error = "unknown option " + quoted(arg);
    }
    // One check serves whichever branch ran. The options read so far go back with the error, so a
    // caller must look at the error first.
    if (!result.error.empty()) return result;
  }
  // Tested after the loop so that the two options clash in either order.
  if (options.autoplay && !options.presses.empty()) {
    result.error = "--autoplay makes its own presses; leave out --press";
  }
  return result;
}

}  // namespace app

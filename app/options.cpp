#include "app/options.h"

#include <charconv>

namespace app {
namespace {

std::optional<double> number(const std::string& text) {
  double value = 0;
  const char* first = text.data();
  const char* last = first + text.size();
  auto [end, error] = std::from_chars(first, last, value);
  if (error != std::errc() || end != last || first == last) return std::nullopt;
  return value;
}

}  // namespace

std::string usage() {
  return R"usage(Tight Spot: get out of every tight spot in three answers.

usage:
    tightspot [--fullscreen]        play in a window (F11 switches fullscreen)
  tightspot --list-scenes         the build list: index, scene, level controller
  tightspot --print-level NAME|all  a level script's tables (NAME: "Levelctrl_1")
  tightspot --headless [--scene NAME] [--press OP[@T]]... [--until T] [--dt S]
                        [--network offline|carrier|lan] [--prefs PATH] [--trace FILE|-]
  tightspot --scene NAME --screenshot FILE.png --at T [--press OP@T]... [--size WxH]
  tightspot --headless --autoplay[=right|wrong-first] [--prefs PATH] [--trace FILE|-]


options:
    --headless         run without a window or sound, on a fixed frame step and a virtual clock
  --scene NAME       the scene to start in (default: the first of the build list)
  --autoplay[=MODE]  play every level in the order of play, answers chosen from the level
                     scripts: "right" (the default) or "wrong-first" (each wrong answer once,
                     then the right one); one line per level reached; exit 5 at a level
                     still being written, 6 at a level that does not play through
  --press OP[@T]     click the button bound to OP as soon as it can be clicked, or at game
                     time T; OP may be "Op(argument)" or a button's object path
  --until T          end the run at game time T (seconds); otherwise it ends when the scene
                     is replaced and the new one has started
  --scenes N         follow N scene changes before ending (default 1)
  --dt S             the frame step in seconds (default 1/60)
  --network MODE     offline, carrier or lan instead of asking the system
  --prefs PATH       the preference store (default: TIGHTSPOT_PREFS or the user data folder)
  --trace FILE|-     write the trace, one JSON object per line, to FILE or standard output
  --assets DIR       the assets folder (default: TIGHTSPOT_ASSETS or the built-in one)
    --ad-time S        a house ad closes itself after S seconds (default: at once headless,
                     when the player closes it in the window)
    --load-time S      how long a background scene load takes in a headless run (default 0.5)
  --screenshot FILE  draw the scene at game time --at T into a PNG file (no display needed)
  --size WxH         the window's size, or the screenshot's (default 540x960)
    --fullscreen       start in fullscreen
  --frames N         close the window after showing N frames
keys in the window: 1, 2, 3 answer; Enter or Space the button on screen; Escape back;
  M mute; + and - the volume; F11 fullscreen
  --help             this text
)usage";
}

ParseResult parseOptions(const std::vector<std::string>& args) {
  ParseResult result;
  Options& options = result.options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    auto value = [&]() -> std::optional<std::string> {
      if (i + 1 >= args.size()) {
        result.error = arg + " needs a value";
        return std::nullopt;
      }
      return args[++i];
    };
    auto seconds = [&](double& into, bool allowZero) {
      auto text = value();
      if (!text) return;
      auto parsed = number(*text);
      if (!parsed || *parsed < 0 || (!allowZero && *parsed == 0)) {
        result.error = arg + " expects a number of seconds, not \"" + *text + "\"";
        return;
      }
      into = *parsed;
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
      if (auto text = value()) options.printLevel = *text;
    } else if (arg == "--help" || arg == "-h") {
      options.help = true;
    } else if (arg == "--scene") {
      if (auto text = value()) options.scene = *text;
    } else if (arg == "--press") {
      if (auto text = value()) {
        if (auto press = engine::parsePress(*text)) {
          options.presses.push_back(*press);
        } else {
          result.error = "--press expects OP or OP@SECONDS, not \"" + *text + "\"";
        }
      }
    } else if (arg == "--until") {
      double until = 0;
      seconds(until, true);
      options.until = until;
    } else if (arg == "--dt") {
      seconds(options.dt, false);
      options.dtGiven = true;
    } else if (arg == "--ad-time") {
      double shown = 0;
      seconds(shown, true);
      options.adSeconds = shown;
    } else if (arg == "--screenshot") {
      if (auto text = value()) options.screenshot = *text;
    } else if (arg == "--at") {
      double at = 0;
      seconds(at, true);
      options.at = at;
    } else if (arg == "--size") {
      auto text = value();
      auto x = text ? text->find('x') : std::string::npos;
      auto width = x != std::string::npos ? number(text->substr(0, x)) : std::nullopt;
      auto height = x != std::string::npos ? number(text->substr(x + 1)) : std::nullopt;
      if (text &&
          (!width || !height || *width < 64 || *height < 64 || *width > 8192 || *height > 8192)) {
        result.error = "--size expects WIDTHxHEIGHT in pixels, not \"" + *text + "\"";
      } else if (width && height) {
        options.windowWidth = static_cast<int>(*width);
        options.windowHeight = static_cast<int>(*height);
      }
    } else if (arg == "--fullscreen") {
      options.fullscreen = true;
    } else if (arg == "--frames") {
      auto text = value();
      auto parsed = text ? number(*text) : std::nullopt;
      if (text && (!parsed || *parsed < 1 || *parsed != static_cast<int>(*parsed))) {
        result.error = "--frames expects a whole number of frames, not \"" + *text + "\"";
      } else if (parsed) {
        options.frames = static_cast<int>(*parsed);
      }
    } else if (arg == "--load-time") {
      seconds(options.loadSeconds, true);
    } else if (arg == "--scenes") {
      auto text = value();
      auto parsed = text ? number(*text) : std::nullopt;
      if (text && (!parsed || *parsed < 0 || *parsed != static_cast<int>(*parsed))) {
        result.error = "--scenes expects a whole number, not \"" + *text + "\"";
      } else if (parsed) {
        options.scenes = static_cast<int>(*parsed);
      }
    } else if (arg == "--network") {
      if (auto text = value()) {
        options.network = engine::parseNetworkMode(*text);
        if (!options.network) {
          result.error = "--network expects offline, carrier or lan, not \"" + *text + "\"";
        }
      }
    } else if (arg == "--prefs") {
      if (auto text = value()) options.prefs = *text;
    } else if (arg == "--trace") {
      if (auto text = value()) options.trace = *text;
    } else if (arg == "--assets") {
      if (auto text = value()) options.assets = *text;
    } else {
      result.error = "unknown option \"" + arg + "\"";
    }
    if (!result.error.empty()) return result;
  }
  if (options.autoplay && !options.presses.empty()) {
    result.error = "--autoplay makes its own presses; leave out --press";
  }
  return result;
}

}  // namespace app

/*
 * Turns a script action into one line of text, for printing stage tables and comparing them by
 * eye. The stream operator goes through describe, so both give the same wording.
 */
#include "levels/actions.h"

#include <sstream>

namespace game::levels {

std::string describe(const Action& action) {
  std::ostringstream out;
  auto field = [&] { return "`" + std::string(action.field) + "`"; };
  // There is no default case, so a compiler that checks enum switches can point out a verb added
  // without wording; a value outside the enum gives an empty string.
  switch (action.verb) {
    case Verb::Show:
      out << "show " << field();
      break;
    case Verb::Hide:
      out << "hide " << field();
      break;
    case Verb::Anim:
      out << "anim " << field() << " \"" << action.name
          << "\" = " << (action.flag ? "true" : "false");
      break;
    case Verb::Cue:
      out << "cue `" << action.name << "`";
      break;
    case Verb::CueAtVolume:
      out << "cue `" << action.name << "` at volume " << action.number;
      break;
    case Verb::Sprite:
      out << "sprite " << field() << " := `" << action.name << "`";
      break;
    case Verb::LockChoices:
      out << "lock choices";
      break;
    case Verb::Enable:
      out << "enable " << field();
      break;
    case Verb::Disable:
      out << "disable " << field();
      break;
    case Verb::PreloadInterstitial:
      out << "preload interstitial";
      break;
    case Verb::ShowInterstitial:
      out << "show interstitial";
      break;
    case Verb::PreloadRewarded:
      out << "preload rewarded";
      break;
    case Verb::ShowRewarded:
      out << "show rewarded";
      break;
    case Verb::Score:
      // The number is a float printed with the stream's default six digits: 2 prints as 2, but
      // 1000000 would print as 1e+06.
      out << "score " << field() << " := " << action.number;
      break;
    case Verb::ReloadLevel:
      out << "reload level";
      break;
    case Verb::Load:
      // Prints the field's name, not the scene name stored in it: load("sceneName") gives load
      // `sceneName`.
      out << "load " << field();
      break;
    case Verb::LoadNextIndex:
      out << "load next index";
      break;
    case Verb::ActivateNextScene:
      out << "activate next scene";
      break;
    case Verb::Start:
      out << "start `" << action.name << "`";
      break;
    case Verb::Arm:
      // The flag tells armBoth, which includes the connectivity countdown, from armPanelOnly.
      out << (action.flag ? "arm both" : "arm the panel countdown");
      break;
    case Verb::ComputeNextSceneIndex:
      out << "nextSceneIndex := build index + 1";
      break;
    case Verb::ConnectivityCheck:
      out << "connectivity check";
      break;
  }
  return out.str();
}

std::ostream& operator<<(std::ostream& out, const Action& action) {
  return out << describe(action);
}

}  // namespace game::levels

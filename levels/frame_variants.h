#pragma once
// What the per-frame step does about the answer panel. While the panel countdown runs, most
// levels hide the panel every frame; when it elapses they run `whenPanelDue` once.
#include <string_view>
#include <vector>

#include "levels/vocabulary.h"

namespace game::levels {

struct FrameVariant {
  std::string_view name;
  std::vector<Action> whenPanelDue;
  bool hidePanelWhileCounting = true;
};

const FrameVariant& standardFrame();
const FrameVariant& frameVariantA();  // also shows the rating panel, after the cue
const FrameVariant& frameVariantB();  // shows the rating panel first
const FrameVariant& frameVariantC();  // shows nothing: the intro routine leads on
const FrameVariant& frameVariantD();  // lifts the dark panel before showing the buttons
const FrameVariant& frameVariantE();  // a routine brings the panel in; never hides it

}  // namespace game::levels

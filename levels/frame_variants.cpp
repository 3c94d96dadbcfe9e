/*
 * Holds the shared choices for what happens when the panel countdown elapses, each built on first
 * use and returned by reference.
 */
#include "levels/frame_variants.h"

namespace game::levels {

using namespace words;

const FrameVariant& standardFrame() {
  static const FrameVariant variant{"standard", {show("btnPanel"), cue("BtnPanel")}};
  return variant;
}

const FrameVariant& frameVariantA() {
  static const FrameVariant variant{"A", {show("btnPanel"), cue("BtnPanel"), show("ratePanel")}};
  return variant;
}

const FrameVariant& frameVariantB() {
  static const FrameVariant variant{"B", {show("ratePanel"), show("btnPanel"), cue("BtnPanel")}};
  return variant;
}

const FrameVariant& frameVariantC() {
  // Nothing is shown when the countdown ends, yet the panel is still hidden while it runs, because
  // that flag keeps its default of true.
  static const FrameVariant variant{"C", {}};
  return variant;
}

const FrameVariant& frameVariantD() {
  static const FrameVariant variant{"D", {hide("darkPanel"), show("btnPanel"), cue("BtnPanel")}};
  return variant;
}

const FrameVariant& frameVariantE() {
  // A script using this variant must define the routine PanelActiveIenu.
  static const FrameVariant variant{"E", {start("PanelActiveIenu"), cue("BtnPanel")}, false};
  return variant;
}

}  // namespace game::levels

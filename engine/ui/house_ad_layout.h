#pragma once
// Where the house ad's card and its close control sit on the canvas, for the renderer to draw
// and for clicks to be tested against.
#include <optional>
#include <string>

#include "engine/core/math.h"
#include "engine/platform/ad_service.h"
#include "engine/scenefile/asset_catalog.h"

namespace engine {

struct CanvasRect {
  Vec2 center;
  Vec2 size;
  bool contains(Vec2 point) const {
    return point.x >= center.x - size.x / 2 && point.x <= center.x + size.x / 2 &&
           point.y >= center.y - size.y / 2 && point.y <= center.y + size.y / 2;
  }
};

struct HouseAdLayout {
  CanvasRect card;
  CanvasRect close;
  std::string closeText;  // "Close", or the seconds left before a rewarded ad can be closed
  bool closable;
  // Where the card's words go: the title and, below it, the text wrapped to `textWidth`.
  Vec2 titleAt;
  Vec2 textAt;
  float textWidth = 0;
};

// `cardSize` is the card sprite's natural size.
HouseAdLayout houseAdLayout(const ShownAd& ad, Vec2 cardSize);
struct HouseAdCard {
  std::optional<std::string> sprite;
  Vec2 size;
};
// The card for the ad on screen: the assets' house cards in turn, one a show, with their words;
// without any, the card the assets give for the "houseAd" role, and no words.
struct HouseAdWords {
  std::string title;
  std::string text;
};
HouseAdCard houseAdCard(const AssetCatalog& catalog, const ShownAd& ad);
HouseAdWords houseAdWords(const AssetCatalog& catalog, const ShownAd& ad);

}  // namespace engine

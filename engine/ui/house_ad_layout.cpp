#include "engine/ui/house_ad_layout.h"

#include <algorithm>
#include <cmath>

namespace engine {

HouseAdLayout houseAdLayout(const ShownAd& ad, Vec2 cardSize) {
  // The card fills most of the canvas, keeping its own shape.
  float fit = std::min(960.0f / std::max(cardSize.x, 1.0f), 1500.0f / std::max(cardSize.y, 1.0f));
  Vec2 size{cardSize.x * fit, cardSize.y * fit};
  CanvasRect card{{540, 930}, size};
  CanvasRect close{{540, card.center.y + size.y / 2 + 110}, {420, 120}};
  bool closable = ad.elapsed >= ad.closableAfter;
  std::string text = "Close";
  if (!closable) {
    int left = static_cast<int>(std::ceil(ad.closableAfter - ad.elapsed));
    text = "Reward in " + std::to_string(left);
  }
  // The words sit in the card's upper band, which the cards leave plain for them.
  float top = card.center.y - size.y / 2;
  return {card,
          close,
          text,
          closable,
          {card.center.x, top + size.y * 0.11f},
          {card.center.x, top + size.y * 0.22f},
          size.x * 0.84f};
}

namespace {

constexpr Vec2 kPlainCard{900, 1400};  // when the assets give no card, or no size for it

HouseAdCard overlayCard(const AssetCatalog& catalog) {
  auto sprite = catalog.overlaySprite("houseAd");
  Vec2 size = sprite ? catalog.spriteSize(*sprite).value_or(kPlainCard) : kPlainCard;
  return {sprite, size};
}

const AssetCatalog::HouseCard* cardFor(const AssetCatalog& catalog, const ShownAd& ad) {
  const auto& cards = catalog.houseCards();
  if (cards.empty()) return nullptr;
  return &cards[ad.card % cards.size()];
}

}  // namespace

HouseAdCard houseAdCard(const AssetCatalog& catalog, const ShownAd& ad) {
  const auto* card = cardFor(catalog, ad);
  if (!card) return overlayCard(catalog);
  return {card->sprite, catalog.spriteSize(card->sprite).value_or(kPlainCard)};
}

HouseAdWords houseAdWords(const AssetCatalog& catalog, const ShownAd& ad) {
  const auto* card = cardFor(catalog, ad);
  if (!card) return {};
  return {card->title, card->text};
}

}  // namespace engine

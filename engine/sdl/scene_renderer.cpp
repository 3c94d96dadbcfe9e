#include "engine/sdl/scene_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/components/basic_ui.h"
#include "engine/components/button.h"
#include "engine/ui/house_ad_layout.h"

namespace engine::sdl {

namespace {

constexpr float kCanvasWidth = 1080;
constexpr float kCanvasHeight = 1920;
constexpr SDL_Color kLetterbox{29, 26, 24, 255};
constexpr SDL_Color kCanvasGround{246, 216, 168, 255};
constexpr float kPressedDrop = 6;  // canvas units a held button sinks
constexpr float kHoverGrowth = 1.04f;

std::uint8_t toByte(float value) {
  return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
}

SDL_Color colorOf(const std::string& text, SDL_Color fallback) {
  auto parsed = parseColor(text);
  if (!parsed) return fallback;
  return SDL_Color{parsed->r, parsed->g, parsed->b, 255};
}

// How a button's own sprite and label look: dimmed when it cannot be pressed, sunk while held,
// a little larger under the pointer.
struct ButtonLook {
  float shade = 1;
  float alpha = 1;
  float drop = 0;
  float growth = 1;
};

ButtonLook lookOf(const GameObject* object, const SceneRenderer::Looks& looks) {
  const auto* button = object->get<Button>();
  if (!button) return {};
  if (!button->clickable()) return {0.6f, 0.6f, 0, 1};
  if (button == looks.held) return {0.85f, 1, kPressedDrop, 1};
  if (button == looks.hovered) return {1, 1, 0, kHoverGrowth};
  return {};
}

}  // namespace

Viewport fitCanvas(int outputWidth, int outputHeight) {
  float scale = std::min(static_cast<float>(outputWidth) / kCanvasWidth,
                         static_cast<float>(outputHeight) / kCanvasHeight);
  return {scale, (static_cast<float>(outputWidth) - kCanvasWidth * scale) / 2,
          (static_cast<float>(outputHeight) - kCanvasHeight * scale) / 2};
}

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, const AssetCatalog& catalog,
                             SpriteCache& sprites, TextCache& texts)
    : renderer_(renderer), catalog_(catalog), sprites_(sprites), texts_(texts) {}

Viewport SceneRenderer::viewport() const {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  return fitCanvas(width, height);
}

SpriteSizes SceneRenderer::sizes() const {
  return [this](const Sprite& sprite) { return catalog_.spriteSize(sprite.id); };
}

void SceneRenderer::copy(SDL_Texture* texture, const SDL_FRect& target, double angle,
                         SDL_RendererFlip flip) {
  if (log_) {
    DrawCall call{texture, target, angle, flip};
    SDL_GetTextureColorMod(texture, &call.color.r, &call.color.g, &call.color.b);
    SDL_GetTextureAlphaMod(texture, &call.color.a);
    SDL_GetTextureBlendMode(texture, &call.blend);
    log_->push_back(call);
  }
  if (flip == SDL_FLIP_NONE && angle == 0) {
    SDL_RenderCopyF(renderer_, texture, nullptr, &target);  // the software renderer's fast path
  } else {
    SDL_RenderCopyExF(renderer_, texture, nullptr, &target, angle, nullptr, flip);
  }
}

void SceneRenderer::fill(const SDL_FRect& area, SDL_Color color, SDL_BlendMode blend) {
  if (log_) log_->push_back({nullptr, area, 0, SDL_FLIP_NONE, color, blend});
  SDL_SetRenderDrawBlendMode(renderer_, blend);
  SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
  SDL_RenderFillRectF(renderer_, &area);
}

void SceneRenderer::draw(const std::vector<Drawable>& layout, const Looks& looks,
                         const std::optional<ShownAd>& ad) {
  Viewport view = viewport();
  if (log_) log_->clear();
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  if (log_) {
    log_->push_back({nullptr,
                     {0, 0, static_cast<float>(width), static_cast<float>(height)},
                     0,
                     SDL_FLIP_NONE,
                     kLetterbox,
                     SDL_BLENDMODE_NONE});
  }
  SDL_SetRenderDrawColor(renderer_, kLetterbox.r, kLetterbox.g, kLetterbox.b, 255);
  SDL_RenderClear(renderer_);
  SDL_Rect canvas{static_cast<int>(std::floor(view.x)), static_cast<int>(std::floor(view.y)),
                  static_cast<int>(std::ceil(kCanvasWidth * view.scale)),
                  static_cast<int>(std::ceil(kCanvasHeight * view.scale))};
  fill({static_cast<float>(canvas.x), static_cast<float>(canvas.y), static_cast<float>(canvas.w),
        static_cast<float>(canvas.h)},
       kCanvasGround, SDL_BLENDMODE_BLEND);
  SDL_RenderSetClipRect(renderer_, &canvas);

  for (const Drawable& drawable : layout) {
    switch (drawable.kind) {
      case Drawable::Kind::Sprite:
        drawSprite(drawable, looks, view);
        break;
      case Drawable::Kind::SliderFill:
        drawFill(drawable, view);
        break;
      case Drawable::Kind::ButtonLabel: {
        const auto& button = static_cast<const Button&>(*drawable.component);
        ButtonLook look = lookOf(drawable.object, looks);
        Placement at = drawable.placement;
        at.center.y += look.drop;
        at.scale = at.scale * Vec2{look.growth, look.growth};
        drawText(button.label, button.labelSize, button.labelColor, 0, "center", at,
                 at.opacity * look.alpha, view);
        break;
      }
      case Drawable::Kind::Text: {
        const auto& label = static_cast<const TextLabel&>(*drawable.component);
        drawText(label.text, label.size, label.color, label.width, label.align, drawable.placement,
                 drawable.placement.opacity, view);
        break;
      }
    }
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  if (ad) drawAd(*ad, view);
}

void SceneRenderer::drawSprite(const Drawable& drawable, const Looks& looks, const Viewport& view) {
  const auto& renderer = static_cast<const SpriteRenderer&>(*drawable.component);
  ButtonLook look = lookOf(drawable.object, looks);
  const Placement& p = drawable.placement;
  float alpha = p.opacity * renderer.opacity * look.alpha;
  if (alpha <= 0.002f) return;
  Vec2 scale{std::abs(p.scale.x) * look.growth, std::abs(p.scale.y) * look.growth};
  float pixelsPerUnit = view.scale * std::max(scale.x, scale.y);
  // Asked for even when it has no size: a sprite that cannot be read is then reported.
  SDL_Texture* texture = sprites_.texture(renderer_, renderer.sprite.id,
                                          SpriteCache::rasterScale(pixelsPerUnit, view.scale));
  if (!texture || drawable.size.x <= 0) return;
  Vec2 centre = view.toPixels({p.center.x, p.center.y + look.drop});
  SDL_FRect target{centre.x - drawable.size.x * scale.x * view.scale / 2,
                   centre.y - drawable.size.y * scale.y * view.scale / 2,
                   drawable.size.x * scale.x * view.scale, drawable.size.y * scale.y * view.scale};
  SDL_Color tint = colorOf(renderer.tint, SDL_Color{255, 255, 255, 255});
  SDL_SetTextureColorMod(texture, toByte(tint.r / 255.0f * look.shade),
                         toByte(tint.g / 255.0f * look.shade),
                         toByte(tint.b / 255.0f * look.shade));
  SDL_SetTextureAlphaMod(texture, toByte(alpha));
  int flip = (p.scale.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (p.scale.y < 0 ? SDL_FLIP_VERTICAL : 0);
  copy(texture, target, p.rotation, static_cast<SDL_RendererFlip>(flip));
}

void SceneRenderer::drawFill(const Drawable& drawable, const Viewport& view) {
  const auto& slider = static_cast<const Slider&>(*drawable.component);
  const Placement& p = drawable.placement;
  Vec2 size{drawable.size.x * std::abs(p.scale.x), drawable.size.y * std::abs(p.scale.y)};
  if (size.x <= 0 || size.y <= 0) return;
  // Inside the track's rounded ends, from the left.
  float inset = size.y * 0.22f;
  float width = (size.x - 2 * inset) * std::clamp(slider.value, 0.0f, 1.0f);
  Vec2 topLeft = view.toPixels({p.center.x - size.x / 2 + inset, p.center.y - size.y / 2 + inset});
  SDL_FRect fill{topLeft.x, topLeft.y, width * view.scale, (size.y - 2 * inset) * view.scale};
  SDL_Color color = colorOf(slider.fill, SDL_Color{107, 191, 89, 255});
  color.a = toByte(p.opacity);
  this->fill(fill, color, SDL_BLENDMODE_BLEND);
}

void SceneRenderer::drawText(const std::string& text, float size, const std::string& color,
                             float width, const std::string& align, const Placement& at,
                             float alpha, const Viewport& view) {
  if (text.empty() || alpha <= 0.002f) return;
  float scale = std::abs(at.scale.y) * view.scale;
  int pixels = std::max(1, static_cast<int>(std::lround(size * scale)));
  int wrap =
      width > 0 ? static_cast<int>(std::lround(width * std::abs(at.scale.x) * view.scale)) : 0;
  TextCache::Align how = align == "left"    ? TextCache::Align::Left
                         : align == "right" ? TextCache::Align::Right
                                            : TextCache::Align::Center;
  auto rendered =
      texts_.render(renderer_, text, pixels, colorOf(color, SDL_Color{58, 47, 42, 255}), wrap, how);
  if (!rendered.texture) return;
  Vec2 centre = view.toPixels(at.center);
  float w = static_cast<float>(rendered.width);
  float h = static_cast<float>(rendered.height);
  // A wrapped text is a box of the wrap width centred on the object; one line is anchored at
  // the object by its alignment.
  float left = centre.x - w / 2;
  if (wrap > 0) {
    float box = static_cast<float>(wrap);
    left = how == TextCache::Align::Left    ? centre.x - box / 2
           : how == TextCache::Align::Right ? centre.x + box / 2 - w
                                            : centre.x - w / 2;
  } else if (how == TextCache::Align::Left) {
    left = centre.x;
  } else if (how == TextCache::Align::Right) {
    left = centre.x - w;
  }
  SDL_FRect target{left, centre.y - h / 2, w, h};
  SDL_SetTextureAlphaMod(rendered.texture, toByte(alpha));
  copy(rendered.texture, target, at.rotation, SDL_FLIP_NONE);
}

void SceneRenderer::drawAd(const ShownAd& ad, const Viewport& view) {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  fill({0, 0, static_cast<float>(width), static_cast<float>(height)}, SDL_Color{12, 10, 9, 215},
       SDL_BLENDMODE_BLEND);

  auto [card, cardSize] = houseAdCard(catalog_);
  HouseAdLayout layout = houseAdLayout(ad, cardSize);
  float fit = layout.card.size.x / cardSize.x;
  if (card) {
    if (SDL_Texture* texture =
            sprites_.texture(renderer_, *card, SpriteCache::rasterScale(view.scale * fit))) {
      Vec2 topLeft = view.toPixels({layout.card.center.x - layout.card.size.x / 2,
                                    layout.card.center.y - layout.card.size.y / 2});
      SDL_FRect target{topLeft.x, topLeft.y, layout.card.size.x * view.scale,
                       layout.card.size.y * view.scale};
      SDL_SetTextureColorMod(texture, 255, 255, 255);
      SDL_SetTextureAlphaMod(texture, 255);
      copy(texture, target, 0, SDL_FLIP_NONE);
    }
  }
  Vec2 closeTopLeft = view.toPixels({layout.close.center.x - layout.close.size.x / 2,
                                     layout.close.center.y - layout.close.size.y / 2});
  SDL_FRect button{closeTopLeft.x, closeTopLeft.y, layout.close.size.x * view.scale,
                   layout.close.size.y * view.scale};
  auto art = catalog_.overlaySprite("closeButton");
  Vec2 artSize = art ? catalog_.spriteSize(*art).value_or(layout.close.size) : layout.close.size;
  SDL_Texture* face =
      art ? sprites_.texture(renderer_, *art,
                             SpriteCache::rasterScale(view.scale * layout.close.size.x / artSize.x))
          : nullptr;
  std::uint8_t shade = layout.closable ? 255 : 150;
  if (face) {
    SDL_SetTextureColorMod(face, shade, shade, shade);
    SDL_SetTextureAlphaMod(face, 255);
    copy(face, button, 0, SDL_FLIP_NONE);
  } else {
    fill(button, SDL_Color{shade, static_cast<std::uint8_t>(shade * 0.7), 59, 255},
         SDL_BLENDMODE_BLEND);
  }
  Placement label{layout.close.center, {1, 1}, 0, 1};
  drawText(layout.closeText, 52, "#3a2f2a", 0, "center", label, 1, view);
}

}  // namespace engine::sdl

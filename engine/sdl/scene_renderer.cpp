/*
 * Turns a laid-out scene into a list of draw calls and brings the renderer's picture up to date
 * with as few of them as it can. A frame is first planned, then calls hidden under a full-canvas
 * picture are removed, and the rest is compared with the last frame's list. An equal list draws
 * nothing; otherwise the unchanged calls at the bottom may come from a baked texture and the
 * others are run on top of it. The same planning can instead list the pictures a frame would need,
 * without making textures. The canvas rectangle set while planning is used later for clipping and
 * for finding hidden calls, so planning has to come first.
 */
#include "engine/sdl/scene_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/components/basic_ui.h"
#include "engine/components/button.h"
#include "engine/sdl/disk_cache.h"
#include "engine/ui/house_ad_layout.h"

namespace engine::sdl {

namespace {

constexpr float kCanvasWidth = 1080;
constexpr float kCanvasHeight = 1920;
constexpr SDL_Color kLetterbox{29, 26, 24, 255};
constexpr SDL_Color kCanvasGround{246, 216, 168, 255};
constexpr float kPressedDrop = 6;  // canvas units a held button sinks
constexpr float kHoverGrowth = 1.04f;
// A frame's bottom calls are kept in a texture once at least this many stay the same from one
// frame to the next; it is drawn again to take in more once that many more have stayed the
// same for this many frames.
constexpr std::size_t kLeastToBake = 2;
constexpr int kFramesBeforeGrowing = 30;

// Values outside 0 to 1 are clamped and the rest rounded to the nearest step: 0.5 gives 127.5,
// which becomes 128.
std::uint8_t toByte(float value) {
  return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// The result is opaque whatever the text says; callers put their own opacity in afterwards. Text
// that does not parse gives the fallback.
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

// The order of the tests matters: a button that stops being clickable while held looks dimmed, not
// sunk, and one both held and hovered looks held.
ButtonLook lookOf(const GameObject* object, const SceneRenderer::Looks& looks) {
  const auto* button = object->get<Button>();
  if (!button) return {};
  if (!button->clickable()) return {0.6f, 0.6f, 0, 1};
  if (button == looks.held) return {0.85f, 1, kPressedDrop, 1};
  if (button == looks.hovered) return {1, 1, 0, kHoverGrowth};
  return {};
}

// Width and height sit in separate halves of the number, so 100 by 200 and 200 by 100 give
// different seeds for the same sprite.
std::uint64_t spriteKey(const std::string& id, int width, int height) {
  return contentHash(
      id, (static_cast<std::uint64_t>(width) << 32) ^ static_cast<std::uint64_t>(height));
}

// Exact comparison is wanted here: an unchanged object is planned to the same numbers again, and
// even a slight movement has to count as a change.
bool sameRect(const SDL_FRect& a, const SDL_FRect& b) {
  return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

bool sameColor(SDL_Color a, SDL_Color b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

}  // namespace

// The texture pointer alone is not enough, because a new texture can get the address of one that
// was freed. The content key in what tells the two apart, so a stale picture is not taken for the
// current one.
bool DrawCall::operator==(const DrawCall& other) const {
  return texture == other.texture && what == other.what && sameRect(target, other.target) &&
         angle == other.angle && flip == other.flip && sameColor(color, other.color) &&
         blend == other.blend && inCanvas == other.inCanvas;
}

// The calls of a frame as they are planned, or, for a frame only looked at, the pictures it
// would show.
struct SceneRenderer::Frame {
  Viewport view;
  std::vector<DrawCall>* calls = nullptr;
  std::vector<std::pair<std::string, float>>* pictures = nullptr;
  // Copied into the calls that planPicture, planFill and planText add. It is true while the layout
  // is planned, which clips those calls to the canvas, and false for the ad, which may reach over
  // the letterbox bars.
  bool inCanvas = false;
};

// The smaller ratio wins so that the whole canvas fits, and the space left is split evenly. An
// output of 1920 by 1080 gives min(1.78, 0.5625) = 0.5625, so the canvas is 607.5 pixels wide and
// starts at x = 656.25, y = 0.
Viewport fitCanvas(int outputWidth, int outputHeight) {
  float scale = std::min(static_cast<float>(outputWidth) / kCanvasWidth,
                         static_cast<float>(outputHeight) / kCanvasHeight);
  return {scale, (static_cast<float>(outputWidth) - kCanvasWidth * scale) / 2,
          (static_cast<float>(outputHeight) - kCanvasHeight * scale) / 2};
}

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, const AssetCatalog& catalog,
                             SpriteCache& sprites, TextCache& texts)
    : renderer_(renderer), catalog_(catalog), sprites_(sprites), texts_(texts) {}

// Destroying the baked texture needs its renderer, so the renderer has to outlive this object
// unless the texture was dropped earlier.
SceneRenderer::~SceneRenderer() {
  dropBaked();
}

Viewport SceneRenderer::viewport() const {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  return fitCanvas(width, height);
}

// The returned function holds this object's address, so it must not be called after the object is
// gone.
SpriteSizes SceneRenderer::sizes() const {
  return [this](const Sprite& sprite) { return catalog_.spriteSize(sprite.id); };
}

void SceneRenderer::plan(const std::vector<Drawable>& layout, const Looks& looks,
                         const std::optional<ShownAd>& ad, Frame& frame) {
  const Viewport& view = frame.view;
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  // Whole pixels are needed for the clip rectangle. With the 1920 by 1080 output above, x = 656.25
  // becomes 656 and the width 607.5 becomes 608.
  canvas_ = {static_cast<int>(std::floor(view.x)), static_cast<int>(std::floor(view.y)),
             static_cast<int>(std::ceil(kCanvasWidth * view.scale)),
             static_cast<int>(std::ceil(kCanvasHeight * view.scale))};
  // Both grounds are opaque: no blending.
  if (frame.calls) {
    frame.calls->push_back({nullptr,
                            {0, 0, static_cast<float>(width), static_cast<float>(height)},
                            0,
                            SDL_FLIP_NONE,
                            kLetterbox,
                            SDL_BLENDMODE_NONE});
    frame.calls->push_back({nullptr,
                            {static_cast<float>(canvas_.x), static_cast<float>(canvas_.y),
                             static_cast<float>(canvas_.w), static_cast<float>(canvas_.h)},
                            0,
                            SDL_FLIP_NONE,
                            kCanvasGround,
                            SDL_BLENDMODE_NONE,
                            true});
  }
  frame.inCanvas = true;
  for (const Drawable& drawable : layout) {
    switch (drawable.kind) {
      case Drawable::Kind::Sprite:
        planSprite(drawable, looks, frame);
        break;
      case Drawable::Kind::SliderFill:
        planFill(drawable, frame);
        break;
      case Drawable::Kind::ButtonLabel: {
        const auto& button = static_cast<const Button&>(*drawable.component);
        // The label takes the same drop, growth and dimming that planSprite gives the button's own
        // sprite, so the two move and fade together.
        ButtonLook look = lookOf(drawable.object, looks);
        Placement at = drawable.placement;
        at.center.y += look.drop;
        at.scale = at.scale * Vec2{look.growth, look.growth};
        planText(button.label, button.labelSize, button.labelColor, 0, "center", at,
                 at.opacity * look.alpha, frame);
        break;
      }
      case Drawable::Kind::Text: {
        const auto& label = static_cast<const TextLabel&>(*drawable.component);
        planText(label.text, label.size, label.color, label.width, label.align, drawable.placement,
                 drawable.placement.opacity, frame);
        break;
      }
    }
  }
  // Planned after the layout so that it lies over the scene, yet before the ad, which covers it.
  if (looks.volume) planVolume(looks.volume->first, looks.volume->second, frame);
  frame.inCanvas = false;
  if (ad) planAd(*ad, frame);
}

void SceneRenderer::planVolume(float volume, bool muted, Frame& frame) {
  // A dark pill low on the canvas: ten steps, lit up to the volume, and the volume in words.
  constexpr Vec2 kCentre{540, 1790};
  constexpr float kStep = 44;
  const Viewport& view = frame.view;
  auto fill = [&](Vec2 centre, Vec2 size, SDL_Color color) {
    // A plain rectangle needs no picture, so a frame that is only looked at has nothing to note
    // here.
    if (!frame.calls) return;
    Vec2 topLeft = view.toPixels({centre.x - size.x / 2, centre.y - size.y / 2});
    frame.calls->push_back({nullptr,
                            {topLeft.x, topLeft.y, size.x * view.scale, size.y * view.scale},
                            0,
                            SDL_FLIP_NONE,
                            color,
                            SDL_BLENDMODE_BLEND,
                            true});
  };
  fill(kCentre, {560, 200}, {20, 16, 14, 210});
  // The words use the rounded step, not the exact volume, so bars and text agree: 0.74 lights 7
  // steps and reads "Volume 70%". Muting lights none, whatever the volume is.
  const int lit = muted ? 0 : static_cast<int>(std::lround(volume * 10));
  for (int i = 0; i < 10; ++i) {
    // Standing on one line, each a little taller than the one before.
    const float height = 24.0f + 5.0f * static_cast<float>(i);
    // Subtracting half the height puts the foot of every bar at y = 1860. The centres run from 540
    // - 198 = 342 to 738, 44 apart, which keeps the row centred on the pill.
    Vec2 at{kCentre.x - 4.5f * kStep + static_cast<float>(i) * kStep, kCentre.y + 70 - height / 2};
    fill(at, {30, height}, i < lit ? SDL_Color{255, 177, 59, 255} : SDL_Color{107, 90, 80, 255});
  }
  std::string words = muted ? std::string("Sound off") : "Volume " + std::to_string(lit * 10) + "%";
  planText(words, 52, "#fffdf8", 0, "center", {{kCentre.x, kCentre.y - 40}, {1, 1}, 0, 1}, 1,
           frame);
}

void SceneRenderer::planPicture(const std::string& id, float scale, const SDL_FRect& target,
                                double angle, SDL_RendererFlip flip, SDL_Color mods, Frame& frame) {
  // Returning before the sprite cache is touched lets a frame be looked at without making any
  // texture.
  if (frame.pictures) {
    frame.pictures->emplace_back(id, scale);
    return;
  }
  SpriteCache::Picture picture = sprites_.picture(renderer_, id, scale);
  if (!picture.texture || target.w <= 0 || target.h <= 0) return;
  // An opaque picture drawn at full alpha covers what is below it: no blending.
  SDL_BlendMode blend = picture.opaque && mods.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
  frame.calls->push_back({picture.texture, target, angle, flip, mods, blend, frame.inCanvas,
                          spriteKey(id, picture.width, picture.height)});
}

void SceneRenderer::planSprite(const Drawable& drawable, const Looks& looks, Frame& frame) {
  const auto& renderer = static_cast<const SpriteRenderer&>(*drawable.component);
  const Viewport& view = frame.view;
  ButtonLook look = lookOf(drawable.object, looks);
  const Placement& p = drawable.placement;
  float alpha = p.opacity * renderer.opacity * look.alpha;
  // An opacity this low comes to at most 1 in 255. Leaving here also means that an invisible
  // sprite is neither loaded nor listed among the pictures.
  if (alpha <= 0.002f) return;
  Vec2 scale{std::abs(p.scale.x) * look.growth, std::abs(p.scale.y) * look.growth};
  // The larger of the two scales decides how finely the sprite is rastered, so a sprite stretched
  // along one axis gets enough detail for that axis. The sign was taken off above, since a
  // negative scale is shown by flipping.
  float pixelsPerUnit = view.scale * std::max(scale.x, scale.y);
  Vec2 centre = view.toPixels({p.center.x, p.center.y + look.drop});
  // A sprite without a size is still asked for: one that cannot be read is then reported.
  SDL_FRect target{centre.x - drawable.size.x * scale.x * view.scale / 2,
                   centre.y - drawable.size.y * scale.y * view.scale / 2,
                   drawable.size.x * scale.x * view.scale, drawable.size.y * scale.y * view.scale};
  SDL_Color tint = colorOf(renderer.tint, SDL_Color{255, 255, 255, 255});
  // Tint and shade are multiplied into one colour modulation: a white tint on a button that cannot
  // be pressed gives 255 * 0.6 = 153 for each channel.
  SDL_Color mods{toByte(tint.r / 255.0f * look.shade), toByte(tint.g / 255.0f * look.shade),
                 toByte(tint.b / 255.0f * look.shade), toByte(alpha)};
  int flip = (p.scale.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (p.scale.y < 0 ? SDL_FLIP_VERTICAL : 0);
  planPicture(renderer.sprite.id, SpriteCache::rasterScale(pixelsPerUnit, view.scale), target,
              p.rotation, static_cast<SDL_RendererFlip>(flip), mods, frame);
}

void SceneRenderer::planFill(const Drawable& drawable, Frame& frame) {
  if (!frame.calls) return;
  const auto& slider = static_cast<const Slider&>(*drawable.component);
  const Viewport& view = frame.view;
  const Placement& p = drawable.placement;
  Vec2 size{drawable.size.x * std::abs(p.scale.x), drawable.size.y * std::abs(p.scale.y)};
  if (size.x <= 0 || size.y <= 0) return;
  // Inside the track's rounded ends, from the left.
  float inset = size.y * 0.22f;
  // A track of 400 by 40 has an inset of 8.8, so at a value of 0.5 the fill is (400 - 17.6) * 0.5
  // = 191.2 wide and 22.4 high. Clamping keeps a value above 1 from running past the track.
  float width = (size.x - 2 * inset) * std::clamp(slider.value, 0.0f, 1.0f);
  Vec2 topLeft = view.toPixels({p.center.x - size.x / 2 + inset, p.center.y - size.y / 2 + inset});
  SDL_FRect fill{topLeft.x, topLeft.y, width * view.scale, (size.y - 2 * inset) * view.scale};
  SDL_Color color = colorOf(slider.fill, SDL_Color{107, 191, 89, 255});
  color.a = toByte(p.opacity);
  frame.calls->push_back({nullptr, fill, 0, SDL_FLIP_NONE, color,
                          color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND,
                          frame.inCanvas});
}

void SceneRenderer::planText(const std::string& text, float size, const std::string& color,
                             float width, const std::string& align, const Placement& at,
                             float alpha, Frame& frame) {
  if (!frame.calls || text.empty() || alpha <= 0.002f) return;
  const Viewport& view = frame.view;
  float scale = std::abs(at.scale.y) * view.scale;
  // Text is rendered at its final pixel size and copied without scaling. Size 52 at a view scale
  // of 0.5 asks for 26 pixels; tiny text is held at 1, so the font is not asked for a size of
  // zero.
  int pixels = std::max(1, static_cast<int>(std::lround(size * scale)));
  int wrap =
      width > 0 ? static_cast<int>(std::lround(width * std::abs(at.scale.x) * view.scale)) : 0;
  // An alignment that is neither "left" nor "right" counts as centred.
  TextCache::Align how = align == "left"    ? TextCache::Align::Left
                         : align == "right" ? TextCache::Align::Right
                                            : TextCache::Align::Center;
  SDL_Color ink = colorOf(color, SDL_Color{58, 47, 42, 255});
  auto rendered = texts_.render(renderer_, text, pixels, ink, wrap, how);
  if (!rendered.texture) return;
  Vec2 centre = view.toPixels(at.center);
  float w = static_cast<float>(rendered.width);
  float h = static_cast<float>(rendered.height);
  // A wrapped text is a box of the wrap width centred on the object; one line is anchored at
  // the object by its alignment.
  float left = centre.x - w / 2;
  // With a box of 300, a text 200 wide and the centre at 500, left alignment starts at 350, right
  // at 450 and centre at 400.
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
  // Everything that shapes the texture goes into the key: text, pixel size, ink, wrap width and
  // alignment. The shifts give them different places in the seed, so a change in one of them
  // changes the key.
  std::uint64_t what = contentHash(
      text, (static_cast<std::uint64_t>(pixels) << 40) ^
                (static_cast<std::uint64_t>(ink.r) << 32 | std::uint64_t{ink.g} << 24 |
                 std::uint64_t{ink.b} << 16) ^
                (static_cast<std::uint64_t>(wrap) << 2) ^ static_cast<std::uint64_t>(how));
  // The ink is already in the texture, so the modulation stays white and carries just the opacity.
  // Blending is needed even at full opacity, because the space around the letters is transparent.
  frame.calls->push_back({rendered.texture,
                          {left, centre.y - h / 2, w, h},
                          at.rotation,
                          SDL_FLIP_NONE,
                          {255, 255, 255, toByte(alpha)},
                          SDL_BLENDMODE_BLEND,
                          frame.inCanvas,
                          what});
}

void SceneRenderer::planAd(const ShownAd& ad, Frame& frame) {
  const Viewport& view = frame.view;
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  if (frame.calls) {
    frame.calls->push_back({nullptr,
                            {0, 0, static_cast<float>(width), static_cast<float>(height)},
                            0,
                            SDL_FLIP_NONE,
                            {12, 10, 9, 215},
                            SDL_BLENDMODE_BLEND});
  }
  auto [card, cardSize] = houseAdCard(catalog_, ad);
  HouseAdLayout layout = houseAdLayout(ad, cardSize);
  // How much the layout enlarges the card: one 600 wide shown at 900 gives 1.5, and the raster is
  // asked for at that much more detail.
  float fit = layout.card.size.x / cardSize.x;
  if (card) {
    Vec2 topLeft = view.toPixels({layout.card.center.x - layout.card.size.x / 2,
                                  layout.card.center.y - layout.card.size.y / 2});
    planPicture(
        *card, SpriteCache::rasterScale(view.scale * fit),
        {topLeft.x, topLeft.y, layout.card.size.x * view.scale, layout.card.size.y * view.scale}, 0,
        SDL_FLIP_NONE, {255, 255, 255, 255}, frame);
  }
  HouseAdWords words = houseAdWords(catalog_, ad);
  planText(words.title, 72, "#3a2f2a", 0, "center", {layout.titleAt, {1, 1}, 0, 1}, 1, frame);
  planText(words.text, 44, "#6b5a50", layout.textWidth, "center", {layout.textAt, {1, 1}, 0, 1}, 1,
           frame);
  Vec2 closeTopLeft = view.toPixels({layout.close.center.x - layout.close.size.x / 2,
                                     layout.close.center.y - layout.close.size.y / 2});
  SDL_FRect button{closeTopLeft.x, closeTopLeft.y, layout.close.size.x * view.scale,
                   layout.close.size.y * view.scale};
  auto art = catalog_.overlaySprite("closeButton");
  // When the art's size is unknown, the button's own size stands in for it, so the ratio used
  // below becomes 1.
  Vec2 artSize = art ? catalog_.spriteSize(*art).value_or(layout.close.size) : layout.close.size;
  std::uint8_t shade = layout.closable ? 255 : 150;
  std::size_t before = frame.calls ? frame.calls->size() : 0;
  if (art) {
    planPicture(*art, SpriteCache::rasterScale(view.scale * layout.close.size.x / artSize.x),
                button, 0, SDL_FLIP_NONE, {shade, shade, shade, 255}, frame);
  }
  // An unchanged count means that no picture was added, either because the catalog names none or
  // because its texture could not be had. A plain rectangle then takes its place, so the button
  // stays visible.
  if (frame.calls && frame.calls->size() == before) {
    frame.calls->push_back({nullptr, button, 0, SDL_FLIP_NONE,
                            SDL_Color{shade, static_cast<std::uint8_t>(shade * 0.7), 59, 255},
                            SDL_BLENDMODE_NONE});
  }
  Placement label{layout.close.center, {1, 1}, 0, 1};
  planText(layout.closeText, 52, "#3a2f2a", 0, "center", label, 1, frame);
}

// This goes through the same plan as draw, so ids and scales match what draw will ask the sprite
// cache for. Pictures that dropHidden would take out are still listed.
std::vector<std::pair<std::string, float>> SceneRenderer::picturesOf(
    const std::vector<Drawable>& layout, const Looks& looks, const std::optional<ShownAd>& ad) {
  std::vector<std::pair<std::string, float>> pictures;
  Frame frame{viewport(), nullptr, &pictures};
  plan(layout, looks, ad, frame);
  return pictures;
}

void SceneRenderer::dropHidden(std::vector<DrawCall>& calls) const {
  // An opaque picture over the whole canvas hides what the canvas showed below it.
  auto covers = [&](const DrawCall& call) {
    return call.texture && call.blend == SDL_BLENDMODE_NONE && call.angle == 0 && call.inCanvas &&
           call.target.x <= static_cast<float>(canvas_.x) &&
           call.target.y <= static_cast<float>(canvas_.y) &&
           call.target.x + call.target.w >= static_cast<float>(canvas_.x + canvas_.w) &&
           call.target.y + call.target.h >= static_cast<float>(canvas_.y + canvas_.h);
  };
  // The search runs from the top down, since the highest covering picture hides the most. The
  // blend mode tested in covers is the one planPicture sets for an opaque picture at full alpha;
  // the plain ground has no texture and does not count.
  auto last = std::find_if(calls.rbegin(), calls.rend(), covers);
  if (last == calls.rend()) return;
  // A reverse iterator's base points one past its element, so one step back is the covering call
  // itself, which is kept.
  auto cover = last.base() - 1;
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  // Without a letterbox, the canvas is the whole picture.
  bool fills = canvas_.x <= 0 && canvas_.y <= 0 && canvas_.x + canvas_.w >= width &&
               canvas_.y + canvas_.h >= height;
  // With bars beside the canvas, the letterbox call has to stay, as the cover does not reach them.
  // At 1080 by 2400 the canvas starts at y = 240, so just the calls inside the canvas are removed.
  calls.erase(std::remove_if(calls.begin(), cover,
                             [&](const DrawCall& call) { return call.inCanvas || fills; }),
              cover);
}

void SceneRenderer::run(const DrawCall& call) {
  // An empty clipped_ differs from both true and false, so after a reset the first call sets the
  // clip whatever state the renderer is in. Later calls change it just when they need to.
  if (clipped_ != call.inCanvas) {
    SDL_RenderSetClipRect(renderer_, call.inCanvas ? &canvas_ : nullptr);
    clipped_ = call.inCanvas;
  }
  if (!call.texture) {
    SDL_SetRenderDrawBlendMode(renderer_, call.blend);
    SDL_SetRenderDrawColor(renderer_, call.color.r, call.color.g, call.color.b, call.color.a);
    SDL_RenderFillRectF(renderer_, &call.target);
    return;
  }
  // SDL keeps these settings on the texture, and several calls may share one texture, so each call
  // sets them all again.
  SDL_SetTextureColorMod(call.texture, call.color.r, call.color.g, call.color.b);
  SDL_SetTextureAlphaMod(call.texture, call.color.a);
  SDL_SetTextureBlendMode(call.texture, call.blend);
  if (call.flip == SDL_FLIP_NONE && call.angle == 0) {
    SDL_RenderCopyF(renderer_, call.texture, nullptr, &call.target);  // the fast path
  } else {
    SDL_RenderCopyExF(renderer_, call.texture, nullptr, &call.target, call.angle, nullptr,
                      call.flip);
  }
}

void SceneRenderer::runAll(const std::vector<DrawCall>& calls, std::size_t from) {
  for (std::size_t i = from; i < calls.size(); ++i) run(calls[i]);
  // The clip is lifted at the end, so that what is drawn next is not cut off at the canvas.
  SDL_RenderSetClipRect(renderer_, nullptr);
  clipped_ = false;
}

void SceneRenderer::dropBaked() {
  if (baked_) SDL_DestroyTexture(baked_);
  baked_ = nullptr;
  bakedCalls_.clear();
  framesGrown_ = 0;
}

// Draws the first count calls into a texture the size of the output and remembers them, so draw
// can tell whether the texture still holds. On false there is no baked texture, and draw runs all
// the calls directly.
bool SceneRenderer::bake(const std::vector<DrawCall>& calls, std::size_t count) {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  if (baked_ && (bakedWidth_ != width || bakedHeight_ != height)) dropBaked();
  if (!baked_) {
    if (!SDL_RenderTargetSupported(renderer_)) return false;
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    Uint32 format = info.num_texture_formats > 0 ? info.texture_formats[0]
                                                 : static_cast<Uint32>(SDL_PIXELFORMAT_RGBA32);
    baked_ = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!baked_) return false;
    // The texture replaces the whole output when it is copied, so there is nothing below it to
    // blend with.
    SDL_SetTextureBlendMode(baked_, SDL_BLENDMODE_NONE);
    bakedWidth_ = width;
    bakedHeight_ = height;
  }
  if (SDL_SetRenderTarget(renderer_, baked_) != 0) {
    dropBaked();
    return false;
  }
  // The clip rectangle can differ between render targets, so what clipped_ remembers does not hold
  // across a switch. It is forgotten here and again after switching back.
  clipped_.reset();
  bakedCalls_.assign(calls.begin(), calls.begin() + static_cast<std::ptrdiff_t>(count));
  runAll(bakedCalls_, 0);
  SDL_SetRenderTarget(renderer_, nullptr);
  clipped_.reset();
  framesGrown_ = 0;
  return true;
}

// Returns false when the frame equals the last one and nothing was drawn, so what is already on
// show still holds.
bool SceneRenderer::draw(const std::vector<Drawable>& layout, const Looks& looks,
                         const std::optional<ShownAd>& ad) {
  calls_.clear();
  Frame frame{viewport(), &calls_, nullptr};
  plan(layout, looks, ad, frame);
  dropHidden(calls_);
  if (log_) {
    // Every call on its own, for the log.
    dropBaked();
    clipped_.reset();
    runAll(calls_, 0);
    *log_ = calls_;
    // A plan has at least one call, so the emptied list cannot equal the next frame's, and that
    // frame is drawn in full.
    lastCalls_.clear();
    return true;
  }
  if (calls_ == lastCalls_) return false;

  // The calls at the bottom that are the same as last frame's.
  std::size_t same = static_cast<std::size_t>(
      std::mismatch(calls_.begin(), calls_.end(), lastCalls_.begin(), lastCalls_.end()).first -
      calls_.begin());
  bool bakedStill = baked_ && bakedCalls_.size() <= same &&
                    std::equal(bakedCalls_.begin(), bakedCalls_.end(), calls_.begin());
  if (bakedStill) {
    // With 5 calls baked, 7 unchanged ones have to last for 30 drawn frames in a row before the
    // texture is made again with them; a frame with just 6 starts the count over. Frames that
    // returned early above are not counted.
    framesGrown_ = same >= bakedCalls_.size() + kLeastToBake ? framesGrown_ + 1 : 0;
    if (framesGrown_ >= kFramesBeforeGrowing) bake(calls_, same);
  } else {
    // A change below the top of the baked calls makes the texture useless. A new one is made at
    // once if at least two calls at the bottom held still since the last frame.
    dropBaked();
    if (same >= kLeastToBake) bake(calls_, same);
  }
  clipped_.reset();
  // The test is on baked_ itself, since a failed bake above leaves it null even if there was a
  // texture before.
  if (baked_) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    clipped_ = false;
    SDL_RenderCopy(renderer_, baked_, nullptr, nullptr);
    // The texture already holds the calls before this index, so running them again would blend
    // translucent ones twice.
    runAll(calls_, bakedCalls_.size());
  } else {
    runAll(calls_, 0);
  }
  // Swapping keeps this frame's list for the next comparison without copying it; the old list is
  // cleared at the next draw.
  std::swap(lastCalls_, calls_);
  return true;
}

}  // namespace engine::sdl

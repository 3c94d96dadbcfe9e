/*
 * Flattens a scene's object tree into one list of drawables, bottom first, and answers from that
 * same list which button a point or a key reaches. layoutScene has Walk compose placements down
 * the tree, moves the entries that are not on a canvas through the camera, then sorts. buttonAt
 * and buttonsForKey read the list backwards to meet the topmost entry first, so they depend on
 * that order. The entries hold plain pointers into the scene, so a layout must not outlive the
 * objects it was built from.
 */
#include "engine/ui/layout.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

#include "engine/components/basic_ui.h"
#include "engine/components/button.h"

namespace engine {
namespace {

constexpr Vec2 kCanvasCentre{540, 960};

float radians(float degrees) {
  return degrees * std::numbers::pi_v<float> / 180.0f;
}

Vec2 rotate(Vec2 v, float degrees) {
  float r = radians(degrees);
  float c = std::cos(r);
  float s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

struct Walk {
  const SpriteSizes& sizes;
  std::vector<std::pair<Drawable, int>> out;  // with tree order
  int sequence = 0;

  // `inherited` is the order of the nearest sprite renderer above, `offset` the sum of the
  // order offsets of the objects above.
  void visit(const GameObject& object, const Placement& parent, bool canvas, int inherited,
             std::int64_t offset) {
    // Returning before the children are visited hides the whole subtree of an inactive object.
    if (!object.activeSelf()) return;
    Placement here = compose(parent, object.transform(), object.opacity());
    canvas = canvas || object.get<Canvas>() != nullptr;
    offset += object.orderOffset();
    int order = inherited;
    if (const auto* renderer = object.get<SpriteRenderer>()) {
      // Summed in 64 bits and clamped, so large offsets cannot overflow the int. A renderer of
      // order 5 under offsets 10 and -3 gets 12, which replaces the inherited order for this
      // object and its children.
      order = static_cast<int>(std::clamp<std::int64_t>(renderer->order + offset,
                                                        std::numeric_limits<int>::min(),
                                                        std::numeric_limits<int>::max()));
    }
    // One number per object, shared by its drawables and taken before its children's, so at equal
    // order a child draws over its parent.
    int at = sequence++;
    for (const auto& component : object.components()) {
      const std::string& type = component->typeName();
      if (type == SpriteRenderer::kTypeName) {
        const auto& renderer = static_cast<const SpriteRenderer&>(*component);
        if (renderer.sprite.id.empty()) continue;
        Vec2 size = sizes(renderer.sprite).value_or(Vec2{});
        out.push_back(
            {{Drawable::Kind::Sprite, &object, component.get(), here, size, canvas, order}, at});
      }
    }
    // A second pass, so that fills, labels and texts come after the object's sprites whatever the
    // order of its components.
    for (const auto& component : object.components()) {
      const std::string& type = component->typeName();
      Drawable::Kind kind;
      if (type == Slider::kTypeName) {
        kind = Drawable::Kind::SliderFill;
      } else if (type == Button::kTypeName) {
        if (static_cast<const Button&>(*component).label.empty()) continue;
        kind = Drawable::Kind::ButtonLabel;
      } else if (type == TextLabel::kTypeName) {
        kind = Drawable::Kind::Text;
      } else {
        continue;
      }
      Vec2 size;
      // These kinds borrow the size of the sprite beside them; without one the size stays at its
      // default.
      if (const auto* renderer = object.get<SpriteRenderer>()) {
        size = sizes(renderer->sprite).value_or(Vec2{});
      }
      out.push_back({{kind, &object, component.get(), here, size, canvas, order}, at});
    }
    for (const auto& child : object.children()) visit(*child, here, canvas, order, offset);
  }
};

// The world is seen through the scene's camera: its position is where the view centres, its
// scale the zoom.
std::optional<Placement> cameraOf(const Scene& scene) {
  for (const auto& component : scene.components()) {
    if (component->typeName() != Camera::kTypeName) continue;
    // The chain is gathered from the camera up to the root, then composed in reverse, because
    // compose needs the parent's placement first.
    std::vector<const GameObject*> chain;
    for (const GameObject* at = &component->gameObject(); at; at = at->parent())
      chain.push_back(at);
    Placement placement;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
      placement = compose(placement, (*it)->transform(), 1);
    }
    return placement;
  }
  return std::nullopt;
}

// A point at the camera's centre lands on kCanvasCentre. With the camera at x 100 and zoom 2,
// world x 150 becomes (150 - 100) * 2 + 540 = 640.
Placement throughCamera(Placement world, const Placement& camera) {
  float zoom = camera.scale.x;
  world.center = Vec2{(world.center.x - camera.center.x) * zoom + kCanvasCentre.x,
                      (world.center.y - camera.center.y) * zoom + kCanvasCentre.y};
  world.scale = world.scale * Vec2{zoom, camera.scale.y};
  return world;
}

// Ignores case byte by byte. The casts matter because tolower is undefined for negative char
// values.
bool keyMatches(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

// Climbs from the object to its nearest ancestor with a Button, so a sprite nested inside a button
// still counts as that button.
Button* buttonOf(const GameObject* object) {
  for (const GameObject* at = object; at; at = at->parent()) {
    if (auto* button = at->get<Button>()) return button;
  }
  return nullptr;
}

}  // namespace

// The local position is scaled by the parent, then turned by it, then added to its centre. Under a
// parent at (100, 100) with scale 2 and rotation 90, a child at (10, 0) ends up at (100, 120).
Placement compose(const Placement& parent, const Transform& local, float localOpacity) {
  Vec2 offset = rotate(local.position * parent.scale, parent.rotation);
  return {parent.center + offset, parent.scale * local.scale, parent.rotation + local.rotation,
          parent.opacity * localOpacity};
}

std::vector<Drawable> layoutScene(const Scene& scene, const SpriteSizes& sizes) {
  Walk walk{sizes, {}, 0};
  for (const auto& root : scene.roots()) walk.visit(*root, Placement{}, false, 0, 0);
  auto camera = cameraOf(scene);
  std::vector<std::pair<Drawable, int>>& all = walk.out;
  if (camera) {
    for (auto& [drawable, at] : all) {
      if (!drawable.canvas) drawable.placement = throughCamera(drawable.placement, *camera);
    }
  }
  // World entries come before canvas ones whatever their order, then order decides, then tree
  // order. The sort must be stable: drawables of one object tie on everything, and their insertion
  // order keeps the sprite under its label.
  std::stable_sort(all.begin(), all.end(), [](const auto& a, const auto& b) {
    if (a.first.canvas != b.first.canvas) return !a.first.canvas;
    if (a.first.order != b.first.order) return a.first.order < b.first.order;
    return a.second < b.second;
  });
  std::vector<Drawable> layout;
  layout.reserve(all.size());
  for (auto& [drawable, at] : all) layout.push_back(drawable);
  return layout;
}

bool covers(const Drawable& drawable, Vec2 point) {
  if (drawable.kind != Drawable::Kind::Sprite) return false;
  const Placement& p = drawable.placement;
  // Turning the point back by the sprite's rotation allows a plain box test. The abs calls below
  // keep mirrored sprites, with negative scale, hittable.
  Vec2 local = rotate(Vec2{point.x - p.center.x, point.y - p.center.y}, -p.rotation);
  float halfWidth = std::abs(drawable.size.x * p.scale.x) / 2;
  float halfHeight = std::abs(drawable.size.y * p.scale.y) / 2;
  return std::abs(local.x) <= halfWidth && std::abs(local.y) <= halfHeight;
}

Button* buttonAt(const std::vector<Drawable>& layout, Vec2 point) {
  for (auto it = layout.rbegin(); it != layout.rend(); ++it) {
    // Nearly transparent sprites let the click through to what lies below them.
    if (it->placement.opacity <= 0.01f || !covers(*it, point)) continue;
    return buttonOf(it->object);  // the topmost thing there decides, button or panel
  }
  return nullptr;
}

std::vector<Button*> buttonsForKey(const std::vector<Drawable>& layout, std::string_view key) {
  std::vector<Button*> found;
  for (auto it = layout.rbegin(); it != layout.rend(); ++it) {
    if (it->kind != Drawable::Kind::Sprite) continue;
    auto* button = it->object->get<Button>();
    if (!button || button->key.empty() || !keyMatches(button->key, key)) continue;
    // A key presses only what a click on the button's middle would reach: a panel over it (a
    // prompt, the offline panel) keeps the key from it as it keeps the click.
    if (buttonAt(layout, it->placement.center) != button) continue;
    // An object with several sprites appears several times in the layout, but its button is listed
    // once.
    if (std::find(found.begin(), found.end(), button) == found.end()) found.push_back(button);
  }
  return found;
}

}  // namespace engine

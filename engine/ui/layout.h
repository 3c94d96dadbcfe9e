#pragma once
// What a scene shows, in drawing order and in canvas space: the one layout that the renderer
// draws and that clicks are tested against, so that a click lands on what the player sees.
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/assets.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/scene.h"

namespace engine {

class Button;

// Where an object ends up on the canvas: its centre, its scale and rotation composed down the
// tree (and through the camera, for the world), and its opacity multiplied down the tree.
struct Placement {
  Vec2 center;
  Vec2 scale{1, 1};
  float rotation = 0;  // degrees, clockwise
  float opacity = 1;
};

Placement compose(const Placement& parent, const Transform& local, float localOpacity);

struct Drawable {
  enum class Kind { Sprite, SliderFill, ButtonLabel, Text };
  Kind kind;
  const GameObject* object;
  const Component* component;  // the SpriteRenderer, Slider, Button or TextLabel drawn
  Placement placement;
  Vec2 size;  // natural size in canvas units, before the placement's scale (sprites, fills)
  bool canvas;
  int order;
};

using SpriteSizes = std::function<std::optional<Vec2>(const Sprite&)>;

// The active objects of `scene` as drawn, bottom first.
std::vector<Drawable> layoutScene(const Scene& scene, const SpriteSizes& sizes);

// Whether a canvas point falls on a drawable sprite (rotation and scale included).
bool covers(const Drawable& drawable, Vec2 point);

// The button the player would hit at a canvas point: the topmost sprite there, if it is a
// button's (or lies below a button's object). Nothing when a panel or nothing is there.
Button* buttonAt(const std::vector<Drawable>& layout, Vec2 point);

// The buttons shown that a key presses, topmost first: those whose middle no panel covers.
std::vector<Button*> buttonsForKey(const std::vector<Drawable>& layout, std::string_view key);

}  // namespace engine

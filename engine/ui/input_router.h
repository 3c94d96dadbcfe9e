#pragma once
// Clicks, touches and keys as the player makes them, turned into button clicks through the one
// path every front end shares: a pointer press lands on the topmost button under it, a key on
// the topmost button it is bound to. They land in the frame's input phase.
#include <deque>
#include <optional>
#include <string>
#include <variant>

#include "engine/core/math.h"
#include "engine/ui/layout.h"

namespace engine {

class Engine;

class InputRouter {
 public:
  explicit InputRouter(SpriteSizes sizes) : sizes_(std::move(sizes)) {}

  // Canvas coordinates. Mouse and touch both come this way.
  void pointerDown(Vec2 point) { queue_.push_back(Pointer{point, true}); }
  void pointerUp(Vec2 point) { queue_.push_back(Pointer{point, false}); }
  void pointerMoved(Vec2 point) { hoverPoint_ = point; }
  void pointerLeft() { hoverPoint_.reset(); }
  void key(std::string name) { queue_.push_back(Key{std::move(name)}); }

  // The engine's input phase.
  void operator()(Engine& engine);

  // For the button looks: what the pointer rests on and what is held down.
  const Button* hovered(const std::vector<Drawable>& layout) const;
  const Button* held() const { return held_; }

 private:
  struct Pointer {
    Vec2 point;
    bool down;
  };
  struct Key {
    std::string name;
  };
  void dispatchKey(Engine& engine, const std::vector<Drawable>& layout, const std::string& name);

  SpriteSizes sizes_;
  std::deque<std::variant<Pointer, Key>> queue_;
  std::optional<Vec2> hoverPoint_;
  Button* held_ = nullptr;
};

}  // namespace engine

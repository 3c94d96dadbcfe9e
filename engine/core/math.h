#pragma once

namespace engine {

struct Vec2 {
  float x = 0;
  float y = 0;
  friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
  bool operator==(const Vec2&) const = default;
};

// Where an object sits relative to its parent. The renderer composes these down the tree.
struct Transform {
  Vec2 position;
  Vec2 scale{1, 1};
  float rotation = 0;  // degrees, clockwise (y points down)
};

}  // namespace engine

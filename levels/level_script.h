#pragma once
// Everything particular to one level: its controller's name, the scene references it declares
// beyond the standard roster, its scene-start actions and frame variant, the operations the
// scene binds, its stage tables and, for the checkpoint levels, the progress write.
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/field.h"
#include "levels/frame_variants.h"
#include "levels/stage_table.h"
#include "levels/vocabulary.h"

namespace game::levels {

enum class Access {
  Public,    // the scene sets it
  Private,   // the code owns it; no scene sets it
  Constant,  // a key constant: its value is the declaration's
};

struct FieldDecl {
  std::string_view name;
  engine::FieldKind kind;
  std::string_view componentType = {};  // for component references: "Animator", ...
  Access access = Access::Public;
  std::string_view constant = {};  // a key constant's value
};

// Scene references and values, in the words of the level tables.
namespace fields {
constexpr FieldDecl object(std::string_view name) {
  return {name, engine::FieldKind::Object};
}
constexpr FieldDecl animator(std::string_view name) {
  return {name, engine::FieldKind::Component, "Animator"};
}
constexpr FieldDecl button(std::string_view name) {
  return {name, engine::FieldKind::Component, "Button"};
}
constexpr FieldDecl spriteRenderer(std::string_view name) {
  return {name, engine::FieldKind::Component, "SpriteRenderer"};
}
constexpr FieldDecl sprite(std::string_view name) {
  return {name, engine::FieldKind::Sprite};
}
constexpr FieldDecl integer(std::string_view name) {
  return {name, engine::FieldKind::Int};
}
constexpr FieldDecl decimal(std::string_view name) {
  return {name, engine::FieldKind::Float};
}
constexpr FieldDecl text(std::string_view name) {
  return {name, engine::FieldKind::String};
}
constexpr FieldDecl privateInteger(std::string_view name) {
  return {name, engine::FieldKind::Int, {}, Access::Private};
}
constexpr FieldDecl privateFlag(std::string_view name) {
  return {name, engine::FieldKind::Bool, {}, Access::Private};
}
constexpr FieldDecl keyConstant(std::string_view name, std::string_view value) {
  return {name, engine::FieldKind::String, {}, Access::Constant, value};
}
}  // namespace fields

// A public operation the scene binds to a button: what it does when clicked.
struct EntryPoint {
  std::string_view name;  // "Saw", "Sounds", "LoadNextScene"
  std::vector<Action> actions;
};

// Written when the level's scene is left: the unlock-score field, under the key held by the
// key constant, only if it is above what the store holds (read with default 1).
struct ProgressWrite {
  std::string_view scoreField;   // "unlockScore2"
  std::string_view keyConstant;  // "levelNumber2"
};

struct LevelScript {
  std::string_view controller = {};       // "Levelctrl_1"
  std::vector<FieldDecl> fields = {};     // beyond the standard roster, in declaration order
  std::vector<Action> onCreation = {};    // before the scene starts (most levels: none)
  std::vector<Action> onSceneStart = {};  // in order
  FrameVariant frame = {};
  std::vector<EntryPoint> entryPoints = {};
  std::vector<RoutineTable> routines = {};
  std::optional<ProgressWrite> progress = {};
};

}  // namespace game::levels

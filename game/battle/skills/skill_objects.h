#pragma once
// Pieces the skill objects of several kinds share: taking a skill's effect
// from the template pool, the drawn look of an effect, and the lobbed flight
// of a thrown object (a quadratic curve bent away from the straight line).
#include <cstdint>

#include "engine/core/math.h"
#include "engine/core/scene_object.h"
#include "engine/core/shape.h"
#include "engine/render/renderers.h"

class Skill;

namespace SkillObjects {

// A clone of the skill's effect `index` from the template pool at `at`,
// unrotated; nullptr when the skill, its template or the pool is missing.
lb::SceneObject* Clone(const Skill* skill, int index, lb::Vec2 at);
// Gives a pooled skill object back to the template pool (switches it off
// when no pool is there).
void Release(lb::SceneObject& object);

// The shared explosion (EXPLOSE_EFF) at `at`, when the pools hold one.
void Explosion(lb::Vec2 at);

// A one-shape sprite registered once under `name`.
const lb::SpriteDef& Flat(const char* name, lb::ShapeKind kind, lb::Vec2 size, lb::Color fill, float alpha = 1,
                          lb::Color outline = lb::Color::Clear());
// A sprite renderer on `o` in the effect layer.
lb::SpriteRenderer* Draw(lb::SceneObject* o, const lb::SpriteDef& s, int order);

// The lobbed flight of a bomb or a carrot.
struct Lob {
  float t0 = 0;
  lb::Vec2 fromPos{}, midPos{}, targetPos{};
  // From here to `target`, the curve's height being the leg's length over
  // `heightDivisor`.
  void Start(lb::Vec2 from, lb::Vec2 target, float heightDivisor);
  // Moves `obj` one frame; true when it has landed (passed the target along
  // x, at or under the floor line, where it is put on the line, or within
  // 0.1 of the target).
  bool Step(lb::SceneObject& obj, float speed);
};

}  // namespace SkillObjects

#pragma once
// Drawing helpers of the skill objects: one flat shape registered as a
// sprite once by name, and a sprite renderer on the effect layer.
#include "engine/core/math.h"
#include "engine/core/scene_object.h"
#include "engine/core/shape.h"
#include "engine/render/renderers.h"

namespace SkillSprites {
const lb::SpriteDef& Flat(const char* name, lb::ShapeKind kind, lb::Vec2 size, lb::Color color, float alpha);
lb::SpriteRenderer* Draw(lb::SceneObject* o, const lb::SpriteDef& s, int order);
}  // namespace SkillSprites

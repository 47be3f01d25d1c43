/*
 * Builds one-shape sprites on demand and attaches them to scene objects as renderers on the effect
 * layer.
 */
#include "game/battle/skills/skill_sprites.h"

#include "engine/render/renderer.h"

namespace SkillSprites {

const lb::SpriteDef& Flat(const char* name, lb::ShapeKind kind, lb::Vec2 size, lb::Color color, float alpha) {
  // The name alone is the key: a later call with another size or color still gets the first
  // sprite.
  if (const lb::SpriteDef* s = lb::Sprites::Find(name)) return *s;
  lb::SpriteDef d;
  d.name = name;
  d.size = size;
  lb::Shape sh;
  sh.kind = kind;
  sh.size = size;
  sh.fill = color.WithAlpha(alpha);
  d.shapes = {sh};
  return lb::Sprites::Register(d);
}

lb::SpriteRenderer* Draw(lb::SceneObject* o, const lb::SpriteDef& s, int order) {
  auto* r = o->AddComponent<lb::SpriteRenderer>();
  r->sprite = &s;
  r->sortingLayer = lb::SortingLayer::Effect;
  r->orderInLayer = order;
  return r;
}

}  // namespace SkillSprites

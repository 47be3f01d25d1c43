/*
 * Shared helpers for objects that skills place on the field: cloning and releasing them, drawing
 * simple sprites, and throwing them along a curve. For a throw, Lob::Start fixes the curve and the
 * start time, then Step is called repeatedly until it returns true; the caller decides what
 * happens on landing.
 */
#include "game/battle/skills/skill_objects.h"

#include "engine/core/time.h"
#include "engine/render/renderer.h"
#include "game/battle/projectiles/bezier_logic.h"
#include "game/battle/skills/skill.h"
#include "game/core/balance/default_value.h"
#include "game/core/pools/pool_by_id.h"
#include "game/core/pools/pool_manager.h"

namespace SkillObjects {

lb::SceneObject* Clone(const Skill* skill, int index, lb::Vec2 at) {
  if (!skill) return nullptr;
  lb::TemplatePtr tpl = skill->GetEffect(index);
  auto pool = PoolByID::Instance();
  if (!tpl || !pool) return nullptr;
  return pool->GetClone(tpl, at, 0);
}

void Release(lb::SceneObject& object) {
  if (auto pool = PoolByID::Instance()) pool->PushToPool(&object);
  else object.SetActive(false);
}

void Explosion(lb::Vec2 at) {
  auto pools = PoolManager::Instance();
  // Skipped when no explosion template is set up, so the effect is optional.
  if (pools && pools->GetTemplateByName(PoolName::EXPLOSE_EFF)) pools->PopPool(PoolName::EXPLOSE_EFF, at, 0);
}

const lb::SpriteDef& Flat(const char* name, lb::ShapeKind kind, lb::Vec2 size, lb::Color fill, float alpha,
                          lb::Color outline) {
  if (const lb::SpriteDef* s = lb::Sprites::Find(name)) return *s;
  lb::SpriteDef d;
  d.name = name;
  d.size = size;
  lb::Shape sh;
  sh.kind = kind;
  sh.size = size;
  sh.fill = fill;
  // alpha replaces the fill colour's own alpha, and a fully transparent outline gets no width. As
  // the name is the key, later calls with other colours return the first sprite.
  sh.fill.a = alpha;
  sh.outline = outline;
  sh.outlineWidth = outline.a > 0 ? 0.01f : 0;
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

void Lob::Start(lb::Vec2 from, lb::Vec2 target, float heightDivisor) {
  t0 = lb::Time::TimeSinceStart();
  fromPos = from;
  targetPos = target;
  const lb::Vec2 d = target - from;
  const lb::Vec2 perpendicular{-d.y, d.x};
  // The middle point is pushed sideways by the distance over heightDivisor, which must not be
  // zero. From (0, 0) to (4, 0) with 2 it lands at (2, 2). A throw to the left is pushed down
  // instead, so a negative divisor is what lifts it.
  midPos = (from + target) * 0.5f + perpendicular.Normalized() * (d.Length() / heightDivisor);
}

bool Lob::Step(lb::SceneObject& obj, float speed) {
  const lb::Vec2 p = obj.Position();
  // Overshoot is judged along the throw's own x direction, so a long frame that skips the 0.1
  // radius still ends the flight.
  const bool passed = targetPos.x >= fromPos.x ? p.x > targetPos.x : p.x < targetPos.x;
  // The floor is tested first, so an object that sank below it is put back on the floor line
  // before landing is reported.
  if (p.y <= DefaultValue::Y_FLOOR_ONE()) {
    obj.SetPosition({p.x, DefaultValue::Y_FLOOR_ONE()});
    return true;
  }
  if (passed || lb::Vec2::Distance(p, targetPos) < 0.1f) return true;
  lb::Vec2 old = p;
  BezierLogic::Bezier2(t0, speed, fromPos, targetPos, midPos, obj, false, old, 1);
  return false;
}

}  // namespace SkillObjects

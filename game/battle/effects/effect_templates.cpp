/*
 * Builds the templates from which the pools make burn, poison, lightning, stun, slow, explosion
 * and ice objects. Each template function makes sure the sprites are registered and hands out one
 * template kept in a static. The template's builder creates a root and then adds its look and
 * behaviour. Clouds and the lightning line return to their pools through their own effect class,
 * while the spark, the markers and the explosion use a timer.
 */
#include "game/battle/effects/effect_templates.h"

#include <memory>

#include "engine/core/scene_object.h"
#include "engine/render/renderers.h"
#include "game/battle/effects/a_effect.h"
#include "game/battle/effects/battle_fx.h"
#include "game/battle/effects/timed_effects.h"
#include "game/core/ui/kit/palette.h"
#include "game/core/ui/kit/shape_kit.h"

namespace EffectTemplates {
namespace {
using ShapeKit::Ink;
using lb::Vec2;
namespace P = Palette;

Ink Outline() { return {P::Ink, ShapeKit::kFine}; }

void Register(lb::SpriteDef def) { lb::Sprites::Register(std::move(def)); }

lb::SceneObject* Root(const char* name, lb::SceneObject* parent) {
  lb::SceneObject* o = lb::SceneObject::Create(name, parent);
  // PooledLoan compares this counter to notice that an object was taken again by someone else;
  // without it a stale holder would still pass the check.
  o->AddComponent<PooledUse>();
  return o;
}

// The order sorts within the Effect layer: clouds stay at 5, the spark and the markers use 8, the
// explosion 9 and the ice block 20.
lb::SpriteRenderer* Look(lb::SceneObject& parent, const char* sprite, int order = 5) {
  lb::SceneObject* look = lb::SceneObject::Create("Look", &parent);
  auto* r = look->AddComponent<lb::SpriteRenderer>();
  r->SetSprite(sprite);
  r->sortingLayer = lb::SortingLayer::Effect;
  r->orderInLayer = order;
  return r;
}

// The pool given here is the one the object is returned to, so it must match the pool its template
// serves.
InactiveOnTime* SelfReturn(lb::SceneObject& o, PoolName pool, float after) {
  auto* t = o.AddComponent<InactiveOnTime>();
  t->nameTemplate = pool;
  t->timeToInactive = after;
  return t;
}

lb::TemplatePtr Cloud(const char* name, const char* sprite, PoolName pool, float tick) {
  // The builder runs after Cloud has returned, hence the capture by value. The two names are
  // captured as bare pointers, so callers must pass string literals or other text that lives as
  // long as the template.
  return std::make_shared<lb::Template>(name, [=](lb::SceneObject* parent) {
    lb::SceneObject* o = Root(name, parent);
    Look(*o, sprite);
    auto* burn = o->AddComponent<BurnEffect>();
    // Decides two things at once: the pool the cloud goes back to and, through GetEffectAttach,
    // the fighter's entry it clears. Any pool other than burn or poison maps to NULL_ and clears
    // no entry.
    burn->_poolName = pool;
    // Damage is dealt per tick, not per second: at 0.5 s a _damage of 10 costs the fighter about
    // 20 each second, a little less as frames overshoot the interval.
    burn->_deltaTime = tick;
    return o;
  });
}
}  // namespace

void RegisterSprites() {
  // Every template function calls this, so the flag keeps the sprites from being registered again
  // on each call.
  static bool done = false;
  if (done) return;
  done = true;
  Register(ShapeKit::Sprite("fx/burn", {0.5f, 0.5f},
                          {ShapeKit::Graded(ShapeKit::Poly({0, 0.02f}, {{-0.2f, -0.2f}, {0.2f, -0.2f}, {0.12f, 0.05f},
                                                                     {0.04f, 0.24f}, {-0.06f, 0.08f}, {-0.16f, 0.18f}},
                                                       P::FlameCore, Outline()),
                                          P::FlameDark),
                           ShapeKit::Oval({0, -0.1f}, {0.16f, 0.14f}, P::FlameCore, Ink::None())}));
  Register(ShapeKit::Sprite("fx/poison", {0.5f, 0.5f},
                          {ShapeKit::Oval({-0.1f, -0.05f}, {0.22f, 0.2f}, P::Poison, Outline()),
                           ShapeKit::Oval({0.1f, 0.02f}, {0.18f, 0.16f}, P::Poison, Outline()),
                           ShapeKit::Oval({0, 0.14f}, {0.1f, 0.1f}, ShapeKit::Lighter(P::Poison, 0.4f), Outline())}));
  Register(ShapeKit::Sprite("fx/spark", {0.4f, 0.4f},
                          {ShapeKit::StarShape({0, 0}, 0.36f, 6, 0.35f, P::Spark, Outline()),
                           ShapeKit::Oval({0, 0}, {0.1f, 0.1f}, P::White, Ink::None())}));
  Register(ShapeKit::Sprite("fx/stun", {0.6f, 0.25f},
                          {ShapeKit::RingShape({0, 0}, {0.5f, 0.16f}, 0.02f, P::Gold, Ink::None()),
                           ShapeKit::StarShape({-0.2f, 0.02f}, 0.14f, 5, 0.45f, P::Gold, Outline()),
                           ShapeKit::StarShape({0.2f, 0.02f}, 0.14f, 5, 0.45f, P::Gold, Outline()),
                           ShapeKit::StarShape({0, -0.05f}, 0.14f, 5, 0.45f, P::GoldLight, Outline())}));
  // The letter is listed after the disc so that it is drawn on top of it.
  Register(ShapeKit::Sprite("fx/slow", {0.24f, 0.24f},
                          {ShapeKit::Oval({0, 0}, {0.22f, 0.22f}, P::Ice, Outline()),
                           ShapeKit::Letter({0, 0}, 0.14f, "S", P::IceDark, Ink::None())}));
  // The corners span -0.5 to 0.5 across and -0.6 to 0.62 upwards, which fits the 1.0 by 1.3 size
  // around the centre; a corner moved further out needs a larger size. The partial alpha lets what
  // stands behind the ice show through.
  Register(ShapeKit::Sprite("fx/ice", {1.0f, 1.3f},
                          {ShapeKit::Graded(ShapeKit::Poly({0, 0}, {{-0.45f, -0.6f}, {0.45f, -0.6f}, {0.5f, 0.3f},
                                                                {0.2f, 0.62f}, {-0.3f, 0.55f}, {-0.5f, 0.2f}},
                                                  P::Ice.WithAlpha(0.75f), {P::IceDark, ShapeKit::kOutline}),
                                          P::IceDark.WithAlpha(0.75f)),
                           ShapeKit::Stroke({{-0.25f, 0.3f}, {-0.05f, 0.45f}}, 0.04f, P::White, Ink::None())}));
  Register(ShapeKit::Sprite("fx/explosion", {0.5f, 0.5f},
                          {ShapeKit::StarShape({0, 0}, 0.46f, 8, 0.55f, P::Flame, Outline()),
                           ShapeKit::Oval({0, 0}, {0.2f, 0.2f}, P::FlameCore, Ink::None())}));
}

lb::TemplatePtr Burn() {
  static lb::TemplatePtr t = Cloud("BurnEffect", "fx/burn", PoolName::BURN_EFFECT, kBurnTick);
  RegisterSprites();
  return t;
}

lb::TemplatePtr Poison() {
  static lb::TemplatePtr t = Cloud("PoisonEffect", "fx/poison", PoolName::POISON_EFFECT, kPoisonTick);
  RegisterSprites();
  return t;
}

lb::TemplatePtr Lightning() {
  RegisterSprites();
  static lb::TemplatePtr t = std::make_shared<lb::Template>("LightningShockEffect", [](lb::SceneObject* parent) {
    lb::SceneObject* o = Root("LightningShockEffect", parent);
    auto* line = o->AddComponent<lb::LineRenderer>();
    line->startWidth = line->endWidth = 0.06f;
    line->startColor = P::Spark;
    line->endColor = P::Energy;
    line->sortingLayer = lb::SortingLayer::Effect;
    // Made inside the builder so that each line owns its material; with a shared one, setting the
    // texture offset for one shock would move the texture of all others.
    line->material = std::make_shared<lb::Material>(lb::DrawMode::AdditiveWhite, "lightning");
    // Added after the line and its material are ready, because LightningShockEffect::OnCreate
    // looks up the renderer and copies its material pointer.
    auto* fx = o->AddComponent<LightningShockEffect>();
    fx->_line = lb::Ref<lb::LineRenderer>(line);
    fx->_timer = 0.3f;
    fx->_speedScroll = 4;
    return o;
  });
  return t;
}

lb::TemplatePtr LightningExp() {
  RegisterSprites();
  static lb::TemplatePtr t = std::make_shared<lb::Template>("LightningShockExp", [](lb::SceneObject* parent) {
    lb::SceneObject* o = Root("LightningShockExp", parent);
    Look(*o, "fx/spark", 8);
    // LightningShockEffect pops one spark per struck enemy and keeps no hold on it, so the spark
    // has to return itself. Its 0.3 s equals the line's _timer, so both vanish at about the same
    // time.
    SelfReturn(*o, PoolName::LIGHTNING_SHOCK_EXP, 0.3f);
    return o;
  });
  return t;
}

lb::TemplatePtr Stun() {
  RegisterSprites();
  static lb::TemplatePtr t = std::make_shared<lb::Template>("StunEffect", [](lb::SceneObject* parent) {
    lb::SceneObject* o = Root("StunEffect", parent);
    Look(*o, "fx/stun", 8);
    // The stun sets the time to its own duration when it takes the marker.
    SelfReturn(*o, PoolName::STUN_EFFECT, 1.0f);
    return o;
  });
  return t;
}

lb::TemplatePtr Slow() {
  RegisterSprites();
  static lb::TemplatePtr t = std::make_shared<lb::Template>("SlowEffect", [](lb::SceneObject* parent) {
    lb::SceneObject* o = Root("SlowEffect", parent);
    Look(*o, "fx/slow", 8);
    // The marker goes back after one second unless its timeToInactive is changed.
    SelfReturn(*o, PoolName::SLOW_EFF, 1.0f);
    return o;
  });
  return t;
}

lb::TemplatePtr Explosion() {
  RegisterSprites();
  static lb::TemplatePtr t = std::make_shared<lb::Template>("ExploseEffect", [](lb::SceneObject* parent) {
    lb::SceneObject* o = Root("ExploseEffect", parent);
    Look(*o, "fx/explosion", 9);
    SelfReturn(*o, PoolName::EXPLOSE_EFF, 0.25f);
    return o;
  });
  return t;
}

lb::TemplatePtr Iceberg() {
  RegisterSprites();
  static lb::TemplatePtr t = std::make_shared<lb::Template>("Iceberg", [](lb::SceneObject* parent) {
    lb::SceneObject* o = Root("Iceberg", parent);
    // No timer is added here, unlike the markers above: the block stays until whoever took it
    // gives it back.
    Look(*o, "fx/ice", 20);
    return o;
  });
  return t;
}
}  // namespace EffectTemplates

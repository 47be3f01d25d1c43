#include "game/scenes/common_templates_builder.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderers.h"
#include "game/battle/art/effect_art.h"
#include "game/battle/effects/battle_fx.h"
#include "game/battle/effects/effect_templates.h"
#include "game/battle/effects/timed_effects.h"
#include "game/core/balance/default_value.h"
#include "game/core/balance/shared_constants.h"

namespace CommonTemplatesBuilder {
namespace {

// Between the fighters' bodies (0) and their health bars (20 and up).
constexpr int kIcebergOrder = 15;

lb::SceneObject* Child(const char* name, lb::SceneObject& parent, lb::Vec2 local) {
  lb::SceneObject* o = lb::SceneObject::Create(name, &parent);
  o->SetLocalPosition(local);
  return o;
}

void DestroyAfter(lb::SceneObject& o, float seconds) { o.AddComponent<DestroyAfterTime>()->timer = seconds; }

// Falls from the top of the field, turned over so the emitter sends its
// crystals down; the plane waits on the floor line until the prestige lays
// it on the floor object.
lb::TemplatePtr CrystalEffect() {
  static lb::TemplatePtr t = std::make_shared<lb::Template>("CrystalEffect", [](lb::SceneObject* parent) {
    lb::SceneObject* o = lb::SceneObject::Create("CrystalEffect", parent);
    o->SetPosition(kCrystalEffectPos);
    o->SetRotation(180);
    auto* ps = o->AddComponent<lb::ParticleSystem>();
    EffectArt::ApplyCrystalShower(*ps);
    ps->collision.point = {0, DefaultValue::Y_FLOOR_ONE()};
    ps->collision.normal = {0, 1};
    DestroyAfter(*o, kCrystalEffectSeconds);
    return o;
  });
  return t;
}

// Stands at a hero's feet: the halo round its body, the sparkles rising
// from the ground.
lb::TemplatePtr PrestigeHeroEffect() {
  static lb::TemplatePtr t = std::make_shared<lb::Template>("PrestigeHeroEffect", [](lb::SceneObject* parent) {
    lb::SceneObject* o = lb::SceneObject::Create("PrestigeHeroEffect", parent);
    auto* halo = Child("Halo", *o, {0, 0.45f})->AddComponent<lb::ParticleSystem>();
    EffectArt::ApplyPrestigeHalo(*halo);
    auto* sparkles = Child("Sparkles", *o, {0, 0.1f})->AddComponent<lb::ParticleSystem>();
    EffectArt::ApplyPrestigeSparkles(*sparkles);
    sparkles->orderInLayer = 1;
    DestroyAfter(*o, kPrestigeHeroEffectSeconds);
    return o;
  });
  return t;
}

// The battle's ice block, standing on the point it is placed at (an
// enemy's feet) so that it closes round the enemy, and clear enough to
// show who is frozen inside. It draws over the fighters but under their
// health bars, which a boss's block would otherwise cover.
lb::TemplatePtr Iceberg() {
  static lb::TemplatePtr t = std::make_shared<lb::Template>("Iceberg", [](lb::SceneObject* parent) {
    EffectTemplates::RegisterSprites();
    lb::SceneObject* o = lb::SceneObject::Create("Iceberg", parent);
    o->AddComponent<PooledUse>();
    auto* r = Child("Look", *o, {0, kIcebergLift})->AddComponent<lb::SpriteRenderer>();
    r->SetSprite("fx/ice");
    r->color = lb::Color::White().WithAlpha(0.8f);
    r->sortingLayer = lb::SortingLayer::Default;
    r->orderInLayer = kIcebergOrder;
    return o;
  });
  return t;
}

lb::TemplatePtr SlowIcon() {
  static lb::TemplatePtr t = std::make_shared<lb::Template>("SlowIcon", [](lb::SceneObject* parent) {
    EffectArt::RegisterAll();
    lb::SceneObject* o = lb::SceneObject::Create("SlowIcon", parent);
    o->AddComponent<PooledUse>();
    lb::SceneObject* look = Child("Look", *o, {0, 0});
    look->SetLocalScale(0.3f);
    auto* r = look->AddComponent<lb::SpriteRenderer>();
    r->SetSprite(EffectArt::kSlowSnail);
    r->sortingLayer = lb::SortingLayer::Effect;
    r->orderInLayer = 8;
    return o;
  });
  return t;
}

lb::SceneObject* FindIn(lb::SceneObject& o, std::string_view tag) {
  if (!o.ActiveSelf()) return nullptr;
  if (o.tag == tag) return &o;
  for (size_t i = 0; i < o.ChildCount(); ++i)
    if (lb::SceneObject* found = FindIn(*o.Child(i), tag)) return found;
  return nullptr;
}

}  // namespace

std::shared_ptr<const CommonTemplates> Build() {
  auto templates = std::make_shared<CommonTemplates>();
  templates->templates = {{TemplateName::ICEBERG, Iceberg()},
                          {TemplateName::SLOW_ICON, SlowIcon()},
                          {TemplateName::CRYSTAL_EFF, CrystalEffect()},
                          {TemplateName::PRESTIGE_HERO_EFF, PrestigeHeroEffect()}};
  return templates;
}

lb::SceneObject* ShowCrystalEffect(const CommonTemplates* templates) {
  lb::TemplatePtr tpl = templates ? templates->GetByName(TemplateName::CRYSTAL_EFF) : nullptr;
  if (!tpl) {
    lb::Log::Error("no CRYSTAL_EFF template");
    return nullptr;
  }
  lb::SceneObject* eff = tpl->Instantiate(nullptr);
  auto* ps = eff->GetComponentInChildren<lb::ParticleSystem>(true);
  if (!ps) {
    lb::Log::Error("the CRYSTAL_EFF template has no particle system");
    return eff;
  }
  lb::SceneObject* floor = FindWithTag(TagManager::FLOOR);
  if (!floor) {
    lb::Log::Error(std::string("no object tagged ") + TagManager::FLOOR + " for the crystals to land on");
    return eff;
  }
  ps->collision.point = floor->Position();
  ps->collision.normal = lb::Vec2{0, 1}.Rotated(floor->Rotation());
  return eff;
}

lb::SceneObject* FindWithTag(std::string_view tag) {
  for (lb::Scene* scene : lb::Engine::Current().Scenes().Loaded())
    for (const auto& root : scene->Roots())
      if (lb::SceneObject* found = FindIn(*root, tag)) return found;
  return nullptr;
}

}  // namespace CommonTemplatesBuilder

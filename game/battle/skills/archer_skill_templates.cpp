#include "game/battle/skills/archer_skill_templates.h"

#include "engine/assets/assets.h"
#include "engine/core/shape.h"
#include "engine/physics2d/collider.h"
#include "engine/render/renderer.h"
#include "engine/render/renderers.h"
#include "engine/tween/tween.h"
#include "game/battle/skills/slow_speed_region.h"
#include "game/core/routines/wait_for_second_cache.h"

namespace {
constexpr uint32_t kArcherGreen = 0x3FA34D;
constexpr uint32_t kArcherLight = 0xA8E06A;
constexpr uint32_t kIce = 0x9FE6FF;
constexpr uint32_t kInk = 0x10182A;

const lb::SpriteDef& Arrow() {
  if (const lb::SpriteDef* s = lb::Sprites::Find("archer_skill_arrow")) return *s;
  lb::SpriteDef d;
  d.name = "archer_skill_arrow";
  d.size = {0.06f, 0.42f};
  lb::Shape shaft;
  shaft.kind = lb::ShapeKind::Rect;
  shaft.size = {0.025f, 0.36f};
  shaft.fill = lb::Color::Rgb(kArcherLight);
  shaft.outline = lb::Color::Rgb(kInk);
  shaft.outlineWidth = 0.008f;
  lb::Shape tip;
  tip.kind = lb::ShapeKind::Polygon;
  tip.offset = {0, -0.18f};
  tip.points = {{-0.03f, 0.03f}, {0.03f, 0.03f}, {0, -0.04f}};
  tip.fill = lb::Color::Rgb(kIce);
  d.shapes = {shaft, tip};
  return lb::Sprites::Register(d);
}

const lb::SpriteDef& Flat(const char* name, lb::ShapeKind kind, lb::Vec2 size, uint32_t rgb, float alpha) {
  if (const lb::SpriteDef* s = lb::Sprites::Find(name)) return *s;
  lb::SpriteDef d;
  d.name = name;
  d.size = size;
  lb::Shape sh;
  sh.kind = kind;
  sh.size = size;
  sh.fill = lb::Color::Rgb(rgb);
  sh.fill.a = alpha;
  d.shapes = {sh};
  return lb::Sprites::Register(d);
}

}  // namespace

lb::SpriteRenderer* AddSkillSprite(lb::SceneObject* object, const lb::SpriteDef& sprite, int order) {
  auto* r = object->AddComponent<lb::SpriteRenderer>();
  r->sprite = &sprite;
  r->sortingLayer = lb::SortingLayer::Effect;
  r->orderInLayer = order;
  return r;
}

void SkillEffectLifetime::OnShow() { StartRoutine(Expire()); }

lb::Routine SkillEffectLifetime::Expire() {
  co_await WaitForSecondCache::GetWFSCache(seconds);
  Owner().SetActive(false);
}

namespace ArcherSkillTemplates {

lb::TemplatePtr Volley() {
  return std::make_shared<const lb::Template>(kVolley, [](lb::SceneObject* parent) {
    lb::SceneObject* root = lb::SceneObject::Create(kVolley, parent);
    AddSkillSprite(root, Flat("archer_skill_flash", lb::ShapeKind::Ellipse, {0.5f, 0.5f}, kArcherLight, 0.6f), 5);
    for (int i = 0; i < 5; ++i) {
      lb::SceneObject* a = lb::SceneObject::Create("Arrow", root);
      a->SetLocalPosition({-0.12f + 0.06f * static_cast<float>(i), 0});
      a->SetLocalRotation(-20.0f + 10.0f * static_cast<float>(i));
      AddSkillSprite(a, Arrow(), 6);
      lb::Tween::LocalMoveY(a, 1.2f, 0.5f);
    }
    root->AddComponent<SkillEffectLifetime>()->seconds = 0.55f;
    return root;
  });
}

lb::TemplatePtr ArrowRain() {
  return std::make_shared<const lb::Template>(kArrowRain, [](lb::SceneObject* parent) {
    lb::SceneObject* root = lb::SceneObject::Create(kArrowRain, parent);
    root->SetPosition({1.2f, 2.2f});
    for (int i = 0; i < 9; ++i) {
      lb::SceneObject* a = lb::SceneObject::Create("Arrow", root);
      a->SetLocalPosition({-1.4f + 0.35f * static_cast<float>(i), 0.15f * static_cast<float>(i % 3)});
      a->SetLocalRotation(180);
      AddSkillSprite(a, Arrow(), 6);
      lb::Tween::LocalMoveY(a, -2.6f, 0.5f + 0.05f * static_cast<float>(i % 4));
    }
    root->AddComponent<SkillEffectLifetime>()->seconds = 0.6f;
    return root;
  });
}

lb::TemplatePtr SlowArea() {
  return std::make_shared<const lb::Template>(kSlowArea, [](lb::SceneObject* parent) {
    lb::SceneObject* root = lb::SceneObject::Create(kSlowArea, parent);
    auto* coll = root->AddComponent<lb::Collider>();
    coll->SetBox({2.4f, 0.6f});
    auto* region = root->AddComponent<SlowSpeedRegion>();
    region->_coll = lb::Ref<lb::Collider>(coll);
    region->timeCooldown = 0.5f;
    lb::SceneObject* ground = lb::SceneObject::Create("Ground", root);
    region->_groundSprite =
        lb::Ref(AddSkillSprite(ground, Flat("archer_slow_ground", lb::ShapeKind::Ellipse, {2.4f, 0.5f}, kArcherGreen, 0.45f), 1));
    lb::SceneObject* light = lb::SceneObject::Create("Light", root);
    region->_lightSprite =
        lb::Ref(AddSkillSprite(light, Flat("archer_slow_light", lb::ShapeKind::Ellipse, {1.6f, 0.3f}, kIce, 0.35f), 2));
    return root;
  });
}

void Register(lb::Assets& assets) {
  assets.RegisterTemplate(Volley());
  assets.RegisterTemplate(ArrowRain());
  assets.RegisterTemplate(SlowArea());
}

}  // namespace ArcherSkillTemplates

/*
 * Builds the Archer's skill effects from drawn shapes. A factory returns a template whose lambda
 * makes a fresh object tree for an instance, while sprites are looked up by name and shared. The
 * volley and the rain move their arrows with tweens and carry a SkillEffectLifetime, whose routine
 * starts on show and switches the root off. The slow area has no such lifetime: it is wired to a
 * SlowSpeedRegion, which ArcherSkillTree sets up after cloning.
 */
#include "game/battle/skills/archer_skill_templates.h"

#include "engine/assets/assets.h"
#include "engine/core/shape.h"
#include "engine/physics2d/collider.h"
#include "engine/render/renderer.h"
#include "engine/render/renderers.h"
#include "engine/tween/tween.h"
#include "game/battle/skills/skill_objects.h"
#include "game/battle/skills/slow_speed_region.h"
#include "game/core/ui/kit/palette.h"
#include "game/core/routines/wait_for_second_cache.h"

namespace {
const lb::SpriteDef& Arrow() {
  if (const lb::SpriteDef* s = lb::Sprites::Find("archer_skill_arrow")) return *s;
  lb::SpriteDef d;
  d.name = "archer_skill_arrow";
  d.size = {0.06f, 0.42f};
  lb::Shape shaft;
  shaft.kind = lb::ShapeKind::Rect;
  shaft.size = {0.025f, 0.36f};
  shaft.fill = Palette::ArcherAccent;
  shaft.outline = Palette::Ink;
  shaft.outlineWidth = 0.008f;
  // The head at +y: a volley flies up unturned, the rain falls turned round.
  lb::Shape tip;
  tip.kind = lb::ShapeKind::Polygon;
  tip.offset = {0, 0.18f};
  tip.points = {{-0.03f, -0.03f}, {0.03f, -0.03f}, {0, 0.04f}};
  tip.fill = Palette::Ice;
  d.shapes = {shaft, tip};
  return lb::Sprites::Register(d);
}

const lb::SpriteDef& Flat(const char* name, lb::ShapeKind kind, lb::Vec2 size, lb::Color colour, float alpha) {
  return SkillObjects::Flat(name, kind, size, colour, alpha);
}

using SkillObjects::Draw;
}  // namespace

void SkillEffectLifetime::OnShow() { StartRoutine(Expire()); }

// Switches the object off and destroys nothing, so a pool can hand the same object out again, and
// the next show starts a new wait.
lb::Routine SkillEffectLifetime::Expire() {
  co_await WaitForSecondCache::GetWFSCache(seconds);
  Owner().SetActive(false);
}

namespace ArcherSkillTemplates {

lb::TemplatePtr Volley() {
  return std::make_shared<const lb::Template>(kVolley, [](lb::SceneObject* parent) {
    lb::SceneObject* root = lb::SceneObject::Create(kVolley, parent);
    Draw(root, Flat("archer_skill_flash", lb::ShapeKind::Ellipse, {0.5f, 0.5f}, Palette::ArcherAccent, 0.6f), 5);
    for (int i = 0; i < 5; ++i) {
      lb::SceneObject* a = lb::SceneObject::Create("Arrow", root);
      // The five arrows fan out evenly: i = 0 gives x -0.12 and -20 degrees, i = 2 gives 0 and 0,
      // i = 4 gives 0.12 and 20 degrees.
      a->SetLocalPosition({-0.12f + 0.06f * static_cast<float>(i), 0});
      a->SetLocalRotation(-20.0f + 10.0f * static_cast<float>(i));
      Draw(a, Arrow(), 6);
      lb::Tween::LocalMoveY(a, 1.2f, 0.5f);
    }
    root->AddComponent<SkillEffectLifetime>()->seconds = 0.55f;
    return root;
  });
}

lb::TemplatePtr ArrowRain() {
  return std::make_shared<const lb::Template>(kArrowRain, [](lb::SceneObject* parent) {
    lb::SceneObject* root = lb::SceneObject::Create(kArrowRain, parent);
    // The tree clones the rain without a position, so its place comes from here.
    root->SetPosition({1.2f, 2.2f});
    for (int i = 0; i < 9; ++i) {
      lb::SceneObject* a = lb::SceneObject::Create("Arrow", root);
      // x runs from -1.4 (i = 0) to 1.4 (i = 8) and the start height repeats 0, 0.15, 0.3, so the
      // arrows do not start as one flat row.
      a->SetLocalPosition({-1.4f + 0.35f * static_cast<float>(i), 0.15f * static_cast<float>(i % 3)});
      a->SetLocalRotation(180);
      Draw(a, Arrow(), 6);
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
    // The box is as wide as the ground ellipse drawn below, 2.4, so the area that acts matches the
    // one seen; change both together.
    coll->SetBox({2.4f, 0.6f});
    auto* region = root->AddComponent<SlowSpeedRegion>();
    region->_coll = lb::Ref<lb::Collider>(coll);
    region->timeCooldown = 0.5f;
    lb::SceneObject* ground = lb::SceneObject::Create("Ground", root);
    region->_groundSprite =
        lb::Ref(Draw(ground, Flat("archer_slow_ground", lb::ShapeKind::Ellipse, {2.4f, 0.5f}, Palette::ArcherMain, 0.45f), 1));
    lb::SceneObject* light = lb::SceneObject::Create("Light", root);
    region->_lightSprite =
        lb::Ref(Draw(light, Flat("archer_slow_light", lb::ShapeKind::Ellipse, {1.6f, 0.3f}, Palette::Ice, 0.35f), 2));
    return root;
  });
}

void Register(lb::Assets& assets) {
  assets.RegisterTemplate(Volley());
  assets.RegisterTemplate(ArrowRain());
  assets.RegisterTemplate(SlowArea());
}

}  // namespace ArcherSkillTemplates

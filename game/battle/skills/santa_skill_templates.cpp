/*
 * Builds the gift and its blast in code from simple shapes, tweens and particles. Sprites are
 * registered by name on first use and looked up after that, so later clones share one definition.
 * Each template's root carries a SkillEffectLifetime that limits how long the object stays.
 * Register has to run before a cast, because a skill finds its effects by template name.
 */
#include "game/battle/skills/santa_skill_templates.h"

#include "engine/assets/assets.h"
#include "engine/core/shape.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/renderers.h"
#include "engine/tween/tween.h"
#include "game/battle/skills/archer_skill_templates.h"
#include "game/battle/skills/skill_objects.h"
#include "game/core/ui/kit/palette.h"

namespace {
// The cast takes under 2 s from the shot to the blast.
constexpr float kGiftLimit = 3;
// Has to outlast the slowest part of the blast: the tweens end by 0.25 s, but confetti from the
// opening burst can live 0.8 s.
constexpr float kBlastSeconds = 1;

lb::Shape Part(lb::ShapeKind kind, lb::Vec2 offset, lb::Vec2 size, lb::Color fill) {
  lb::Shape s;
  s.kind = kind;
  s.offset = offset;
  s.size = size;
  s.fill = fill;
  return s;
}

const lb::SpriteDef& GiftSprite() {
  if (const lb::SpriteDef* s = lb::Sprites::Find(SantaSkillTemplates::kGiftSprite)) return *s;
  lb::SpriteDef d;
  d.name = SantaSkillTemplates::kGiftSprite;
  // The parts are placed around the centre to fill this size. The box spans -0.19 to 0.11 and the
  // lid 0.08 to 0.16, so they overlap by 0.03 and leave no gap; the bow's top at 0.19 + 0.04 =
  // 0.23 is half the height of 0.46.
  d.size = {0.4f, 0.46f};
  lb::Shape box = Part(lb::ShapeKind::Rect, {0, -0.04f}, {0.34f, 0.3f}, Palette::GiftBox);
  box.corner = 0.03f;
  box.gradient = true;
  box.fillBottom = Palette::GiftBoxDark;
  box.outline = Palette::TextOutline;
  box.outlineWidth = 0.015f;
  lb::Shape lid = Part(lb::ShapeKind::Rect, {0, 0.12f}, {0.38f, 0.08f}, Palette::GiftBox);
  lid.corner = 0.02f;
  lid.outline = Palette::TextOutline;
  lid.outlineWidth = 0.015f;
  const lb::Shape band = Part(lb::ShapeKind::Rect, {0, 0.0f}, {0.07f, 0.38f}, Palette::GiftRibbon);
  const lb::Shape bowLeft = Part(lb::ShapeKind::Ellipse, {-0.06f, 0.19f}, {0.12f, 0.08f}, Palette::GiftRibbon);
  const lb::Shape bowRight = Part(lb::ShapeKind::Ellipse, {0.06f, 0.19f}, {0.12f, 0.08f}, Palette::GiftRibbon);
  const lb::Shape knot = Part(lb::ShapeKind::Ellipse, {0, 0.18f}, {0.05f, 0.05f}, Palette::WarningSignEdge);
  d.shapes = {box, lid, band, bowLeft, bowRight, knot};
  return lb::Sprites::Register(d);
}

// The name alone is the key: once it is registered, kind and fill are ignored, so each different
// look needs its own name. The 1 by 1 size makes an object's scale its size in field units.
const lb::SpriteDef& BlastSprite(const char* name, lb::ShapeKind kind, lb::Color fill) {
  if (const lb::SpriteDef* s = lb::Sprites::Find(name)) return *s;
  lb::SpriteDef d;
  d.name = name;
  d.size = {1, 1};
  lb::Shape s = Part(kind, {0, 0}, {1, 1}, fill);
  s.count = 8;
  s.inner = 0.45f;
  d.shapes = {s};
  return lb::Sprites::Register(d);
}

}  // namespace

namespace SantaSkillTemplates {

lb::TemplatePtr Gift() {
  return std::make_shared<const lb::Template>(kGift, [](lb::SceneObject* parent) {
    lb::SceneObject* root = lb::SceneObject::Create(kGift, parent);
    // The blast's parts use orders 8 to 10, so they draw over the gift at 7.
    SkillObjects::Draw(root, GiftSprite(), 7);
    root->AddComponent<SkillEffectLifetime>()->seconds = kGiftLimit;
    return root;
  });
}

lb::TemplatePtr GiftBlast() {
  return std::make_shared<const lb::Template>(kGiftBlast, [](lb::SceneObject* parent) {
    lb::SceneObject* root = lb::SceneObject::Create(kGiftBlast, parent);
    // A burst star that swells, a hot core, and a shower of ribbon confetti.
    lb::SceneObject* star = lb::SceneObject::Create("Star", root);
    // The small starting scale is set before the tween, which then swells the star from 0.3 to 1.4
    // units in a quarter of a second.
    star->SetLocalScale({0.3f, 0.3f});
    SkillObjects::Draw(star, BlastSprite("santa_blast_star", lb::ShapeKind::Star, Palette::GiftBlast), 8);
    lb::Tween::Scale(star, 1.4f, 0.25f);
    lb::SceneObject* core = lb::SceneObject::Create("Core", root);
    core->SetLocalScale({0.2f, 0.2f});
    SkillObjects::Draw(core, BlastSprite("santa_blast_core", lb::ShapeKind::Ellipse, Palette::GiftBlastCore), 9);
    lb::Tween::Scale(core, 0.7f, 0.2f);
    auto* confetti = root->AddComponent<lb::ParticleSystem>();
    // The particle system keeps a pointer, so it must be given the registered definition that
    // BlastSprite returns by reference, never a local copy. The sprite is white so that the two
    // start colours below decide the tint.
    confetti->sprite = &BlastSprite("santa_blast_confetti", lb::ShapeKind::Rect, Palette::White);
    confetti->sortingLayer = lb::SortingLayer::Effect;
    confetti->orderInLayer = 10;
    confetti->duration = 0.5f;
    // No steady stream: all the confetti comes from the burst entry.
    confetti->rateOverTime = 0;
    confetti->bursts = {lb::ParticleBurst{0, 24, 1, 0.01f}};
    confetti->shape = lb::EmitShape::Circle;
    confetti->startLifetime = {0.5f, 0.8f};
    confetti->startSpeed = {1.5f, 3};
    confetti->startSize = {0.05f, 0.09f};
    confetti->angularVelocity = {-360, 360};
    confetti->randomBetweenColors = true;
    confetti->startColor = Palette::GiftRibbon;
    confetti->startColor2 = Palette::GiftFlash;
    confetti->gravityModifier = 0.6f;
    root->AddComponent<SkillEffectLifetime>()->seconds = kBlastSeconds;
    return root;
  });
}

void Register(lb::Assets& assets) {
  assets.RegisterTemplate(Gift());
  assets.RegisterTemplate(GiftBlast());
}

}  // namespace SantaSkillTemplates

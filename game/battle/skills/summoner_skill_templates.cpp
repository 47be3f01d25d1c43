#include "game/battle/skills/summoner_skill_templates.h"

#include "engine/assets/assets.h"
#include "engine/core/shape.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "game/battle/effects/timed_effects.h"
#include "game/battle/skills/archer_skill_templates.h"
#include "game/battle/skills/skill_objects.h"
#include "game/core/ui/kit/palette.h"

namespace {
// The souls pour out for the 2 s before the first strike; the swarm is
// gone after the last strike at any level (4 s after the cast).
constexpr float kPourSeconds = 2;
constexpr float kSwarmSeconds = 4.2f;

const lb::SpriteDef& SoulSprite() {
  if (const lb::SpriteDef* s = lb::Sprites::Find(SummonerSkillTemplates::kSoulSprite)) return *s;
  lb::SpriteDef d;
  d.name = SummonerSkillTemplates::kSoulSprite;
  d.size = {1, 1};
  // A round face trailing a wisp behind it (the swarm flies along +x).
  lb::Shape tail;
  tail.kind = lb::ShapeKind::Polygon;
  tail.points = {{0, 0.28f}, {-0.5f, 0.05f}, {-0.38f, -0.05f}, {0, -0.28f}};
  tail.fill = Palette::SoulSwarm;
  tail.fill.a = 0.7f;
  lb::Shape face;
  face.kind = lb::ShapeKind::Ellipse;
  face.offset = {0.15f, 0};
  face.size = {0.6f, 0.6f};
  face.fill = Palette::SoulFace;
  face.outline = Palette::SummonerDark;
  face.outlineWidth = 0.04f;
  lb::Shape eyeA;
  eyeA.kind = lb::ShapeKind::Ellipse;
  eyeA.offset = {0.24f, 0.08f};
  eyeA.size = {0.09f, 0.14f};
  eyeA.fill = Palette::SummonerDark;
  lb::Shape eyeB = eyeA;
  eyeB.offset = {0.24f, -0.08f};
  d.shapes = {tail, face, eyeA, eyeB};
  return lb::Sprites::Register(d);
}
}  // namespace

namespace SummonerSkillTemplates {

lb::TemplatePtr Souls() {
  return std::make_shared<const lb::Template>(kSouls, [](lb::SceneObject* parent) {
    lb::SceneObject* root = lb::SceneObject::Create(kSouls, parent);
    // The caster turns the root's +x toward the enemies; a cone pours along
    // its object's +y, so the emitter sits a quarter turn round.
    lb::SceneObject* swarm = lb::SceneObject::Create("Swarm", root);
    swarm->SetLocalRotation(-90);
    auto* ps = swarm->AddComponent<lb::ParticleSystem>();
    ps->sprite = &SoulSprite();
    ps->sortingLayer = lb::SortingLayer::Effect;
    ps->orderInLayer = 8;
    ps->duration = kPourSeconds;
    ps->loop = false;
    ps->worldSpace = true;
    ps->shape = lb::EmitShape::Cone;
    ps->coneAngle = 20;
    ps->startLifetime = {0.9f, 1.3f};
    ps->startSpeed = {2.2f, 3.2f};
    ps->startSize = {0.16f, 0.26f};
    ps->startColor = Palette::White;
    ps->randomBetweenColors = true;
    ps->startColor2 = Palette::SoulWisp;
    ps->sizeOverLifetime = {{0, 0.6f}, {0.2f, 1}, {1, 0.4f}};
    lb::Color fade = Palette::White;
    fade.a = 0;
    ps->colorOverLifetime = {{0, Palette::White}, {0.7f, Palette::White}, {1, fade}};
    root->AddComponent<SetEmittionPS>()->_ps = lb::Ref<lb::ParticleSystem>(ps);
    root->AddComponent<SkillEffectLifetime>()->seconds = kSwarmSeconds;
    return root;
  });
}

void Register(lb::Assets& assets) { assets.RegisterTemplate(Souls()); }

}  // namespace SummonerSkillTemplates

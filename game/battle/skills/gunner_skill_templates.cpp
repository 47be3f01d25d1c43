/*
 * Plays out the Gunner's active skill once the carrot has left the hero's hand. The carrot flies a
 * lob and, on landing, takes a rabbit from the pool and passes on its damage and enemy source; the
 * carrot itself deals no damage. The rabbit then drops, shakes the camera and hits everyone alive.
 * Each object counts its own time and releases itself, so the skill tree does not follow them
 * after the throw.
 */
#include "game/battle/skills/gunner_skill_templates.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/core/time.h"
#include "game/battle/effects/battle_fx.h"
#include "game/battle/enemies/enemy.h"
#include "game/battle/level/effect_shake_camera.h"
#include "game/battle/texts/text_damage.h"
#include "game/core/audio/sound.h"
#include "game/core/balance/shared_constants.h"
#include "game/core/pools/pool_by_id.h"
#include "game/core/ui/kit/palette.h"

namespace {
// Registered under its name on the first call and looked up after that, so the shapes are put
// together only once.
const lb::SpriteDef& CarrotSprite() {
  if (const lb::SpriteDef* s = lb::Sprites::Find("gunner_carrot")) return *s;
  lb::SpriteDef d;
  d.name = "gunner_carrot";
  d.size = {0.2f, 0.44f};
  lb::Shape root;
  root.kind = lb::ShapeKind::Polygon;
  root.points = {{-0.08f, 0.12f}, {0.08f, 0.12f}, {0, -0.2f}};
  root.fill = Palette::CarrotOrange;
  root.outline = Palette::Ink;
  root.outlineWidth = 0.01f;
  lb::Shape leaf;
  leaf.kind = lb::ShapeKind::Star;
  leaf.offset = {0, 0.16f};
  leaf.size = {0.16f, 0.12f};
  leaf.count = 3;
  leaf.fill = Palette::CarrotLeaf;
  d.shapes = {root, leaf};
  return lb::Sprites::Register(d);
}

const lb::SpriteDef& RabbitSprite() {
  if (const lb::SpriteDef* s = lb::Sprites::Find("gunner_rabbit")) return *s;
  lb::SpriteDef d;
  d.name = "gunner_rabbit";
  d.size = {1.2f, 1.5f};
  // Gives every part the same ink outline, so the list below states only what differs.
  auto shape = [](lb::ShapeKind k, lb::Vec2 at, lb::Vec2 size, lb::Color fill) {
    lb::Shape s;
    s.kind = k;
    s.offset = at;
    s.size = size;
    s.fill = fill;
    s.outline = Palette::Ink;
    s.outlineWidth = 0.02f;
    return s;
  };
  d.shapes = {
      shape(lb::ShapeKind::Capsule, {-0.2f, 0.5f}, {0.2f, 0.6f}, Palette::RabbitFur),
      shape(lb::ShapeKind::Capsule, {0.2f, 0.5f}, {0.2f, 0.6f}, Palette::RabbitFur),
      shape(lb::ShapeKind::Capsule, {-0.2f, 0.5f}, {0.08f, 0.4f}, Palette::RabbitEar),
      shape(lb::ShapeKind::Capsule, {0.2f, 0.5f}, {0.08f, 0.4f}, Palette::RabbitEar),
      shape(lb::ShapeKind::Ellipse, {0, -0.2f}, {1.0f, 0.8f}, Palette::RabbitFur),
      shape(lb::ShapeKind::Ellipse, {0, 0.15f}, {0.6f, 0.5f}, Palette::RabbitFur),
      shape(lb::ShapeKind::Ellipse, {-0.12f, 0.2f}, {0.07f, 0.07f}, Palette::Eye),
      shape(lb::ShapeKind::Ellipse, {0.12f, 0.2f}, {0.07f, 0.07f}, Palette::Eye),
  };
  return lb::Sprites::Register(d);
}
}  // namespace

// ---- CarrotSkill ----

void CarrotSkill::OnShow() {
  // Undoes the last flight of a pooled carrot; with _isMove still false it would never fly, and so
  // never call the rabbit.
  timer = 0;
  _isMove = true;
  _canColl = true;
}

// The enemy source is only stored here, for the rabbit. The carrot must already stand at its
// starting point, because the lob begins from where it is.
void CarrotSkill::Setup(BigNumber damage, lb::Vec2 target, SkillEnemySource enemies) {
  ASkill::Setup(damage);
  _targetPos = target;
  enemies_ = std::move(enemies);
  // Taken from the pool before its target was known: the flight starts here.
  lob_.Start(Owner().Position(), _targetPos, _heightBezier);
}

// Runs once per flight, as clearing _isMove keeps OnUpdate from stepping the lob again. Without a
// rabbit template or a pool the carrot still lands and leaves, but no hit follows.
void CarrotSkill::Land() {
  _isMove = false;
  auto pool = PoolByID::Instance();
  if (!_rabbit || !pool) return;
  lb::SceneObject* o = pool->GetClone(_rabbit, VectorDefault::RABBIT_POS, 0);
  o->SetActive(true);
  // Setup comes last because it puts the rabbit at its landing place and arms its hit, overriding
  // the position the clone was taken with.
  if (auto* rabbit = o->GetComponent<RabbitSkill>()) rabbit->Setup(_damage, VectorDefault::RABBIT_END_POS, enemies_);
}

void CarrotSkill::OnUpdate() {
  if (_isMove) {
    if (lob_.Step(Owner(), _speed)) Land();
    return;
  }
  // Time counts from the landing, not from the throw, so a longer flight does not shorten the
  // carrot's 0.6 s on the ground.
  timer += lb::Time::DeltaTime();
  if (timer >= _timeDestroy) SkillObjects::Release(Owner());
}

// ---- RabbitSkill ----

void RabbitSkill::Setup(BigNumber damage, lb::Vec2 target, SkillEnemySource enemies) {
  // The rabbit has no OnShow of its own, so this is where a reused one is reset. _canColl starts
  // as false, which keeps a rabbit that was never set up from hitting.
  timer = 0;
  _canColl = true;
  _targetPos = target;
  ASkill::Setup(damage);
  enemies_ = std::move(enemies);
  // The root goes straight to the landing place and only the look child is raised, so the fall is
  // purely visual and the dust stays on the ground.
  Owner().SetPosition(VectorDefault::RABBIT_END_POS);
  if (lb::SceneObject* l = look.TryGet()) l->SetLocalPosition({0, kDropHeight});
}

void RabbitSkill::OnUpdate() {
  timer += lb::Time::DeltaTime();
  // The height shrinks evenly to 0 over kHitAfter: at 0.06 s, half of 0.12, the rabbit is at 0.6
  // of its 1.2. The max keeps it from sinking below the ground during the rest of its stay.
  if (lb::SceneObject* l = look.TryGet()) l->SetLocalPosition({0, kDropHeight * std::max(0.0f, 1 - timer / kHitAfter)});
  if (_canColl && timer > kHitAfter) {
    if (EffectShakeCamera* shake = EffectShakeCamera::Instance.TryGet()) shake->ShakeCameraUpdate();
    // Cleared before any damage is dealt, so the hit comes once even though the rabbit stays on
    // view for many more frames. With no enemies alive the hit is simply spent.
    _canColl = false;
    BattleFx::PlaySound(Sound::IMPACT, 1);
    if (enemies_)
      for (Enemy* e : enemies_()) e->DamagedAction(_damage, TypyTextDamage::HUGE);
  }
  if (timer >= kStaySeconds) SkillObjects::Release(Owner());
}

namespace GunnerSkillTemplates {

lb::TemplatePtr Rabbit() {
  // Kept static so that the carrot's _rabbit and the template given to the assets are one and the
  // same object, not two with equal names.
  static const lb::TemplatePtr rabbit = std::make_shared<const lb::Template>(kRabbit, [](lb::SceneObject* parent) {
    lb::SceneObject* root = lb::SceneObject::Create(kRabbit, parent);
    SkillObjects::Draw(root, SkillObjects::Flat("gunner_rabbit_dust", lb::ShapeKind::Ellipse, {1.6f, 0.3f},
                                                Palette::Puff, 0.6f), 4);
    lb::SceneObject* look = lb::SceneObject::Create("Look", root);
    SkillObjects::Draw(look, RabbitSprite(), 6);
    // RabbitSkill moves this child during the fall; without the reference the hit would still
    // come, but nothing would be seen dropping.
    root->AddComponent<RabbitSkill>()->look = lb::Ref<lb::SceneObject>(look);
    return root;
  });
  return rabbit;
}

lb::TemplatePtr Carrot() {
  return std::make_shared<const lb::Template>(kCarrot, [](lb::SceneObject* parent) {
    lb::SceneObject* root = lb::SceneObject::Create(kCarrot, parent);
    SkillObjects::Draw(root, CarrotSprite(), 6);
    // Each carrot carries the rabbit's template with it, so Land needs no lookup by name.
    root->AddComponent<CarrotSkill>()->_rabbit = Rabbit();
    return root;
  });
}

void Register(lb::Assets& assets) {
  assets.RegisterTemplate(Carrot());
  assets.RegisterTemplate(Rabbit());
}

}  // namespace GunnerSkillTemplates

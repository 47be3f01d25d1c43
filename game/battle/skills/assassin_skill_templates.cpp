/*
 * Flies the Assassin's blade from enemy to enemy and builds it, its spark and the veil. Setup
 * opens a throw through SetupBezier, which picks an aim and fixes the leg's start time and place.
 * OnUpdate then moves the blade and calls SetupBezier again at the end of a leg to hit, count the
 * bounce and aim anew. Once that returns false the blade has been released and must not be moved.
 */
#include "game/battle/skills/assassin_skill_templates.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/assets.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "game/battle/effects/battle_fx.h"
#include "game/battle/effects/timed_effects.h"
#include "game/battle/enemies/enemy.h"
#include "game/battle/projectiles/bezier_logic.h"
#include "game/battle/skills/archer_skill_templates.h"
#include "game/battle/skills/skill_objects.h"
#include "game/battle/texts/text_damage.h"
#include "game/core/audio/sound.h"
#include "game/core/pools/pool_by_id.h"
#include "game/core/ui/kit/palette.h"

namespace {
// Where a blade with nothing to aim at wanders.
constexpr lb::Vec2 kIdleAim{1, 0};
constexpr float kAimSpread = 0.5f;
constexpr float kArrival = 0.25f;
// The blade's own spin, apart from facing its leg.
constexpr float kSpinPerSecond = 1440;

const lb::SpriteDef& BladeSprite() {
  if (const lb::SpriteDef* s = lb::Sprites::Find("assassin_skill_blade")) return *s;
  lb::SpriteDef d;
  d.name = "assassin_skill_blade";
  d.size = {0.42f, 0.42f};
  lb::Shape star;
  star.kind = lb::ShapeKind::Star;
  star.size = {0.4f, 0.4f};
  star.count = 4;
  star.inner = 0.3f;
  star.fill = Palette::AssassinBlade;
  star.outline = Palette::Ink;
  star.outlineWidth = 0.012f;
  lb::Shape hub;
  hub.kind = lb::ShapeKind::Ellipse;
  hub.size = {0.09f, 0.09f};
  hub.fill = Palette::AssassinAccent;
  d.shapes = {star, hub};
  return lb::Sprites::Register(d);
}
}  // namespace

// A pooled blade still holds its last throw's state, so that is cleared here and OnUpdate does
// nothing until Setup. enemies_ is kept, which lets Setup(damage) reuse the last source.
void AlphaSkill::OnShow() {
  thrown_ = false;
  _targetCurrent = {};
  _targets.clear();
}

void AlphaSkill::Setup(BigNumber damage, EnemySource enemies) {
  ASkill::Setup(damage);
  enemies_ = std::move(enemies);
  bounce = _bounceNumber;
  isFirst = true;
  _oldPos = Owner().Position();
  SetupTarget();
  thrown_ = SetupBezier();
  SetupTarget();
}

// Lists the enemies afresh, so those that fell or arrived since the last leg count. With none,
// _index is -1 and the aim is a random point within one unit of kIdleAim.
void AlphaSkill::SetupTarget() {
  _targets.clear();
  if (enemies_)
    for (Enemy* e : enemies_()) _targets.emplace_back(e);
  targetNumber = static_cast<int>(_targets.size());
  if (targetNumber > 0) {
    _index = 0;
    return;
  }
  _targetCurrent = {};
  _index = -1;
  _targetPos = kIdleAim + lb::Random::Game().InsideUnitCircle();
}

// Needs targetNumber above 0. Draws again until the enemy differs from the last one, so the blade
// hops between two or more; a lone enemy is simply aimed at again.
void AlphaSkill::ScanTarget() {
  Enemy* current = _targetCurrent.TryGet();
  int i = lb::Random::Range(0, targetNumber);
  while (targetNumber > 1 && _targets[static_cast<size_t>(i)].TryGet() == current) i = lb::Random::Range(0, targetNumber);
  _targetCurrent = _targets[static_cast<size_t>(i)];
  if (Enemy* e = _targetCurrent.TryGet())
    _targetPos = e->GetHeadPos() + lb::Random::Game().InsideUnitCircle() * kAimSpread;
}

bool AlphaSkill::SetupBezier() {
  if (!isFirst) {
    if (_expEff)
      if (auto pool = PoolByID::Instance()) pool->GetClone(_expEff, Owner().Position(), 0);
    Enemy* hit = _targetCurrent.TryGet();
    // The enemy may have gone during the leg; the spark and the bounce count go on without a hit.
    if (hit && hit->Owner().ActiveInHierarchy()) {
      hit->DamagedAction(_damage, TypyTextDamage::SMALL);
      BattleFx::PlaySound(Sound::ASSASIN_ATTACK, 0.6f);
    }
    // With _bounceNumber at 5, the legs end on 5, 4, 3, 2 and 1, and the last releases the blade:
    // five legs, up to five hits.
    const int before = bounce--;
    if (before <= 1) {
      SkillObjects::Release(Owner());
      return false;
    }
  }
  SetupTarget();
  if (_index != -1) ScanTarget();
  _t0 = lb::Time::TimeSinceStart();
  _fromPos = Owner().Position();
  // A fifth of the leg's length, so 3 units give 0.6; the floor keeps it above zero when start and
  // aim coincide.
  _distance = std::max(lb::Vec2::Distance(_fromPos, _targetPos) / 5, 1e-3f);
  isFirst = false;
  return true;
}

// True while x lies between the leg's start and its aim. On a leg from 0 to 2, x = 1 gives -1 * 1
// = -1, and x = 2.1 gives -2.1 * -0.1 = 0.21, which is past the end. y is not looked at.
bool AlphaSkill::CheckValidPos() const {
  const float x = Owner().Position().x;
  return (_fromPos.x - x) * (_targetPos.x - x) <= 0;
}

void AlphaSkill::Move() { BezierLogic::Bezier1(_t0, _speed, _fromPos, _targetPos, Owner(), true, _oldPos, _distance); }

void AlphaSkill::OnUpdate() {
  if (!thrown_) return;
  if (lb::SceneObject* l = look.TryGet()) l->SetLocalRotation(l->LocalRotation() - kSpinPerSecond * lb::Time::DeltaTime());
  // Only a blade with a target can end its leg by coming near; a wandering one ends it by passing
  // the aim in x, tested after the move.
  if (_targetCurrent && lb::Vec2::Distance(Owner().Position(), _targetPos) <= kArrival && !SetupBezier()) return;
  Move();
  if (!CheckValidPos() && !SetupBezier()) return;
}

namespace AssassinSkillTemplates {

lb::TemplatePtr Blade() {
  return std::make_shared<const lb::Template>(kBlade, [](lb::SceneObject* parent) {
    lb::SceneObject* root = lb::SceneObject::Create(kBlade, parent);
    lb::SceneObject* trail = lb::SceneObject::Create("Trail", root);
    trail->SetLocalPosition({-0.12f, 0});
    SkillObjects::Draw(trail, SkillObjects::Flat("assassin_blade_trail", lb::ShapeKind::Capsule, {0.36f, 0.1f},
                                                 Palette::AssassinAccent, 0.45f), 5);
    // OnUpdate turns this child alone, so the trail keeps the root's direction while the blade
    // spins.
    lb::SceneObject* look = lb::SceneObject::Create("Look", root);
    SkillObjects::Draw(look, BladeSprite(), 6);
    auto* blade = root->AddComponent<AlphaSkill>();
    blade->_expEff = BladeHit();
    blade->look = lb::Ref<lb::SceneObject>(look);
    return root;
  });
}

// The static makes every call return the same template, so the one a blade holds and the one
// Register adds are the same object.
lb::TemplatePtr BladeHit() {
  static const lb::TemplatePtr hit = std::make_shared<const lb::Template>(kBladeHit, [](lb::SceneObject* parent) {
    lb::SceneObject* root = lb::SceneObject::Create(kBladeHit, parent);
    SkillObjects::Draw(root, SkillObjects::Flat("assassin_blade_spark", lb::ShapeKind::Star, {0.5f, 0.5f},
                                                Palette::AssassinAccent, 0.85f, Palette::AssassinDark), 7);
    root->AddComponent<SkillEffectLifetime>()->seconds = 0.25f;
    return root;
  });
  return hit;
}

lb::TemplatePtr ShadowVeil() {
  return std::make_shared<const lb::Template>(kShadowVeil, [](lb::SceneObject* parent) {
    lb::SceneObject* root = lb::SceneObject::Create(kShadowVeil, parent);
    SkillObjects::Draw(root, SkillObjects::Flat("assassin_shadow_veil", lb::ShapeKind::Ellipse, {0.9f, 1.2f},
                                                Palette::AssassinShadow, 0.45f), 4);
    lb::SceneObject* ring = lb::SceneObject::Create("Ring", root);
    SkillObjects::Draw(ring, SkillObjects::Flat("assassin_shadow_ring", lb::ShapeKind::Ring, {1.0f, 1.3f},
                                                Palette::AssassinAccent, 0.6f), 5);
    root->AddComponent<DestroyAfterTimeControl>();
    return root;
  });
}

void Register(lb::Assets& assets) {
  assets.RegisterTemplate(Blade());
  assets.RegisterTemplate(BladeHit());
  assets.RegisterTemplate(ShadowVeil());
}

}  // namespace AssassinSkillTemplates

/*
 * Flies the Mage's fire ball and builds the objects his skills place on the field. Launch takes a
 * snapshot of the live enemies and aims the first curved leg; from then on OnUpdate first checks
 * arrival in ChangeTarget and then moves the ball along the curve in Move. Arrival near the aimed
 * point may deal damage, and it always takes a new snapshot and starts a new leg. The legs left,
 * the place in the snapshot and dying_ are shared by all these steps, and dying_ stops them once
 * the ball is marked for destruction.
 */
#include "game/battle/skills/mage_skill_templates.h"

#include <cmath>

#include "engine/assets/assets.h"
#include "engine/core/shape.h"
#include "engine/core/time.h"
#include "engine/render/renderer.h"
#include "engine/render/renderers.h"
#include "engine/tween/tween.h"
#include "game/battle/enemies/enemy.h"
#include "game/battle/heroes/hero.h"
#include "game/battle/projectiles/bezier_logic.h"
#include "game/battle/roster/roster_links.h"
#include "game/battle/skills/archer_skill_templates.h"
#include "game/battle/skills/skill_objects.h"
#include "game/battle/texts/text_damage.h"
#include "game/core/pools/pool_by_id.h"
#include "game/core/ui/kit/palette.h"

namespace P = Palette;

// ---- FireBall ----

std::vector<Enemy*> FireBall::Live() const {
  Hero* h = thrower.TryGet();
  return h ? h->Links().LiveEnemies() : std::vector<Enemy*>{};
}

// The object has to stand at its starting point before this call, because BezierSetup reads the
// position as the start of the first leg. The snapshot must come before that leg, which picks its
// target from it.
void FireBall::Launch(lb::Ref<Hero> from, int bounceCount, const BigNumber& damage) {
  thrower = std::move(from);
  _bounceCount = bounceCount;
  Setup(damage);
  _index = -1;
  launched_ = true;
  SetupTarget();
  BezierSetup();
}

void FireBall::SetupTarget() {
  entities.clear();
  for (Enemy* e : Live()) entities.push_back(lb::Ref<Enemy>(e));
  targetNumber = static_cast<int>(entities.size());
  if (targetNumber == 0) {
    _index = -1;
    _targetPos = _targetDefault;
  }
}

// Steps through the snapshot and returns the index to aim at, or -1 when it is empty. With three
// enemies the calls give 0, 1, 2, 2, 2 as long as the list stays the same.
int FireBall::ScanTarget() {
  if (targetNumber == 0) {
    _targetPos = _targetDefault;
    return -1;
  }
  if (_index == targetNumber - 1) {
    // After one pass the ball keeps aiming at the last enemy of the list.
    SetupTarget();
    if (targetNumber == 0) return -1;
    // The fresh snapshot may be shorter than the old one, so the index is brought back into range
    // before it is used.
    if (_index >= targetNumber) _index = 0;
    return _index;
  }
  _index = _index + 1 >= targetNumber ? 0 : _index + 1;
  return _index;
}

void FireBall::BezierSetup() {
  if (dying_) return;
  const lb::Vec2 start = Owner().Position();
  _targetCurrent = nullptr;
  if (targetNumber > 0) {
    const int i = ScanTarget();
    if (i >= 0) {
      // If the enemy is gone, _targetCurrent stays empty, and the next ChangeTarget takes a new
      // snapshot. The head position is read once per leg, so the ball does not follow an enemy
      // that moves.
      if (Enemy* e = entities[static_cast<size_t>(i)].TryGet()) {
        _targetCurrent = lb::Ref<Enemy>(e);
        _targetPos = e->GetHeadPos();
      }
    }
  } else {
    _targetPos = _targetDefault;
  }
  _t0 = lb::Time::TimeSinceStart();
  _fromPos = start;
  const lb::Vec2 d = _targetPos - start;
  // On a nearly level leg to the left the perpendicular would point down; the flipped sign makes
  // such legs arch upwards, as those to the right do.
  const float side = (std::fabs(d.y) <= kHitDistance && _targetPos.x < start.x) ? -1.0f : 1.0f;
  const float distance = d.Length();
  const lb::Vec2 perp = lb::Vec2{-side * d.y, side * d.x}.Normalized();
  // From (0, 0) to (3, 0) the middle is (1.5, 0) and the offset is 3 / 1.5 = 2 upwards, so the
  // control point is (1.5, 2).
  _midPos = (start + _targetPos) * 0.5f + perp * (distance / 1.5f);
  _distance = distance * 0.5f;
  // Each call spends one count, the first leg included. Launched with 5, the ball gets four legs
  // to fly, and the fifth call destroys it.
  if (--_bounceCount <= 0) {
    dying_ = true;
    lb::Destroy(&Owner());
  }
}

void FireBall::ChangeTarget() {
  Enemy* target = _targetCurrent.TryGet();
  // Without a target a new leg is set up on every update, so on an empty field the ball uses up
  // its count within a few frames instead of waiting for enemies.
  if (!target) {
    SetupTarget();
    BezierSetup();
    return;
  }
  if (!target->Owner().ActiveInHierarchy()) {
    BezierSetup();
    return;
  }
  if (lb::Vec2::Distance(Owner().Position(), _targetPos) > kHitDistance) return;
  const std::vector<Enemy*> live = Live();
  // Damage needs the snapshot and the present list to agree in size and in the enemy at _index;
  // the equal size also keeps the index in range for live. If an enemy fell during the flight and
  // the count changed, the arrival only spends the leg. The last test keeps the same enemy from
  // being struck twice in a row.
  if (_index >= 0 && targetNumber == static_cast<int>(live.size()) &&
      entities[static_cast<size_t>(_index)].TryGet() == live[static_cast<size_t>(_index)] &&
      live[static_cast<size_t>(_index)] != _oldTarget.TryGet()) {
    Enemy* hit = live[static_cast<size_t>(_index)];
    _oldTarget = lb::Ref<Enemy>(hit);
    if (auto pool = PoolByID::Instance(); !pool.IsEmpty() && _expEff) pool->GetClone(_expEff, Owner().Position(), 0);
    ++hits;
    hit->DamagedAction(_damage, TypyTextDamage::SMALL);
  }
  SetupTarget();
  BezierSetup();
}

void FireBall::Move() {
  if (_distance <= 0) return;
  BezierLogic::Bezier2(_t0, _speed, _fromPos, _targetPos, _midPos, Owner(), false, _oldPos, _distance);
  if (Owner().Position().y < kFloor && !dying_) {
    dying_ = true;
    lb::Destroy(&Owner());
  }
}

void FireBall::OnUpdate() {
  if (!launched_ || dying_) return;
  ChangeTarget();
  // ChangeTarget may have ended the ball, so dying_ is tested again before it moves.
  if (!dying_) Move();
}

void FireBall::OnDestroy() {
  // A ball that was never launched leaves no blast.
  if (!launched_ || !_expEff) return;
  if (auto pool = PoolByID::Instance(); !pool.IsEmpty()) pool->GetClone(_expEff, Owner().Position(), 0);
}

// ---- Templates ----

namespace MageSkillTemplates {

lb::TemplatePtr FireBlast() {
  return std::make_shared<const lb::Template>(kFireBlast, [](lb::SceneObject* parent) {
    lb::SceneObject* root = lb::SceneObject::Create(kFireBlast, parent);
    SkillObjects::Draw(root, SkillObjects::Flat("mage_fire_blast", lb::ShapeKind::Ellipse, {0.5f, 0.5f}, P::FireBlast, 0.7f), 6);
    lb::SceneObject* core = lb::SceneObject::Create("Core", root);
    SkillObjects::Draw(core, SkillObjects::Flat("mage_fire_blast_core", lb::ShapeKind::Ellipse, {0.25f, 0.25f}, P::FireBallCore, 0.9f), 7);
    lb::Tween::Scale(root, 1.6f, 0.25f);
    // The lifetime is a little longer than the 0.25 of the growth, so the tween can finish.
    root->AddComponent<SkillEffectLifetime>()->seconds = 0.3f;
    return root;
  });
}

lb::TemplatePtr FireBallTemplate() {
  return std::make_shared<const lb::Template>(kFireBall, [](lb::SceneObject* parent) {
    lb::SceneObject* root = lb::SceneObject::Create(kFireBall, parent);
    SkillObjects::Draw(root, SkillObjects::Flat("mage_fire_ball", lb::ShapeKind::Ellipse, {0.32f, 0.32f}, P::FireBall, 0.95f), 6);
    lb::SceneObject* core = lb::SceneObject::Create("Core", root);
    SkillObjects::Draw(core, SkillObjects::Flat("mage_fire_ball_core", lb::ShapeKind::Ellipse, {0.16f, 0.16f}, P::FireBallCore, 1), 7);
    auto* trail = root->AddComponent<lb::TrailRenderer>();
    trail->sortingLayer = lb::SortingLayer::Effect;
    trail->orderInLayer = 5;
    trail->time = 0.25f;
    trail->startWidth = 0.22f;
    trail->endWidth = 0;
    trail->startColor = P::FireBall;
    trail->endColor = P::FireBlast.WithAlpha(0);
    auto* ball = root->AddComponent<FireBall>();
    // The blast template is made here for each ball, so the ball does not look it up in the
    // assets.
    ball->_expEff = FireBlast();
    return root;
  });
}

lb::TemplatePtr HealGlow() {
  return std::make_shared<const lb::Template>(kHealGlow, [](lb::SceneObject* parent) {
    lb::SceneObject* root = lb::SceneObject::Create(kHealGlow, parent);
    lb::SceneObject* ring = lb::SceneObject::Create("Ring", root);
    ring->SetLocalPosition({0, 0.4f});
    SkillObjects::Draw(ring, SkillObjects::Flat("mage_heal_glow", lb::ShapeKind::Ellipse, {0.7f, 0.9f}, P::MageHeal, 0.45f), 3);
    lb::Tween::LocalMoveY(ring, 0.9f, 0.6f);
    root->AddComponent<SkillEffectLifetime>()->seconds = 0.7f;
    return root;
  });
}

lb::TemplatePtr TrioSpark() {
  return std::make_shared<const lb::Template>(kTrioSpark, [](lb::SceneObject* parent) {
    lb::SceneObject* root = lb::SceneObject::Create(kTrioSpark, parent);
    for (int i = 0; i < 3; ++i) {
      lb::SceneObject* s = lb::SceneObject::Create("Spark", root);
      // The sparks start at x -0.12, 0 and 0.12, the middle one 0.05 higher; all rise to the same
      // height.
      s->SetLocalPosition({-0.12f + 0.12f * static_cast<float>(i), 0.05f * static_cast<float>(i % 2)});
      SkillObjects::Draw(s, SkillObjects::Flat("mage_trio_spark", lb::ShapeKind::Ellipse, {0.1f, 0.1f}, P::MageAccent, 0.9f), 6);
      lb::Tween::LocalMoveY(s, 0.5f, 0.4f);
    }
    root->AddComponent<SkillEffectLifetime>()->seconds = 0.5f;
    return root;
  });
}

void Register(lb::Assets& assets) {
  assets.RegisterTemplate(FireBallTemplate());
  assets.RegisterTemplate(FireBlast());
  assets.RegisterTemplate(HealGlow());
  assets.RegisterTemplate(TrioSpark());
}

}  // namespace MageSkillTemplates

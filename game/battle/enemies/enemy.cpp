/*
 * Drives one enemy from spawn through walking, attacking and being hit to its death and return to
 * the pool. SetEnemyData begins a life, OnUpdate walks and attacks, and a hit passes from
 * OnContactEnter through DamagedAction to CheckDie. dying_ marks an enemy past its last hit, and
 * life_ numbers the lives so that a late routine can tell a reused enemy from the one it was
 * started for. Heroes, stage and rewards are reached through EnemyLinks, with neutral answers
 * where a link is unbound. Effect objects are held as loans, one per kind, and handed back when
 * the enemy is hidden.
 */
#include "game/battle/enemies/enemy.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/tween/tween.h"
#include "game/battle/effects/a_effect.h"
#include "game/battle/effects/effect_templates.h"
#include "game/battle/effects/timed_effects.h"
#include "game/battle/enemies/enemy_links.h"
#include "game/battle/enemies/enemy_manager.h"
#include "game/battle/heroes/health_bar.h"
#include "game/battle/projectiles/bullet.h"
#include "game/battle/texts/text_damage.h"
#include "game/core/balance/default_value.h"
#include "game/core/balance/formula_sources.h"
#include "game/core/balance/formulas.h"
#include "game/core/balance/shared_constants.h"
#include "game/core/events/event_manager.h"
#include "game/core/pools/common_templates.h"
#include "game/core/pools/pool_by_id.h"
#include "game/core/pools/pool_manager.h"
#include "game/core/routines/routine_handler.h"
#include "game/core/routines/wait_for_second_cache.h"
#include "game/core/session/game_session.h"

namespace {
PoolManager* Pools() { return PoolManager::Instance().TryGet(); }

// Extra parameters are accepted; too few are logged and the caller skips the effect, so the
// indexed reads in Resolve stay in range.
bool Needs(const std::vector<float>& pars, size_t count, EffectAttach eff) {
  if (pars.size() >= count) return true;
  lb::Log::Error("effect " + std::string(ToString(eff)) + " needs " + std::to_string(count) + " parameters, got " +
                 std::to_string(pars.size()));
  return false;
}

// What an unbound link answers: the neutral value, without a call.
template <class R, class F, class... Args>
R Ask(const std::function<F>& link, R neutral, Args&&... args) {
  return link ? link(std::forward<Args>(args)...) : neutral;
}
template <class F, class... Args>
void Tell(const std::function<F>& link, Args&&... args) {
  if (link) link(std::forward<Args>(args)...);
}
}  // namespace

namespace {
// Kept in the game session, so all enemies of a session share one count; the accessor returns a
// reference that CheckDie raises and resets in place.
struct DefeatCount {
  int counterEnemyDie = 0;
};
}  // namespace

int& Enemy::counterEnemyDie() { return GameSession::Current().Get<DefeatCount>().counterEnemyDie; }

const EnemyLinks& Enemy::Links() const {
  // Stands in when the enemy has no live manager, so callers need no null test. The returned
  // reference may belong to the manager, so fetch it again after a wait, as CheckDie does.
  static const EnemyLinks unbound;
  const EnemyManager* manager = owner.TryGet();
  return manager ? manager->links : unbound;
}

// ---- states ----

float Enemy::SetState(EntityState newState) {
  // The result comes from SetAnim, and callers use it as the length of the clip: AttackAction
  // times its bullets by it and CheckDie waits it out. ATTACK leaves isMove as it was.
  state = newState;
  switch (newState) {
    case EntityState::IDLE:
      canAttack = true;
      isMove = false;
      break;
    case EntityState::MOVE:
      canAttack = false;
      isMove = true;
      break;
    case EntityState::ATTACK: canAttack = true; break;
    case EntityState::DIE:
      canAttack = false;
      isMove = false;
      // Stops further contacts with the body; OnHide switches the collider on again for the next
      // life.
      if (lb::Collider* c = coll.TryGet()) c->SetEnabled(false);
      break;
    case EntityState::STUN:
      canAttack = false;
      // The enemy is stored as IDLE with attacks barred, so SetAnim already sees IDLE.
      // StunDuration works differently: it writes STUN to the field without coming through here.
      state = EntityState::IDLE;
      break;
    default: break;
  }
  return SetAnim();
}

void Enemy::IdleAction() { SetState(EntityState::IDLE); }

// Shows the death only: gold, the kill count and the return to the pool belong to CheckDie.
void Enemy::DieAction() {
  if (HealthBarControl* bar = healthBarControl.TryGet()) bar->HideHealthBar();
  SetState(EntityState::DIE);
}

float Enemy::GetPercentBlood() const {
  // Avoids a division by zero before the base health is set. Otherwise 25 of 100 gives 0.25.
  if (!(hpBase > BigNumber(0))) return 0;
  return (hpCurrent / hpBase).ToFloat();
}

bool Enemy::IsBoss() const { return enemyData && enemyData->IsBoss(); }

lb::Vec2 Enemy::GetOnHeadPos() const {
  return enemyData ? Owner().TransformPoint(enemyData->headPoint) : Entity::GetOnHeadPos();
}

// ---- lifecycle ----

void Enemy::OnCreate() {
  Entity::OnCreate();
  isMove = true;
  if (healthBarControl.IsEmpty())
    if (auto* bar = Owner().GetComponentInChildren<HealthBarControl>(true))
      healthBarControl = lb::Ref<HealthBarControl>(bar);
}

void Enemy::OnHide() {
  Entity::OnHide();
  lb::Tween::KillTarget(&Owner(), true);
  // Speed, flags and the stun counter are reset by hand because the routines that would restore
  // them are stopped here. Routines on the static runner go on, and check the life number or the
  // loan themselves.
  speedMiddleware = 1;
  if (lb::SkeletonAnimation* a = anim.TryGet()) a->timeScale = 1;
  StopAllRoutines();
  slowRoutine = lb::RoutineHandle();
  RemoveAllSubGO();
  isStuning = false;
  canAttack = false;
  isSlowly = false;
  counterStun = 0;
  if (lb::Collider* c = coll.TryGet()) c->SetEnabled(true);
}

// ---- spawn ----

void Enemy::SetEnemyData(std::shared_ptr<const EnemyData> data) {
  // A missing kind is refused before anything changes, so a failed call leaves the previous state
  // intact.
  if (!data) throw std::invalid_argument("an enemy needs a kind");
  enemyData = std::move(data);
  dying_ = false;
  // A stun reset still waiting from the previous life compares this number and gives up.
  ++life_;
  if (HealthBarControl* bar = healthBarControl.TryGet()) {
    bar->Owner().SetLocalPosition(enemyData->GetHealthbarPosition());
    bar->Owner().SetLocalScale(enemyData->GetHealthbarScale());
  }
  ApplyArchetype();
  if (EnemyManager* manager = owner.TryGet()) manager->AddEnemy(this);

  const EnemyLinks& links = Links();
  const int stage = FormulaSources::StageCurrent();
  // The base values come first, because the gold bonus and the starting health below build on
  // them.
  Formulas::CalculateEnemyInfo(hpBase, stage, goldDropBase, damage, Ask(links.heroHpTotal, BigNumber(0)));
  // The bonuses are added together, not multiplied: 0.2, 0.3 and 0.1 give 1.6 times the base gold.
  const float bonus = 1.0f + FormulaSources::Artifact().gold_drop + FormulaSources::Milestone().increaseGoldDrop +
                      Ask(links.heroGoldDropBonus, 0.0f);
  goldDropBase = goldDropBase * BigNumber(bonus);
  // Only the current health is scaled: with a factor of 0.8 an enemy of 100 starts at 80 while
  // hpBase stays 100. ReCalculatorHpAfterFAK divides the factor out again.
  hpCurrent = hpBase * BigNumber(Ask(links.firstAidEffect, 1.0f));
  StartRoutine(StartFSMEnemy());
}

void Enemy::ApplyArchetype() {
  lb::SkeletonAnimation& skeleton = anim.Get();
  // The old tracks belong to the previous kind's skeleton, so they are cleared before the data is
  // swapped. AwakeSkeleton comes last, when the new data is in place. Collider and shadow are
  // optional, the skeleton is not.
  skeleton.ClearTracks();
  Owner().SetLocalScale(enemyData->GetLocalScale());
  skeleton.SetSkeletonData(enemyData->GetSkeletonData());
  const EnemyData::Archetype arch = enemyData->GetDataEnemyArchetype();
  if (lb::Collider* c = coll.TryGet()) c->SetBox(arch.sizeCollider, arch.offsetCollider);
  if (lb::SceneObject* s = shadow.TryGet()) {
    auto [pos, scale] = enemyData->GetShadowInfo();
    s->SetLocalPosition(pos);
    s->SetLocalScale(scale);
  }
  AwakeSkeleton();
}

lb::Routine Enemy::StartFSMEnemy() {
  if (HealthBarControl* bar = healthBarControl.TryGet()) {
    bar->SetupHealthBar(1);
    bar->ShowHealthBar();
  }
  co_await WaitForSecondCache::WAIT_TIME_MIN;
  SetState(EntityState::MOVE);
}

// ---- walking and cooldown ----

void Enemy::Countdown(float dt) {
  if (timeCooldownAttackBase > 0) timeCooldownAttackBase -= dt;
}

void Enemy::OnFixedUpdate() { Countdown(lb::Time::FixedDeltaTime()); }

// OnFixedUpdate already runs the same cooldown down, so a call here takes frame time off on top of
// that.
void Enemy::CalculateTimeCooldown() { Countdown(lb::Time::DeltaTime()); }

void Enemy::OnUpdate() {
  const EnemyLinks& links = Links();
  // Unbound links count as a running game with no living heroes, so such an enemy walks but does
  // not attack.
  if (!Ask(links.isPlaying, true) || isStuning) return;
  if (canAttack && timeCooldownAttackBase <= 0 && Ask(links.heroAliveCount, 0) > 0) AttackAction();
  if (isMove && enemyData) {
    lb::SceneObject& o = Owner();
    lb::Vec2 p = o.Position();
    // Walks towards smaller x. With speed 2, a slow of 0.3 and a frame of 0.02 seconds the step is
    // 2 * 0.7 * 0.02 = 0.028.
    p.x -= enemyData->GetSpeedMove() * speedMiddleware * lb::Time::DeltaTime();
    o.SetPosition(p);
    if (p.x <= idleTarget.x) {
      // IDLE clears isMove, so arrival is handled once per walk. The random first cooldown keeps
      // enemies that arrive together from attacking in unison.
      SetState(EntityState::IDLE);
      timeCooldownAttackBase = lb::Random::Range(0.0f, 1.0f);
    }
  }
}

// ---- attack ----

void Enemy::AttackAction() {
  // The speed test also protects the division below from a stunned enemy's zero.
  if (isStuning || speedMiddleware <= 0 || !enemyData) return;
  // A slowed enemy attacks less often: a cooldown of 3 at half speed becomes 6, plus up to 2
  // random seconds.
  timeCooldownAttackBase = enemyData->GetTimeAttackCooldown() / speedMiddleware + lb::Random::Range(0.0f, 2.0f);
  const float t = SetState(EntityState::ATTACK);
  StartRoutine(ResetToIdleAnim(t, false));
  const std::vector<lb::Vec2> targets = Ask(Links().heroAliveBodyPoints, std::vector<lb::Vec2>{});
  if (targets.empty()) return;
  // The attack delay counts back from the end of the clip: a clip of 1.2 and a delay of 0.4
  // release the bullet after 0.8 seconds.
  const float after = t - enemyData->GetTimeAttackDelay();
  if (IsBoss()) {
    // A boss fires at each living hero, but only the first bullet is the main one, so the volley
    // makes one sound.
    for (size_t i = 0; i < targets.size(); ++i) StartRoutine(InstantiateBullet(after, targets[i], i == 0));
    return;
  }
  const int index = lb::Random::Range(0, static_cast<int>(targets.size()));
  StartRoutine(InstantiateBullet(after, targets[index], true));
}

PoolName Enemy::GetNameBullet() const {
  // Animated bullets have a pool of their own; other bullets with data share the archetype pool
  // and get their data after the pop. Without a kind or bullet data the default is used.
  const auto& data = enemyData ? enemyData->GetBulletData() : nullptr;
  if (!data) return PoolName::ENEMY_BULLET_DEFAULT;
  if (data->GetName() == PoolName::ENEMY_BULLET_ANIM) return PoolName::ENEMY_BULLET_ANIM;
  return PoolName::ENEMY_BULLET_ARCHETYPE;
}

lb::Routine Enemy::InstantiateBullet(float after, lb::Vec2 targetPos, bool isMainBullet) {
  if (isMainBullet) {
    const bool isThrow = lb::Random::Range(0, 100) < 51;
    BattleFx::PlaySound(isThrow ? Sound::ENEMY_THROW : Sound::ENEMY_SHOOT, 1);
  }
  co_await WaitForSecondCache::GetWFSCache(after);
  // The enemy may have died or been stunned during the wait; the shot is then dropped.
  if (state == EntityState::DIE || dying_ || isStuning) co_return;
  // The muzzle is read now, since the enemy may have moved, while the target is still the point
  // chosen when the attack began.
  bulletPos = GetWeaponPos();
  nameBullet = GetNameBullet();
  if (nameBullet == PoolName::ENEMY_BULLET_ANIM) bulletPos.y -= 1.1f;
  Bullet* bullet = PoolManager::Instance()->PopPoolWithComponent<Bullet>(nameBullet, bulletPos, 0);
  if (!bullet) co_return;
  if (const auto& data = enemyData->GetBulletData()) bullet->SetupDataEnemyBullet(data, IsBoss() ? 2.0f : 1.0f, nameBullet);
  bullet->Setup(HeroName::NULL_, BigNumber(0), false, damage, EffectSend::NULL_, bulletPos, targetPos, -1, 1);
}

// ---- being hit ----

void Enemy::OnContactEnter(lb::Collider& other) {
  // Bullets that meet an enemy too far to the right pass on without losing a hit, because the
  // counter is lowered only after all these tests.
  if (Owner().Position().x > DefaultValue::X_POS_START_COLL) return;
  if (other.Owner().tag != TagManager::BULLET_HERO) return;
  if (dying_) return;
  Bullet* bullet = other.Owner().GetComponent<Bullet>();
  if (!bullet) return;
  // Stored before heroHit is asked, since that call receives this enemy and Resolve marks the
  // stored bullet as critical.
  bulletFromHero = lb::Ref<Bullet>(bullet);
  const EnemyLinks& links = Links();
  DamageResult hit;
  if (std::optional<DamageResult> byHero = Ask(links.heroHit, std::optional<DamageResult>{}, bullet->heroName, *this)) {
    hit = *byHero;
    // Side bullets do half damage: 100 becomes 50. The weapon's own damage, used when no hero
    // answers, is not halved.
    if (!bullet->isMainBullet) hit.damage = hit.damage / BigNumber(2);
  } else {
    hit = Ask(links.weaponHit, DamageResult{});
  }
  damageFromHero = hit.damage;
  // Counts the contacts a bullet has left: one starting at 3 passes two enemies and ends at the
  // third.
  bullet->_counterColl -= 1;
  if (bullet->_counterColl <= 0) bullet->Inactive();
  DamagedAction(damageFromHero, hit.isCrit ? TypyTextDamage::NORMAL : TypyTextDamage::SMALL);
  // A killing hit ends the enemy here: a stun must not pull it out of DIE.
  if (hit.isStun && !dying_) {
    SetState(EntityState::STUN);
    // Runs on the static runner, so hiding the enemy does not cancel it; the life number passed
    // along does that job.
    RoutineHandler::StartStaticRoutine(SkillStunReset(lb::Ref<Enemy>(this), life_, kSkillStunTime));
  }
}

lb::Routine Enemy::SkillStunReset(lb::Ref<Enemy> self, uint64_t life, float time) {
  co_await WaitForSecondCache::GetWFSCache(time);
  Enemy* e = self.TryGet();
  // An enemy stunned in life 4 and reused as life 5 is left alone, as is one that is dying.
  if (!e || e->life_ != life || e->dying_ || e->state == EntityState::DIE) co_return;
  if (!e->Owner().ActiveInHierarchy()) co_return;
  e->SetState(EntityState::IDLE);
}

// ---- taking damage and death ----

void Enemy::DamagedAction(BigNumber damaged, TypyTextDamage typeText) {
  // A dying enemy is past its last hit: more damage would start a second
  // death (a second gold drop, kill count and stage end).
  if (dying_ || !Owner().ActiveInHierarchy()) return;
  Entity::DamagedAction(damaged, typeText);
  // Capped at the health left: a hit of 100 on 30 takes 30, so health ends at exactly 0 and the
  // stage bar is not charged for the excess.
  const BigNumber amount = hpCurrent > damaged ? damaged : hpCurrent;
  hpCurrent = hpCurrent - amount;
  if (HealthBarControl* bar = healthBarControl.TryGet()) bar->SetupHealthBar(GetPercentBlood());
  Tell(Links().stageBarDamaged, amount);
  // Started after each hit; it ends at once while health remains.
  StartRoutine(CheckDie());
}

lb::Routine Enemy::CheckDie() {
  if (dying_ || hpCurrent > BigNumber(0)) co_return;
  // Set before the first wait, so a second hit during the death clip cannot start another death.
  dying_ = true;
  BattleFx::PlaySound(Sound::ENEMY_ZOMBIE_DEATH, 1);
  // Gold drops as the clip begins, whereas the kill count and the stage change wait for its end.
  Tell(Links().dropGold, Owner().Position() + lb::Vec2{0, 0.5f}, goldDropBase, enemyData->GetCoinHolding());
  const float t = SetState(EntityState::DIE);
  // Taken off the list before the wait, so the HaveEnemy test below asks about the others only.
  if (EnemyManager* manager = owner.TryGet()) manager->DeleteEnemy(this);
  co_await WaitForSecondCache::GetWFSCache(t);
  counterEnemyDie() += 1;
  // Kills are reported in batches of five. The count restarts even when UpdateArchievement has
  // nothing left to report.
  if (counterEnemyDie() >= 5) {
    UpdateArchievement();
    counterEnemyDie() = 0;
  }
  EventManager::CallEvent(GameEvent::DIE_ENEMY);
  // Looked up again, because the manager may have gone while the clip played.
  EnemyManager* manager = owner.TryGet();
  const EnemyLinks& links = Links();
  // The last enemy opens the way to the next stage, so this must come before canNextStage is
  // asked.
  if (!manager || !manager->HaveEnemy()) Tell(links.setCanNextStage);
  if (Ask(links.canNextStage, false)) EventManagerWithParam<bool>::CallEvent(GameEvent::NEXT_STAGE_ACTION, true);
  // Must stay last: hiding the enemy runs OnHide, which stops all its routines, this one included.
  PoolManager::Instance()->PushPool(&Owner(), PoolName::ENEMY_ARCHETYPE);
}

void Enemy::UpdateArchievement() {
  const EnemyLinks& links = Links();
  if (Ask(links.defeatEnemiesAllComplete, false)) return;
  Tell(links.reportDefeatEnemies, counterEnemyDie());
}

// Undoes the factor applied at spawn: 40 at a factor of 0.8 becomes 50. The link must still return
// the factor that was used then.
void Enemy::ReCalculatorHpAfterFAK() { hpCurrent = hpCurrent / BigNumber(Ask(Links().firstAidEffect, 1.0f)); }

void Enemy::RenewDamage() {
  Formulas::FormulaDpsEnemy(damage, FormulaSources::StageCurrent(), FormulaSources::IsBossWave());
}

// ---- status effects ----

void Enemy::CreateAEffect(BigNumber damageBase, EffectAttach eff, std::vector<float> pars) {
  Resolve(damageBase, eff, pars);
}

void Enemy::CalculatorDamageFromBullet(Bullet& bullet) {
  if (!bullet._effSend.effAttachList) return;
  // The list is copied, so the loop stays valid if resolving an effect changes the bullet. Each
  // payload rolls its own chance, so one hit can apply several effects.
  const EffectSend::List payloads = *bullet._effSend.effAttachList;
  for (const EffectAttachOnBullet& p : payloads)
    if (p.CalculateProbability()) Resolve(bullet._damageBaseAttach, p._eff, {p._ratio, p._duration});
}

void Enemy::Resolve(const BigNumber& damageBase, EffectAttach eff, const std::vector<float>& pars) {
  // The layout of pars depends on the effect: BURN, POISONED and SLOW read a ratio and then a
  // duration, FREEZE and STUN read the duration first, and the other two need only a ratio.
  switch (eff) {
    case EffectAttach::NULL_: return;
    case EffectAttach::BURN:
    case EffectAttach::POISONED: {
      if (!Needs(pars, 2, eff)) return;
      lb::SceneObject* obj = AddEffect(eff, pars[1], damageBase * BigNumber(pars[0]));
      if (obj) AddSubGO(eff, obj);
      return;
    }
    case EffectAttach::LIGHTING_SHOCK:
      if (Needs(pars, 1, eff)) LightningShockResolve(damageBase * BigNumber(pars[0]));
      return;
    case EffectAttach::SLOW:
      if (Needs(pars, 2, eff)) SlowEffResolve(pars[0], pars[1]);
      return;
    case EffectAttach::FREEZE:
    case EffectAttach::STUN:
      if (Needs(pars, 1, eff) && Owner().ActiveInHierarchy())
        StartRoutine(StunDuration(pars[0], eff == EffectAttach::FREEZE));
      return;
    case EffectAttach::ADD_DAMAGE_BY_HEALTH:
      if (!Needs(pars, 1, eff)) return;
      // The share is taken from the full base health, so 0.05 of 1000 adds 50 even to a nearly
      // dead enemy. Only the damage field changes here, not the health.
      damageFromHero = damageFromHero + hpBase * BigNumber(pars[0]);
      if (Bullet* b = bulletFromHero.TryGet()) b->_isCrit = true;
      return;
  }
}

void Enemy::LightningShockResolve(const BigNumber& dmg) {
  auto* fx = PoolManager::Instance()->PopPoolWithComponent<LightningShockEffect>(PoolName::LIGHTNING_SHOCK_EFFECT,
                                                                                 Owner().Position(), 0);
  if (!fx) return;
  lb::Ref<EnemyManager> manager = owner;
  // Holds the manager and not this enemy, so the effect can go on asking after the enemy has gone.
  // Without a manager it gets an empty list.
  fx->liveEnemies = [manager] {
    const EnemyManager* m = manager.TryGet();
    return m ? m->LiveEntities() : std::vector<Entity*>{};
  };
  fx->Setup(*this, 0, dmg);
}

void Enemy::SlowEffResolve(float ratio, float duration) {
  // Slows do not stack, and a stunned enemy, already at speed 0, takes none.
  if (isStuning || !Owner().ActiveInHierarchy() || isSlowly) return;
  slowRoutine = StartRoutine(SlowDuration(ratio, duration));
}

lb::Routine Enemy::SlowDuration(float ratio, float duration) {
  co_await lb::NextFrame();
  // Two slows can start in the same frame, because isSlowly is set only after the wait. The later
  // one goes on only if it is stronger: at speed 0.7 a ratio of 0.5 continues and a ratio of 0.2
  // ends here.
  if (isSlowly && !(speedMiddleware > 1 - ratio)) co_return;
  isSlowly = true;
  SetupSpeedImmediately(1 - ratio);
  if (PoolManager* pools = Pools()) {
    lb::SceneObject* marker = pools->PopPool(PoolName::SLOW_EFF, Owner().Position(), 0);
    marker->SetParent(&Owner(), false);
    // Must be set in the frame of the pop, because the marker's timer reads it one frame after
    // being shown.
    if (auto* timer = marker->GetComponent<InactiveOnTime>()) timer->SetTime(duration);
    marker->SetLocalPosition(IsBoss() ? VectorDefault::SLOW_POS_BOSS : VectorDefault::SLOW_POS);
    marker->SetLocalScale(IsBoss() ? lb::Vec2{2, 2} : lb::Vec2{1, 1});
    // Held like the other markers, so an enemy going back to its pool
    // hands it back instead of carrying it into its next life.
    AddSubGO(EffectAttach::SLOW, marker);
  }
  co_await WaitForSecondCache::GetWFSCache(duration);
  SetupSpeedImmediately(1);
  isSlowly = false;
}

lb::Routine Enemy::StunDuration(float duration, bool isFreeze) {
  const EntityState remembered = state;
  isStuning = true;
  // Counts overlapping stuns so that only the last to end restores the speed. A 2 second stun
  // joined after 0.5 seconds by a 1 second one drops to 1 at 1.5 seconds and to 0 at 2 seconds.
  counterStun += 1;
  // Otherwise the end of the slow would put the speed back to 1 in the middle of the stun.
  if (slowRoutine.IsRunning()) StopRoutine(slowRoutine);
  slowRoutine = lb::RoutineHandle();
  SetupSpeedImmediately(0);
  state = EntityState::STUN;
  if (isFreeze) {
    FreezeEffAnim(duration);
  } else if (PoolManager* pools = Pools()) {
    lb::SceneObject* marker = pools->PopPool(PoolName::STUN_EFFECT, GetHeadPos(), 0);
    // The marker rides on the enemy and hides itself when this stun ends.
    marker->SetParent(&Owner(), true);
    if (auto* timer = marker->GetComponent<InactiveOnTime>()) timer->SetTime(duration);
    AddSubGO(EffectAttach::STUN, marker);
  }
  co_await WaitForSecondCache::GetWFSCache(duration);
  counterStun -= 1;
  if (counterStun <= 0) {
    SetupSpeedImmediately(1);
    isStuning = false;
    // A dead enemy stays dead; its death clip already runs at full speed.
    if (!dying_) state = remembered;
    // The slow stopped above never reached its own reset, and with the flag left on, new slows
    // would be refused.
    isSlowly = false;
  }
}

void Enemy::FreezeEffAnim(float time) {
  PoolByID* clones = PoolByID::Instance().TryGet();
  // The template from the link comes before the shared one. With neither there is no ice, but the
  // stun runs its course all the same.
  lb::TemplatePtr tpl = Ask(Links().icebergTemplate, lb::TemplatePtr{});
  if (!tpl) tpl = EffectTemplates::Iceberg();
  if (!clones || !tpl) return;
  const bool fly = enemyData && enemyData->GetEnemyMoveType() == EnemyMoveType::FLY;
  const lb::Vec2 at = Owner().Position() + lb::Vec2{0, fly ? 0.05f : -0.05f};
  lb::SceneObject* ice = clones->GetClone(tpl, at, 0);
  ice->SetPosition(at);
  ice->SetLocalScale(IsBoss() ? lb::Vec2{1.5f, 1.5f} : lb::Vec2{0.6f, 0.6f});
  AddSubGO(EffectAttach::FREEZE, ice);
  RoutineHandler::StartStaticRoutine(RemoveIceAfter(lb::Ref<Enemy>(this), PooledLoan::Of(ice), time));
}

lb::Routine Enemy::RemoveIceAfter(lb::Ref<Enemy> self, PooledLoan ice, float time) {
  co_await WaitForSecondCache::GetWFSCache(time);
  Enemy* e = self.TryGet();
  if (!e) co_return;
  auto it = e->subSceneObject.find(EffectAttach::FREEZE);
  // Both the object and its use number must match. If a later freeze has replaced the ice, or the
  // same clone has been lent again, this timer leaves it alone.
  if (it != e->subSceneObject.end() && it->second.obj == ice.obj && it->second.uses == ice.uses)
    e->RemoveSubGO(EffectAttach::FREEZE);
}

// ---- sub-objects ----

void Enemy::AddSubGO(EffectAttach kind, lb::SceneObject* obj) {
  if (!obj) return;
  auto it = subSceneObject.find(kind);
  // One loan per kind: a different object still held goes back first, while adding the same object
  // again only renews its loan.
  if (it != subSceneObject.end() && it->second.StillHeld() && it->second.obj.TryGet() != obj) RemoveSubGO(kind);
  subSceneObject[kind] = PooledLoan::Of(obj);
}

void Enemy::RemoveSubGO(EffectAttach kind) {
  auto it = subSceneObject.find(kind);
  if (it == subSceneObject.end()) return;
  // Copied first, because erasing destroys the entry. The entry goes even when the loan has
  // already ended.
  const PooledLoan loan = it->second;
  subSceneObject.erase(it);
  // Only what this enemy still holds goes back: an effect that ended by
  // itself is already in its pool, maybe lent to someone else by now.
  if (!loan.StillHeld()) return;
  lb::SceneObject* obj = loan.obj.TryGet();
  PoolManager* pools = Pools();
  // Each kind returns to the pool it was taken from, the ice by way of PoolByID. A new kind given
  // to AddSubGO needs a case here, or its object is dropped without being handed back.
  switch (kind) {
    case EffectAttach::BURN:
      if (pools) pools->PushPool(obj, PoolName::BURN_EFFECT);
      break;
    case EffectAttach::POISONED:
      if (pools) pools->PushPool(obj, PoolName::POISON_EFFECT);
      break;
    case EffectAttach::SLOW:
      if (pools) pools->PushPool(obj, PoolName::SLOW_EFF);
      break;
    case EffectAttach::STUN:
      if (pools) pools->PushPool(obj, PoolName::STUN_EFFECT);
      break;
    case EffectAttach::FREEZE:
      if (PoolByID* clones = PoolByID::Instance().TryGet()) clones->PushToPool(obj);
      break;
    default: break;
  }
}

void Enemy::RemoveAllSubGO() {
  // Walks a fixed list and not the map, because RemoveSubGO erases entries as it goes. New kinds
  // must be listed here too, since clear() only forgets what is left.
  for (EffectAttach k : {EffectAttach::FREEZE, EffectAttach::STUN, EffectAttach::BURN, EffectAttach::POISONED,
                         EffectAttach::SLOW})
    RemoveSubGO(k);
  subSceneObject.clear();
}

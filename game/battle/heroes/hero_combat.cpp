// Hero combat: the attack cycle and its bullets, damage taken, death and
// revival, healing, the walk into the slot, states and sounds.
#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/tween/tween.h"
#include "game/battle/heroes/health_bar.h"
#include "game/battle/heroes/hero_attached.h"
#include "game/battle/heroes/hero.h"
#include "game/battle/projectiles/bullet.h"
#include "game/battle/roster/roster_links.h"
#include "game/battle/skills/skill_tree.h"
#include "game/battle/texts/text_damage.h"
#include "game/core/audio/sound_manager.h"
#include "game/core/balance/formula_sources.h"
#include "game/core/balance/math_extensions.h"
#include "game/core/game_manager.h"
#include "game/core/pools/pool_manager.h"
#include "game/core/routines/routine_handler.h"
#include "game/core/routines/wait_for_second_cache.h"

namespace {
constexpr float kMaxFirstWait = 1.5f;
// The Nun's shot leaves at this fixed time, whatever her clip length or attack speed.
constexpr float kNunBulletAfter = 0.85f;
constexpr float kMonkFirstBulletAfter = 0.5f;
constexpr float kPayloadRemoveAfter = 0.5f;
constexpr float kStealShare = 0.15f;
// Offset from the weapon point, so a shot without a target flies straight to the right.
constexpr lb::Vec2 kNoTargetAim{5, 0};
constexpr lb::Vec2 kOverBody{0, 0.4f};
constexpr lb::Vec2 kHealthBarAnchor{-0.2f, 0.125f};
constexpr int kVampireImmuneLevel = 50;

// With no game manager the game counts as playing, so heroes still attack in a scene that lacks
// one.
bool GamePlaying() {
  auto gm = GameManager::Instance();
  return !gm || gm->state == GameState::PLAYING;
}

float FrameTime() { return lb::Time::DeltaTime(); }

// A target can die or be switched off while its object still exists, so a live reference alone is
// not enough.
bool TargetUsable(const lb::Ref<Entity>& t) {
  Entity* e = t.TryGet();
  return e && e->state != Entity::EntityState::DIE && e->Owner().ActiveInHierarchy();
}

PoolManager* Pools() {
  auto p = PoolManager::Instance();
  return p.TryGet();
}
}  // namespace

// ---- Engine steps ----

void Hero::OnCreate() {
  Entity::OnCreate();
  // HeroBuilder adds the tree after the Hero, so this lookup may come up empty; the builder then
  // sets skillTree itself.
  if (auto* tree = Owner().GetComponent<SkillTree>()) skillTree = lb::Ref<SkillTree>(tree);
  AwakeSkilltree();
  AwakeItem();
  _effSend = EffectSend(std::make_shared<EffectSend::List>());
}

void Hero::OnShow() { StartRoutine(SetDataByFormula()); }

void Hero::OnStart() { StartAttackScript(); }

void Hero::StartAttackScript() {
  bulletName = heroData ? heroData->attackBaseWeapon : PoolName::NULL_;
  // Each hero draws its own first wait between 0 and 1.5 seconds, which keeps a team that starts
  // together from firing in step.
  timeCooldownAttack = lb::Random::Range(0.0f, kMaxFirstWait);
  damageRuntime = DamageRuntime{false, BigNumber(0)};
  if (level == 1) {
    // The callback runs later and the hero may be gone by then, so it holds a Ref and checks it
    // instead of capturing this.
    lb::Ref<Hero> self(this);
    RoutineUtils::PlayRoutine(
        [self] {
          if (Hero* h = self.TryGet()) h->onHeroHealthBarPos = h->GetOnHeroHealthBar();
        },
        2);
  } else {
    onHeroHealthBarPos = GetOnHeroHealthBar();
  }
}

void Hero::OnUpdate() {
  if (GamePlaying() && state != EntityState::DIE) UpdateAttack();
}

void Hero::OnLateUpdate() {
  // Both timers run down here, outside the GamePlaying check, which holds back only the start of
  // new attacks.
  if (timeCooldownAttack > 0) timeCooldownAttack -= FrameTime();
  LateUpdateDamaged();
}

// Order matters: the origin values come first, then the passive skills, then the HP and damage
// bases, and only then is current HP filled from hpBase. Since OnShow starts this, a hero that is
// shown again gets full health.
lb::Routine Hero::SetDataByFormula() {
  co_await WaitForSecondCache::WAIT_TIME_ZERO_POINT_ONE;
  CalculateHeroOriginInfo();
  if (SkillTree* tree = skillTree.TryGet()) tree->UsingPassiveSkillWhenStart();
  RefreshHPBaseInfo();
  RefreshDamageBaseInfo();
  hpCurrent = hpBase;
  RefreshSpeedHero();
  UpdateHealthBar();
}

// ---- Attack ----

void Hero::UpdateAttack() {
  // Nothing starts without an enemy or during the cooldown. Thor and the default kinds must also
  // be IDLE, while the Monk has no such condition and can attack during his skill.
  if (!Links().HaveEnemy() || timeCooldownAttack > 0) return;
  switch (Kind()) {
    case HeroName::THOR:
      if (state == EntityState::IDLE) {
        state = EntityState::ATTACK;
        AttackActionThor();
      }
      break;
    case HeroName::MONK: AttackActionMonk(); break;
    default:
      if (state == EntityState::IDLE) AttackAction();
      break;
  }
}

void Hero::AttackAction() {
  timeAnimAttackBase = SetState(EntityState::ATTACK);
  if (AttackIncludeEff) AttackIncludeEff();
  // The clip length is added to the cooldown, so the next attack cannot begin before this clip
  // ends. Attack speed divides only the authored part here: 1.2 s at speed 1.5 with a 0.6 s clip
  // gives 0.8 + 0.6 = 1.4 s.
  timeCooldownAttack = heroData->timeAttackCooldown / speedMiddleware + timeAnimAttackBase;
  switch (Kind()) {
    case HeroName::MONK: MonkCreateBullet(); break;
    case HeroName::NUN: CreateBulletNun(); break;
    default: CreateBullet(); break;
  }
  // Returning to IDLE is what lets UpdateAttack start the next attack for these kinds.
  StartRoutine(ResetToIdleAnim(timeAnimAttackBase, false));
}

void Hero::AttackActionThor() {
  timeAnimAttackBase = SetState(EntityState::ATTACK);
  if (AttackIncludeEff) AttackIncludeEff();
  timeCooldownAttack = heroData->timeAttackCooldown / speedMiddleware + timeAnimAttackBase;
  // Unlike AttackAction, no timed return to IDLE is started, so Thor stays in ATTACK until
  // something else changes his state.
  CreateBullet();
}

void Hero::AttackActionMonk() {
  // During a skill the skill's clip keeps playing, and the timing below uses the clip length
  // stored by the last normal attack.
  if (state != EntityState::USING_SKILL) timeAnimAttackBase = SetState(EntityState::ATTACK);
  if (AttackIncludeEff) AttackIncludeEff();
  timeCooldownAttack = heroData->timeAttackCooldown / speedMiddleware + timeAnimAttackBase;
  MonkCreateBullet();
}

void Hero::PickMainTarget() {
  // A hero stays on its target until that target is unusable. With no enemy to pick, mainTarget
  // ends up empty and the shot takes the fallback aim.
  if (!TargetUsable(mainTarget)) mainTarget = lb::Ref<Entity>(Links().RandomEnemy());
}

void Hero::ExtraBullets(float after) {
  const float n = SkillStat(InfoChange::TARGET_COUNT) + static_cast<float>(targetMore);
  // The count is a float and a fraction adds a whole bullet: 2.5 runs i = 0, 1, 2 and gives three.
  // Targets are drawn independently, so two bullets may share an enemy.
  for (int i = 0; static_cast<float>(i) < n; ++i) {
    lb::Ref<Entity> extra(Links().RandomEnemy());
    if (extra) StartRoutine(InstanteBullet(extra, after, false));
  }
}

void Hero::CreateBullet() {
  if (state == EntityState::USING_SKILL) return;
  PickMainTarget();
  if (SetTargetDirectFunc) StartRoutine(SetTargetDirectFunc(timeAnimAttackBase - 0.1f));
  // The authored delay counts back from the end of the clip and shrinks with attack speed: a 0.8 s
  // clip with a delay of 0.3 s at speed 1.5 fires at 0.8 - 0.2 = 0.6 s.
  const float after = timeAnimAttackBase - heroData->timeAttackBaseDelayAnimation / speedMiddleware;
  // The handle is kept so that StopSpawnBullet can cancel this shot before it leaves.
  spawnBulletRoutine = StartRoutine(InstanteBullet(mainTarget, after, true));
  if (SubAttacks) SubAttacks(after);
  // Has to come before ExtraBullets, which reads the targetMore rolled here.
  AddTargetByItem();
  ExtraBullets(after);
}

void Hero::CreateBulletNun() {
  if (state == EntityState::USING_SKILL) return;
  PickMainTarget();
  if (SetTargetDirectFunc) StartRoutine(SetTargetDirectFunc(timeAnimAttackBase - 0.1f));
  spawnBulletRoutine = StartRoutine(InstanteBullet(mainTarget, kNunBulletAfter, true));
  AddTargetByItem();
}

void Hero::MonkCreateBullet() {
  // The Monk may shoot during his skill, so USING_SKILL is let through here where the other kinds
  // stop.
  if (state != EntityState::USING_SKILL && state != EntityState::ATTACK) return;
  PickMainTarget();
  if (SetTargetDirectFunc) StartRoutine(SetTargetDirectFunc(timeAnimAttackBase - 0.1f));
  // The Monk fires twice per attack at the main target: once at a fixed early time and once at the
  // usual moment near the clip's end.
  StartRoutine(InstanteBullet(mainTarget, kMonkFirstBulletAfter, true));
  const float after = timeAnimAttackBase - heroData->timeAttackBaseDelayAnimation / speedMiddleware;
  spawnBulletRoutine = StartRoutine(InstanteBullet(mainTarget, after, true));
  if (SubAttacks) SubAttacks(after);
  AddTargetByItem();
  ExtraBullets(after);
}

void Hero::AddTargetByItem() {
  const float chance = ItemEff(ItemAffect::MORE_SHOT);
  // Rolled anew for each attack; a miss writes 0, so a bonus from the attack before does not carry
  // over.
  targetMore = chance != 0 && MathExtensions::RandomProbability(chance) ? 2 : 0;
}

// The arguments are taken by value because the coroutine outlives the call that started it.
lb::Routine Hero::InstanteBullet(lb::Ref<Entity> target, float after, bool isMainBullet) {
  co_await WaitForSecondCache::GetWFSCache(after);
  // The hero can die during the wait, and the shot is then dropped.
  if (state == EntityState::DIE) co_return;
  if (isMainBullet) PlayAttackSound(HeroSoundType::ATTACK);
  // The start point is read after the wait, so the bullet leaves from where the weapon is now and
  // not from where it was when the attack began.
  const lb::Vec2 from = SetTargetDirectFunc ? GetWeaponPos() : weaponPos->Position();
  Entity* aimed = target.TryGet();
  // The target may have vanished during the wait; the shot is still fired, towards a point 5 units
  // to the right of the weapon.
  const lb::Vec2 aim = aimed ? aimed->GetHeadPos() : weaponPos->Position() + kNoTargetAim;
  PoolManager* pools = Pools();
  if (!pools) co_return;
  lb::SceneObject* obj = pools->PopPool(bulletName, from, 0);
  Bullet* bullet = obj->GetComponent<Bullet>();
  if (!bullet) {
    lb::Log::Error(Owner().Name() + ": pool " + std::string(ToString(bulletName)) + " holds no bullet");
    co_return;
  }
  bullet->Setup(Kind(), dpsOrigin, damageRuntime.isCrit, damageRuntime.damage, _effSend, from, aim, star, 1);
  // Only Thor's hammer needs its thrower, to know whom to fly back to, so other bullets skip this.
  if (auto* hammer = dynamic_cast<ThorBullet*>(bullet)) hammer->SetThrower(*this);
  bullet->SetupOneShot(RuntimeCheckedOneShot());
  bullet->SetBulletMain(isMainBullet);
  // A bullet can hit after its hero is gone, hence the checked Ref.
  bullet->onHitEnemy = [self = lb::Ref<Hero>(this)] {
    if (Hero* h = self.TryGet()) h->StealEffect();
  };
  if (effNeedRemove != EffectAttach::NULL_) {
    lb::Ref<Hero> self(this);
    RoutineUtils::PlayRoutine(
        [self] {
          Hero* h = self.TryGet();
          // Several bullets of one attack can each schedule this removal. The first to run clears
          // the marker and the later ones stop here, so the effect is removed once.
          if (!h || h->effNeedRemove == EffectAttach::NULL_) return;
          h->RemoveEffectFromList(h->effNeedRemove);
          h->effNeedRemove = EffectAttach::NULL_;
        },
        kPayloadRemoveAfter);
  }
  StartRoutine(bullet->TurnOnTrail());
}

bool Hero::RuntimeCheckedOneShot() const {
  // The test for zero is needed because the roll below uses <= and would otherwise let a roll of
  // exactly 0 succeed with no chance at all.
  if (Kind() != HeroName::ZEUS || SkillStat(InfoChange::ONE_SHOT) <= 0) return false;
  return lb::Random::Value() <= SkillStat(InfoChange::ONE_SHOT);
}

void Hero::StopSpawnBullet() {
  if (spawnBulletRoutine.State()) StopRoutine(spawnBulletRoutine);
  spawnBulletRoutine = {};
}

// ---- Damage taken ----

void Hero::OnContactEnter(lb::Collider& other) {
  if (other.Owner().tag != "BulletEnemy") return;
  HitByEnemyBullet(other.Owner());
}

void Hero::HitByEnemyBullet(lb::SceneObject& bulletObject) {
  Bullet* bullet = bulletObject.GetComponent<Bullet>();
  if (!bullet) return;
  SkillTree* tree = skillTree.TryGet();
  BigNumber d(0);
  // Thor's ignored hit still goes through DamagedAction with zero damage, and the bullet is used
  // up as usual.
  if (Kind() == HeroName::THOR && tree && tree->IgnoresEnemyHits()) {
    d = BigNumber(0);
  } else if (Kind() == HeroName::VAMPIRE && level >= kVampireImmuneLevel && tree && tree->BlocksEnemyBullets()) {
    // The blocked bullet is used up and the method returns early, so neither DamagedAction nor the
    // Monk's link sees the hit.
    if (PoolManager* pools = Pools()) pools->PopPool(PoolName::TEXT_IMMUNE, Owner().Position(), 0);
    bullet->TurnOffColl();
    bullet->Inactive();
    return;
  } else {
    // Outside boss waves the two reductions add up instead of multiplying: 0.2 and 0.1 leave 70 %
    // of the damage.
    d = bullet->GetDamage();
    if (FormulaSources::IsBossWave())
      d = d * BigNumber(1 - ItemEff(ItemAffect::ITEM_DECREASE_BOSS_DMG));
    else
      d = d * BigNumber(1 - ItemEff(ItemAffect::ITEM_DECREASE_ENEMY_NORMAL_DMG) -
                        ItemEff(ItemAffect::SKILL_DECREASE_ENEMY_NORMA_DMG));
    // A reduction past 100 % blocks the hit; it never heals.
    if (!(d > BigNumber(0))) d = BigNumber(0);
    // The Monk's share is taken from the already reduced damage: 100 at a ratio of 0.3 sends 30 to
    // the Monk and leaves 70 here. The test against this stops a Monk from sharing with himself.
    if (isLinkWithMonk) {
      Hero* monk = Teammate(HeroName::MONK);
      if (monk && monk != this && monk->skillTree) {
        const BigNumber share = d * BigNumber(monk->skillTree->SharedDamageRatio());
        monk->skillTree->TakeSharedDamage(share);
        d = d - share;
      }
    }
  }
  DamagedAction(d, TypyTextDamage::SMALL);
  bullet->TurnOffColl();
  bullet->Inactive();
}

void Hero::DamagedAction(BigNumber damage, TypyTextDamage typeText) {
  // The dead take no more hits: a second death would raise DIE_HERO twice.
  if (state == EntityState::DIE) return;
  if (damage < BigNumber(0)) damage = BigNumber(0);
  Entity::DamagedAction(damage, typeText);
  const BigNumber h = hpCurrent - damage;
  if (h <= BigNumber(0)) {
    hpCurrent = BigNumber(0);
    UpdateHealthBar();
    // DieAction comes before the event, so listeners of DIE_HERO find the hero in DIE with its
    // collider off. The Monk links are undone after that.
    DieAction();
    HeroEvents::CallEvent(GameEvent::DIE_HERO, this);
    if (isLinkWithMonk) RemoveLinkWithMonk();
    if (Kind() == HeroName::MONK)
      if (SkillTree* tree = skillTree.TryGet()) tree->DestroyLinkHero();
  } else {
    hpCurrent = h;
    UpdateHealthBar();
  }
}

void Hero::DieAction() {
  SkillTree* tree = skillTree.TryGet();
  // The Nun's passive is triggered while she is not yet in DIE.
  if (Kind() == HeroName::NUN && tree) tree->UsingPassiveSkill2(TypeUsing::USING);
  PlayAttackSound(HeroSoundType::DIE);
  // Skills cut whole seconds first, then the item and artifact shares are added up and scale the
  // rest: a cut of 2 s with shares of 0.1 and 0.1 gives (kReviveSeconds - 2) * 0.8.
  timeDieCurrent = (kReviveSeconds - SkillStat(InfoChange::TIME_REVIVE)) *
                   (1 - ItemEff(ItemAffect::DECREASE_REVIVE_HERO_TIME) - FormulaSources::Artifact().hero_time_revive);
  DisableColl();
  SetState(EntityState::DIE);
  HideHealthBar();
  // Makes the hero choose a fresh target after its revival.
  mainTarget = nullptr;
  if (PoolManager* pools = Pools()) pools->PopPool(PoolName::DIE_EFFECT, Owner().Position(), 0);
}

// ---- Revival ----

void Hero::LateUpdateDamaged() {
  if (timeDieCurrent > 0) timeDieCurrent -= FrameTime();
  else CheckRevival();
}

void Hero::CheckRevival() {
  if (state != EntityState::DIE) return;
  Revival();
  // The Vampire's hook runs before the event, so listeners see its results.
  if (SkillTree* tree = skillTree.TryGet(); tree && Kind() == HeroName::VAMPIRE) tree->AfterRevival();
  HeroEvents::CallEvent(GameEvent::REVIVAL_HERO, this);
}

void Hero::Revival() {
  EnableColl();
  state = EntityState::IDLE;  // the one way out of DIE
  // The clip is set directly along with the state, since SetState refuses to leave DIE.
  SetAnimationToSkeleton(EntityState::IDLE);
  hpCurrent = hpBase;
  UpdateHealthBar();
  if (HealthBarControl* bar = healthBar.TryGet()) bar->ShowHealthBar();
}

// ---- Healing ----

void Hero::RestoreHealth(BigNumber health) {
  if (state == EntityState::DIE || hpCurrent <= BigNumber(0)) return;
  // The heal is cut to the missing health: 90 of 100 with a heal of 15 restores 10, and the
  // floating text shows that 10. At full health nothing is left, so neither text nor effect
  // appears.
  const BigNumber healed = hpCurrent + health <= hpBase ? health : hpBase - hpCurrent;
  if (!(healed > BigNumber(0))) return;
  hpCurrent = hpCurrent + healed;
  UpdateHealthBar();
  if (PoolManager* pools = Pools()) {
    if (auto* text = pools->PopPoolWithComponent<TextDamageScript>(PoolName::TEXT_DAMAGE, GetOnHeadPos(), 0))
      text->Setup(healed.ToString(), TypyTextDamage::RESTORE);
    pools->PopPool(PoolName::STEAL_EFF, Owner().Position(), 0);
  }
}

void Hero::StealEffect() {
  if (MathExtensions::RandomProbability(SkillStat(InfoChange::STEAL_CHANCE))) RestoreHealth(hpBase * BigNumber(kStealShare));
}

void Hero::IncreaseOrDecreaseHealthRuntime(BigNumber hp) {
  if (state == EntityState::DIE) return;
  BigNumber next = hpCurrent + hp;
  // A drain wears a hero down but never kills it: death comes from hits.
  if (hp < BigNumber(0) && next < BigNumber(1)) next = hpCurrent < BigNumber(1) ? hpCurrent : BigNumber(1);
  hpCurrent = next;
  UpdateHealthBar();
}

void Hero::SetHealthRuntime(BigNumber hp) {
  if (state == EntityState::DIE) return;
  hpCurrent = hp < BigNumber(1) ? BigNumber(1) : hp;
  UpdateHealthBar();
}

void Hero::UpdateHealthBar() {
  if (HealthBarControl* bar = healthBar.TryGet()) bar->SetupHealthBar(GetPercentBlood());
}

void Hero::HideHealthBar() {
  if (HealthBarControl* bar = healthBar.TryGet()) bar->HideHealthBar();
}

// ---- States and clips ----

float Hero::SetState(EntityState newState) {
  // Only revival brings a hero back from DIE; skills and clips that end
  // after a death must not.
  if (state == EntityState::DIE && newState != EntityState::DIE) return 0;
  state = newState;
  return SetAnimationToSkeleton(newState);
}

// Changes the state without touching the clip; callers start their own clip and must stop when
// this returns false.
bool Hero::TrySetLiveState(EntityState s) {
  if (state == EntityState::DIE || s == EntityState::DIE) return false;
  state = s;
  return true;
}

void Hero::IdleAction() { SetState(EntityState::IDLE); }

float Hero::SetStatePassive(const std::string& animName) {
  if (!TrySetLiveState(EntityState::USING_PASSIVE_SKILL)) return 0;
  const float length = SetAnimationByName(animName);
  StartRoutine(ResetToIdleAnim(length, false));
  return length;
}

void Hero::SetStatePassive(const std::string& animName, bool isLoop, float timeOut) {
  if (!TrySetLiveState(EntityState::USING_PASSIVE_SKILL)) return;
  SetAnimationByName(animName, isLoop);
  // A looping clip has no end of its own, so the given time and not the clip length ends the
  // state.
  StartRoutine(ResetToIdleAnim(timeOut, false));
}

float Hero::GetTimeActiveSkill() const { return anim->Duration("skill"); }

lb::Vec2 Hero::GetOnHeadPos() const { return GetBodyPos() + kOverBody; }

lb::Vec2 Hero::GetOnHeroHealthBar() const {
  HealthBarControl* bar = healthBar.TryGet();
  // A hero without a bar falls back to its own position, with the same offset.
  return (bar ? bar->Owner().Position() : Owner().Position()) + kHealthBarAnchor;
}

// ---- Entering and leaving ----

void Hero::MoveToPosAttack(lb::Vec2 pos) {
  // The collider stays off during the walk, so the hero takes no bullet contacts until the tween
  // completes and turns it on again.
  DisableColl();
  SetState(EntityState::MOVE);
  lb::Ref<Hero> self(this);
  lb::Tween::MoveX(&Owner(), pos.x, timeAppear).OnComplete([self] {
    Hero* h = self.TryGet();
    if (!h) return;
    h->SetState(EntityState::IDLE);
    h->EnableColl();
  });
}

void Hero::TakeOutHero() {
  // A Monk leaving has links to other heroes, handled by his tree; another hero has at most its
  // own link to the Monk to drop.
  if (Kind() == HeroName::MONK) {
    if (SkillTree* tree = skillTree.TryGet()) tree->TakeOutHero();
  } else if (isLinkWithMonk) {
    RemoveLinkWithMonk();
  }
}

lb::Routine Hero::AppearHero(float timer) {
  co_await lb::NextFrame();
  co_await WaitForSecondCache::GetWFSCache(timer);
  SetState(EntityState::IDLE);
}

void Hero::SetStateWithLoop(EntityState, int timeOut, bool isLoop) {
  if (!TrySetLiveState(EntityState::USING_SKILL)) return;
  SetAnimationByName("skill", isLoop);
  // The timeout in whole seconds ends the skill state, whether or not the clip loops.
  StartRoutine(ResetToIdleAnim(static_cast<float>(timeOut), false));
}

// ---- Sounds ----

void Hero::PlayAttackSound(HeroSoundType type) {
  auto sm = SoundManager::Instance();
  if (!sm) return;
  // The death sound is shared by the kinds, so it is settled before the switch.
  if (type == HeroSoundType::DIE) {
    sm->PlayOnShot(Sound::HERO_DEAD, 1);
    return;
  }
  const bool ulti = type == HeroSoundType::ULTI;
  switch (Kind()) {
    case HeroName::ARCHER:
      // This sound is played by a routine, so it must be started on the hero; calling it alone
      // would not run it as one.
      if (ulti) StartRoutine(sm->PlayOnShotSpecial(Sound::ARCHER_UNTILL_FIRST, 1, 0, 1));
      else sm->PlayOnShot(Sound::ARCHER_ATTACK, 1);
      break;
    case HeroName::ASSASSIN: sm->PlayOnShot(ulti ? Sound::ASSASIN_UNTILL : Sound::ASSASIN_ATTACK, 1); break;
    case HeroName::CYBORG: sm->PlayOnShot(ulti ? Sound::CYBORG_UNTILL : Sound::CYBORG_ATTACK, 1); break;
    case HeroName::GUNNER: sm->PlayOnShot(ulti ? Sound::GUNNER_UNTILL : Sound::GUNNER_ATTACK, 1); break;
    case HeroName::MAGE: sm->PlayOnShot(ulti ? Sound::MAGE_UNTIL : Sound::MAGE_ATTACK, 1); break;
    case HeroName::SUMMONER: sm->PlayOnShot(ulti ? Sound::SUMMONER_UNTIL : Sound::SUMMONER_ATTACK, 1); break;
    case HeroName::SANTA:
      if (!ulti) sm->PlayOnShot(Sound::SANTA_SHOOT_NORMAL, 1);
      break;
    // Kinds without a case, such as Thor and Zeus, play no attack or skill sound from here.
    default: break;
  }
}

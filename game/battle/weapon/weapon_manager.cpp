/*
 * Fires the dragon's shots, buys its levels and swaps its form when it evolves. A tap or the
 * auto-shoot loop leads to Attack, which aims the skeleton, starts the delayed projectile routine
 * and updates the damage-per-second figure. Setup derives the band from the level and requests
 * that band's skeleton; firing stays off until OnSkeletonLoaded has run and StartRoutine_ has read
 * the bones. LevelUp charges the wallet first, and SlowmotionEff then changes the form in the
 * middle of the slow motion. The roll in damageRuntime is shared between the shot routine and the
 * hit that reads it.
 */
#include "game/battle/weapon/weapon_manager.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "game/battle/art/battle_art.h"
#include "game/battle/weapon/weapon_links.h"
#include "game/core/audio/music_manager.h"
#include "game/core/audio/sound_manager.h"
#include "game/core/balance/formula_sources.h"
#include "game/core/balance/math_extensions.h"
#include "game/core/events/event_manager.h"
#include "game/core/game_manager.h"
#include "game/core/pools/pool_manager.h"
#include "game/core/prefs/static_variable.h"
#include "game/core/routines/wait_for_second_cache.h"
#include "game/core/storage/runtime_storage.h"
#include "game/core/wallet/coin_system.h"

namespace {
bool IsPlaying() {
  // No game manager counts as not playing, so neither taps nor auto-shoot fire without one.
  lb::Ref<GameManager> gm = GameManager::Instance();
  return gm && gm->state == GameState::PLAYING;
}

void PlaySound(Sound sound, float volume) {
  if (lb::Ref<SoundManager> s = SoundManager::Instance()) s->PlayOnShot(sound, volume);
}

}  // namespace

// Puts the game back to normal speed with UI input on, also when the
// evolution is cut short (the dragon hidden or destroyed mid-way): a slowed,
// input-blocked game would otherwise never recover.
class SlowmotionRestore {
 public:
  explicit SlowmotionRestore(WeaponManager* weapon) : weapon_(weapon) {}
  // Copying is off because a second copy would restore normal speed while the evolution was still
  // running.
  SlowmotionRestore(const SlowmotionRestore&) = delete;
  SlowmotionRestore& operator=(const SlowmotionRestore&) = delete;
  ~SlowmotionRestore() {
    // The services are looked up again here, and each may be gone if the scene is being torn down.
    if (lb::Ref<GameManager> gm = GameManager::Instance()) {
      gm->IsSlowmotionEff = false;
      gm->SetRaycaster(true);
    }
    lb::Time::SetTimeScale(1);
    if (lb::Ref<MusicManager> music = MusicManager::Instance()) music->ChangeVolume(1);
    // The dragon itself may be what was destroyed, so its flags are reset through the reference
    // only if it still exists.
    if (WeaponManager* w = weapon_.TryGet()) {
      w->evolving_ = false;
      if (w->anim) w->anim->useUnscaledTime = false;
      if (w->animSkeleton) w->animSkeleton->useUnscaledTime = false;
    }
  }

 private:
  lb::Ref<WeaponManager> weapon_;
};

// ---- Rules of the bands ----

int WeaponManager::BandOfLevel(int level) {
  // The upper bounds are exclusive: level 9 gives band 0, level 10 gives 1, 39 gives 3 and 40
  // gives 4. Anything below 10, zero and negatives included, stays in band 0.
  if (level < 10) return 0;
  if (level < 20) return 1;
  if (level < 30) return 2;
  if (level < 40) return 3;
  return 4;
}

PoolName WeaponManager::BulletOfBand(int band) {
  static constexpr PoolName kBullets[] = {PoolName::BULLET_WEAPON1, PoolName::BULLET_WEAPON2,
                                          PoolName::BULLET_WEAPON3, PoolName::BULLET_WEAPON4,
                                          PoolName::BULLET_WEAPON5};
  // The clamp keeps a band outside 0..4 within the table, giving it the first or last projectile.
  return kBullets[std::clamp(band, 0, 4)];
}

// The integer division makes the chance rise in steps of ten levels: level 9 gives 0.1, level 27
// gives 0.1 + 2 * 0.1 = 0.3, and level 90 reaches about 1.0.
float WeaponManager::CritChanceOfLevel(int level) { return 0.1f + static_cast<float>(level / 10) * 0.1f; }

bool WeaponManager::EvolvesBetween(int oldLevel, int newLevel) {
  // The old level is left out and the new one counted, so 8 to 12 evolves through 10, while 10 to
  // 19 does not. Going from 90 to 100 gives false because the loop stops at kMaxEvolveLevel. From
  // 50 to 90 an evolution still plays although the band stays at 4.
  for (int l = oldLevel + 1; l <= newLevel && l <= kMaxEvolveLevel; ++l)
    if (l % 10 == 0) return true;
  return false;
}

// ---- Set-up ----

void WeaponManager::ApplyData(const WeaponDataSO& data) {
  // The values are copied, so the dragon reads its own fields afterwards and the data object is
  // not kept.
  boneName = data.boneName;
  defaultTapPos = data.defaultTapPos;
  timeCooldownShootFast = data.timeCooldownShootFast;
  timeCooldownAttackAuto = data.timeCooldownAttackAuto;
  timecooldownFireSkill = data.timecooldownFireSkill;
  stageOpenSkill = data.stageOpenSkill;
  // The index is the band, which is how SetupSkeleton picks the asset to load.
  for (int i = 0; i < WeaponDataSO::kForms; ++i) skeletonDatas[i] = data.forms[i].skeleton;
}

void WeaponManager::OnCreate() {
  // The base class runs first, because the check below needs Instance() to be settled.
  Singleton<WeaponManager>::OnCreate();
  SkillUsing = 0;
  // The formulas read the weapon through these while this dragon lives.
  if (Instance().Raw() == static_cast<const lb::Object*>(this)) {
    // The readers live outside this object, so they hold a reference that can be tested and report
    // 0 once the dragon is gone.
    lb::Ref<WeaponManager> self(this);
    FormulaSources::Readers& r = FormulaSources::Install();
    r.weaponLevel = [self] {
      WeaponManager* w = self.TryGet();
      return w ? w->level : 0;
    };
    r.weaponEvolutionLevel = [self] {
      WeaponManager* w = self.TryGet();
      return w ? w->evolutionLevel : 0;
    };
    // Remembers that the installed readers are this dragon's, so that OnDestroy clears no others.
    ownsFormulaReaders_ = true;
  }
}

void WeaponManager::OnDestroy() {
  // A dragon that did not become the instance must leave the readers of the one that did in place.
  if (ownsFormulaReaders_) {
    FormulaSources::Readers& r = FormulaSources::Install();
    r.weaponLevel = nullptr;
    r.weaponEvolutionLevel = nullptr;
    ownsFormulaReaders_ = false;
  }
  Singleton<WeaponManager>::OnDestroy();
}

void WeaponManager::OnStart() { StartRoutine(StartRoutine_()); }

lb::Routine WeaponManager::StartRoutine_() {
  // Gives CalculatorDamage a defined answer, zero and no crit, before the first roll.
  damageRuntime = {false, BigNumber::ZERO};
  WeaponManager* self = this;
  // The conditions are met by OnSkeletonLoaded, and a skeleton without the aiming bone leaves
  // targetBone empty. Such a dragon keeps waiting here, and so cannot fire, until a skeleton with
  // the bone arrives.
  auto ready = [self] { return self->animSkeleton && !self->targetBone.empty() && self->isSetupSkeletoneDone; };
  if (!ready()) co_await lb::WaitUntil(ready);
  // The bones are read once the skeleton is there: the template's display
  // may have no data until the first band has loaded.
  const lb::SkeletonAnimation& sk = *animSkeleton;
  // Both points are read once and kept: projectiles leave from weaponPos and the level-up effect
  // appears at bodyPos. A skeleton without the named bone falls back to the position of the
  // display object.
  weaponPos = sk.HasBone(BattleArt::BONE_FIRE) ? sk.BoneWorldPosition(BattleArt::BONE_FIRE) : sk.Owner().Position();
  bodyPos = sk.HasBone(BattleArt::BONE_DRAGON_BODY) ? sk.BoneWorldPosition(BattleArt::BONE_DRAGON_BODY)
                                                    : sk.Owner().Position();
  // Set last, since it lets OnUpdate and AutoShoot fire and they need weaponPos.
  isWeaponReady = true;
}

void WeaponManager::Setup(int level_, int skillUsingIndex) {
  // The level goes in first because the skeleton, crit chance, price and damage are derived from
  // it. SetupSkeletonByLevel also sets evolutionLevel at once, before the damage is priced with
  // that band's factor.
  level = level_;
  SetupSkeletonByLevel();
  critChance = CritChanceOfLevel(level);
  // Not saving here: the index comes from the saved record, so writing it back or counting it
  // towards a goal would be wrong.
  SetSkillByUI(skillUsingIndex, false);
  costLevelUp = Formulas::UpgradeWeaponCostPerLevel(level);
  damage = Formulas::DpsWeapon(level);
}

void WeaponManager::SetupOnDragon(lb::SceneObject& dragon, int level, int skillUsingIndex) {
  WeaponManager* w = dragon.GetComponentInChildren<WeaponManager>(true);
  if (!w) throw lb::MissingObjectError("'" + dragon.Name() + "' has no WeaponManager");
  w->Setup(level, skillUsingIndex);
}

void WeaponManager::SetupSkeletonByLevel() {
  const int band = BandOfLevel(level);
  bulletName = BulletOfBand(band);
  // The projectile and the evolution level change immediately, while the skeleton follows when its
  // load finishes.
  evolutionLevel = band;
  StartRoutine(SetupSkeleton(band));
}

lb::Routine WeaponManager::SetupSkeleton(int band) {
  WeaponManager* self = this;
  auto hasDisplay = [self] { return static_cast<bool>(self->skeleton); };
  // The display may not be assigned yet when Setup is called, so the routine waits for it before
  // touching its tracks.
  if (!hasDisplay()) co_await lb::WaitUntil(hasDisplay);
  skeleton->ClearTracks();
  lb::Ref<WeaponManager> ref(this);
  lb::Engine::Current().Service<lb::Assets>().LoadAsync<lb::SkeletonData>(
      skeletonDatas[band], [ref, band](std::shared_ptr<const lb::SkeletonData> data) {
        // The load can finish after the dragon has been destroyed; the result is then dropped.
        if (WeaponManager* w = ref.TryGet()) w->OnSkeletonLoaded(band, std::move(data));
      });
}

void WeaponManager::OnSkeletonLoaded(int band, std::shared_ptr<const lb::SkeletonData> data) {
  // The previous skeleton and targetBone stay as they were, so after a failed load a dragon that
  // was already set up goes on firing in its old form.
  if (!data || !skeleton) return;  // the asset service has logged the failed load
  skeleton->SetSkeletonData(data);
  skeletonCurrent = data;
  // Swapping starts with cleared tracks, so the idle loop has to be started again on the new
  // skeleton.
  if (skeleton->FindClip(BattleArt::DRAGON_IDLE)) skeleton->SetAnimation(0, BattleArt::DRAGON_IDLE, true);
  if (skeleton->HasBone(boneName)) {
    targetBone = boneName;
  } else {
    // With an empty name Attack skips the aiming instead of moving a bone the new skeleton lacks.
    targetBone.clear();
    lb::Log::Error("dragon skeleton '" + data->Name() + "' of band " + std::to_string(band) + " has no bone '" +
                   boneName + "'");
  }
  isSetupSkeletoneDone = true;
}

// ---- Firing ----

void WeaponManager::OnUpdate() {
  // The tap flag is cleared only when the shot is fired, so a tap made before the weapon is ready
  // or outside play stays pending. Several taps before one update still make a single shot.
  if (isTaping && isWeaponReady && IsPlaying()) {
    isTaping = false;
    Attack();
  }
}

void WeaponManager::Attack() {
  PlaySound(Sound::DRAGON_FIRE_TYPE, 0.5f);
  // Must be cleared before the roll: CalculateDamage takes a set flag to mean a crit already
  // decided, and would pass the plain damage through without rolling.
  damageRuntime.isCrit = false;
  const Entity* target = enemyTarget.TryGet();
  // The figure aims at the head, while the projectile itself gets its end point later from
  // ShotEndPoint.
  const lb::Vec2 aim = target ? target->GetHeadPos() : defaultTapPos;
  if (animSkeleton && !targetBone.empty()) animSkeleton->SetBoneWorldPosition(targetBone, aim);
  const BigNumber d = damage;
  StartRoutine(InstantiateBullet(d));
  if (anim) anim->SetTrigger(kAttackTrigger);
  // This is the damage before the crit roll, so the menu's figure does not jump on crits.
  CalculateDPS(d);
}

void WeaponManager::CalculateDamage(const BigNumber& d) {
  // A crit already flagged keeps the given damage and is not multiplied again.
  if (damageRuntime.isCrit) {
    damageRuntime.damage = d;
    return;
  }
  if (MathExtensions::RandomProbability(critChance)) {
    damageRuntime.isCrit = true;
    damageRuntime.damage = Formulas::WeaponCritDamage(d);
  } else {
    damageRuntime.damage = d;
  }
}

lb::Vec2 WeaponManager::ShotEndPoint() const {
  // Read when the projectile leaves, not when the attack starts, so a target lost during the delay
  // falls back to the default point.
  const Entity* target = enemyTarget.TryGet();
  if (!target) return defaultTapPos;
  // A moving enemy is led by half a unit to the left: one at (3, 1) is shot at (2.5, 1). This uses
  // its object position, not its body point.
  if (target->state == Entity::EntityState::MOVE) return target->Owner().Position() + lb::Vec2{-0.5f, 0};
  return target->GetBodyPos();
}

lb::Routine WeaponManager::InstantiateBullet(BigNumber d) {
  // The roll comes before the delay. The damage is a by-value parameter because a coroutine can
  // outlive the local variable it was called with.
  CalculateDamage(d);
  co_await WaitForSecondCache::GetWFSCache(0.25f);
  lb::SceneObject* bullet = PoolManager::Instance()->PopPool(bulletName, weaponPos, 0);
  WeaponShot shot;
  // The damage without the crit travels beside the rolled one.
  shot.damageBase = damage;
  shot.isCrit = damageRuntime.isCrit;
  shot.damage = damageRuntime.damage;
  shot.from = weaponPos;
  shot.target = ShotEndPoint();
  links.SetupBullet(*bullet, shot);
}

// ---- Damage per second ----

void WeaponManager::CalculateDPS(const BigNumber& d) {
  const float now = lb::Time::TimeSinceStart();
  // Zero stands for no shot so far; with no interval to divide by, the first shot's damage is the
  // figure.
  if (lastCheckDPS == 0) {
    DPS = maxDPS = d;
  } else {
    const float t = now - lastCheckDPS;
    // Damage 100 fired 0.5 s after the last mark gives 200. Intervals of 0.01 s or less keep the
    // old figure, which avoids dividing by almost nothing. The mark is also moved by DecreaseDPS,
    // so the interval may run from a decay step.
    if (t > 0.01f) DPS = maxDPS = d / BigNumber(t);
  }
  lastCheckDPS = now;
}

void WeaponManager::DecreaseDPS() {
  const float now = lb::Time::TimeSinceStart();
  if (!(DPS > BigNumber::ZERO) || !(now - lastCheckDPS > timeToDecrease)) return;
  lastCheckDPS = now;
  // Each step takes 40% of the peak, not of the current figure: from a peak of 100 it goes 60, 20
  // and then 0, where the next line stops it from going negative. Steps are more than
  // timeToDecrease apart.
  DPS = DPS - maxDPS / BigNumber(2.5f);
  if (!(DPS > BigNumber::ZERO)) DPS = BigNumber::ZERO;
}

void WeaponManager::OnLateUpdate() {
  CalculateTimeCooldown();
  DecreaseDPS();
}

// ---- Weapon skills ----

void WeaponManager::CalculateTimeCooldown() {
  const float dt = lb::Time::DeltaTime();
  timer = std::max(0.0f, timer - dt);
  timeAttack = std::max(0.0f, timeAttack - dt);
  // A chosen skill is armed once the countdown is at zero and no other is armed; with nothing
  // selected this leaves 0.
  if (timer <= 0 && SkillUsing == 0) SkillUsing = SkillSelect;
}

void WeaponManager::SetSkillByUI(int skillIndex, bool isSaving) {
  if (skillIndex == 0) {
    SkillSelect = 0;
    SkillUsing = 0;
  } else if (skillIndex >= 1 && skillIndex <= 3) {
    // Choosing the skill that is already chosen turns it off: 2 pressed twice ends with no skill.
    if (skillSelectIndex == skillIndex) {
      SkillSelect = 0;
      SkillUsing = 0;
      skillSelectIndex = 0;
    } else {
      SkillSelect = skillIndex;
      // Disarmed here so that CalculateTimeCooldown arms the new choice when the countdown allows.
      SkillUsing = 0;
      skillSelectIndex = skillIndex;
    }
  } else {
    lb::Log::Warning("unknown weapon skill " + std::to_string(skillIndex));
    return;
  }
  if (!isSaving) return;
  SaveWeapon();
  if (skillIndex >= 1) {
    static constexpr GoalTier kTiers[] = {GoalTier::first, GoalTier::second, GoalTier::max};
    // Skills 1, 2 and 3 map to entries 0, 1 and 2; the check above keeps 0 from indexing before
    // the table.
    const GoalTier tier = kTiers[skillIndex - 1];
    if (!links.TierComplete(WeaponGoal::WEAPON_SKILLS, tier))
      links.UpdateArchiment(WeaponGoal::WEAPON_SKILLS, tier, 1);
  }
}

// ---- Levels ----

void WeaponManager::RefreshDamage() { damage = Formulas::DpsWeapon(level); }

void WeaponManager::RefreshCostLevelUp() { costLevelUp = Formulas::UpgradeWeaponCostPerLevel(level); }

WeaponUpgrade WeaponManager::PriceOfMode(UpgradeMode mode) {
  const BigNumber gold = FormulaSources::Gold();
  const int from = FormulaSources::WeaponLevel();
  const BigNumber first = Formulas::UpgradeWeaponCostPerLevel(from);
  // An unaffordable first level still returns a count of 1 and its price, so there is a price to
  // show. Gold equal to the price is enough.
  if (mode == UpgradeMode::ONE_TIME || first > gold) return {1, first, !(first > gold)};
  // The prices are added forward, the sum the wallet is charged: taking
  // each one off a running remainder rounds apart from it, and gold for
  // exactly two levels bought one.
  const int cap = mode == UpgradeMode::TEN_TIME ? 10 : std::numeric_limits<int>::max();
  WeaponUpgrade u{0, BigNumber::ZERO, true};
  while (u.count < cap) {
    // Prices of 10, 11 and 12 with 21 gold give two levels for 21; with 20 gold, one level for 10.
    // The first pass succeeds because the first price was checked above, so the count is at least
    // 1.
    const BigNumber next = u.total + Formulas::UpgradeWeaponCostPerLevel(from + u.count);
    if (next > gold) break;
    u.total = next;
    ++u.count;
  }
  return u;
}

bool WeaponManager::LevelUpByMode(UpgradeMode mode) {
  const WeaponUpgrade u = PriceOfMode(mode);
  if (!u.affordable) return false;
  return LevelUp(u.count, u.total);
}

bool WeaponManager::LevelUp(int increaseVal, BigNumber costTotal) {
  if (increaseVal < 1) return false;
  lb::Ref<CoinSystem> wallet = CoinSystem::Instance();
  if (!wallet) {
    lb::Log::Error("weapon level-up without a wallet");
    return false;
  }
  // Paid first: a refused spend leaves the level as it was.
  if (wallet->gold < costTotal) {
    wallet->DecreaseGold(costTotal, SOURCE_GOLD_SPEND::FROM_WEAPON_LEVEL_UP);
    return false;
  }
  links.CashFlow("weapon_levelup", Currency::GOLD, costTotal.ToStringMain(), TypeUsed::Spend);
  wallet->DecreaseGold(costTotal, SOURCE_GOLD_SPEND::FROM_WEAPON_LEVEL_UP);

  // Kept because EvolvesBetween needs both ends of the jump, and several levels can be bought at
  // once.
  const int oldLevel = level;
  level += increaseVal;
  damage = Formulas::DpsWeapon(level);
  costLevelUp = Formulas::UpgradeWeaponCostPerLevel(level);
  if (EvolvesBetween(oldLevel, level)) {
    StartRoutine(SlowmotionEff());
    // The chance changes only at multiples of ten, so the other branch leaves it alone: 19 to 20
    // raises it from 0.2 to 0.3.
    critChance = CritChanceOfLevel(level);
  } else if (increaseVal == 1) {
    if (lb::Ref<PoolManager> pools = PoolManager::Instance()) pools->PopPool(PoolName::WEAPON_LEVELUP_EFF, bodyPos, 0);
  }
  // Saved before the event below, with the new level already in place and without waiting for the
  // evolution to end.
  SaveWeapon();
  ReportLevelUp(increaseVal);
  // The spend's gold change came while the level was still the old one:
  // the buy buttons, dots and the tab badge priced the old level with it.
  EventManager::CallEvent(GameEvent::CHANGE_GOLD);
  return true;
}

void WeaponManager::SaveWeapon() const {
  PersistantLevelData* record = RuntimeStorage::persistantLevelData().get();
  if (!record) {
    lb::Log::Warning("weapon not saved: the level record is not loaded");
    return;
  }
  // The loaded record is changed first and then written whole, so its other contents are saved
  // along with the weapon.
  record->SetWeaponData(level, skillSelectIndex);
  RuntimeStorage::SaveData(DataPersistantType::LEVEL_DATA, *record);
}

void WeaponManager::ReportLevelUp(int increaseVal) const {
  // Once the goal's tiers are complete, further levels are no longer counted.
  if (links.AllTiersComplete(WeaponGoal::WEAPON_LEVEL_UP)) return;
  links.UpdateArchiment(WeaponGoal::WEAPON_LEVEL_UP, GoalTier::all, increaseVal);
}

lb::Routine WeaponManager::SlowmotionEff() {
  evolving_ = true;
  // Lives in the routine's frame, so its destructor runs at the normal end and also when a
  // suspended routine is destroyed. It is declared before sound, input and time are changed.
  SlowmotionRestore restore(this);
  if (lb::Ref<SoundManager> s = SoundManager::Instance()) s->Stop();
  if (lb::Ref<MusicManager> music = MusicManager::Instance()) music->ChangeVolume(0);
  PlaySound(Sound::EVOLVE_WEAPON, 1);
  if (auto& close = links.closeCurrentTab) close();
  lb::Ref<GameManager> gm = GameManager::Instance();
  if (gm) gm->SetRaycaster(false);
  co_await WaitForSecondCache::GetWFSCache(0.35f);

  if (evolutionEff) evolutionEff->SetActive(true);
  if (gm) gm->IsSlowmotionEff = true;
  if (auto& cam = links.evolutionCamEff; cam && weaponMesh) cam(*weaponMesh);
  // Without unscaled time the dragon would crawl along at the slowed rate set below.
  if (anim) anim->useUnscaledTime = true;
  if (animSkeleton) animSkeleton->useUnscaledTime = true;
  lb::Time::SetTimeScale(0.025f);
  // Real seconds are needed: these 4 s are only 0.1 s of game time at 0.025, and 4 s of game time
  // would last 160 real seconds.
  co_await lb::WaitRealSeconds(4.0f);

  SetupSkeletonByLevel();
  // The level-up priced the damage with the old band's factor; the new
  // band is in place only now.
  RefreshDamage();
  // Holds the slow motion a little longer over the new form; leaving the routine then restores
  // normal speed, input and music.
  co_await lb::WaitRealSeconds(0.5f);
}

// ---- Auto-shoot ----

void WeaponManager::TurnAutoShoot() {
  if (StaticVariable::GetPlayerPref(StaticVariable::DRAGON_AUTOSHOOT) == 1) {
    autoShoot_.push_back(StartRoutine(AutoShoot()));
    return;
  }
  // The list can hold more than one handle, so the whole list is stopped before it is emptied.
  for (const lb::RoutineHandle& h : autoShoot_) StopRoutine(h);
  autoShoot_.clear();
}

bool WeaponManager::IsAutoShooting() const {
  for (const lb::RoutineHandle& h : autoShoot_)
    if (h.IsRunning()) return true;
  return false;
}

lb::Routine WeaponManager::AutoShoot() {
  for (;;) {
    // The interval is chosen anew on each round, so a change of auto-tap mode takes effect from
    // the next wait.
    co_await WaitForSecondCache::GetWFSCache(weaponShootFast ? timeCooldownShootFast : timeCooldownAttackAuto);
    // Outside play the loop keeps running and skips the shot, so no shots pile up for later.
    if (IsPlaying() && isWeaponReady) {
      // A new enemy is picked for each shot, replacing the target that aiming and ShotEndPoint
      // read.
      enemyTarget = lb::Ref<Entity>(links.RandomEnemy());
      Attack();
    }
  }
}

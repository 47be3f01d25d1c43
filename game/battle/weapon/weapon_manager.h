#pragma once
// The dragon the player fires by tapping. A tap (or the auto-shoot routine)
// aims it at an enemy and fires one projectile after a crit roll; its level
// is bought with gold, and every tenth level up to 90 evolves it in slow
// motion, with a new skeleton and projectile at 10, 20, 30 and 40. It keeps
// a decaying damage-per-second figure for the menu bar, and records the
// chosen weapon skill (the skills themselves do nothing in battle).
//
// While it exists it is what the balance formulas read as the weapon level
// and evolution level.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/skeleton_animation.h"
#include "engine/anim/timeline.h"
#include "engine/core/math.h"
#include "engine/core/scene_object.h"
#include "engine/routine/routine.h"
#include "game/battle/heroes/entity.h"
#include "game/battle/heroes/hero.h"
#include "game/battle/combat/combat.h"
#include "game/battle/weapon/weapon_links.h"
#include "game/battle/weapon/weapon_data.h"
#include "game/core/balance/big_number.h"
#include "game/core/balance/formulas.h"
#include "game/core/events/singleton.h"
#include "game/core/pools/pool_name.h"
#include "game/core/routines/asset_loader.h"

class WeaponManager : public Singleton<WeaponManager>, public ICalculateTimeCooldown {
 public:
  static constexpr const char* kAttackTrigger = "_attack";
  static constexpr int kMaxEvolveLevel = 90;

  // What the dragon asks of the rest of the game; handed in when the roster
  // makes the dragon.
  WeaponLinks links;

  // Editor references and values.
  lb::Ref<lb::Timeline> anim;                    // "_attack" plays the attack
  lb::Ref<lb::SkeletonAnimation> animSkeleton;  // bones and aiming
  lb::Ref<lb::SceneObject> weaponMesh;          // for the evolution camera effect
  std::string boneName = "aim";
  std::string targetBone;  // found after every skeleton change
  lb::Vec2 defaultTapPos{1.2f, 0.4f};
  bool isTaping = false;
  bool weaponShootFast = false;
  float timeCooldownShootFast = 0.25f;
  float timeCooldownAttackAuto = 0.5f;
  int level = 1;
  BigNumber damage;
  Hero::DamageRuntime damageRuntime;
  float critChance = 0.1f;
  BigNumber costLevelUp;
  lb::Ref<Entity> enemyTarget;
  // The chosen weapon skill (0 none, 1 fire ball, 2 kaboom, 3 ricochet),
  // the one selected now and the one armed by the countdown.
  int skillSelectIndex = 0;
  int SkillSelect = 0;
  int SkillUsing = 0;
  float timer = 0;
  float timeAttack = 0;
  float timecooldownFireSkill = 3;
  std::array<int, 3> stageOpenSkill{};
  lb::Vec2 weaponPos;
  lb::Vec2 bodyPos;
  PoolName bulletName = PoolName::BULLET_WEAPON1;
  int evolutionLevel = 0;
  bool isWeaponReady = false;
  bool isSetupSkeletoneDone = false;
  BigNumber DPS;
  BigNumber maxDPS;
  float lastCheckDPS = 0;
  float timeToDecrease = 0.35f;
  std::array<SkeletonAssetReference, 5> skeletonDatas;
  std::shared_ptr<const lb::SkeletonData> skeletonCurrent;
  lb::Ref<lb::SkeletonAnimation> skeleton;  // the display whose data is swapped
  lb::Ref<lb::SceneObject> evolutionEff;

  // Copies the authored values (aiming bone, default point, intervals,
  // skill stages, the five skeletons).
  void ApplyData(const WeaponDataSO& data);

  // The saved level and weapon skill, from the hero roster.
  void Setup(int level, int skillUsingIndex);
  // `increaseVal` levels for `costTotal` gold, paid first: nothing changes
  // when the wallet refuses. Returns whether the levels were bought.
  bool LevelUp(int increaseVal, BigNumber costTotal);
  // Buys the levels of one press of the upgrade button in this mode (one,
  // ten or as many as the gold pays for); false when not affordable.
  bool LevelUpByMode(UpgradeMode mode);
  // The levels one press would buy in this mode, with their total price:
  // the per-level prices added while the gold lasts, at most 10 for TEN_TIME.
  static WeaponUpgrade PriceOfMode(UpgradeMode mode);
  void RefreshDamage();
  // The price of the next level, worked out again (a bonus changed it).
  void RefreshCostLevelUp();
  void TurnOnAutoTapMode() { weaponShootFast = true; }
  void TurnOffAutoTapMode() { weaponShootFast = false; }
  // Starts auto-shoot when "dragon_autoshoot" is 1, else stops it.
  void TurnAutoShoot();
  bool IsAutoShooting() const;
  // The damage and crit flag of the latest shot (the enemy hit reads it).
  DamageResult CalculatorDamage() const { return {damageRuntime.damage, damageRuntime.isCrit, false}; }
  void SetSkillByUI(int skillIndex, bool isSaving);
  // Writes the level and chosen skill into the level record and saves it.
  void SaveWeapon() const;
  void CalculateTimeCooldown() override;
  void Attack();

  // The band of a level: 0 up to 9, then one per ten levels, 4 from 40.
  static int BandOfLevel(int level);
  static PoolName BulletOfBand(int band);
  static float CritChanceOfLevel(int level);
  // Whether levels old + 1 .. new reach a multiple of 10 not above 90.
  static bool EvolvesBetween(int oldLevel, int newLevel);

  // The roster's hook: sets up the dragon object it has just made.
  static void SetupOnDragon(lb::SceneObject& dragon, int level, int skillUsingIndex);

  // Whether the slow-motion evolution is running.
  bool IsEvolving() const { return evolving_; }

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnLateUpdate() override;
  void OnDestroy() override;

 private:
  void SetupSkeletonByLevel();
  lb::Routine SetupSkeleton(int band);
  void OnSkeletonLoaded(int band, std::shared_ptr<const lb::SkeletonData> data);
  lb::Routine StartRoutine_();
  lb::Routine InstantiateBullet(BigNumber d);
  void CalculateDamage(const BigNumber& d);
  void CalculateDPS(const BigNumber& d);
  void DecreaseDPS();
  lb::Routine SlowmotionEff();
  lb::Routine AutoShoot();
  void ReportLevelUp(int increaseVal) const;
  lb::Vec2 ShotEndPoint() const;

  friend class SlowmotionRestore;
  std::vector<lb::RoutineHandle> autoShoot_;
  bool evolving_ = false;
  bool ownsFormulaReaders_ = false;
};

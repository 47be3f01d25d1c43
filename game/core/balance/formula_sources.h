#pragma once
// What the balance formulas read from the running game, and the two bonus
// records of artifacts and milestones.
//
// Each value belongs to the manager that keeps it (wallet, stage loop, hero
// roster, tap weapon, artifacts, milestones, reward pictures). A manager
// installs its reader when it is created and clears it when it is destroyed;
// a reader that is not installed gives the neutral value: no bonus, no gold,
// no hero, stage 1, weapon level 0, no picture. Readers run on the main thread
// at the moment a formula is evaluated, so they always see current state.
#include <functional>
#include <string>

#include "game/core/balance/big_number.h"
#include "game/core/storage/save_enums.h"

// Bonus fractions summed over the owned artifacts (0.1 is +10 %), 0 when no
// artifact gives them; `time_boss_fight` is in seconds and `merchant_limit`
// a count. Kept by the artifact manager as its `runtimeData`; the fields are
// read directly, each by the formula or fighter its comment names.
struct ArtifactStruct {
  float hero_base_damage = 0;        // hero damage factor, added
  float hero_base_hp = 0;            // hero HP factor, added
  float hero_cost_level_up = 0;      // hero level-up price reduction
  float hero_time_revive = 0;        // revive-time reduction
  float hero_crit_damage = 0;        // hero and skill crit damage, added
  float hero_crit_chance = 0;        // hero and skill crit chance, added
  float hero_passive_skill_dmg = 0;  // kept, read by nothing
  float hero_active_skill = 0;       // active-skill damage, used as x (1 + value)
  float enemy_damage = 0;            // enemy damage reduction
  float enemy_hp = 0;                // enemy HP reduction
  float time_boss_fight = 0;         // seconds added to every boss countdown
  float enemy_effect_duration = 0;   // kept, read by nothing
  float gold_drop = 0;               // enemy gold bonus
  float mystic_box_appear = 0;       // kept, read by nothing
  float gold_from_mystic = 0;        // mystery gold offer bonus
  float weapon_tap_damage = 0;       // tap-weapon damage bonus
  float weapon_skill_damage = 0;     // kept, read by nothing
  float weapon_cost_level_up = 0;    // weapon level-up price reduction
  float merchant_cost = 0;           // merchant price reduction
  float merchant_duration = 0;       // booster time bonus
  float merchant_limit = 0;          // whole part: extra daily buys of gem rows

  // The field a kind feeds; null for the kinds that have none
  // (GREEN_CRYSTAL_FROM_MYSTIC and HERO_BASE_DAMAGE_BOSS onwards).
  float* Field(ArtifactType type);
  const float* Field(ArtifactType type) const { return const_cast<ArtifactStruct*>(this)->Field(type); }
  // The field of that kind; 0 for a kind without one.
  float GetRuntimeValAAtifact(ArtifactType type) const {
    const float* f = Field(type);
    return f ? *f : 0.0f;
  }
  // Sets the field of that kind; nothing for a kind without one.
  void SetRuntimeValAArtifact(ArtifactType type, float value) {
    if (float* f = Field(type)) *f = value;
  }
};

// Bonus fractions of the bought milestones, 0 until bought. Kept by the
// milestone system as its `milestoneRuntimeData`; each kind raises the field
// of its effect index (kind - 1).
struct MilestoneRuntime {
  float heroIncreaseDamage = 0;       // 0: added to the hero damage factor
  float heroIncreaseHP = 0;           // 1: added to the hero HP factor
  float enemyDecreaseDamage = 0;      // 3: enemy damage x (1 - value)
  float enemyDecreaseHP = 0;          // 4: enemy HP x (1 - value)
  float weaponIncreaseDamage = 0;     // 5: tap-weapon damage bonus
  float increaseDamageSkill = 0;      // no kind raises it, nothing reads it
  float increaseGoldDrop = 0;         // 7: enemy gold bonus
  float increaseGoldFromMystery = 0;  // 8: mystery gold bonus

  // The field an effect index raises; null for the indexes without one (the
  // skill-point and hero-level kinds, anything outside the kinds).
  float* FieldByIndex(int index);
};

class FormulaSources {
 public:
  struct Readers {
    std::function<const ArtifactStruct&()> artifactRuntimeData;     // artifact manager
    std::function<int()> artifactTime;                              // artifacts owned
    std::function<const MilestoneRuntime&()> milestoneRuntimeData;  // milestone system
    std::function<BigNumber()> gold;                                // the wallet's gold
    std::function<int()> stageCurrent;                              // stage loop, from 1
    std::function<bool()> isBossWave;                               // stage loop
    std::function<int()> heroNumber;                                // heroes owned
    std::function<int()> levelHeroMin;                              // lowest owned hero level
    std::function<int()> totalLevelAllHero;                         // sum of owned hero levels
    std::function<int()> heroDieCount;                              // entries of the dead-hero list
    std::function<int()> weaponLevel;                               // tap weapon
    std::function<int()> weaponEvolutionLevel;                      // tap weapon, 0 to 4
    std::function<int()> startStage;                                // the saved start stage
    // The name of the bordered picture of the small-gold reward.
    std::function<std::string()> goldRewardPicture;
  };

  // The installed readers of the running game session; owners assign their
  // member, tests set what they need.
  static Readers& Install();

  static const ArtifactStruct& Artifact();
  static int ArtifactTime();
  static const MilestoneRuntime& Milestone();
  static BigNumber Gold();
  static int StageCurrent();
  static bool IsBossWave();
  static int HeroNumber();
  static int LevelHeroMin();
  static int TotalLevelAllHero();
  static int HeroDieCount();
  static int WeaponLevel();
  static int WeaponEvolutionLevel();
  static int StartStage();
  static std::string GoldRewardPicture();
};

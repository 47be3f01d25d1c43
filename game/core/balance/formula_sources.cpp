/*
 * Hands the balance formulas their view of the running game through callbacks held by the current
 * game session. Owners set readers through the reference from Install; each accessor looks the
 * session up again, calls its reader, and falls back to a neutral value when none is set. The two
 * bonus records also get their mapping from a kind or index to a float field here, for writing a
 * bonus as well as reading it.
 */
#include "game/core/balance/formula_sources.h"

#include "game/core/session/game_session.h"

namespace {

FormulaSources::Readers& Current() { return GameSession::Current().formulaReaders; }

// Calling an empty std::function throws, so it is tested first. The result comes back by value;
// Artifact and Milestone return references and so make the same test themselves.
template <class T, class F>
T Read(const F& reader, T neutral) {
  return reader ? reader() : neutral;
}

}  // namespace

// The pointer leads into this record: writing through it changes the bonus, and it is valid only
// while the record lives. A kind without a case here has its value dropped by
// SetRuntimeValAArtifact.
float* ArtifactStruct::Field(ArtifactType type) {
  using A = ArtifactType;
  switch (type) {
    case A::HERO_BASE_DAMAGE: return &hero_base_damage;
    case A::HERO_BASE_HP: return &hero_base_hp;
    case A::HERO_COST_LEVEL_UP: return &hero_cost_level_up;
    case A::HERO_TIME_REVIVE: return &hero_time_revive;
    case A::HERO_CRIT_DAMAGE: return &hero_crit_damage;
    case A::HERO_CRIT_CHANCE: return &hero_crit_chance;
    case A::HERO_PASSIVE_SKILL_DMG: return &hero_passive_skill_dmg;
    case A::HERO_ACTIVE_SKILL_DMG: return &hero_active_skill;
    case A::ENEMY_DAMAGE: return &enemy_damage;
    case A::ENEMY_HP: return &enemy_hp;
    case A::TIME_BOSS_FIGHT: return &time_boss_fight;
    case A::ENEMY_EFFECT_DURATION: return &enemy_effect_duration;
    case A::GOLD_DROP: return &gold_drop;
    case A::MYSTIC_BOX_APPEAR: return &mystic_box_appear;
    case A::GOLD_FROM_MYSTIC: return &gold_from_mystic;
    case A::WEAPON_BASE_TAP_DAMAGE: return &weapon_tap_damage;
    case A::WEAPON_SKILL_DAMAGE: return &weapon_skill_damage;
    case A::WEAPON_COST_LEVEL_UP: return &weapon_cost_level_up;
    case A::MERCHANT_COST: return &merchant_cost;
    case A::MERCHANT_DURATION: return &merchant_duration;
    case A::MERCHANT_LIMIT: return &merchant_limit;
    default: return nullptr;
  }
}

// The index is the milestone kind minus 1, so kind 8 lands on 7, the enemy gold bonus. Indexes 2
// and 6 have no field, so callers must check for null.
float* MilestoneRuntime::FieldByIndex(int index) {
  switch (index) {
    case 0: return &heroIncreaseDamage;
    case 1: return &heroIncreaseHP;
    case 3: return &enemyDecreaseDamage;
    case 4: return &enemyDecreaseHP;
    case 5: return &weaponIncreaseDamage;
    // The gold kinds each raise their own bonus: enemy gold the enemies'
    // drop, mystery gold the mystery offers'.
    case 7: return &increaseGoldDrop;
    case 8: return &increaseGoldFromMystery;
    default: return nullptr;
  }
}

FormulaSources::Readers& FormulaSources::Install() { return Current(); }

const ArtifactStruct& FormulaSources::Artifact() {
  // Static, so the returned reference stays valid after the call when no reader is installed.
  static const ArtifactStruct none;
  const auto& r = Current().artifactRuntimeData;
  return r ? r() : none;
}

const MilestoneRuntime& FormulaSources::Milestone() {
  static const MilestoneRuntime none;
  const auto& r = Current().milestoneRuntimeData;
  return r ? r() : none;
}

int FormulaSources::ArtifactTime() { return Read(Current().artifactTime, 0); }
BigNumber FormulaSources::Gold() { return Read(Current().gold, BigNumber::ZERO); }
int FormulaSources::StageCurrent() { return Read(Current().stageCurrent, 1); }
bool FormulaSources::IsBossWave() { return Read(Current().isBossWave, false); }
// At 0 heroes Formulas::GetLevelBuyHero works from the start stage instead of the lowest hero
// level.
int FormulaSources::HeroNumber() { return Read(Current().heroNumber, 0); }
int FormulaSources::LevelHeroMin() { return Read(Current().levelHeroMin, 1); }
int FormulaSources::TotalLevelAllHero() { return Read(Current().totalLevelAllHero, 0); }
int FormulaSources::HeroDieCount() { return Read(Current().heroDieCount, 0); }
int FormulaSources::WeaponLevel() { return Read(Current().weaponLevel, 0); }
int FormulaSources::WeaponEvolutionLevel() { return Read(Current().weaponEvolutionLevel, 0); }
int FormulaSources::StartStage() { return Read(Current().startStage, 1); }
std::string FormulaSources::GoldRewardPicture() { return Read(Current().goldRewardPicture, std::string()); }

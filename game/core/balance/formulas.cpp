/*
 * Computes prices, strengths and rewards from the static bases that GetConfigParams copies in, the
 * live values FormulaSources reads, and the level or stage the caller passes. Many curves are an
 * exponential taken in float, followed by a check for a finite result and a second path through
 * BigPow on overflow. Level-up prices for heroes and the weapon go through OptimizeCalculate,
 * which calls the StaticCalculate functions on a miss and stores the answer in the current
 * session. Stored prices already contain the artifact reduction, so they must be cleared when it
 * changes.
 */
#include "game/core/balance/formulas.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/core/balance/default_value.h"
#include "game/core/balance/formula_sources.h"
#include "game/core/balance/math_extensions.h"
#include "game/core/session/game_session.h"

namespace {

// The single-precision power and logarithm the curves were tuned with: taken
// in double and rounded once to float.
float PowF(float a, float b) { return static_cast<float>(std::pow(static_cast<double>(a), static_cast<double>(b))); }
float LogF(float a, float base) {
  return static_cast<float>(std::log(static_cast<double>(a)) / std::log(static_cast<double>(base)));
}

// float to int as a truncation that saturates instead of wrapping (NaN is 0).
int TruncToInt(float x) {
  if (std::isnan(x)) return 0;
  // The bound is 2^31 because the largest int has no exact float. The lower test is strict, since
  // -2^31 is exact in float and still fits an int.
  if (x >= 2147483648.0f) return std::numeric_limits<int>::max();
  if (x < -2147483648.0f) return std::numeric_limits<int>::min();
  return static_cast<int>(x);
}

int SaturateInt(int64_t x) {
  return static_cast<int>(std::clamp<int64_t>(x, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// base^exponent in BigNumber: the whole part by repeated multiplication, the
// fraction in double. The overflow path of the single-precision formulas.
BigNumber BigPow(float base, float exponent) {
  double whole = std::floor(static_cast<double>(exponent));
  // Exponents below 1, negative ones included, stay within double and need no splitting.
  if (whole < 1.0) return BigNumber(std::pow(static_cast<double>(base), static_cast<double>(exponent)));
  double fraction = static_cast<double>(exponent) - whole;
  // The whole part is capped at the largest int before the cast. For 11^2.26 this gives 11^2 =
  // 121, and the next step multiplies in 11^0.26, about 1.87.
  BigNumber r = BigNumber(base).pow(static_cast<int>(std::min(whole, 2147483647.0)));
  if (fraction > 0.0) r = r * BigNumber(std::pow(static_cast<double>(base), fraction));
  return r;
}

// The tap weapon's evolution factor: doubled from the first evolution on.
float WeaponEvolveFactor() { return FormulaSources::WeaponEvolutionLevel() >= 1 ? 2.0f : 1.0f; }

}  // namespace

// Must run before the formulas are used. Until then goldDropMutiplyBoss is 0, for example, and
// FormulaGoldDrop would give nothing on every tenth stage.
void Formulas::GetConfigParams(const FormulaConfigSO& c) {
  costBaseHero = BigNumber(c._costBaseHero);
  factorCostHero = BigNumber(c._factorCostHero);
  evolveMultiplierHero = c._evolveMultiplyHero;
  factorHpHero = BigNumber(c._factorHPHero);
  factorDpsHero = BigNumber(c._factorDPSHero);
  dmgMultiplyWhenCrit = c._damageMultiplyWhenCrit;
  hpMutiplyBoss = c._hpMutiplyBossEnemy;
  hpBaseEnemy = c._hpBaseEnemy;
  factorHpEnemy = BigNumber(c._factorHPEnemy);
  goldDropBase = c._goldDropBase;
  goldDropMutiplyBoss = c._goldDropMultiplyBoss;
  factorGoldDrop = BigNumber(c._factorGoldDrop);
  damageBossMytiply = c._damageMultiplyBoss;
  damageBaseEnemy = c._baseDamageEnemy;
  factorDamageEnemy = BigNumber(c._factorDamageEnemy);
  baseTapDamage = c._baseTapDamage;
  factorTapDamage = BigNumber(c._factorTapDamage);
  factorEvolveWeapon = c._factorEvolveWeapon;
  costBaseUpgradeWeapon = c._costBaseUpgradeWeapon;
  factorUpgradeWeapon = BigNumber(c._factorUpgradeWeapon);
  OptimizeCalculate::ClearCacheCostLevelUphero();
  OptimizeCalculate::ClearCacheCostLevelUpWeapon();
}

// ---- Heroes ----

BigNumber Formulas::GoldAfterPrestige(int startingStage) {
  // Stage 1 gives 3.5 x (1.072 + 1.072), about 7.5 gold.
  const float s = static_cast<float>(startingStage);
  const float a = s * 3.5f;
  const float p = PowF(1.072f, s);
  const float b = p + 1.072f;
  const float gold = a * b;
  if (std::isfinite(gold)) return BigNumber(gold);
  return BigNumber(a) * (BigPow(1.072f, s) + BigNumber(1.072f));
}

// With heroes owned, a new one joins at the lowest owned level. With none, the level is the
// base-1.75 logarithm of an eighth of the prestige gold, minus 1, cut to a whole number and never
// below 1. Start stage 100 gives about 366,400 gold, a logarithm of 19.18, and so level 18.
int Formulas::GetLevelBuyHero() {
  if (FormulaSources::HeroNumber() >= 1) return FormulaSources::LevelHeroMin();
  const float g = GoldAfterPrestige(FormulaSources::StartStage()).ToFloat();
  const float x = g * 0.125f;
  const float l = LogF(x, 1.75f) - 1.0f;
  if (l <= 0.0f) return 1;
  return TruncToInt(l);
}

BigNumber Formulas::CoinBuyAddHero(int heroIndex) {
  // The index counts from 1: the first hero has exponent 0 and costs exactly costBaseHero, the
  // second 11^1.13, about 15 times as much.
  const float e = static_cast<float>(heroIndex - 1) * 1.13f;
  const float p = PowF(11.0f, e);
  if (std::isfinite(p)) return costBaseHero * BigNumber(p);
  return costBaseHero * BigPow(11.0f, e);
}

// Works the price out afresh on each call; FormulaCostPerLevelUpHero is the cached way to the same
// number.
BigNumber Formulas::StaticCalculateCostLevelUpHero(int level) {
  const float reduction = 1.0f - FormulaSources::Artifact().hero_cost_level_up;
  return costBaseHero * factorCostHero.pow(level) * BigNumber(reduction);
}

BigNumber Formulas::FormulaCostPerLevelUpHero(int levelHero) { return OptimizeCalculate::GetCostLevelupHero(levelHero); }

void Formulas::FormulaCostPerLevelUpHero(int levelHero, BigNumber& cost) { cost = FormulaCostPerLevelUpHero(levelHero); }

BigNumber Formulas::GetFirstLevelUpHero() { return FormulaCostPerLevelUpHero(1); }

// Solves the geometric series of level prices for its length: n = floor(log_f(gold x (f - 1) / (c
// x f^level) + 1)). With f = 2, c = 1, level 0 and 7 gold the ratio is 8 and n is 3, paying 1 + 2
// + 4. An empty wallet gives ratio 1 and n = 0.
int Formulas::GetMaxUpgrade(int levelHero) {
  const BigNumber f = factorCostHero;
  const BigNumber c = costBaseHero * BigNumber(1.0f - FormulaSources::Artifact().hero_cost_level_up);
  const BigNumber gold = FormulaSources::Gold();
  const BigNumber r = (gold * (f - 1)) / (f.pow(levelHero) * c) + 1;
  const float rf = r.ToFloat();
  int count = 0;
  if (std::isfinite(rf)) {
    const float n = std::floor(LogF(rf, f.ToFloat()));
    count = n < 0.0f ? 0 : TruncToInt(n);
  } else if (r > BigNumber(1)) {
    // A ratio past the float range: the same logarithm from the BigNumber.
    const BigNumber rn = r.Normalize();
    // After Normalize the value is v x 1000^m, so each step of m adds 3 to the decimal logarithm.
    // Dividing by log10 of the factor changes the base.
    const double log10r = std::log10(rn.v) + 3.0 * rn.m;
    count = TruncToInt(static_cast<float>(std::floor(log10r / std::log10(f.ToDouble()))));
  }
  // The float logarithm can round up past the last affordable level.
  while (count > 0 && GetCostTotalHeroUpgrade(count, levelHero) > gold) --count;
  return count;
}

BigNumber Formulas::GetCostTotalHeroUpgrade(int upgradeNumber, int level) {
  const BigNumber f = factorCostHero;
  const BigNumber c =
      costBaseHero * BigNumber(1.0f - FormulaSources::Artifact().hero_cost_level_up) * f.pow(level);
  // Closed form of the sum of upgradeNumber consecutive prices starting at level, which spares a
  // loop. It divides by f - 1, so factorCostHero must not be 1.
  return c * (f.pow(upgradeNumber) - 1) / (f - 1);
}

void Formulas::FormulaHpHero(BigNumber& hp, int levelHero, const BigNumber& hpBase, int star) {
  // A negative level skips pow and grows by the factor once, the same as level 1. Each star
  // multiplies the result by 30, so two stars give 900 times the base.
  const BigNumber growth = levelHero < 0 ? factorHpHero : factorHpHero.pow(levelHero);
  hp = hpBase * growth * BigNumber(PowF(30.0f, static_cast<float>(star)));
}

void Formulas::FormulaDpsHero(BigNumber& damage, const BigNumber& damageBase, int levelHero, int star) {
  const BigNumber growth = levelHero < 0 ? factorDpsHero : factorDpsHero.pow(levelHero);
  damage = damageBase * growth * BigNumber(PowF(30.0f, static_cast<float>(star)));
}

void Formulas::CalculateHeroInfo(int levelHero, BigNumber& hp, const BigNumber& hpBase, BigNumber& damage,
                                 const BigNumber& damageBase, int star) {
  FormulaHpHero(hp, levelHero, hpBase, star);
  FormulaDpsHero(damage, damageBase, levelHero, star);
}

// The 2 % base chance is added here, so effs must carry only the bonus.
bool Formulas::FormulaChanceCritHero(float effs) { return MathExtensions::RandomProbability(effs + 0.02f); }

// The bonus adds to the multiplier instead of compounding with it: a multiplier of 2 and effs of
// 0.5 give 2.5 times the damage.
BigNumber Formulas::FormulaCritDamageHero(const BigNumber& dmg, float effs) {
  return dmg * BigNumber(dmgMultiplyWhenCrit + effs);
}

// ---- Enemies ----

void Formulas::FormulaHpEnemy(BigNumber& hp, int stage, bool isBossWave) {
  // The growth follows the session's current stage; the stage argument enters only the divisor
  // stage + 20.
  const int s = FormulaSources::StageCurrent();
  float a = 3.84f;
  // Stages divisible by ten get their own multiplier, repeating every hundred: stage 140 uses 8.0
  // like stage 40, and stage 145 keeps 3.84.
  switch (s % 100) {
    case 0: case 40: case 80: a = 8.0f; break;
    case 10: case 50: case 90: a = 3.87f; break;
    case 20: case 60: a = 4.92f; break;
    case 30: case 70: a = 6.33f; break;
    default: break;
  }
  // Growth is 1.081 per stage up to 250 and 1.0895 after it. Stage 300 therefore takes 250 steps
  // of the first and 50 of the second, and the curve has no jump at the border.
  const float early = static_cast<float>(std::min(s, 250));
  const float late = static_cast<float>(std::max(s - 250, 0));
  const float t = a * 1200.0f;
  const float p1 = PowF(1.081f, early);
  const float t1 = t * p1;
  const float p2 = PowF(1.0895f, late);
  const float base = t1 * p2;
  const BigNumber big = std::isfinite(base) ? BigNumber(base) : BigNumber(t) * BigPow(1.081f, early) * BigPow(1.0895f, late);
  // The two reductions compound: 0.2 and 0.1 leave 0.8 x 0.9 = 0.72 of the HP.
  const float factor = (1.0f - FormulaSources::Artifact().enemy_hp) * (1.0f - FormulaSources::Milestone().enemyDecreaseHP);
  hp = big / BigNumber(stage + 20) * BigNumber(factor);
}

BigNumber Formulas::GetFormulaHpEnemy(int stage, bool isBossWave) {
  BigNumber hp;
  FormulaHpEnemy(hp, stage, false);
  return hp;
}

// Gives the drop before any bonus: the artifact and milestone gold fields are not applied here.
// Every stage divisible by ten is multiplied by goldDropMutiplyBoss.
void Formulas::FormulaGoldDrop(BigNumber& goldDrop, int stage) {
  const int k = stage % 10 == 0 ? goldDropMutiplyBoss : 1;
  const float p = PowF(1.06f, static_cast<float>(stage));
  const float t = p * 1.4f;
  const float gold = static_cast<float>(k) * t;
  goldDrop = std::isfinite(gold) ? BigNumber(gold)
                                 : BigNumber(k) * (BigPow(1.06f, static_cast<float>(stage)) * BigNumber(1.4f));
}

void Formulas::FormulaDpsEnemy(BigNumber& dps, int stage, bool isBossWave) {
  dps = BigNumber(damageBaseEnemy) * factorDamageEnemy.pow(stage) * BigNumber(isBossWave ? damageBossMytiply : 1) *
        BigNumber(1.0f - FormulaSources::Artifact().enemy_damage) *
        BigNumber(1.0f - FormulaSources::Milestone().enemyDecreaseDamage);
}

void Formulas::CalculateEnemyInfo(BigNumber& hp, int stage, BigNumber& goldDrop, BigNumber& dps,
                                  const BigNumber& hpHeroTotal) {
  FormulaHpEnemy(hp, stage, false);
  FormulaGoldDrop(goldDrop, stage);
  // The boss factor for damage comes from the live wave state, so the same stage gives different
  // dps in and out of a boss wave.
  FormulaDpsEnemy(dps, stage, FormulaSources::IsBossWave());
}

BigNumber Formulas::GoldDropFromAStage(int stage) {
  BigNumber gold;
  FormulaGoldDrop(gold, stage);
  // Five equal drops; on a stage divisible by ten all five carry the boss factor.
  return gold * 5;
}

// ---- The tap weapon ----

BigNumber Formulas::DpsWeapon(int weaponLevel) {
  const float e = WeaponEvolveFactor();
  const float level = static_cast<float>(weaponLevel);
  const float p = PowF(1.3f, level);
  const float t = p * 10.0f;
  // Artifact and milestone bonuses add up before multiplying: 0.5 and 0.25 give 1.75. At level 0
  // with no bonus and no evolution the damage is 10.
  const float bonus = (FormulaSources::Artifact().weapon_tap_damage + 1.0f) + FormulaSources::Milestone().weaponIncreaseDamage;
  const float et = e * t;
  const float damage = et * bonus;
  if (std::isfinite(damage)) return BigNumber(damage);
  return BigNumber(e) * (BigPow(1.3f, level) * BigNumber(10.0f)) * BigNumber(bonus);
}

BigNumber Formulas::WeaponCritDamage(const BigNumber& dmg) { return dmg * 2; }

BigNumber Formulas::StaticCalculateCostLevelUpWeapon(int level) {
  const float e = WeaponEvolveFactor();
  // The exponent is one above the current level, so level 0 costs 1.9 x 4 = 7.6, or 15.2 once
  // evolved, before the reduction.
  const float power = static_cast<float>(level + 1);
  const float p = PowF(1.9f, power);
  const float t = p * 4.0f;
  const float reduction = 1.0f - FormulaSources::Artifact().weapon_cost_level_up;
  const float tr = t * reduction;
  const float cost = e * tr;
  if (std::isfinite(cost)) return BigNumber(cost);
  return BigNumber(e) * (BigPow(1.9f, power) * BigNumber(4.0f) * BigNumber(reduction));
}

BigNumber Formulas::UpgradeWeaponCostPerLevel(int currentLevel) { return OptimizeCalculate::GetCostLevelupWeapon(currentLevel); }

// ONE_TIME quotes the next level whether or not the gold covers it. The other modes buy level by
// level from a running remainder, TEN_TIME stopping at ten. With 25 gold at level 0, no evolution
// and no reduction, the prices 7.6 and 14.44 fit and 2.96 is left, so the count is 2. MAX_TIME
// ends only when the gold runs short, so it relies on prices staying above zero.
WeaponUpgrade Formulas::GetMaxUpgradeWeapon(UpgradeMode mode) {
  const BigNumber gold = FormulaSources::Gold();
  const int level = FormulaSources::WeaponLevel();
  if (mode == UpgradeMode::ONE_TIME) {
    const BigNumber cost = UpgradeWeaponCostPerLevel(level);
    return {1, cost, !(cost > gold)};
  }
  int count = 0;
  BigNumber total = BigNumber::ZERO;
  BigNumber left = gold;
  for (;;) {
    const BigNumber cost = UpgradeWeaponCostPerLevel(level + count);
    if (!(left - cost >= BigNumber::ZERO)) {
      if (count >= 1) return {count, total, true};
      // Nothing fits, so the price of one level is still returned, marked as not affordable.
      return {1, cost, false};
    }
    total = total + cost;
    left = left - cost;
    ++count;
    if (mode == UpgradeMode::TEN_TIME && count == 10) return {count, total, true};
  }
}

// ---- Crystals, prestige, rewards ----

BigNumber Formulas::CostAddNewArtifact() {
  // Counts the artifact about to be added: the first costs 1.35 x 1, the second 1.35^2 x 2 =
  // 3.645.
  const float n1 = static_cast<float>(FormulaSources::ArtifactTime() + 1);
  const float p = PowF(1.35f, n1);
  const float cost = p * n1;
  if (std::isfinite(cost)) return BigNumber(cost);
  return BigPow(1.35f, n1) * BigNumber(n1);
}

// Both scale and exponent step up by level band, and each upper bound belongs to the lower band.
// Level 10 costs 11^2 = 121, while level 11 costs 1.5 x 12^2.5, about 748.
BigNumber Formulas::CostLevelUpArtifact(int levelCurrent) {
  float a = 3.0f, p = 4.0f;
  if (levelCurrent <= 10) {
    a = 1.0f; p = 2.0f;
  } else if (levelCurrent <= 20) {
    a = 1.5f; p = 2.5f;
  } else if (levelCurrent <= 30) {
    a = 2.0f; p = 3.0f;
  } else if (levelCurrent <= 40) {
    a = 3.0f; p = 3.0f;
  }
  const float base = static_cast<float>(levelCurrent + 1);
  const float q = PowF(base, p);
  const float cost = a * q;
  if (std::isfinite(cost)) return BigNumber(cost);
  return BigNumber(a) * BigPow(base, p);
}

BigNumber Formulas::CrystalUpgradeItem(int levelCurrent) {
  const float level = static_cast<float>(levelCurrent);
  const float p = PowF(5.0f, level);
  const float cost = p * 15.0f;
  if (std::isfinite(cost)) return BigNumber(cost);
  return BigPow(5.0f, level) * BigNumber(15.0f);
}

BigNumber Formulas::CrystalEvolve(int starCurrent) {
  const float star = static_cast<float>(starCurrent);
  const float p = PowF(4.0f, star);
  const float t = p * 15.0f;
  // The flat 100 is outside the power: stars 0, 1 and 2 cost 115, 160 and 340.
  const float cost = 100.0f + t;
  if (std::isfinite(cost)) return BigNumber(cost);
  return BigNumber(100.0f) + BigPow(4.0f, star) * BigNumber(15.0f);
}

int Formulas::PrestigeCrystal() {
  // Integer division, so the stage part grows only with each full 15 stages past STAGE_PRESTIGE.
  const int past = std::max(0, FormulaSources::StageCurrent() - DefaultValue::STAGE_PRESTIGE) / 15;
  const float x = PowF(static_cast<float>(past), 1.7f);
  const float sum = x + static_cast<float>(FormulaSources::TotalLevelAllHero());
  // Held in 64 bits so that tripling a saturated sum cannot overflow before SaturateInt clamps it.
  // For 30 stages past the threshold and 100 hero levels the sum is 2^1.7 + 100, cut to 103, which
  // pays 309 with no dead heroes and 206 otherwise.
  const int64_t n = TruncToInt(sum);
  return SaturateInt(FormulaSources::HeroDieCount() == 0 ? n * 3 : n * 2);
}

RewardGold Formulas::GetRewardGold(float hs) {
  const float s = static_cast<float>(FormulaSources::StageCurrent());
  const float p = PowF(1.1f, s);
  const float gold = p * hs;
  return {FormulaSources::GoldRewardPicture(),
          std::isfinite(gold) ? BigNumber(gold) : BigPow(1.1f, s) * BigNumber(hs)};
}

BigNumber Formulas::GetRewardShopgold(PackGold goldPack) {
  // Each pack is worth twice the one before. PACK4 has no case and takes this starting value, as
  // does NONE.
  float a = 19600.0f;
  switch (goldPack) {
    case PackGold::PACK1: a = 2450.0f; break;
    case PackGold::PACK2: a = 4900.0f; break;
    case PackGold::PACK3: a = 9800.0f; break;
    default: break;
  }
  const float s = static_cast<float>(FormulaSources::StageCurrent());
  const float p = PowF(1.1f, s);
  const float gold = a * p;
  if (std::isfinite(gold)) return BigNumber(gold);
  return BigNumber(a) * BigPow(1.1f, s);
}

int Formulas::GetStartingStage(int maxStage) {
  const float stage = static_cast<float>(maxStage);
  // The share of the best stage rises with the stage itself until it reaches one half at 1255. A
  // best stage of 251 gives a tenth, so 25; 2000 gives 1000.
  const float ratio = std::min(stage / 2510.0f, 0.5f);
  return TruncToInt(stage * ratio);
}

// ---- Price caches ----

BigNumber OptimizeCalculate::GetCostLevelupHero(int level) {
  auto it = costLevelUpHeroDict().find(level);
  if (it != costLevelUpHeroDict().end()) return it->second;
  BigNumber cost = Formulas::StaticCalculateCostLevelUpHero(level);
  costLevelUpHeroDict().emplace(level, cost);
  return cost;
}

BigNumber OptimizeCalculate::GetCostLevelupWeapon(int level) {
  // StaticCalculateCostLevelUpWeapon reads the evolution level itself, so the key must hold that
  // same value for the stored price to match.
  const std::pair<int, int> key{level, FormulaSources::WeaponEvolutionLevel()};
  auto it = costLevelUpWeaponDict().find(key);
  if (it != costLevelUpWeaponDict().end()) return it->second;
  BigNumber cost = Formulas::StaticCalculateCostLevelUpWeapon(level);
  costLevelUpWeaponDict().emplace(key, cost);
  return cost;
}

std::unordered_map<int, BigNumber>& OptimizeCalculate::costLevelUpHeroDict() {
  return GameSession::Current().costLevelUpHeroDict;
}

std::map<std::pair<int, int>, BigNumber>& OptimizeCalculate::costLevelUpWeaponDict() {
  return GameSession::Current().costLevelUpWeaponDict;
}

void OptimizeCalculate::ClearCacheCostLevelUphero() { costLevelUpHeroDict().clear(); }
void OptimizeCalculate::ClearCacheCostLevelUpWeapon() { costLevelUpWeaponDict().clear(); }

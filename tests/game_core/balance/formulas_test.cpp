/*
 * Checks the game's price, strength and reward formulas against numbers worked out by hand.
 * Formulas takes its bases from a config that the fixture sets and its game state from the readers
 * in FormulaSources, which the fixture points at its own members, so a test sets the scene by
 * assigning to a member and then calling a formula. Hero and weapon level-up prices are also kept
 * in caches that do not notice a changed artifact bonus; a test that changes one must clear the
 * cache before it reads a cached price again.
 */
#include "game/core/balance/formulas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "game/core/balance/formula_sources.h"

namespace {

// Bases chosen so that prices and strengths can be worked out by hand.
FormulaConfigSO HandConfig() {
  FormulaConfigSO c;
  c._costBaseHero = 10;
  // 1.5, 1.25 and 2.5 are exact in single precision, so prices such as 10 x 1.5^3 = 33.75 can be
  // compared without a rounding error.
  c._factorCostHero = 1.5f;
  c._factorHPHero = 1.25f;
  c._factorDPSHero = 2;
  c._damageMultiplyWhenCrit = 2.5f;
  c._goldDropMultiplyBoss = 3;
  c._damageMultiplyBoss = 4;
  c._baseDamageEnemy = 2;
  c._factorDamageEnemy = 1.5f;
  return c;
}

// Adds 3 for each power of 1000, so an amount beyond the double range still has a usable
// logarithm: 1.5 at exponent 38 gives 0.176 + 114. Valid for amounts above zero only.
double Log10(const BigNumber& x) {
  BigNumber n = x.Normalize();
  return std::log10(n.v) + 3.0 * n.m;
}

class FormulasTest : public testing::Test {
 protected:
  void SetUp() override {
    // Each Install() call hands out the same set of readers, so these lines add up. The return
    // type is written out because the lambda would otherwise return a copy, and the reader's
    // reference would point at a dead temporary. The members are read at call time, so later
    // changes to them show at once.
    FormulaSources::Install().artifactRuntimeData = [this]() -> const ArtifactStruct& { return artifact; };
    FormulaSources::Install().milestoneRuntimeData = [this]() -> const MilestoneRuntime& { return milestone; };
    FormulaSources::Install().stageCurrent = [this] { return stage; };
    FormulaSources::Install().isBossWave = [this] { return bossWave; };
    FormulaSources::Install().gold = [this] { return gold; };
    FormulaSources::Install().weaponLevel = [this] { return weaponLevel; };
    FormulaSources::Install().weaponEvolutionLevel = [this] { return evolution; };
    FormulaSources::Install().artifactTime = [this] { return artifacts; };
    FormulaSources::Install().heroNumber = [this] { return heroNumber; };
    FormulaSources::Install().levelHeroMin = [this] { return levelHeroMin; };
    FormulaSources::Install().totalLevelAllHero = [this] { return totalLevels; };
    FormulaSources::Install().heroDieCount = [this] { return dead; };
    FormulaSources::Install().startStage = [this] { return startStage; };
    Formulas::GetConfigParams(HandConfig());
  }
  // Back to the neutral state between rows of a table.
  void Fresh() {
    // Resets just what the rows of ValuesWorkedByHand change. A row that changes another member,
    // such as bossWave, needs it reset here, or it leaks into the rows after it. The caches go
    // too, as a price stored under one row's artifact bonus could be served to the next.
    artifact = {};
    milestone = {};
    stage = 1;
    evolution = 0;
    artifacts = 0;
    OptimizeCalculate::ClearCacheCostLevelUphero();
    OptimizeCalculate::ClearCacheCostLevelUpWeapon();
  }
  lb::Engine engine;  // the formulas' readers and price caches live in its session
  ArtifactStruct artifact;
  MilestoneRuntime milestone;
  int stage = 1;
  bool bossWave = false;
  BigNumber gold;
  int weaponLevel = 1;
  int evolution = 0;
  int artifacts = 0;
  int heroNumber = 0;
  int levelHeroMin = 1;
  int totalLevels = 0;
  int dead = 0;
  int startStage = 1;
};

struct Row {
  const char* what;
  // Runs after Fresh(), so a row may set its own state before it computes. Values computed while
  // the table is built would lose that reset.
  std::function<BigNumber()> compute;
  double expected;            // worked by hand, single precision where the formula is
  bool asLog10 = false;       // expected is log10 of the value (past the float range)
};

// The long digits are single-precision results widened to double, such as 14.4399995803833 for
// 14.44; typing the rounded decimal would miss the tolerance. In rows marked past float the
// single-precision expression leaves its range, about 3.4e38, and the expected value is a
// logarithm: CostAddNewArtifact with 300 owned is 301 x 1.35^301, so 2.4786 + 39.2305 = 41.709.
TEST_F(FormulasTest, ValuesWorkedByHand) {
  // Bonuses combine in two ways. Enemy reductions multiply: two of 0.5 leave 15.1875 x 0.5 x 0.5 =
  // 3.796875. Weapon bonuses add first: 16.9 x (1 + 0.5 + 0.25) = 29.575. CostLevelUpArtifact is
  // sampled around its steps: 11^2 = 121 at level 10, 1.5 x 12^2.5 = 748.25 at 11, 2 x 22^3 =
  // 21296 at 21, 3 x 32^3 = 98304 at 31 and 3 x 42^4 = 9335088 at 41.
  const std::vector<Row> rows = {
      {"GoldAfterPrestige(10)", [] { return Formulas::GoldAfterPrestige(10); }, 107.66812133789062},
      {"GoldAfterPrestige(1200) past float", [] { return Formulas::GoldAfterPrestige(1200); }, 39.857004700119134, true},
      {"CoinBuyAddHero(1)", [] { return Formulas::CoinBuyAddHero(1); }, 10},
      {"CoinBuyAddHero(3)", [] { return Formulas::CoinBuyAddHero(3); }, 2257.0826721191406},
      {"StaticCalculateCostLevelUpHero(3)", [] { return Formulas::StaticCalculateCostLevelUpHero(3); }, 33.75},
      {"  with 25 % artifact reduction", [this] { artifact.hero_cost_level_up = 0.25f; return Formulas::StaticCalculateCostLevelUpHero(3); }, 25.3125},
      {"GetFirstLevelUpHero", [] { return Formulas::GetFirstLevelUpHero(); }, 15},
      {"GetCostTotalHeroUpgrade(3, 2) = 22.5 + 33.75 + 50.625", [] { return Formulas::GetCostTotalHeroUpgrade(3, 2); }, 106.875},
      {"FormulaHpHero(level 2, 100, star 1)", [] { BigNumber hp; Formulas::FormulaHpHero(hp, 2, 100, 1); return hp; }, 4687.5},
      {"FormulaHpHero(level -1): one factor", [] { BigNumber hp; Formulas::FormulaHpHero(hp, -1, 100, 1); return hp; }, 3750},
      {"FormulaDpsHero(10, level 3, star 0)", [] { BigNumber d; Formulas::FormulaDpsHero(d, 10, 3, 0); return d; }, 80},
      {"FormulaCritDamageHero(100, 0.5)", [] { return Formulas::FormulaCritDamageHero(100, 0.5f); }, 300},
      {"FormulaHpEnemy stage 1", [this] { stage = 1; return Formulas::GetFormulaHpEnemy(1, false); }, 237.20228794642858},
      {"FormulaHpEnemy stage 10 (a = 3.87)", [this] { stage = 10; return Formulas::GetFormulaHpEnemy(10, true); }, 337.30888671875},
      {"FormulaHpEnemy stage 40 (a = 8.0)", [this] { stage = 40; return Formulas::GetFormulaHpEnemy(40, false); }, 3607.009375},
      {"FormulaHpEnemy stage 41 (a = 3.84)", [this] { stage = 41; return Formulas::GetFormulaHpEnemy(41, false); }, 1840.922899590164},
      {"FormulaHpEnemy stage 250 (1.0895^0)", [this] { stage = 250; return Formulas::GetFormulaHpEnemy(250, false); }, 4919817132.562963},
      {"FormulaHpEnemy stage 260", [this] { stage = 260; return Formulas::GetFormulaHpEnemy(260, false); }, 14212842876.342857},
      {"FormulaHpEnemy growth by S, divisor by stage", [this] { stage = 40; return Formulas::GetFormulaHpEnemy(30, false); }, 4328.41125},
      {"FormulaHpEnemy with artifact 0.1 and milestone 0.2", [this] { stage = 40; artifact.enemy_hp = 0.1f; milestone.enemyDecreaseHP = 0.2f; return Formulas::GetFormulaHpEnemy(40, false); }, 2597.0466382028535},
      {"FormulaHpEnemy stage 1000 past float", [this] { stage = 1000; return Formulas::GetFormulaHpEnemy(1000, false); }, 37.35050269104338, true},
      {"FormulaGoldDrop(20) boss multiplier", [] { BigNumber g; Formulas::FormulaGoldDrop(g, 20); return g; }, 13.469955444335938},
      {"FormulaGoldDrop(21)", [] { BigNumber g; Formulas::FormulaGoldDrop(g, 21); return g; }, 4.759383678436279},
      {"FormulaGoldDrop(2000) past float", [] { BigNumber g; Formulas::FormulaGoldDrop(g, 2000); return g; }, 51.234932924749444, true},
      {"GoldDropFromAStage(21)", [] { return Formulas::GoldDropFromAStage(21); }, 23.796918392181396},
      {"FormulaDpsEnemy(5, normal)", [] { BigNumber d; Formulas::FormulaDpsEnemy(d, 5, false); return d; }, 15.1875},
      {"FormulaDpsEnemy(5, boss)", [] { BigNumber d; Formulas::FormulaDpsEnemy(d, 5, true); return d; }, 60.75},
      {"FormulaDpsEnemy with artifact 0.5 and milestone 0.5", [this] { artifact.enemy_damage = 0.5f; milestone.enemyDecreaseDamage = 0.5f; BigNumber d; Formulas::FormulaDpsEnemy(d, 5, false); return d; }, 3.796875},
      {"DpsWeapon(2)", [] { return Formulas::DpsWeapon(2); }, 16.89999771118164},
      {"DpsWeapon(2) evolved", [this] { evolution = 1; return Formulas::DpsWeapon(2); }, 33.79999542236328},
      {"DpsWeapon(2) with tap 0.5 and milestone 0.25", [this] { artifact.weapon_tap_damage = 0.5f; milestone.weaponIncreaseDamage = 0.25f; return Formulas::DpsWeapon(2); }, 29.574996948242188},
      {"DpsWeapon(400) past float", [] { return Formulas::DpsWeapon(400); }, 46.57733455080392, true},
      {"WeaponCritDamage(7)", [] { return Formulas::WeaponCritDamage(7); }, 14},
      {"StaticCalculateCostLevelUpWeapon(1)", [] { return Formulas::StaticCalculateCostLevelUpWeapon(1); }, 14.4399995803833},
      {"StaticCalculateCostLevelUpWeapon(1) evolved", [this] { evolution = 2; return Formulas::StaticCalculateCostLevelUpWeapon(1); }, 28.8799991607666},
      {"StaticCalculateCostLevelUpWeapon(1) with 50 % artifact", [this] { artifact.weapon_cost_level_up = 0.5f; return Formulas::StaticCalculateCostLevelUpWeapon(1); }, 7.21999979019165},
      {"StaticCalculateCostLevelUpWeapon(200) past float", [] { return Formulas::StaticCalculateCostLevelUpWeapon(200); }, 56.63153268746139, true},
      {"CostAddNewArtifact, none owned", [] { return Formulas::CostAddNewArtifact(); }, 1.350000023841858},
      {"CostAddNewArtifact, 3 owned", [this] { artifacts = 3; return Formulas::CostAddNewArtifact(); }, 13.286026000976562},
      {"CostAddNewArtifact, 300 owned, past float", [this] { artifacts = 300; return Formulas::CostAddNewArtifact(); }, 41.70903312123554, true},
      {"CostLevelUpArtifact(10)", [] { return Formulas::CostLevelUpArtifact(10); }, 121},
      {"CostLevelUpArtifact(11)", [] { return Formulas::CostLevelUpArtifact(11); }, 748.2459716796875},
      {"CostLevelUpArtifact(20)", [] { return Formulas::CostLevelUpArtifact(20); }, 3031.373779296875},
      {"CostLevelUpArtifact(21)", [] { return Formulas::CostLevelUpArtifact(21); }, 21296},
      {"CostLevelUpArtifact(31)", [] { return Formulas::CostLevelUpArtifact(31); }, 98304},
      {"CostLevelUpArtifact(40)", [] { return Formulas::CostLevelUpArtifact(40); }, 206763},
      {"CostLevelUpArtifact(41)", [] { return Formulas::CostLevelUpArtifact(41); }, 9335088},
      {"CrystalUpgradeItem(0)", [] { return Formulas::CrystalUpgradeItem(0); }, 15},
      {"CrystalUpgradeItem(2)", [] { return Formulas::CrystalUpgradeItem(2); }, 375},
      {"CrystalUpgradeItem(60) past float", [] { return Formulas::CrystalUpgradeItem(60); }, 43.11429151921681, true},
      {"CrystalEvolve(0)", [] { return Formulas::CrystalEvolve(0); }, 115},
      {"CrystalEvolve(2)", [] { return Formulas::CrystalEvolve(2); }, 340},
      {"GetRewardGold(2) at stage 10", [this] { stage = 10; return Formulas::GetRewardGold(2).gold; }, 5.187486171722412},
      {"GetRewardGold(2) at stage 1000, past float", [this] { stage = 1000; return Formulas::GetRewardGold(2).gold; }, 41.69372456696831, true},
      {"GetRewardShopgold(PACK1) at stage 10", [this] { stage = 10; return Formulas::GetRewardShopgold(PackGold::PACK1); }, 6354.67041015625},
      {"GetRewardShopgold(PACK4) at stage 10", [this] { stage = 10; return Formulas::GetRewardShopgold(PackGold::PACK4); }, 50837.36328125},
      {"GetRewardShopgold(NONE) at stage 10", [this] { stage = 10; return Formulas::GetRewardShopgold(PackGold::NONE); }, 50837.36328125},
      {"GetRewardShopgold(NONE) at stage 900, past float", [this] { stage = 900; return Formulas::GetRewardShopgold(PackGold::NONE); }, 41.54568118553037, true},
  };
  for (const Row& row : rows) {
    Fresh();
    SCOPED_TRACE(row.what);
    const BigNumber got = row.compute();
    ASSERT_TRUE(std::isfinite(got.v)) << got.ToStringDebug();
    // An error of 1e-9 in the logarithm is about 2.3e-9 of the amount itself; the other rows are
    // held to 1e-12 of the expected value.
    if (row.asLog10)
      EXPECT_NEAR(Log10(got), row.expected, 1e-9);
    else
      EXPECT_NEAR(got.ToDouble() / row.expected, 1.0, 1e-12) << got.ToDouble();
  }
}

TEST_F(FormulasTest, IntegerResultsWorkedByHand) {
  EXPECT_EQ(Formulas::GetStartingStage(2000), 1000);
  EXPECT_EQ(Formulas::GetStartingStage(1000), 398);

  stage = 214, totalLevels = 100, dead = 0;  // (0^1.7 + 100) x 3
  EXPECT_EQ(Formulas::PrestigeCrystal(), 300);
  // 4^1.7 is 10.56, so the sum 60.56 is cut to 60 before it is doubled; doubling first would give
  // 121.
  stage = 260, totalLevels = 50, dead = 1;  // (int)(4^1.7 + 50) x 2
  EXPECT_EQ(Formulas::PrestigeCrystal(), 120);
  stage = 150, totalLevels = 7, dead = 0;  // below the prestige stage
  EXPECT_EQ(Formulas::PrestigeCrystal(), 21);

  heroNumber = 2, levelHeroMin = 7;
  EXPECT_EQ(Formulas::GetLevelBuyHero(), 7);
  heroNumber = 0;
  startStage = 1;  // log of 7.504 x 0.125 is negative
  EXPECT_EQ(Formulas::GetLevelBuyHero(), 1);
  startStage = 2;  // 0 < L < 1 truncates to 0
  EXPECT_EQ(Formulas::GetLevelBuyHero(), 0);
  startStage = 100;  // log_1.75(366431.34 x 0.125) - 1 = 18.18
  EXPECT_EQ(Formulas::GetLevelBuyHero(), 18);
}

TEST_F(FormulasTest, EnemyInfoUsesTheStageLoopsBossFlag) {
  stage = 5, bossWave = true;
  BigNumber hp, goldDrop, dps;
  Formulas::CalculateEnemyInfo(hp, 5, goldDrop, dps, BigNumber(1.0, 3));
  EXPECT_EQ(hp, Formulas::GetFormulaHpEnemy(5, false));
  // This is 2 x 1.5^5 x 4, the boss value. The call passes no boss flag, so the factor 4 has to
  // come through the isBossWave reader; without it the result would be 15.1875.
  EXPECT_EQ(dps, BigNumber(60.75));
  BigNumber expectedGold;
  Formulas::FormulaGoldDrop(expectedGold, 5);
  EXPECT_EQ(goldDrop, expectedGold);
}

TEST_F(FormulasTest, MaxHeroUpgradeIsTheLargestAffordableCount) {
  // Prices from level 2: 22.5, 33.75, 50.625; totals 22.5, 56.25, 106.875.
  struct Case {
    double gold;
    int count;
  };
  // The total for n levels is 45 x (1.5^n - 1). Gold equal to a total counts as enough, so 56.25
  // buys 2. For a million, 24 levels cost about 757,490 and 25 about 1,136,258, hence 24.
  for (Case c : std::vector<Case>{{0, 0}, {22.4, 0}, {22.5, 1}, {56.25, 2}, {106.87, 2}, {106.875, 3}, {160, 3}, {1e6, 24}}) {
    gold = BigNumber(c.gold);
    EXPECT_EQ(Formulas::GetMaxUpgrade(2), c.count) << "gold " << c.gold;
  }
  // Just short of three levels the float logarithm rounds up to 3; the
  // count is lowered until its total is affordable.
  gold = BigNumber(106.875 - 1e-6);
  EXPECT_EQ(Formulas::GetMaxUpgrade(2), 2);
  // Gold so far beyond the price that the ratio leaves the float range.
  gold = BigNumber(1.0, 20);
  // Checked from both sides instead of against a number: the count is affordable and one more is
  // not. Solving 45 x 1.5^n = 1e60 puts it near 331.
  const int huge = Formulas::GetMaxUpgrade(2);
  EXPECT_LE(Formulas::GetCostTotalHeroUpgrade(huge, 2), gold);
  EXPECT_GT(Formulas::GetCostTotalHeroUpgrade(huge + 1, 2), gold);
}

TEST_F(FormulasTest, WeaponUpgradeCountsByMode) {
  weaponLevel = 1;
  BigNumber p1 = Formulas::StaticCalculateCostLevelUpWeapon(1);
  BigNumber p2 = Formulas::StaticCalculateCostLevelUpWeapon(2);
  BigNumber p3 = Formulas::StaticCalculateCostLevelUpWeapon(3);
  EXPECT_EQ(p3, BigNumber(52.12839889526367));

  gold = p1;  // exactly the price
  WeaponUpgrade one = Formulas::GetMaxUpgradeWeapon(UpgradeMode::ONE_TIME);
  EXPECT_EQ(one.count, 1);
  EXPECT_EQ(one.total, p1);
  EXPECT_TRUE(one.affordable);

  gold = BigNumber(14);  // not even one level
  // Short of gold, the three modes quote one level at its price instead of a count of 0, so a
  // caller has to look at affordable before it buys.
  for (UpgradeMode mode : {UpgradeMode::ONE_TIME, UpgradeMode::TEN_TIME, UpgradeMode::MAX_TIME}) {
    WeaponUpgrade none = Formulas::GetMaxUpgradeWeapon(mode);
    EXPECT_EQ(none.count, 1);
    EXPECT_EQ(none.total, p1);
    EXPECT_FALSE(none.affordable);
  }

  BigNumber ten = 0, twentyFive = 0;
  for (int l = 1; l < 26; ++l) {
    twentyFive = twentyFive + Formulas::StaticCalculateCostLevelUpWeapon(l);
    // The loop adds the prices of levels 1 to 25 in rising order and keeps the sum of the first
    // ten. The exact comparison of totals below relies on that order, as floating-point sums can
    // depend on it.
    if (l == 10) ten = twentyFive;
  }
  gold = twentyFive * 1.000001;  // a hair more, so rounding in the running total cannot lose the last level
  WeaponUpgrade tenTimes = Formulas::GetMaxUpgradeWeapon(UpgradeMode::TEN_TIME);
  EXPECT_EQ(tenTimes.count, 10);
  EXPECT_EQ(tenTimes.total, ten);
  EXPECT_TRUE(tenTimes.affordable);
  EXPECT_EQ(Formulas::GetMaxUpgradeWeapon(UpgradeMode::MAX_TIME).count, 25);

  gold = (p1 + p2 + p3) * 1.000001;
  WeaponUpgrade max = Formulas::GetMaxUpgradeWeapon(UpgradeMode::MAX_TIME);
  EXPECT_EQ(max.count, 3);
  EXPECT_TRUE(max.affordable);
}

TEST_F(FormulasTest, WeaponPriceCacheIsKeyedByEvolution) {
  EXPECT_EQ(Formulas::UpgradeWeaponCostPerLevel(1), BigNumber(14.4399995803833));
  evolution = 1;
  EXPECT_EQ(Formulas::UpgradeWeaponCostPerLevel(1), BigNumber(28.8799991607666));
  // Going back to evolution 0 shows that the evolved price was stored beside the first one, not
  // over it.
  evolution = 0;
  EXPECT_EQ(Formulas::UpgradeWeaponCostPerLevel(1), BigNumber(14.4399995803833));
  // The artifact bonus is priced in only once its owner empties the cache.
  artifact.weapon_cost_level_up = 0.5f;
  EXPECT_EQ(Formulas::UpgradeWeaponCostPerLevel(1), BigNumber(14.4399995803833));
  OptimizeCalculate::ClearCacheCostLevelUpWeapon();
  EXPECT_EQ(Formulas::UpgradeWeaponCostPerLevel(1), BigNumber(7.21999979019165));
}

TEST_F(FormulasTest, HeroPriceCacheHoldsUntilCleared) {
  EXPECT_EQ(Formulas::FormulaCostPerLevelUpHero(3), BigNumber(33.75));
  artifact.hero_cost_level_up = 0.25f;
  BigNumber cached;
  Formulas::FormulaCostPerLevelUpHero(3, cached);
  EXPECT_EQ(cached, BigNumber(33.75));
  OptimizeCalculate::ClearCacheCostLevelUphero();
  EXPECT_EQ(Formulas::FormulaCostPerLevelUpHero(3), BigNumber(25.3125));
}

TEST_F(FormulasTest, SinglePrecisionCurvesKeepGrowingPastTheFloatRange) {
  // The float expression for enemy HP overflows at stage 958. Either side of
  // it, a stage off the multiples of 10 (same stage factor 3.84) still
  // multiplies HP by 1.0895 x (stage + 20) / (stage + 21).
  for (int s = 951; s < 970; ++s) {
    // At a multiple of 10 the stage factor differs, which spoils the comparison for that stage and
    // for the next, whose predecessor it is. What remains still crosses stage 958.
    if (s % 10 == 0 || s % 10 == 1) continue;
    // The reader and the argument move together because the formula uses both: growth follows the
    // reader's stage, and the divisor is the argument plus 20. In the table of hand-worked values,
    // reader 40 with argument 30 gives 3607.009375 x 60 / 50 = 4328.41125.
    stage = s - 1;
    const BigNumber before = Formulas::GetFormulaHpEnemy(s - 1, false);
    stage = s;
    const BigNumber hp = Formulas::GetFormulaHpEnemy(s, false);
    ASSERT_TRUE(std::isfinite(hp.v)) << s;
    const double ratio = std::pow(10.0, Log10(hp) - Log10(before));
    EXPECT_NEAR(ratio, 1.0895f * (s + 19.0) / (s + 20.0), 1e-6) << s;
  }
}

TEST_F(FormulasTest, CritChanceAddsTheBaseTwoPercent) {
  int passes = 0;
  for (uint64_t seed = 0; seed < 2000; ++seed) {
    // A separate generator with the same seed foretells the draw that the shared one will make, so
    // each seed has a known outcome. Range(0, 100) must match the draw made inside the formula.
    lb::Rng probe(seed);
    const int draw = probe.Range(0, 100);
    lb::Random::Seed(seed);
    const bool base = Formulas::FormulaChanceCritHero(0.0f);  // 2 %: draws 0 to 2
    EXPECT_EQ(base, draw <= 2) << "draw " << draw;
    // The first check used up a draw; seeding again gives the bonus check the same one.
    lb::Random::Seed(seed);
    // 0.03 + 0.02 is 4.9999995 % in single precision, truncated to 4: draws 0 to 4.
    const bool bonus = Formulas::FormulaChanceCritHero(0.03f);
    EXPECT_EQ(bonus, draw <= 4) << "draw " << draw;
    passes += base;
  }
  EXPECT_GT(passes, 0);
}

TEST(FormulaSourcesTest, UninstalledReadersGiveNoBonus) {
  // A new engine starts without readers, so the defaults answer: no bonus, no gold, stage 1.
  lb::Engine engine;
  EXPECT_EQ(FormulaSources::Artifact().hero_cost_level_up, 0.0f);
  EXPECT_EQ(FormulaSources::Milestone().enemyDecreaseHP, 0.0f);
  EXPECT_EQ(FormulaSources::Gold(), BigNumber::ZERO);
  EXPECT_EQ(FormulaSources::StageCurrent(), 1);
  EXPECT_FALSE(FormulaSources::IsBossWave());
  EXPECT_EQ(FormulaSources::StartStage(), 1);
  EXPECT_EQ(Formulas::GetRewardGold(1).picture, "");
  FormulaSources::Install().goldRewardPicture = [] { return std::string("reward_gold_small"); };
  EXPECT_EQ(Formulas::GetRewardGold(1).picture, "reward_gold_small");
}

}  // namespace

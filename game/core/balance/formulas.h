#pragma once
// The game's economy and difficulty curves: hero and weapon prices, hero and
// enemy strength by level and stage, crits, gold drops and rewards, crystal
// prices and the prestige payout. Static functions on BigNumber.
//
// Expressions marked single precision are evaluated one float operation at a
// time, exactly as written, and only the final float becomes a BigNumber. At
// high stages and levels some of them overflow the float range; only then is
// the same expression computed again in BigNumber, so the curves keep growing
// instead of turning into unkillable enemies and infinite prices.
#include <map>
#include <string>
#include <unordered_map>
#include <utility>

#include "game/core/balance/big_number.h"
#include "game/core/balance/formula_config.h"

enum class PackGold { NONE = 0, PACK1 = 1, PACK2 = 2, PACK3 = 3, PACK4 = 4 };
enum class UpgradeMode { ONE_TIME = 0, TEN_TIME = 1, MAX_TIME = 2 };

// Weapon levels to buy for one press of the upgrade button.
struct WeaponUpgrade {
  int count = 0;
  BigNumber total;
  bool affordable = false;
};

struct RewardGold {
  std::string picture;  // the bordered small-gold picture's name
  BigNumber gold;
};

class Formulas {
 public:
  // Balance bases, copied from the asset by GetConfigParams.
  static inline BigNumber costBaseHero;
  static inline BigNumber factorCostHero;
  static inline int evolveMultiplierHero = 0;
  static inline BigNumber factorHpHero;
  static inline BigNumber factorDpsHero;
  static inline float dmgMultiplyWhenCrit = 0;
  static inline int hpMutiplyBoss = 0;
  static inline float hpBaseEnemy = 0;
  static inline BigNumber factorHpEnemy;
  static inline float goldDropBase = 0;
  static inline int goldDropMutiplyBoss = 0;
  static inline BigNumber factorGoldDrop;
  static inline int damageBossMytiply = 0;
  static inline float damageBaseEnemy = 0;
  static inline BigNumber factorDamageEnemy;
  static inline float baseTapDamage = 0;
  static inline BigNumber factorTapDamage;
  static inline int factorEvolveWeapon = 0;
  static inline float costBaseUpgradeWeapon = 0;
  static inline BigNumber factorUpgradeWeapon;

  // Copies the asset's 20 balance fields; the price caches are emptied, since
  // they hold prices of the previous bases.
  static void GetConfigParams(const FormulaConfigSO& config);

  // Heroes.
  static BigNumber GoldAfterPrestige(int startingStage);
  static int GetLevelBuyHero();
  static BigNumber CoinBuyAddHero(int heroIndex);
  static BigNumber StaticCalculateCostLevelUpHero(int level);
  static BigNumber FormulaCostPerLevelUpHero(int levelHero);
  static void FormulaCostPerLevelUpHero(int levelHero, BigNumber& cost);
  static BigNumber GetFirstLevelUpHero();
  // The largest number of consecutive level-ups from levelHero the wallet's
  // gold pays for (never one whose total exceeds the gold).
  static int GetMaxUpgrade(int levelHero);
  static BigNumber GetCostTotalHeroUpgrade(int upgradeNumber, int level);
  static void FormulaHpHero(BigNumber& hp, int levelHero, const BigNumber& hpBase, int star);
  static void FormulaDpsHero(BigNumber& damage, const BigNumber& damageBase, int levelHero, int star);
  static void CalculateHeroInfo(int levelHero, BigNumber& hp, const BigNumber& hpBase, BigNumber& damage,
                                const BigNumber& damageBase, int star);
  static bool FormulaChanceCritHero(float effs);
  static BigNumber FormulaCritDamageHero(const BigNumber& dmg, float effs);

  // Enemies.
  static void FormulaHpEnemy(BigNumber& hp, int stage, bool isBossWave);
  static BigNumber GetFormulaHpEnemy(int stage, bool isBossWave);
  static void FormulaGoldDrop(BigNumber& goldDrop, int stage);
  static void FormulaDpsEnemy(BigNumber& dps, int stage, bool isBossWave);
  static void CalculateEnemyInfo(BigNumber& hp, int stage, BigNumber& goldDrop, BigNumber& dps,
                                 const BigNumber& hpHeroTotal);
  static BigNumber GoldDropFromAStage(int stage);

  // The tap weapon.
  static BigNumber DpsWeapon(int weaponLevel);
  static BigNumber WeaponCritDamage(const BigNumber& dmg);
  static BigNumber StaticCalculateCostLevelUpWeapon(int level);
  static BigNumber UpgradeWeaponCostPerLevel(int currentLevel);
  static WeaponUpgrade GetMaxUpgradeWeapon(UpgradeMode mode);

  // Crystals, prestige and rewards.
  static BigNumber CostAddNewArtifact();
  static BigNumber CostLevelUpArtifact(int levelCurrent);
  static BigNumber CrystalUpgradeItem(int levelCurrent);
  static BigNumber CrystalEvolve(int starCurrent);
  static int PrestigeCrystal();
  static RewardGold GetRewardGold(float hs);
  static BigNumber GetRewardShopgold(PackGold goldPack);
  static int GetStartingStage(int maxStage);
};

// Memoised per-level prices, kept by the game session.
class OptimizeCalculate {
 public:
  static BigNumber GetCostLevelupHero(int level);
  // Keyed by level and the weapon's evolution, so an evolution is priced in.
  static BigNumber GetCostLevelupWeapon(int level);
  // Called when the artifact bonus to the hero (weapon) level-up price changes.
  static void ClearCacheCostLevelUphero();
  static void ClearCacheCostLevelUpWeapon();

  static std::unordered_map<int, BigNumber>& costLevelUpHeroDict();
  // (level, evolution level) to price.
  static std::map<std::pair<int, int>, BigNumber>& costLevelUpWeaponDict();
};

#pragma once
#include "engine/core/math.h"
// The wallet: gold, crystal and gems. It changes them on request, raises the
// change events every label and button listens to, and keeps them saved:
// crystal and gems in the crystal-and-gem record at every change, gold in
// the level record through the progress save (every 20 s, after a spend,
// and after every change through ChangeMoney). Energy and chests are passed
// on to their own records.
#include <cstdint>
#include <functional>
#include <utility>

#include "engine/routine/routine.h"
#include "game/core/balance/big_number.h"
#include "game/core/events/singleton.h"
#include "game/core/events/subscription.h"
#include "game/core/wallet/currency.h"

// What the wallet asks of the battle screen; bound by the scene composition.
struct CoinSystemLinks {
  // The top bar's gold text and coin display, refreshed after gold changes.
  std::function<void()> updateMainTextCoin;
  std::function<void()> updateCoinInfo;
  // The stage loop's progress save of stage, gold and time played. Unbound,
  // SaveGoldProgress keeps the gold in the level record.
  std::function<void()> savingDataProgress;
};

class CoinSystem : public Singleton<CoinSystem> {
 public:
  BigNumber gold;
  BigNumber crystal;
  int gem = 0;
  // Touched only by AddEnery and GetEnergy; the slot machine's energy lives
  // in its own record.
  BigNumber energy;
  // Factor for picked-up coins: 2 while the merchant's gold booster runs.
  int multiplyEff = 1;
  // Sums of the current stage, for the analytics.
  BigNumber goldEarnEnemy;
  BigNumber goldEarnMystery;
  BigNumber goldSpendHeroUp;
  BigNumber goldSpendWeaponUp;

  CoinSystemLinks links;

  // Raises CHANGE_GOLD on both buses (the payload is `val`, not the total).
  void ChangeGold(BigNumber val);
  void IncreaseGold(BigNumber amount, bool saving);
  // Refuses with the warning "Gold not enough" when gold < amount.
  void DecreaseGold(BigNumber amount, SOURCE_GOLD_SPEND sourceSpend);
  void ChangeCrystal(BigNumber val);
  void ChangeGem(int val);
  // No event; the record is saved at once all the same.
  void ChangeGemNotRefreshScreen(int val);
  void RefreshScreenGem();
  void SetGem(int v);
  void IncreaseOrDecreaseGem(int val);
  void IncreaseOrDecreaseGemNoEvent(int val);

  // Credits (or, negative, spends: never refused) by currency. A whole-number
  // amount of GOLD and a big-number amount of GEM change nothing.
  void ChangeMoney(Currency rewardCurrency, int v);
  void ChangeMoney(Currency rewardCurrency, BigNumber v);

  // A picked-up coin, times multiplyEff.
  void AddGoldFromCoin(BigNumber _gold);

  void AddGoldEarnAnalytic(SOURCE_GOLD_EARN sourceGold, BigNumber val);
  // Drops `emitNumber` pickups at `pos` (GOLD from the COIN pool, CRYSTAL
  // from the CRYSTAL pool at a random turn); the first carries the whole
  // value, the others none. The value counts to the source's earn sum.
  void SpawnManyCoin(lb::Vec2 pos, Currency currency, BigNumber valHolding, int emitNumber,
                     SOURCE_GOLD_EARN sourceGold);
  void AddGoldSpendAnalytic(SOURCE_GOLD_SPEND sourceSpend, BigNumber val);
  // (enemy share, mystery share) of the gold earned this stage.
  std::pair<float, float> GetRatioGoldEarn() const;
  // (hero share, weapon share) of the gold spent this stage.
  std::pair<float, float> GetRatioGoldSpend() const;
  void ResetGoldAnalystic();

  void TurnOnMultiplyCoin() { multiplyEff = 2; }
  void TurnOffMultiplyCoin() { multiplyEff = 1; }

  BigNumber GetGold() const { return gold; }
  BigNumber GetCrystal() const { return crystal; }
  int GetGem() const { return gem; }
  BigNumber GetEnergy() const { return energy; }
  void AddEnery(BigNumber v) { energy = energy + v; }

  void ResetGold();
  void ResetCoinTotal();
  // Gold = the level record's gold.
  void SetupRuntimeDataFromPD();
  BigNumber GetGoldDataPersistant() const;
  // Writes crystal and gems into their record and saves it.
  void SavingCoinPrestigeData();

  // Runs the progress save on the next frame, after every change of this
  // frame; requests in the same frame share one save.
  static void ScheduleProgressSave();
  // Runs the progress save at once: the app is closing or going to the
  // background, and there may be no next frame for a scheduled one.
  static void SaveProgressNow();
  // The level record keeps its stage and time played and takes the wallet's
  // gold; nothing happens without a level record or a wallet.
  static void SaveGoldProgress();

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  lb::Routine SavingLoop();
  void RefreshMainTextCoin();
  Subscription crystalListener_, gemListener_, stageListener_;
};

#pragma once
// The merchant's scene singleton: its catalogue, the saved record, the grants
// the rest of the game calls, the running boosters with one countdown badge
// each on the battle screen, and their effects switched on and off. Running
// boosters come back after a restart from their saved end times.
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/routine/routine.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "game/core/events/singleton.h"
#include "game/core/wallet/currency.h"
#include "game/offers/merchant/merchant_links.h"
#include "game/offers/merchant/merchant_record.h"
#include "game/offers/merchant/merchant_static.h"

// The badge of one running booster.
struct BoosterRunningUI {
  lb::Ref<lb::SceneObject> gobBoosterItem;
  lb::Ref<lb::Text> tmeshTime;
  int time = 0;  // seconds left
  lb::Ref<lb::Image> rImageIcon;

  void SetIcon(const std::string& sprite);
  // Keeps the seconds and shows them as minutes and seconds.
  void SetTime(int seconds);
};

class MerchantManager : public Singleton<MerchantManager> {
 public:
  static constexpr int kRightColumnBadges = 4;

  std::shared_ptr<const MerchantStaticDatas> merchantStaticData;
  // The two columns of running-booster badges on the battle screen.
  lb::Ref<lb::SceneObject> gobParentBoosterLeft, gobParentBoosterRight;
  // Makes a badge under a column (the badge template's recipe); unset, the
  // boosters run without badges.
  std::function<BoosterRunningUI(lb::SceneObject& column)> makeBadge;
  MerchantLinks links;

  // The running boosters in the order they started; empty until the start
  // routine has made the table or a booster started first.
  std::vector<std::pair<MerchantItem, BoosterRunningUI>> boosters;
  bool boostersMade = false;
  bool isInit = false;     // the saved boosters have been restored
  bool isRunning = false;  // the countdown runs
  int usedTimeFAK = 0;     // the first-aid kit's seconds left at creation

  // ---- queries ----
  bool CheckBoosterRunning(MerchantItem item) const;
  // How the next unit of the item is sold today: VIDEO, GEM, or NONE when
  // sold out.
  Currency GetCurrentcyOfMerchantItemWhenBuy(MerchantItem item) const;
  bool CheckSoldOut(MerchantItem item) const;
  bool CheckSoldOutVideo(MerchantItem item) const;
  int GetStoreTime(MerchantItem item) const;
  // Stored units exist for a kind the use-units popup starts.
  bool CheckStoreTimeExits() const;
  MerchantBuyed GetMerchantBuyed(MerchantItem item) const;
  MerChantStaticItem GetMerChantStaticData(MerchantItem item) const;
  const MerchantStaticDatas& GetMerChantStaticData() const { return *merchantStaticData; }
  // AUTO_TAP, GOLD_BAG and SPEED_UP, each once the stage reaches its unlock.
  std::vector<MerchantItem> GetMerchantUnlock() const;

  // ---- grants: timeBuy units bought (counted against the stock),
  // rewardTime units given, bonusSecond seconds added as they are. The
  // currency is not used. ----
  void DoMerchantGoldBag(Currency currency, int timeBuy, int rewardTime, int bonusSecond);
  void DoMerchantAutoTap(Currency currency, int timeBuy, int rewardTime, int bonusSecond);
  void DoMerchantSpeedUp(Currency currency, int timeBuy, int rewardTime, int bonusSecond);
  void DoMerchantFrenzy(Currency currency, int timeBuy, int rewardTime, int bonusSecond);
  void DoMerchantAutoSkill(Currency currency, int timeBuy, int rewardTime, int bonusSecond);
  void DoMerchantSkipAdsMysteryBox(Currency currency, int timeBuy, int rewardTime, int bonusSecond);
  void DoMerchantFAK(int timeBuy, int rewardTime);
  // Seconds for the item, not counted as units.
  void AddFreeTimeForBooster(MerchantItem item, int second);
  // Stored units for the use-units popup; saved.
  void AddStoreTime(MerchantItem item, int time);
  // Starts or extends the running booster, leaving the record as it is.
  void AddBoosterToCircle(MerchantItem item, int time);
  void RequestPopupBuyMerchantItem(MerchantItem item, bool isForTut, bool isOpenForShotcut);
  void CheckUnlockMerchantSkill();

  // After the level record's periodic save: stamps and saves the record
  // while a booster runs, so a clock set back is seen at the next start.
  void SaveWithProgress();

  // The running seconds of a grant of the item (with the artifacts' bonus).
  int GrantSeconds(MerchantItem item, int timeBuy, int rewardTime, int bonusSecond) const;

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  void Grant(MerchantItem item, int timeBuy, int rewardTime, int bonusSecond);
  void SwitchEffect(MerchantItem item, bool on);
  void PlaceBadge(BoosterRunningUI& badge);
  BoosterRunningUI* Running(MerchantItem item);
  void InitFAK();
  lb::Routine StartUp();
  lb::Routine CountDown();
};

#pragma once
// One row of the hero list: a hero kind that fights (with its level-up
// button), is bought but waits off the field, or is not bought yet (hire
// button, or a lock while its gate is shut). The row refreshes itself from
// CHANGE_GOLD while it is shown.
#include <array>
#include <string>

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "game/battle/heroes/hero_enums.h"
#include "game/core/balance/big_number.h"
#include "game/core/balance/formulas.h"
#include "game/core/events/subscription.h"
#include "game/core/storage/save_enums.h"
#include "game/core/ui/widgets/star_setup.h"
#include "game/heroes/hero_tab_links.h"

class Hero;
class HeroData;
class HeroDataStruct;

// What one press of a level-up button buys: levels, their total gold, and
// whether the wallet pays for them.
using PurchaseTriple = WeaponUpgrade;

class HeroUIElem : public lb::Component {
 public:
  HeroName heroName = HeroName::NULL_;
  bool isRegisterEventChangeGold = false;
  lb::Ref<lb::RawImage> imgIcon;
  lb::Ref<lb::Text> nameText, levelText, hpText, dpsText, textUpgrade, textCoinRequired;
  lb::Ref<lb::SceneObject> imageLock;
  // 0 hire not affordable, 1 hire affordable.
  std::array<std::string, 2> sprHideButton;
  lb::Ref<lb::SceneObject> btnHire, btnLostMoney, btnUpgrade, btnQueue;
  lb::Ref<lb::SceneObject> btnLockZeus, btnLockVampire, btnLockMonk, btnLockThor;
  lb::Ref<lb::Text> coinHireText;
  lb::Ref<StarSetup> starSetup;
  PurchaseTriple upgradeData;
  // The list's links, handed in when the list makes the row.
  const HeroTabLinks* links = nullptr;
  lb::Ref<lb::CanvasGroup> heroNoti;
  lb::Ref<lb::Text> numberNotiText;
  lb::Ref<lb::CanvasGroup> btnNoti;

  // Whether a kind's hire gate is open now (the daily login for ZEUS, the
  // starter pack for VAMPIRE, the saved maximum stage for MONK and THOR).
  static bool IsHireable(HeroName kind);
  // The stars a not-bought row shows and a row hire gives.
  static int HireStar(HeroName kind);
  static PurchaseTriple MaxCanUpgradeTimeHero(const Hero& hero, UpgradeMode mode);

  void SetUp(HeroName name);
  void LoadData();
  void ReloadCost();
  void SetNotiHero();
  void CheckNotiUpgrade();
  void ReLoadButtonUpgradeWhenChangeGold();
  void ReloadMoneyUpgradeWhenChangeButtonUpgrade();
  void SetHeroInfoWhenUserBattle(Hero& hero);
  void SetHeroInfoWhenUserNotBattle(const HeroDataStruct& record);
  void SetHeroNotBuy();
  void SetButtonHire();
  void SetupInfo(const std::string& name, int level, const BigNumber& hp, const BigNumber& dps);

  // Button handlers.
  void UpLevelHero();
  void BuyHero();
  void BuyZeusError();
  void OpenHeroDetailUI();

  // The lock button of a gated kind (empty for the others).
  lb::Ref<lb::SceneObject> LockButtonOf(HeroName kind) const;

 protected:
  void OnCreate() override;
  void OnShow() override;
  void OnHide() override;

 private:
  const HeroData* Data() const;
  Hero* Fighter() const;
  void ShowIcon(int star);
  // The flag and the token of one CHANGE_GOLD listener of the row.
  void Listen(bool& flag, Subscription& listener, void (HeroUIElem::*method)());
  void Unlisten(bool& flag, Subscription& listener);
  void HideAllLocks();

  bool listenReloadCost_ = false;
  bool listenNoti_ = false;
  bool listenHire_ = false;
  Subscription upgradeListener_, notiListener_, hireListener_, reloadCostListener_;
};

// The hire notices, shared by the rows and the select-hero popup.
namespace HeroHireTexts {
inline constexpr const char* kZeusNotice = "You need to log in 3 days in a row to unlock Zeus!";
inline constexpr const char* kVampireNotice = "You need to reach <color=red>Stage 101 and unlock Starter Pack</color>!";
// The warning line the ZEUS notice flashes below the daily login's stage.
inline constexpr const char* kZeusWarning = "Reach Stage 30 to open the daily login!";
inline constexpr int kZeusDailyLoginStage = 30;
// Shows the ZEUS notice; its button opens the daily login from stage 30 on
// and only flashes the warning below (the stage and the daily login are the
// caller's links).
void ShowZeusNotice(const HeroTabLinks& links);
// The VAMPIRE notice below stage 101 without a prestige; OK closes it.
void ShowVampireNotice();
}  // namespace HeroHireTexts

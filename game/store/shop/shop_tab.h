#pragma once
// The shop's bottom panel: three pages behind three sub-tab switches. Spin
// holds the energy packs, the energy held, the free-energy countdown and the
// slot machine's button (locked below stage 50); Pack holds the store's
// starter, booster and card packs; Simple holds the gold packs, the chests
// and the gem packs.
#include <memory>
#include <vector>

#include "engine/core/template.h"
#include "engine/platform/local_clock.h"
#include "engine/routine/routine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/core/events/subscription.h"
#include "game/store/shop/shop_chest_row.h"
#include "game/store/shop/shop_rows.h"
#include "game/store/starter/starter_pack_data.h"

enum class TabShop { SPIN = 0, PACK = 1, GOLD = 2, GEM = 3, SIMPLE = 4 };

class ShopSimple : public lb::Component {
 public:
  std::vector<lb::Ref<ShopGoldItemUI>> shopGoldItemUIs;
  std::vector<lb::Ref<ShopChestItemUI>> shopChestItemUIs;
  std::vector<lb::Ref<ShopGemItemUI>> shopGemItemUIs;

  // Row UI i shows data row i of each list.
  void Show();
  // The open button of the first chest row (the tutorial points at it).
  lb::SceneObject* TutorialShopChest() const;
};

class ShopPack : public lb::Component {
 public:
  static constexpr const char* kLastWeekKey = "last_week_buy_card_pack";
  static constexpr const char* kBuyTimeKey = "buy_time_card_pack";
  static constexpr int kCardPacksAWeek = 3;

  lb::Ref<lb::SceneObject> starterPackDialog;
  lb::Ref<lb::Text> tmeshAutotap, tmeshGoldbags, tmeshSpeeds, tmeshEnergy, tmeshGems, tmeshCostVirtual, tmeshCostReal;
  // The starter pack's contents, the same numbers its offer shows.
  std::shared_ptr<const StarterPackDataStatic> starterPack;
  int autotapTime = 0, goldbagsTime = 0, speedTime = 0, frenzyTime = 0;
  lb::Ref<lb::Text> tmeshAutotap2, tmeshGoldbags2, tmeshSpeeds2, tmeshFrenzys, tmeshCostReal2;
  int gemsTime = 0, heroCardNumber = 0;
  lb::Ref<lb::Text> tmeshGems2, tmeshHeroCard2, tmeshCostReal3;
  lb::Ref<lb::SceneObject> gobSoldOut;

  void Show();
  void ShowStarterPack();
  void ShowBoosterPack();
  void ShowCardPack();
  void HiddenStarterPack();
  void BuyStarterPack();
  void BuyBoosterPack();
  void BuyCardPack();
  // A new week clears the week's card-pack count; three shows sold out.
  void CheckSoldOutCardPack();
  // The week of the year as the invariant calendar counts it: week 1 ends
  // the day before the first Monday after 1 January.
  static int WeekOfYear(const lb::LocalDateTime& day);
};

class ShopUITabControll : public lb::Component {
 public:
  static constexpr int kSpinUnlockStage = 50;
  static constexpr const char* kSpinKey = "spin";

  TabShop tabShopOpened = TabShop::SPIN;
  lb::Ref<lb::Toggle> toggleSpin, toggleSimple, togglePack;
  lb::Ref<lb::SceneObject> dialogSpin, dialogShopSimple, dialogPack;
  lb::Ref<lb::Text> txtEnergyTotal;
  // Its parent is the countdown box.
  lb::Ref<lb::Text> tmeshCountdownFreeSpin;
  // The energy row template and the list its rows are built in.
  lb::TemplatePtr spinItemBuy;
  lb::Ref<lb::SceneObject> spinItemParent;
  lb::Ref<lb::RectTransform> rectScrollViewSpin, rectScrollViewPack, rectScrollViewSimple;
  lb::Ref<lb::CanvasGroup> canvasSpin, canvasPack, canvasSimple;
  lb::Ref<lb::SceneObject> buttonLock, buttonPlay;
  lb::Ref<lb::CanvasGroup> imageRedNotiSimple;
  lb::Ref<lb::Image> rimageIconSpin, rimageIconDeal, rimageIconSimple;
  lb::Color colorDeActive, colorActive;
  lb::RoutineHandle corTimeCountDown;
  int firstOpenSpinDialog = 0;
  int toggleSpinOn = 0, togglePackOn = 0, toggleSimpleOn = 0;
  std::vector<lb::Ref<ShopSpinItem>> shopSpinItem;
  std::vector<lb::Ref<ShopChestItemUI>> shopChestItemUIs;
  lb::Ref<ShopSimple> shopSimple;
  lb::Ref<ShopPack> shopPack;
  // Where the Simple list shows the gem packs.
  float gemPacksScrollY = 600;

  void OpenTab();
  void OpenTabSimple();
  void OpenTabChest() { OpenTabSimple(); }
  void OpenTabGem();
  void ReloadButtonChestAds();
  lb::SceneObject* GetButtonOpenChestforTut() const;
  void OpenSpin();
  void LoadCountDown();
  void LoadEnergyTotal();
  void DoCheckRedNotiChest();

 protected:
  void OnCreate() override;
  void OnShow() override;
  void OnHide() override;
  void OnDestroy() override;

 private:
  void CheckUnlockSpin();
  void OpenDialogSpin();
  void OpenDialogPack();
  void OpenDialogSimple();
  void Tint(lb::Image* active);
  void ShowCountdownBox(bool on);
  lb::Routine FadeIn(lb::Ref<lb::CanvasGroup> group);
  lb::Routine CountDown(int seconds);
  Subscription chestDot_, chestUnlock_, stageListener_, energyListener_;
};

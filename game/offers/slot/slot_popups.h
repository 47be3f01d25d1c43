#pragma once
// The slot machine's small popups, shown through its host: the pay table,
// the bags (what the machine paid since the main scene was loaded), the box
// that opens on a booster or item win, and the reward of an energy pack.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/core/template.h"
#include "engine/routine/routine.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/core/wallet/item_rewarded.h"
#include "game/offers/slot/popup_spin.h"
#include "game/offers/slot/spin_data.h"

// ---- pay table ----

class ItemWinrateSpin : public lb::Component {
 public:
  lb::Ref<lb::Text> txtValue1, txtValue2, txtValue3;
  lb::Ref<lb::Image> rawIcon;
  // The row reads left to right from three symbols down to one.
  void OnInit(const std::string& icon, BigNumber value1, BigNumber value2, BigNumber value3);
};

class PopupWinrateSpin : public BasePopupSpin {
 public:
  lb::TemplatePtr gobItemWinrate;  // the row template
  lb::Ref<lb::SceneObject> rows;   // where the rows go
  std::shared_ptr<const SpinDataStatic> spinDataStatic;
  lb::Ref<lb::Button> btnclose;
  lb::Ref<ItemWinrateSpin> itemGoldSmall, itemGoldNormal, itemGoldBig;
  bool built = false;

  // One row per symbol, once: gold rows in multiples of the stage's gold at
  // that moment, the others from the pay table.
  void BuildRows();

 protected:
  void OnCreate() override;
  void OnStart() override;
};

// ---- bags ----

class ItemBagUI : public lb::Component {
 public:
  lb::Ref<lb::Image> icon;
  ItemType itemType = ItemType::GOLDSMALL;
  lb::Ref<lb::Text> textValue;
  bool isSetup = false;
  void OnInit(const std::string& picture, const std::string& priceValue);

 protected:
  void OnHide() override { isSetup = false; }
};

class BagsPopupUI : public BasePopupSpin {
 public:
  std::vector<lb::Ref<ItemBagUI>> itemBagUIs;
  lb::Ref<lb::Button> btnClose;
  // Gold, energy, crystal, gems: each total above 0 fills the next row.
  void Fill();

 protected:
  void OnCreate() override;
  void OnShow() override { Fill(); }
};

// ---- box ----

enum class BoxType { BOOSTER = 0, ITEM = 1 };

class PopupOpenBox : public BasePopupSpin {
 public:
  static constexpr float kIdleLoop = 0.6f;  // one wobble of the closed box
  static constexpr float kSparkWait = 0.7f;
  static constexpr float kSparkFlight = 1.4f;

  bool isEnable = false;  // from Init until hidden; the payout waits for it
  BoxType boxType = BoxType::BOOSTER;
  lb::Ref<lb::SceneObject> box;           // the closed box, wobbling
  lb::Ref<lb::SceneObject> lid;           // lifted when it opens
  lb::Ref<lb::Image> rawItem;             // the content; its parent is the frame
  lb::Ref<lb::Text> tmpNumber;            // the content's name
  lb::Ref<lb::SceneObject> particleMove;  // the spark
  lb::Ref<lb::SceneObject> particeExploise;
  std::vector<lb::Vec2> paths;            // point 0 is the spark's start
  lb::Ref<lb::Button> btnClaim;

  // Grants the content at once, then plays the box open.
  void Init(BoxType type);
  // Grants one unit of auto tap, gold bag or speed up, a third each.
  static std::string RandomBooster();
  void EventClaim() { CloseFromControl(); }

 protected:
  void OnCreate() override;
  void OnHide() override;

 private:
  lb::Routine Open();
  lb::Routine FireParticle();
};

// ---- reward of an energy pack ----

class RewardShopSpinPopup : public BasePopupSpin {
 public:
  lb::Ref<lb::Text> tmeshTitle;
  lb::Ref<lb::SceneObject> rawardsingle;
  lb::Ref<lb::Image> iconSingle;
  lb::Ref<lb::Text> tmeshDesSingle, tmeshNumberSingle;
  lb::Ref<lb::Button> btnClose, btnOK;

  void OnInitSingle(const std::string& title, const ItemRewarded& itemRewarded, std::function<void()> action);
  static std::string ItemToString(BigNumber value, ItemType itemType);
  // The rewards wait for the popup to close: OK, the close button, the back
  // key or another popup taking its place each credit them and run the
  // action, once. They are paid for before the popup opens.
  void Eventclaim(std::vector<ItemRewarded> itemRewardeds, std::function<void()> action);
  // A reward that arrives while this popup is up waits with the one shown
  // and is credited with it.
  void Queue(const ItemRewarded& itemRewarded, std::function<void()> action);
  bool HasPending() const { return !pending_.empty() || action_ != nullptr; }

  void OnClosedBySpinHost() override { Claim(); }

 protected:
  void OnCreate() override;

 private:
  void Claim();
  std::vector<ItemRewarded> pending_;
  std::function<void()> action_;
  lb::Routine Show();
};

// The picture of a reward kind in the slot machine's popups.
std::string SpinRewardIcon(ItemType kind);

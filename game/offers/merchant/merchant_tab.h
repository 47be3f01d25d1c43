#pragma once
// The merchant's bottom panel: one row per booster of the catalogue, each
// locked until its stage, then offering its units for a video, for gems,
// sold out for today, or, with stored units, to use them.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/core/events/subscription.h"
#include "game/offers/merchant/merchant_static.h"

class MerchantManager;

// What the merchant's screens ask of parts other subsystems own. Unbound:
// no shortcut dot to clear.
struct MerchantTabLinks {
  // ShotcutManager's red dots of the auto-tap and gold-bag shortcuts.
  std::function<void(MerchantItem item)> hideShortcutDot;
};

class MerchantItemUI : public lb::Component {
 public:
  MerchantItem merchantItem = MerchantItem::NONE;
  lb::Ref<lb::Text> textItemName, textButtonBuyCrystal, textDescription, tmeshUnlock;
  lb::Ref<lb::Image> iconItem;
  lb::Ref<lb::SceneObject> SoldOut, Lock, gobOpen, gobNotification;
  lb::Ref<lb::Image> btnBuyCrystal, btnBuyFree;
  std::vector<std::string> sprButtonBuy;  // the gem button's face: affordable, not
  bool isUnlock = false;
  int stageUnlock = 0;
  int costGem = 0;
  bool isfirstActive = false;
  MerChantStaticItem merChantStaticData;
  bool isButtonAvailble = false;

  // The unlock key of each kind that can be unlocked ("" for the others).
  static const char* UnlockKey(MerchantItem item);

  void Init(const MerChantStaticItem& entry);
  void OnLoad();
  void CheckUnlock();
  bool isMerchantUnlock() const;
  void MerchantSetUnlock();
  void ShowCost();
  // The row's button.
  void EventBuy();

 protected:
  void OnStart() override;
  void OnShow() override;

 private:
  void OnNextStage();
  Subscription nextStage_;
  bool started_ = false;
};

class MerchantUITabControl : public lb::Component {
 public:
  lb::TemplatePtr item;  // the row template
  lb::Ref<lb::SceneObject> content;
  std::vector<lb::Ref<MerchantItemUI>> merchantItemUIs;
  int alphaHaloUp = -1;
  bool isFirstStart = false;

  void LoadOneTime();
  void ReloadAllItem();
  void CheckUnlockMerchantSkill();

 protected:
  void OnShow() override;
};

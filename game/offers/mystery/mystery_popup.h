#pragma once
// The offer of a tapped mystery box: its icon, its gold or its text, and one
// of three buttons (free, video, or free while the skip-ads booster runs).
// Closing it without a claim lets the box fall on.
#include <array>
#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "game/core/balance/big_number.h"
#include "game/core/ui/popups/popup_ui_component.h"
#include "game/core/wallet/mystery_item.h"
#include "game/offers/mystery/mystery_links.h"

class MysteryPopup : public PopupUIComponent {
 public:
  enum Btn { FREE_BTN = 0, VIDEO_BTN = 1, SKIP_ADS_BTN = 2 };

  lb::Ref<lb::Image> mysteryIcon;
  lb::Ref<lb::Text> coinText;
  std::array<lb::Ref<lb::SceneObject>, 3> btns;
  MysteryItemSO mysteryItemSO;
  lb::Ref<lb::SceneObject> mysteryLogic;  // the box that was tapped
  int stageAppear = 0;
  MysteryLinks links;

  void SetupMystery(const MysteryItemSO& offer, lb::SceneObject* box, int stage);
  BigNumber SetCoinMystery(MysteryBoxReward kind) const;
  // The video button.
  void Claim();
  // The free and skip-ads buttons.
  void ClaimFreeGoldIgnoreAds();
  void ClaimBooster();
  // Close button, backdrop, back key: the box falls on.
  void TurnoffPopup() override;

  // "mystery_offer_" and the kind's name in lower case.
  static std::string OfferId(MysteryBoxReward kind);
  // The icon's sprite of an offer kind.
  static std::string IconOf(MysteryBoxReward kind);

 private:
  void Grant();
  void CloseClaimed() { PopupUIComponent::TurnoffPopup(); }
};

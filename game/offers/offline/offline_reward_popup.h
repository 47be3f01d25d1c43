#pragma once
// The offline reward's popup: the gold for the time away, a video claim
// that triples it, and the plain claim, which shows only after five seconds
// of every showing. Closing it before a claim forfeits the gold.
#include "engine/routine/routine.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/core/balance/big_number.h"
#include "game/core/ui/popups/popup_ui_component.h"

class OffLineRewardChecker;

class OfflineRewardPopupUI : public PopupUIComponent {
 public:
  static constexpr float kNormalClaimDelay = 5;
  static constexpr const char* kOfferId = "offline_reward";

  lb::Ref<lb::RectTransform> rectPopup;
  lb::Ref<lb::Button> btnClose, btnClaimVideo, btnClaimNormal;
  lb::Ref<lb::Text> tmeshGold;
  BigNumber goldReward;
  lb::Ref<OffLineRewardChecker> checker;

  // minute x 0.7 x 1.1^stage, in single precision as the formula is written;
  // only a result too big for a float is worked out again as a big number.
  static BigNumber Gold(int minute, int stage);
  // Fills the gold (the caller runs what follows once it is ready).
  void PrepairReward(int minute, int stage);
  void ClaimNormal();
  void ClaimVideo();
  void Close();
  lb::Routine ShowButtonClaim();
  void HidePopup() override;
  // A claim was made in this showing (the gold is on its way).
  bool Claimed() const { return claimed_; }

 protected:
  void OnShow() override;
  void OnHide() override;

 private:
  void SendOffer(int result);
  bool claimed_ = false;
};

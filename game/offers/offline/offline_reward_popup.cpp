/*
 * Turns the minutes away into gold, shows the amount and passes the player's choice on to the
 * checker. PrepairReward has to fill goldReward before a claim, since both claims hand over that
 * stored amount. The claims and the closing paths share claimed_: OnShow clears it, a claim that
 * goes through sets it, and Close and OnHide release the checker's hold only while it is still
 * false.
 */
#include "game/offers/offline/offline_reward_popup.h"

#include <cmath>

#include "engine/tween/tween.h"
#include "engine/ui/ui_tween.h"
#include "game/core/audio/sound_manager.h"
#include "game/core/routines/wait_for_second_cache.h"
#include "game/core/services/analytics_services.h"
#include "game/core/services/video_ads_services.h"
#include "game/core/ui/popups/background_popup.h"
#include "game/core/ui/popups/warning_popups.h"
#include "game/offers/offline/offline_reward_checker.h"

namespace {
constexpr float kSlideTime = 0.65f;
constexpr lb::Vec2 kSlideTo{0, -700};

void Click() {
  if (SoundManager* sm = SoundManager::Instance().TryGet()) sm->PlayOnShot(Sound::BUTTON_CLICK, 1);
}
void ShowButton(const lb::Ref<lb::Button>& b, bool on) {
  if (lb::Button* x = b.TryGet()) x->Owner().SetActive(on);
}
}  // namespace

// Ten minutes at stage 50 give 10 x 0.7 x 1.1^50, about 822 gold. At 480 minutes the float
// overflows to infinity near stage 870; isfinite catches that and the product is redone in
// BigNumber.
BigNumber OfflineRewardPopupUI::Gold(int minute, int stage) {
  float gold = static_cast<float>(minute) * 0.7f * std::pow(1.1f, static_cast<float>(stage));
  if (std::isfinite(gold)) return BigNumber(gold);
  return (BigNumber(minute) * BigNumber(0.7)) * BigNumber(1.1).pow(stage);
}

void OfflineRewardPopupUI::PrepairReward(int minute, int stage) {
  goldReward = Gold(minute, stage);
  if (lb::Text* t = tmeshGold.TryGet()) t->SetText(goldReward.ToString());
}

void OfflineRewardPopupUI::OnShow() {
  claimed_ = false;
  PopupUIComponent::OnShow();
  ShowButton(btnClaimNormal, false);
  StartRoutine(ShowButtonClaim());
}

lb::Routine OfflineRewardPopupUI::ShowButtonClaim() {
  co_await lb::WaitSeconds(kNormalClaimDelay);
  ShowButton(btnClaimNormal, true);
}

void OfflineRewardPopupUI::SendOffer(int result) {
  if (AnalyticsServices* a = AnalyticsServices::Instance().TryGet())
    a->SendEventOfferBox(kOfferId, OfferType::RewardVideo, static_cast<OfferResult>(result));
}

void OfflineRewardPopupUI::Close() {
  Click();
  SendOffer(static_cast<int>(OfferResult::Ignored));
  // Released at the press, not when the closing animation ends.
  if (!claimed_)
    if (OffLineRewardChecker* c = checker.TryGet()) c->ReleaseHold();
  TurnoffPopup();
}

void OfflineRewardPopupUI::ClaimNormal() {
  if (claimed_) return;
  SendOffer(static_cast<int>(OfferResult::Declined));
  Click();
  // Set before the popup is turned off, because OnHide reads it: were it still false there, the
  // hold would end while the gold is on its way.
  claimed_ = true;
  TurnoffPopup();
  ShowButton(btnClaimNormal, false);
  if (OffLineRewardChecker* c = checker.TryGet()) c->GiveReward(goldReward);
}

void OfflineRewardPopupUI::ClaimVideo() {
  if (claimed_) return;
  SendOffer(static_cast<int>(OfferResult::Accepted));
  Click();
  // Stamped at the press, so a focus regain after the video measures from here and not from an
  // older stamp.
  OffLineRewardChecker::StampTime();
  VideoAdsServices* ads = VideoAdsServices::Instance().TryGet();
  if (!ads || !ads->isVideoAvailble()) {
    BackgroundPopup* stack = BackgroundPopup::Instance().TryGet();
    if (auto* w = stack ? stack->ShowPopup<OopWarningPopup>(PopupType::OOP_WARNING_POPUP) : nullptr)
      w->Init(OopWarningPopupType::VIDEO_NOTAVAILABLE);
    // claimed_ is still false, so the popup stays up and either claim can be tried again.
    return;
  }
  claimed_ = true;
  TurnoffPopup();
  ShowButton(btnClaimNormal, false);
  if (OffLineRewardChecker* c = checker.TryGet()) c->GiveVideoReward(goldReward);
}

void OfflineRewardPopupUI::HidePopup() {
  PopupUIComponent::HidePopup();
  if (lb::RectTransform* r = rectPopup.TryGet())
    lb::UiTween::AnchorPos(r, kSlideTo, kSlideTime).SetEase(lb::Ease::InOutBack);
}

void OfflineRewardPopupUI::OnHide() {
  if (lb::RectTransform* r = rectPopup.TryGet()) {
    // The slide from HidePopup is killed before the reset, or a tween still running would move the
    // panel off centre again before the next showing.
    lb::Tween::KillTarget(r);
    r->SetAnchoredPosition({0, 0});
  }
  // Every way of closing without a claim (its button, the back key, the
  // backdrop) forfeits the gold and lets the tutorial go on.
  if (!claimed_)
    if (OffLineRewardChecker* c = checker.TryGet()) c->ReleaseHold();
  PopupUIComponent::OnHide();
}

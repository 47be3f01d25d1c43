/*
 * Sells the kit of one dropped box for a rewarded video or for gems. SetupBox ties the popup to
 * the box; both ways of paying call ClaimLogic on it and then close through TurnoffPopup. The box
 * is looked up again at each use, so a popup without one still closes.
 */
#include "game/battle/plane/first_aid_kit_popup.h"

#include "game/battle/plane/box_control.h"
#include "game/core/services/analytics_services.h"
#include "game/core/services/video_ads_services.h"
#include "game/core/ui/kit/ui_kit.h"
#include "game/core/wallet/coin_system.h"

void FirstAidKitPopup::SetupBox(BoxControl* box) {
  boxControl = box ? lb::Ref<BoxControl>(box) : lb::Ref<BoxControl>();
}

void FirstAidKitPopup::ShowPopup() {
  if (lb::Text* note = noteText.TryGet()) note->text.clear();
  if (lb::Image* face = buyFace.TryGet()) {
    CoinSystem* wallet = CoinSystem::Instance().TryGet();
    // Only the sprite depends on this, so Buy checks the balance again. A missing wallet counts as
    // not affordable.
    const bool affordable = wallet && wallet->GetGem() >= kGemPrice;
    face->sprite = UiKit::ButtonSprite(affordable ? UiKit::Look::Primary : UiKit::Look::Disabled);
  }
  PopupUIComponent::ShowPopup();
}

void FirstAidKitPopup::TurnoffPopup() {
  // This also runs after a claim, so ClaimLogic has to come before TurnoffPopup.
  if (BoxControl* box = boxControl.TryGet()) box->Fall();
  PopupUIComponent::TurnoffPopup();
}

void FirstAidKitPopup::WatchVideo() {
  if (AnalyticsServices* a = AnalyticsServices::Instance().TryGet()) {
    a->SendNoParam("ads_offer_decreaseHp_mysterybox_clickads");
    a->SendEventOfferBox(kOfferId, OfferType::RewardVideo, OfferResult::Accepted);
  }
  VideoAdsServices* video = VideoAdsServices::Instance().TryGet();
  if (!video) return;
  // The video ends later, when the popup may be gone, so the callback holds a reference and looks
  // it up instead of using `this`.
  lb::Ref<FirstAidKitPopup> self(this);
  video->CallshowVideo(
      kOfferId,
      [self] {
        if (FirstAidKitPopup* p = self.TryGet()) {
          if (BoxControl* box = p->boxControl.TryGet()) box->ClaimLogic(0);
          p->TurnoffPopup();
        }
        if (AnalyticsServices* a = AnalyticsServices::Instance().TryGet())
          a->SendEventVideoAds(kOfferId, AdsResult::Completed);
      },
      [] {
        if (AnalyticsServices* a = AnalyticsServices::Instance().TryGet()) a->SendEventVideoAds(kOfferId, AdsResult::Error);
      });
}

void FirstAidKitPopup::Buy() {
  CoinSystem* wallet = CoinSystem::Instance().TryGet();
  // Exactly 100 gems are enough; 99 only bring up the note.
  if (!wallet || wallet->GetGem() < kGemPrice) {
    if (lb::Text* note = noteText.TryGet()) note->text = "Not enough gems";
    return;
  }
  wallet->ChangeMoney(Currency::GEM, -kGemPrice);
  if (BoxControl* box = boxControl.TryGet()) box->ClaimLogic(0);
  TurnoffPopup();
}

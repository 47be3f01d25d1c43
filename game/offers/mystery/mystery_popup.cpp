/*
 * Shows one mystery box offer and turns the player's tap into a reward. SetupMystery stores the
 * offer, the box and the stage, and the claim methods later work from that state, so it has to run
 * first. Gold is paid by the claimBox link and boosters by MerchantManager. A claim closes through
 * CloseClaimed, whereas a dismissal goes through TurnoffPopup and hands the box to fallBox.
 */
#include "game/offers/mystery/mystery_popup.h"

#include <cctype>

#include "game/core/balance/default_value.h"
#include "game/core/services/analytics_services.h"
#include "game/core/services/video_ads_services.h"
#include "game/core/ui/ui_sprites.h"
#include "game/offers/merchant/booster_icons.h"
#include "game/offers/merchant/merchant_manager.h"
#include "game/offers/mystery/mystery_so.h"

namespace {
// The merchant booster of a booster offer; NONE for the other kinds.
MerchantItem BoosterOf(MysteryBoxReward kind) {
  switch (kind) {
    case MysteryBoxReward::AUTO_TAP: return MerchantItem::AUTO_TAP;
    case MysteryBoxReward::GOLD_BAG: return MerchantItem::GOLD_BAG;
    case MysteryBoxReward::SPEED_UP: return MerchantItem::SPEED_UP;
    case MysteryBoxReward::FRENZY: return MerchantItem::FRENZY;
    default: return MerchantItem::NONE;
  }
}

// A missing merchant counts as no booster, so the ordinary buttons stay in use.
bool SkipAdsRunning() {
  MerchantManager* m = MerchantManager::Instance().TryGet();
  return m && m->CheckBoosterRunning(MerchantItem::SKIP_ADS_MYSTERYBOX);
}

void Show(const lb::Ref<lb::SceneObject>& o, bool on) {
  if (lb::SceneObject* s = o.TryGet()) s->SetActive(on);
}
}  // namespace

std::string MysteryPopup::OfferId(MysteryBoxReward kind) {
  std::string name(kMysteryBoxRewardNames.Name(kind));
  // The cast to unsigned char is needed because tolower is undefined for negative char values.
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return "mystery_offer_" + name;
}

std::string MysteryPopup::IconOf(MysteryBoxReward kind) {
  MerchantItem booster = BoosterOf(kind);
  if (booster != MerchantItem::NONE) {
    BoosterIcons::RegisterAll();
    return BoosterIcons::SpriteOf(booster);
  }
  return UiSprites::IconGold;
}

// The result is for display: claimBox receives the box and a multiplier, not this sum. During the
// tutorial a fixed amount replaces the one computed from kind and stage.
BigNumber MysteryPopup::SetCoinMystery(MysteryBoxReward kind) const {
  if (MysteryLinks::Ask(links.isFlyBoxForTutorial)) return BigNumber(2.0, 3);
  return MysterySO::GetRewardGold(kind, stageAppear);
}

void MysteryPopup::SetupMystery(const MysteryItemSO& offer, lb::SceneObject* box, int stage) {
  mysteryItemSO = offer;
  mysteryLogic = box ? lb::Ref<lb::SceneObject>(box) : lb::Ref<lb::SceneObject>();
  // Must be set before the text is built, since SetCoinMystery reads it.
  stageAppear = stage;
  const MysteryBoxReward kind = offer.mysteryBoxReward;
  if (lb::Image* icon = mysteryIcon.TryGet()) icon->sprite = IconOf(kind);
  if (lb::Text* t = coinText.TryGet()) {
    if (IsGoldOffer(kind))
      t->text = std::string(DefaultValue::GOLD_ICON) + " " + SetCoinMystery(kind).ToString() + "<br><size=33>" +
                offer.txtDescription + "</size>";
    else
      t->text = offer.txtDescription;
  }
  if (offer.currency == Currency::VIDEO || offer.currency == Currency::FREE) {
    const bool video = offer.currency == Currency::VIDEO;
    Show(btns[FREE_BTN], !video);
    Show(btns[VIDEO_BTN], video);
    Show(btns[SKIP_ADS_BTN], false);
  }
  // Runs last to override the choice above: a VIDEO offer first turns its video button on, then
  // has it swapped for the skip-ads button.
  if (SkipAdsRunning()) {
    Show(btns[FREE_BTN], false);
    Show(btns[VIDEO_BTN], false);
    Show(btns[SKIP_ADS_BTN], true);
  }
}

// A gold offer without a box or a bound claimBox pays nothing. The multiplier 1 means the gold is
// paid once.
void MysteryPopup::Grant() {
  if (IsGoldOffer(mysteryItemSO.mysteryBoxReward)) {
    if (links.claimBox && mysteryLogic) links.claimBox(*mysteryLogic, 1);
    return;
  }
  ClaimBooster();
}

// The box is removed even when the kind has no booster or the merchant is absent.
void MysteryPopup::ClaimBooster() {
  MerchantItem booster = BoosterOf(mysteryItemSO.mysteryBoxReward);
  if (booster != MerchantItem::NONE)
    if (MerchantManager* m = MerchantManager::Instance().TryGet()) m->AddFreeTimeForBooster(booster, mysteryItemSO.reward);
  MysteryLinks::Call(links.removeBox, mysteryLogic.TryGet());
}

void MysteryPopup::Claim() {
  if (!mysteryLogic) {
    CloseClaimed();
    return;
  }
  const std::string offer = OfferId(mysteryItemSO.mysteryBoxReward);
  if (mysteryItemSO.currency != Currency::VIDEO) return;
  // Asked afresh at the tap, as the booster's state may differ from when SetupMystery chose the
  // buttons.
  if (SkipAdsRunning()) {
    Grant();
    CloseClaimed();
    return;
  }
  AnalyticsServices* a = AnalyticsServices::Instance().TryGet();
  if (a) {
    a->SendEventOfferBox(offer, OfferType::RewardVideo, OfferResult::Accepted);
    a->SendNoParam("ads_offer_gold_mysterybox_clickads");
  }
  VideoAdsServices* video = VideoAdsServices::Instance().TryGet();
  if (!video) return;
  // The video's answer may come after the popup is gone, so the callback holds a Ref and its own
  // copy of the offer id. Without the popup nothing is granted, yet the completed event is still
  // sent.
  lb::Ref<MysteryPopup> self(this);
  video->CallshowVideo(
      offer,
      [self, offer] {
        if (MysteryPopup* p = self.TryGet()) {
          p->Grant();
          p->CloseClaimed();
        }
        if (AnalyticsServices* an = AnalyticsServices::Instance().TryGet()) an->SendEventVideoAds(offer, AdsResult::Completed);
      },
      [offer] {
        if (AnalyticsServices* an = AnalyticsServices::Instance().TryGet()) an->SendEventVideoAds(offer, AdsResult::Error);
      });
}

void MysteryPopup::ClaimFreeGoldIgnoreAds() {
  Grant();
  CloseClaimed();
}

void MysteryPopup::TurnoffPopup() {
  MysteryLinks::Call(links.fallBox, mysteryLogic.TryGet());
  PopupUIComponent::TurnoffPopup();
}

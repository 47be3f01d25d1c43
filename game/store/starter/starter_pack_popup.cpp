/*
 * Fills and runs the starter pack's offer. Showing it first refreshes the amounts from the loaded
 * data and the prices from the store, then hands over to the base popup. Closing goes through
 * TurnoffPopup or HidePopup, and both lower the checker's flag after the base class has done its
 * part.
 */
#include "game/store/starter/starter_pack_popup.h"

#include <string>

#include "game/core/audio/sound_manager.h"
#include "game/core/ui/popups/background_popup.h"
#include "game/store/iap/iap_services.h"
#include "game/store/price_text.h"
#include "game/store/starter/starter_pack_checker.h"

namespace {
void SetText(const lb::Ref<lb::Text>& t, const std::string& value) {
  if (lb::Text* x = t.TryGet()) x->SetText(value);
}
void DropOfferFlag() {
  if (StarterPackChecker* c = StarterPackChecker::Instance().TryGet()) c->isShowStarterPack = false;
}
}  // namespace

// pack is a reference to the caller's pointer, so an asset found here is kept there and the next
// call skips the lookup.
void StarterPackPopup::FillAmounts(std::shared_ptr<const StarterPackDataStatic>& pack,
                                   const std::array<const lb::Ref<lb::Text>*, 5>& labels, const char* times) {
  if (!pack) pack = StarterPackDataStatic::Find();
  // Without the asset the amounts are zeros, so the labels read "X0" rather than staying empty.
  const StarterPackData d = pack ? pack->starterPackData : StarterPackData{};
  // Must keep the order of labels, which are matched by index: a gemTime of 500 with times "X"
  // puts "X500" in the third label.
  const int amounts[] = {d.autotapTime, d.goldBagsTime, d.gemTime, d.energyTime, d.speedTime};
  for (size_t i = 0; i < labels.size(); ++i) SetText(*labels[i], times + std::to_string(amounts[i]));
}

void StarterPackPopup::FillLabels() {
  FillAmounts(starterPack, {&tmeshAutoTap, &tmeshGoldBags, &tmeshGems, &tmeshEnergy, &tmeshSpeed}, "X");
  // The store's defaults (1, "US") while it is not ready.
  IAPServices* store = IAPServices::Instance().TryGet();
  const double price = store ? store->GetLocalizePriceDecimal(PackGem::starterpack) : 1;
  const std::string code = store ? store->GetIsoCode(PackGem::starterpack) : "US";
  SetText(tmeshCostReal, PriceText(price, code));
  SetText(tmeshCostVitual, PriceText(price * 2, code));
}

void StarterPackPopup::ShowPopup() {
  // Comes before the base call so that the popup does not open with empty or old prices.
  FillLabels();
  PopupUIComponent::ShowPopup();
}

void StarterPackPopup::TurnoffPopup() {
  PopupUIComponent::TurnoffPopup();
  DropOfferFlag();
}

void StarterPackPopup::HidePopup() {
  PopupUIComponent::HidePopup();
  DropOfferFlag();
}

void StarterPackPopup::Buy() {
  if (SoundManager* sm = SoundManager::Instance().TryGet()) sm->PlayOnShot(Sound::BUTTON_CLICK, 1);
  // Only starts the purchase; the popup stays open here, since the outcome is not known yet.
  if (IAPServices* store = IAPServices::Instance().TryGet()) store->BuyProductID(PackGem::starterpack);
}

void StarterPackPopup::CallShowPopup() {
  if (BackgroundPopup* stack = BackgroundPopup::Instance().TryGet()) stack->ShowPopup(popupType);
}

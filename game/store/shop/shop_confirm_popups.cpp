/*
 * Fills the shop's confirm popups and wires their buttons. An Init writes the texts, then passes
 * the caller's action to Bind, directly in the plain popup and through BindPayButton in the gold
 * and chest ones, where the currency picks the button. Bind replaces the button's listeners, so a
 * popup can be filled again for another pack without the previous purchase still attached. Widgets
 * are reached through references that may be empty, and a missing one is skipped.
 */
#include "game/store/shop/shop_confirm_popups.h"

#include "game/core/audio/sound_manager.h"
#include "game/core/balance/formulas.h"
#include "game/store/chest/open_chest_popup.h"
#include "game/store/shop/shop_icons.h"
#include "game/store/shop/shop_row_faces.h"

using namespace ShopFaces;

void ShopConfirmPopupBase::Close() {
  if (SoundManager* sm = SoundManager::Instance().TryGet()) sm->PlayOnShot(Sound::BUTTON_CLICK, 1);
  TurnoffPopup();
}

// The listener checks its reference to the popup at the press, but owns the action, which
// therefore runs even if the popup is gone. An empty action leaves a button that just closes.
void ShopConfirmPopupBase::Bind(const lb::Ref<lb::Button>& button, Action act) {
  lb::Button* b = button.TryGet();
  if (!b) return;
  b->onClick.RemoveAllListeners();
  lb::Ref<ShopConfirmPopupBase> self(this);
  b->onClick.AddListener([self, act = std::move(act)] {
    if (ShopConfirmPopupBase* p = self.TryGet()) p->Close();
    if (act) act();
  });
}

bool ShopConfirmPopupBase::BindPayButton(Currency currency, const lb::Ref<lb::Button>& video,
                                         const lb::Ref<lb::Button>& gem, Action act) {
  // Returning here leaves both buttons and their listeners as they were. VIDEO also ends in false,
  // so callers read the result purely as whether a gem price has to be written.
  if (currency != Currency::VIDEO && currency != Currency::GEM) return false;
  bool byGems = currency == Currency::GEM;
  Show(byGems ? video : gem, false);
  Show(byGems ? gem : video, true);
  Bind(byGems ? gem : video, std::move(act));
  return byGems;
}

void PopupConfirmBuyShop::Init(const std::string& title, const std::string& description, const std::string& click,
                               Action callbackSuccess) {
  SetText(tmpTitle, title);
  SetText(tmpDescription, description);
  SetText(tmpClick, click);
  Bind(btnConfirm, std::move(callbackSuccess));
}

void PopupConfirmBuyShopGold::Init(const std::string& title, BigNumber total, const std::string& icon, int cost,
                                   Currency currency, Action callbackSuccess) {
  SetText(tmpTitle, title);
  SetText(tmpTotal, total.ToStringMain());
  if (lb::Image* i = rawIcon.TryGet()) i->sprite = icon;
  if (!BindPayButton(currency, btnConfirmWatchVideo, btnConfirmBuy, std::move(callbackSuccess))) return;
  if (lb::Button* b = btnConfirmBuy.TryGet(); b && b->Owner().ChildCount() > 0)
    if (auto* price = b->Owner().Child(0)->GetComponent<lb::Text>()) price->SetText(GemPrice(cost));
}

namespace {
// The gold the opening credits: a preview of 1.1^stage x 5 promised some
// 6 gold for a chest that pays 385.
float GoldOfOpening(ChestId chestId) {
  return OpenChestPopupNew::kGoldFactor[static_cast<size_t>(OpenChestPopupNew::IndexOf(chestId))];
}
}  // namespace

PopupConfirmBuyShopChest::Preview PopupConfirmBuyShopChest::PreviewOf(ChestId chestId) {
  // The numbers after the gold factor are items, then cards: a rare chest shows x2 items and x6
  // cards.
  switch (chestId) {
    case ChestId::CHEST_COMMON: return {"Common Chest", GoldOfOpening(chestId), 1, 1, ChestId::CHEST_COMMON};
    case ChestId::CHEST_RARE: return {"Rare Chest", GoldOfOpening(chestId), 2, 6, ChestId::CHEST_RARE};
    case ChestId::CHEST_EPIC: return {"Epic Chest", GoldOfOpening(chestId), 5, 20, ChestId::CHEST_EPIC};
    default: return {"Epic Chest", 0, 0, 0, ChestId::CHEST_COMMON};
  }
}

void PopupConfirmBuyShopChest::Init(ChestId chestId, int cost, Currency currency, Action callbackSuccess) {
  Preview p = PreviewOf(chestId);
  // A factor of 0, as in the default preview, skips the formula and shows 0 gold.
  BigNumber gold = p.goldFactor > 0 ? Formulas::GetRewardGold(p.goldFactor).gold : BigNumber(0);
  SetText(tmpTitle, p.title);
  SetText(tmpRewardGold, gold.ToStringMain());
  SetText(tmpRewardCard, "x" + std::to_string(p.cards));
  SetText(tmpRewardItem, "x" + std::to_string(p.items));
  if (lb::Image* i = rawIcon.TryGet()) i->sprite = ShopIcons::Chest(p.icon);
  if (BindPayButton(currency, btnWatchVideo, btnConfirmBuy, std::move(callbackSuccess))) SetText(tmpCost, GemPrice(cost));
}

/*
 * Ties the shop to its tab, the stage loop, the menu bar and the store. BindShop wires the screens
 * and BindShopPurchases the prices, purchases and Pack page updates; they write different slots,
 * so neither depends on the other having run.
 */
#include "game/scenes/shop_binding.h"

#include "game/core/events/event_manager.h"
#include "game/core/ui/tabs/menu_ui_control.h"
#include "game/core/ui/tabs/tab_menu_control.h"
#include "game/core/wallet/shop_records.h"
#include "game/store/shop/shop_tab.h"

namespace GameScenes {

void BindShop(ShopManager& shop, const ShopScreenRefs& screens, const BattleRefs& battle, const TabsRefs& tabs) {
  lb::Ref<ShopUITabControll> tab(screens.tab);
  lb::Ref<LevelManager> level(battle.level.level);
  shop.links.loadCountDown = [tab] {
    if (ShopUITabControll* t = tab.TryGet()) t->LoadCountDown();
  };
  shop.links.stageCurrent = [level] { return level ? level->stageCurrent : 0; };

  // Without a tab menu only the panels' openers stay unbound; the shop's own two slots are already
  // set above.
  if (TabMenuControl* menu = tabs.tabMenu) {
    TabMenuLinks& l = menu->links;
    l.openTabSimple = [tab] {
      if (ShopUITabControll* t = tab.TryGet()) t->OpenTabSimple();
    };
    l.openTabGem = [tab] {
      if (ShopUITabControll* t = tab.TryGet()) t->OpenTabGem();
    };
    l.openTabChest = [tab] {
      if (ShopUITabControll* t = tab.TryGet()) t->OpenTabChest();
    };
    l.reloadButtonChestAds = [tab] {
      if (ShopUITabControll* t = tab.TryGet()) t->ReloadButtonChestAds();
    };
  }
}

void BindShopPurchases(ShopManager& shop, const ShopScreenRefs& screens, IAPServices& iap) {
  lb::Ref<IAPServices> store(&iap);
  shop.links.buyProduct = [store](PackGem p) {
    if (IAPServices* s = store.TryGet()) s->BuyProductID(p);
  };
  shop.links.localizedPrice = [store](PackGem p) {
    IAPServices* s = store.TryGet();
    // With no store the shop still gets a text to print: kDefaultPrice here and kDefaultIso for
    // the currency code. The decimal price falls back to 1.0.
    return s ? s->GetLocalizePrice(p) : std::string(ShopLinks::kDefaultPrice);
  };
  shop.links.localizedPriceDecimal = [store](PackGem p) {
    IAPServices* s = store.TryGet();
    return s ? s->GetLocalizePriceDecimal(p) : 1.0;
  };
  shop.links.isoCode = [store](PackGem p) {
    IAPServices* s = store.TryGet();
    return s ? s->GetIsoCode(p) : std::string(ShopLinks::kDefaultIso);
  };
  lb::Ref<ShopUITabControll> tab(screens.tab);
  // The Pack page is reached through the tab at each call, so a page set after binding is still
  // found. Null means that either the tab or the page is absent, and the store's call is then
  // dropped.
  auto pack = [tab]() -> ShopPack* {
    ShopUITabControll* t = tab.TryGet();
    return t ? t->shopPack.TryGet() : nullptr;
  };
  iap.links.hiddenStarterPack = [pack] {
    if (ShopPack* p = pack()) p->HiddenStarterPack();
  };
  iap.links.checkSoldOutCardPack = [pack] {
    if (ShopPack* p = pack()) p->CheckSoldOutCardPack();
  };
}

}  // namespace GameScenes

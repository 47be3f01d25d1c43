/*
 * Wires the shortcut bar both ways: its buttons ask the merchant, the shop tab and the free chest,
 * and those neighbours switch its icons, dots, timer and animations. Captured references are
 * tested at each call, since the links can outlive the screens they point to. The bar's manager
 * and its two booster buttons must exist before binding, because they are dereferenced at once.
 */
#include "game/scenes/shortcuts_binding.h"

#include "game/core/prefs/static_variable.h"
#include "game/core/ui/popups/background_popup.h"
#include "game/offers/merchant/merchant_popups.h"
#include "game/store/free_chest.h"
#include "game/store/shop/shop_confirm_popups.h"
#include "game/store/shop/shop_tab.h"

namespace GameScenes {
namespace {
// The answer is meaningful for the two booster shortcuts only: whatever is not AUTO_TAP, CHEST
// included, comes out as GOLD_BAG.
MerchantItem BoosterOf(Shotcut s) { return s == Shotcut::AUTO_TAP ? MerchantItem::AUTO_TAP : MerchantItem::GOLD_BAG; }
}  // namespace

void BindShortcuts(const ShotcutRefs& bar, MerchantManager& merchant, const MerchantScreenRefs& merchantScreens,
                   ShopManager& shop, const ShopScreenRefs& shopScreens, const BattleRefs& battle) {
  ShotcutManager& manager = *bar.manager;
  lb::Ref<ShotcutManager> self(&manager);
  lb::Ref<MerchantManager> seller(&merchant);
  lb::Ref<LevelManager> level(battle.level.level);
  lb::Ref<ShopUITabControll> shopTab(shopScreens.tab);

  ShotcutLinks& links = manager.links;
  links.stageCurrent = [level] { return level ? level->stageCurrent : 0; };
  // A missing merchant reads as not running here but as sold out below, so the bar neither shows a
  // booster as active nor offers a video for it.
  links.boosterRunning = [seller](Shotcut s) { return seller && seller->CheckBoosterRunning(BoosterOf(s)); };
  // Without the merchant there is nothing to offer.
  links.soldOutVideo = [seller](Shotcut s) { return !seller || seller->CheckSoldOutVideo(BoosterOf(s)); };
  links.requestPopupBuy = [seller](Shotcut s, bool isForTut, bool isOpenForShotcut) {
    if (MerchantManager* m = seller.TryGet()) m->RequestPopupBuyMerchantItem(BoosterOf(s), isForTut, isOpenForShotcut);
  };
  links.openSpin = [shopTab] {
    if (ShopUITabControll* t = shopTab.TryGet()) t->OpenSpin();
  };
  links.showConfirm = [](const std::string& title, const std::string& text, const std::string& click,
                         ShotcutLinks::Action confirm) {
    // If the popup cannot be shown, confirm is dropped without being run, so nothing is confirmed
    // unseen.
    BackgroundPopup* popups = BackgroundPopup::Instance().TryGet();
    if (auto* p = popups ? popups->ShowPopup<PopupConfirmBuyShop>(PopupType::CONFIRM_BUY_SHOP_POPUP) : nullptr)
      p->Init(title, text, click, std::move(confirm));
  };
  // openChest waits for the chest opening: unbound, the shortcut refuses
  // before any video.
  links.freeChestVideosLeft = [] { return FreeChest::kShortcutLimit - FreeChest::VideosToday(); };
  links.freeChestSecondsToWait = [] { return FreeChest::SecondsToWait(); };
  links.countFreeChestVideo = [] { FreeChest::CountVideo(); };

  // The bar's neighbours that call into it.
  if (TopUIControl* top = battle.topBar.topUI) top->shotcutManager = lb::Ref<lb::SceneObject>(bar.root);
  if (StaticVariable* pointers = StaticVariable::Instance().TryGet()) {
    // The enum value is the index into bar.buttons, so the array has to follow the order of
    // Shotcut. The pointer goes to the button's scene object, not to the button component.
    pointers->btnShotcutGoldbag = lb::Ref<lb::SceneObject>(&bar.buttons[static_cast<int>(Shotcut::GOLD_BAGS)]->Owner());
    pointers->btnShotcutAutoTap = lb::Ref<lb::SceneObject>(&bar.buttons[static_cast<int>(Shotcut::AUTO_TAP)]->Owner());
  }
  shop.links.chestShortcutIcon = [self](bool shown) {
    if (ShotcutManager* m = self.TryGet()) m->ManagerShowIcon(Shotcut::CHEST, shown);
  };
  shop.links.chestShortcutDot = [self](bool shown) {
    ShotcutManager* m = self.TryGet();
    if (!m) return;
    shown ? m->ShowRedNotificationChest() : m->HiddenRedNotificationChest();
  };
  shop.links.chestShortcutTimer = [self](int seconds) {
    if (ShotcutManager* m = self.TryGet()) m->StartTimerChest(seconds);
  };
  // Both sides are needed: the bar supplies the routine and the merchant runs it. AUTO_TAP picks
  // the auto-tap animation and whatever else arrives picks the gold bag's.
  merchant.links.shortcutAnim = [self, seller](MerchantItem item) {
    ShotcutManager* m = self.TryGet();
    MerchantManager* host = seller.TryGet();
    if (!m || !host) return;
    // The poll runs on the merchant, which started it.
    host->StartRoutine(item == MerchantItem::AUTO_TAP ? m->ShowAnimAutoTap() : m->ShowAnimGoldBag());
  };
  if (MerchantPopupController* buy = merchantScreens.buyPopup)
    buy->links.hideShortcutDot = [self](MerchantItem item) {
      ShotcutManager* m = self.TryGet();
      if (!m) return;
      // Other items have no dot on the bar, so buying SPEED_UP, for example, changes neither of
      // the two.
      if (item == MerchantItem::AUTO_TAP) m->HidenRedNotificationAutoTap();
      else if (item == MerchantItem::GOLD_BAG) m->HidenRedNotificationGoldBags();
    };
}

}  // namespace GameScenes

#include "game/store/shop_manager.h"

#include <algorithm>
#include <cctype>

#include "engine/core/log.h"
#include "game/core/services/analytics_services.h"
#include "game/core/services/video_ads_services.h"
#include "game/core/ui/popups/background_popup.h"
#include "game/core/ui/popups/warning_popups.h"
#include "game/core/ui/tabs/menu_ui_control.h"
#include "game/core/ui/tabs/tab_menu_control.h"
#include "game/core/wallet/coin_system.h"
#include "game/core/wallet/shop_records.h"

namespace {
template <class T>
std::shared_ptr<const T> OrEmpty(std::shared_ptr<const T> found) {
  return found ? found : std::make_shared<const T>();
}
}  // namespace

void ShopManager::OnCreate() {
  Singleton<ShopManager>::OnCreate();
  shopSpinStatic = OrEmpty(ShopStatics::Spin());
  chestStatic = OrEmpty(ShopStatics::Chests());
  shopGoldStatic = OrEmpty(ShopStatics::Gold());
  shopGemStatic = OrEmpty(ShopStatics::Gem());
  // The order of loading is the order the records were first written in.
  ShopRecords::LoadDataUserShopSpin();
  ShopRecords::LoadDataUserShopChest();
  ShopPackRecords::LoadDataUserShopGold();
  ShopPackRecords::LoadDataUserShopGem();
}

bool ShopManager::IsSpinSoldOut() const {
  return ShopRecords::ShopSpin().isSpinSoldOut(shopSpinStatic->GetItemSpinStatic(ItemSpinID::X_3).limit);
}

namespace {
AnalyticsServices* Analytics() { return AnalyticsServices::Instance().TryGet(); }

void VideoEvent(const std::string& placement, AdsResult result) {
  if (AnalyticsServices* a = Analytics()) a->SendEventVideoAds(placement, result);
}
void CashFlow(const std::string& source, Currency currency, int value, TypeUsed type) {
  if (AnalyticsServices* a = Analytics()) a->SendEventInGameCashFlow(source, currency, value, type);
}

std::string Lower(std::string_view name) {
  std::string s(name);
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// Takes `cost` gems when the wallet holds that many; false, and nothing
// spent, otherwise.
bool SpendGems(int cost) {
  CoinSystem* wallet = CoinSystem::Instance().TryGet();
  if (!wallet || wallet->GetGem() < cost) return false;
  wallet->IncreaseOrDecreaseGem(-cost);
  return true;
}

void ShowVideo(const std::string& placement, VideoAdsServices::Action success, VideoAdsServices::Action failure) {
  if (VideoAdsServices* v = VideoAdsServices::Instance().TryGet())
    v->CallshowVideo(placement, std::move(success), std::move(failure));
}
}  // namespace

std::string ShopManager::SpinPlacement(int reward) { return "x" + std::to_string(reward) + "_spin"; }
std::string ShopManager::GoldPlacement(PackGold pack) { return "shop_gold_" + Lower(kPackGoldNames.Name(pack)); }
std::string ShopManager::ChestPlacement(ChestId id) { return "shop_" + Lower(kChestIdNames.Name(id)); }

void ShopManager::BuySpin(ItemSpinID id, Action act) {
  ItemShopSpinStatic row = shopSpinStatic->GetItemSpinStatic(id);
  std::string placement = SpinPlacement(row.reward);
  if (row.currency == Currency::VIDEO) {
    lb::Ref<ShopManager> self(this);
    ShowVideo(
        placement,
        [self, id, row, placement, act] {
          ShopRecords::ShopSpin().UpdateItem(id, row.reward, self ? self->links.showReward : ShowRewardPopup{});
          if (ShopManager* s = self.TryGet(); s && s->links.loadCountDown) s->links.loadCountDown();
          VideoEvent(placement, AdsResult::Completed);
          if (act) act();
        },
        [placement] {
          if (BackgroundPopup* popups = BackgroundPopup::Instance().TryGet())
            if (auto* w = popups->ShowPopup<OopWarningPopup>(PopupType::OOP_WARNING_POPUP))
              w->Init(OopWarningPopupType::VIDEO_NOTAVAILABLE);
          VideoEvent(placement, AdsResult::Error);
        });
    return;
  }
  if (!SpendGems(row.cost)) {
    lb::Log::Error("Không đủ gem");
    return;
  }
  ShopRecords::ShopSpin().UpdateItem(id, row.reward, links.showReward);
  CashFlow(placement, Currency::GEM, row.cost, TypeUsed::Spend);
}

void ShopManager::BuyGoldPack(PackGold pack, Action act) {
  GoldPackStatic row = shopGoldStatic->GetGoldStaticItem(pack);
  std::string placement = GoldPlacement(pack);
  ShopGoldRuntime* record = ShopPackRecords::shopGoldRunTime().get();
  if (row.currency == Currency::VIDEO) {
    lb::Ref<ShopManager> self(this);
    ShowVideo(
        placement,
        [self, pack, placement, act] {
          if (ShopGoldRuntime* r = ShopPackRecords::shopGoldRunTime().get())
            r->UpdateShopData(pack, self ? self->links.showReward : ShowRewardPopup{});
          VideoEvent(placement, AdsResult::Completed);
          CashFlow(placement, Currency::GOLD, 1, TypeUsed::Earn);
          if (act) act();
        },
        [placement] { VideoEvent(placement, AdsResult::Error); });
    return;
  }
  if (!SpendGems(row.cost)) {
    if (BackgroundPopup* popups = BackgroundPopup::Instance().TryGet())
      if (auto* oops = popups->ShowPopup<OopsPopup>(PopupType::OOPS_POPUP))
        oops->Setup(true, kNotEnoughGems, [] { OpenGemSubTab(); });
    return;
  }
  if (record) record->UpdateShopData(pack, links.showReward);
  CashFlow(placement, Currency::GEM, row.cost, TypeUsed::Spend);
  CashFlow(placement, Currency::GOLD, 1, TypeUsed::Earn);
}

void ShopManager::BuyGemPack(PackGem pack) {
  if (links.buyProduct) links.buyProduct(pack);
}

void ShopManager::BuyChest(ChestId chestId) {
  // Nothing is spent or counted while nothing can show a chest.
  if (!links.openChest) {
    lb::Log::Warning("shop: no chest opening, the chest is not bought");
    return;
  }
  ChestStaticItem row = chestStatic->GetChestStaticItem(chestId);
  std::string placement = ChestPlacement(chestId);
  if (row.currency == Currency::VIDEO) {
    lb::Ref<ShopManager> self(this);
    ShowVideo(
        placement,
        [self, chestId, placement] {
          if (ShopManager* s = self.TryGet()) s->links.OpenChest(chestId);
          VideoEvent(placement, AdsResult::Completed);
        },
        [placement] { VideoEvent(placement, AdsResult::Error); });
  } else {
    if (!SpendGems(row.cost)) {
      lb::Log::Error("không đủ gem");
      return;
    }
    links.OpenChest(chestId);
    CashFlow(placement, Currency::GEM, row.cost, TypeUsed::Spend);
  }
  // Counted when the video is asked for, whatever its outcome.
  ShopRecords::ShopChest().BuyChest(chestId);
}

void ShopManager::OpenGemSubTab() {
  TabMenuControl* tabs = TabMenuControl::Instance().TryGet();
  if (!tabs) return;
  if (tabs->tabDetailCurrent != TabType::SHOP_TAB)
    if (MenuUIControl* menu = tabs->menuControl.TryGet()) menu->PressBtnEventInDirect(kShopTabIndex);
  tabs->OpenTabSimpleGem();
}

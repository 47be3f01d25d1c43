/*
 * Turns the platform store's answers into game rewards, with one product table behind
 * registration, the desktop catalogue and the lookups between pack and id. InitializePurchasing
 * hands the store a listener; BuyProductID only sends a request, and the grant happens later, when
 * the store calls ProcessPurchase. That method maps the id back to a pack, grants its contents
 * mostly through the links, and then reports to analytics and attribution. Two preference keys
 * outlast the run: the starter pack's bought mark and the card pack's purchase count.
 */
#include "game/store/iap/iap_services.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/core/prefs/game_prefs.h"
#include "game/core/services/analytics_services.h"
#include "game/core/ui/popups/background_popup.h"
#include "game/core/wallet/coin_system.h"
#include "game/store/shop_manager.h"

namespace {
struct Catalogued {
  PackGem pack;
  const char* id;
  lb::ProductType type;
  double price;
  const char* priceText;
  const char* title;
};

// A new row reaches registration, the desktop catalogue and both lookups by itself, but its
// contents need their own case in ProcessPurchase. The lookups take the first match, so packs and
// ids must each stay unique. The starter pack is the one product that is not consumable, which
// fits its single grant.
constexpr Catalogued kProducts[] = {
    {PackGem::tinypack, "com.zeq.lanternbrawl.tinypack", lb::ProductType::Consumable, 0.99, "$0.99",
     "Handful of gems"},
    {PackGem::smallpack, "com.zeq.lanternbrawl.smallpack", lb::ProductType::Consumable, 4.99, "$4.99",
     "Pouch of gems"},
    {PackGem::mediumpack, "com.zeq.lanternbrawl.mediumpack", lb::ProductType::Consumable, 9.99, "$9.99",
     "Box of gems"},
    {PackGem::ultimatepack, "com.zeq.lanternbrawl.ultimatepack", lb::ProductType::Consumable, 49.99, "$49.99",
     "Vault of gems"},
    {PackGem::starterpack, "com.zeq.lanternbrawl.starterpack", lb::ProductType::NonConsumable, 2.99, "$2.99",
     "Starter Pack"},
    {PackGem::boosterpack, "com.zeq.lanternbrawl.boosterpack", lb::ProductType::Consumable, 1.99, "$1.99",
     "Booster Pack"},
    {PackGem::cardpack, "com.zeq.lanternbrawl.cardpack", lb::ProductType::Consumable, 4.99, "$4.99", "Card Pack"},
};
constexpr const char* kCurrencyCode = "USD";

// Null when no engine is running. IsInitialized then answers false, so the purchase and price
// methods stop before they touch a store.
lb::Store* StoreService() {
  lb::Engine* engine = lb::Engine::TryCurrent();
  return engine ? &engine->Service<lb::Store>() : nullptr;
}

void Info(const std::string& text) { lb::Log::Info(text); }

ItemRewarded Reward(ItemType type, int amount) { return ItemRewarded(type, BigNumber(amount)); }

// The starter pack's contents, in the order its popup lists them.
std::vector<ItemRewarded> StarterPackRewards() {
  return {Reward(ItemType::VAMPIRE_2_STAR, 1), Reward(ItemType::GEMBIG, 500), Reward(ItemType::BOOSTER_AUTO_TAP, 2),
          Reward(ItemType::BOOSTER_GOLD_BAG, 2), Reward(ItemType::BOOSTER_SPEED_UP, 2), Reward(ItemType::ENERGYBIG, 8)};
}
}  // namespace

std::string IAPServices::EnumPacktoStringPack(PackGem pack) {
  for (const Catalogued& p : kProducts)
    if (p.pack == pack) return p.id;
  return "";
}

PackGem IAPServices::StringPacktoEnumPack(const std::string& id) {
  for (const Catalogued& p : kProducts)
    if (id == p.id) return p.pack;
  return PackGem::NONE;
}

std::vector<lb::ProductDefinition> IAPServices::Products() {
  std::vector<lb::ProductDefinition> out;
  for (const Catalogued& p : kProducts) out.push_back({p.id, p.type});
  return out;
}

std::vector<lb::CatalogueEntry> IAPServices::DesktopCatalogue() {
  std::vector<lb::CatalogueEntry> out;
  for (const Catalogued& p : kProducts) out.push_back({p.id, p.price, p.priceText, kCurrencyCode, p.title});
  return out;
}

void IAPServices::OnCreate() {
  Singleton<IAPServices>::OnCreate();
  // When the services are created again while the store is already initialised, nothing is
  // registered twice; the first listener goes on serving, because it looks up the current instance
  // on each call.
  if (!IsInitialized()) InitializePurchasing();
}

bool IAPServices::IsInitialized() const {
  lb::Store* store = StoreService();
  return store && store->IsInitialized();
}

void IAPServices::InitializePurchasing() {
  if (IsInitialized()) return;
  lb::Store* store = StoreService();
  if (!store) return;
  store->SetCatalogue(DesktopCatalogue());
  // The store outlives this scene: its answers go to the services current
  // when they arrive.
  lb::StoreListener listener;
  listener.onInitialized = [] {
    if (IAPServices* s = Instance().TryGet()) s->OnInitialized();
  };
  listener.onInitializeFailed = [](lb::InitializationFailure reason) {
    if (IAPServices* s = Instance().TryGet()) s->OnInitializeFailed(reason);
  };
  listener.processPurchase = [](const lb::Product& product) {
    IAPServices* s = Instance().TryGet();
    // Nobody to grant it now: the store keeps it for the next start.
    return s ? s->ProcessPurchase(product) : lb::ProcessingResult::Pending;
  };
  listener.onPurchaseFailed = [](const lb::Product& product, lb::PurchaseFailure reason) {
    if (IAPServices* s = Instance().TryGet()) s->OnPurchaseFailed(product, reason);
  };
  store->Initialize(Products(), std::move(listener));
}

void IAPServices::OnInitialized() { Info("IAP store initialised"); }

void IAPServices::OnInitializeFailed(lb::InitializationFailure reason) {
  Info(std::string("OnInitializeFailed InitializationFailureReason:") + lb::ToString(reason));
}

void IAPServices::OnPurchaseFailed(const lb::Product&, lb::PurchaseFailure) {}

void IAPServices::BuyProductID(PackGem pack) {
  if (!IsInitialized()) {
    Info("BuyProductID FAIL. Not initialized.");
    return;
  }
  const lb::Product* product = ProductOf(pack);
  if (!product || !product->availableToPurchase) {
    Info("BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
    return;
  }
  Info("Purchasing product asychronously: '" + product->id + "'");
  // Set only once the product is known to be available, and before the request goes out, because
  // GrantStarterPack reads it to choose between the reward popup and the silent credit.
  if (pack == PackGem::starterpack) isActionBuyStarterPack = true;
  // The store cannot be null here: the IsInitialized check at the top has already required one.
  StoreService()->InitiatePurchase(product->id);
}

// A pack without a table row, such as NONE, gives an empty id and so a null product; the store is
// not asked for it.
const lb::Product* IAPServices::ProductOf(PackGem pack) const {
  lb::Store* store = StoreService();
  std::string id = EnumPacktoStringPack(pack);
  return store && !id.empty() ? store->FindProduct(id) : nullptr;
}

void IAPServices::GrantStarterPack() {
  auto markBought = [] {
    GamePrefs::Store().SetInt(kBuyStarterPack, 1);
    GamePrefs::Flush();
  };
  if (isActionBuyStarterPack) {
    markBought();
    BackgroundPopup::RemovePopup();  // the offer it was bought from
    links.ShowReward("Starter Pack", StarterPackRewards());
    links.HiddenStarterPack();
    return;
  }
  // Reported without a press in this run: credited at once, no popup, and
  // marked bought only once credited (a failure here leaves the purchase
  // to come back). The Vampire it shows is unlocked by the key.
  CoinSystem& wallet = CoinSystem::Instance().Get();
  // These amounts repeat StarterPackRewards by hand: 500 gems, 8 energy and 2 units of each of
  // three boosters. Change both places together, or the two ways of granting the pack will differ.
  wallet.ChangeMoney(Currency::GEM, 500);
  wallet.ChangeMoney(Currency::ENERGY, 8);
  for (ItemType booster : {ItemType::BOOSTER_AUTO_TAP, ItemType::BOOSTER_GOLD_BAG, ItemType::BOOSTER_SPEED_UP})
    links.AddStoreTime(booster, 2);
  markBought();
}

// Runs when the store reports a purchase, whether or not the player pressed a button in this run.
// The result tells the store whether it may finish the purchase, so the grant has to be made
// before Complete is returned.
lb::ProcessingResult IAPServices::ProcessPurchase(const lb::Product& product) {
  const std::string& id = product.id;
  Info(id);
  PackGem pack = StringPacktoEnumPack(id);
  // This check stands before the grant and the tracking calls, so a starter pack reported again
  // neither pays out twice nor counts as another sale.
  if (pack == PackGem::starterpack && GamePrefs::Store().GetInt(kBuyStarterPack, 0) == 1) {
    // Bought once already: the store reporting it again grants nothing.
    Info("starter pack already granted; not granted again");
    return lb::ProcessingResult::Complete;
  }
  const ShopManager* shop = ShopManager::Instance().TryGet();
  // The gem packs take their amount from the shop's data, while the other packs have their
  // contents fixed in the switch below. The same number goes to analytics as the gem amount.
  int n = shop ? shop->GetGemPackStatic(pack).reward : 0;
  switch (pack) {
    case PackGem::tinypack:
    case PackGem::smallpack:
    case PackGem::mediumpack:
    case PackGem::ultimatepack: links.ShowReward("Shop Gems", {Reward(ItemType::GEMBIG, n)}); break;
    case PackGem::starterpack: GrantStarterPack(); break;
    case PackGem::boosterpack:
      // The open popup is removed before the reward is shown; in the other order the removal could
      // take the reward popup instead.
      BackgroundPopup::RemovePopup();
      links.ShowReward("Booster Pack", {Reward(ItemType::BOOSTER_AUTO_TAP, 2), Reward(ItemType::BOOSTER_FRENZY_5M, 1),
                                        Reward(ItemType::BOOSTER_GOLD_BAG, 2), Reward(ItemType::BOOSTER_SPEED_UP, 2)});
      break;
    case PackGem::cardpack: {
      lb::Preferences& prefs = GamePrefs::Store();
      // The purchase is counted and flushed before the sold-out check, so that the weekly limit is
      // judged with this pack included.
      prefs.SetInt(kBuyTimeCardPack, prefs.GetInt(kBuyTimeCardPack, 0) + 1);
      GamePrefs::Flush();
      links.CheckSoldOutCardPack();
      BackgroundPopup::RemovePopup();
      std::vector<ItemRewarded> rewards = {Reward(ItemType::GEMBIG, 500)};
      // Ten of each of eleven hero cards, 110 cards in all, so the popup receives twelve entries
      // with the gems. A new hero card has to be added to this list to be part of the pack.
      for (ItemType card : {ItemType::CARD_ARCHER, ItemType::CARD_ASSASSIN, ItemType::CARD_CYBORG,
                            ItemType::CARD_GUNNER, ItemType::CARD_MAGE, ItemType::CARD_VAMPIRE, ItemType::CARD_ZEUS,
                            ItemType::CARD_SUMMON, ItemType::CARD_MONK, ItemType::CARD_THOR, ItemType::CARD_SANTA})
        rewards.push_back(Reward(card, 10));
      links.ShowReward("Card Pack", std::move(rewards));
      break;
    }
    default: break;  // not one of ours: nothing granted
  }
  // Both reporting services are optional: when one is absent its call is skipped and the purchase
  // still completes.
  if (AnalyticsServices* analytics = AnalyticsServices::Instance().TryGet())
    analytics->SendEventIAP(id, n, Currency::GEM, "shop");
  if (AttributionServices* attribution = AttributionServices::Instance().TryGet())
    attribution->TrackPurchase(id, GetLocalizePriceDecimal(pack), GetIsoCode(pack));
  return lb::ProcessingResult::Complete;
}

// The three price getters fall back in the same way, and not only while the store is unready: a
// pack with no product, such as freepack, also gives "1", 1 and "US".
std::string IAPServices::GetLocalizePrice(PackGem pack) const {
  const lb::Product* p = IsInitialized() ? ProductOf(pack) : nullptr;
  return p ? p->localizedPriceString : "1";
}

double IAPServices::GetLocalizePriceDecimal(PackGem pack) const {
  const lb::Product* p = IsInitialized() ? ProductOf(pack) : nullptr;
  return p ? p->localizedPrice : 1;
}

std::string IAPServices::GetIsoCode(PackGem pack) const {
  const lb::Product* p = IsInitialized() ? ProductOf(pack) : nullptr;
  return p ? p->isoCurrencyCode : "US";
}

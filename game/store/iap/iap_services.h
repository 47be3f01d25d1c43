#pragma once
// Between the game and the platform's store: registers the seven products
// once per run, starts purchases, grants what the store reports bought and
// gives the shop the localised prices and currency codes.
//
// The store answers on later frames; its callbacks reach whichever
// IAPServices is current then, so a scene reload never strands a purchase
// (with none, the purchase stays unfinished and comes back next start).
#include <string>
#include <vector>

#include "engine/platform/purchases.h"
#include "game/core/events/singleton.h"
#include "game/store/iap/iap_links.h"
#include "game/store/shop_static.h"

class IAPServices : public Singleton<IAPServices> {
 public:
  // Preference keys.
  static constexpr const char* kBuyStarterPack = "buy_starter_pack";
  static constexpr const char* kBuyTimeCardPack = "buy_time_card_pack";

  // Set when the player starts a starter-pack purchase; kept for the run.
  bool isActionBuyStarterPack = false;
  IAPLinks links;

  // The product id of a pack; "" for NONE, NOADS and freepack.
  static std::string EnumPacktoStringPack(PackGem pack);
  // NONE for an id that is not one of the seven.
  static PackGem StringPacktoEnumPack(const std::string& id);
  // The seven products with their store types, and the desktop's local
  // catalogue of their prices.
  static std::vector<lb::ProductDefinition> Products();
  static std::vector<lb::CatalogueEntry> DesktopCatalogue();

  void InitializePurchasing();
  bool IsInitialized() const;
  void BuyProductID(PackGem pack);

  // The store's callbacks.
  void OnInitialized();
  void OnInitializeFailed(lb::InitializationFailure reason);
  lb::ProcessingResult ProcessPurchase(const lb::Product& product);
  void OnPurchaseFailed(const lb::Product& product, lb::PurchaseFailure reason);

  // Store not ready: "1", 1 and "US".
  std::string GetLocalizePrice(PackGem pack) const;
  double GetLocalizePriceDecimal(PackGem pack) const;
  std::string GetIsoCode(PackGem pack) const;

 protected:
  void OnCreate() override;

 private:
  const lb::Product* ProductOf(PackGem pack) const;
  void GrantStarterPack();
};

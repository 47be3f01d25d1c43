#pragma once
// Stand-in for the platform's in-app purchase service, keeping its
// contract: the game initialises it with its product definitions and a
// listener, reads products with localised prices and ISO currency codes,
// starts purchases and grants them when the store reports them. Every result
// arrives on a later frame.
//
// Prices come from a local catalogue. A purchase is recorded as unfinished
// (store.json in the data folder) before the game is asked to grant it, and
// finished when the game answers Complete; one left unfinished (the game
// answered Pending, failed, or the app died) is delivered again after the
// next initialisation. Owned non-consumables are kept and can be restored.
//
// How a purchase ends comes from a presenter when one is installed (the
// desktop's confirm overlay), otherwise from scripted outcomes (headless).
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/engine.h"

namespace lb {

enum class ProductType { Consumable, NonConsumable };

struct ProductDefinition {
  std::string id;
  ProductType type = ProductType::Consumable;
};

struct CatalogueEntry {
  std::string id;
  double price = 0;             // in the currency below
  std::string localizedPrice;   // as shown, e.g. "$0.99"
  std::string isoCurrencyCode;  // e.g. "USD"
  std::string title;
};

struct Product {
  std::string id;
  ProductType type = ProductType::Consumable;
  bool availableToPurchase = false;
  double localizedPrice = 0;
  std::string localizedPriceString;
  std::string isoCurrencyCode;
  std::string title;
  std::string transactionId;  // of the purchase being delivered, else ""
};

enum class InitializationFailure { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

enum class PurchaseFailure {
  PurchasingUnavailable,
  ExistingPurchasePending,
  ProductUnavailable,
  UserCancelled,
  PaymentDeclined,
  DuplicateTransaction,
};

enum class ProcessingResult { Complete, Pending };

struct StoreListener {
  std::function<void()> onInitialized;
  std::function<void(InitializationFailure)> onInitializeFailed;
  std::function<ProcessingResult(const Product&)> processPurchase;
  std::function<void(const Product&, PurchaseFailure)> onPurchaseFailed;
};

enum class PurchaseOutcome { Success, Failure, Cancel };

const char* ToString(InitializationFailure f);
const char* ToString(PurchaseFailure f);

class Store : public EngineService {
 public:
  explicit Store(Engine& engine);

  // The local catalogue the products' prices come from.
  void SetCatalogue(std::vector<CatalogueEntry> catalogue) { catalogue_ = std::move(catalogue); }

  // Products without a catalogue entry are not available for purchase; when
  // none is, initialisation fails with NoProductsAvailable.
  void Initialize(std::vector<ProductDefinition> products, StoreListener listener);
  bool IsInitialized() const { return initialized_; }
  const std::vector<Product>& Products() const { return products_; }
  const Product* FindProduct(const std::string& id) const;

  void InitiatePurchase(const std::string& id);
  // Finishes a purchase the game answered Pending for.
  void ConfirmPendingPurchase(const std::string& id);
  // Delivers every owned non-consumable again; done(true) afterwards.
  void RestorePurchases(std::function<void(bool)> done);
  bool Owns(const std::string& id) const;
  std::vector<std::string> Unfinished() const;

  // Script (headless): outcomes of the next purchases, in order; Success
  // when none is queued. A failure of the next initialisation. A purchase
  // the store will deliver again at the next initialisation.
  void QueueOutcome(PurchaseOutcome outcome) { queued_.push_back(outcome); }
  void FailNextInitialization(InitializationFailure reason) { initFailure_ = reason; }
  void ScriptRedelivery(const std::string& id);

  using Presenter = std::function<void(const Product&, std::function<void(PurchaseOutcome)> done)>;
  void SetPresenter(Presenter presenter) { presenter_ = std::move(presenter); }

 private:
  struct Transaction {
    std::string id;
    std::string transaction;
  };
  void Load();
  void Save() const;
  Product* Find(const std::string& id);
  void Fail(const std::string& id, PurchaseFailure reason);
  void Complete(const std::string& id, PurchaseOutcome outcome);
  void Deliver(const Transaction& t);
  void Finish(const std::string& transaction);
  std::string NewTransactionId();

  Engine& engine_;
  std::vector<CatalogueEntry> catalogue_;
  std::vector<Product> products_;
  StoreListener listener_;
  bool initialized_ = false;
  bool initializing_ = false;
  std::optional<std::string> purchasing_;
  std::vector<Transaction> unfinished_;
  std::vector<std::string> owned_;
  std::deque<PurchaseOutcome> queued_;
  std::optional<InitializationFailure> initFailure_;
  Presenter presenter_;
  bool loaded_ = false;
};

}  // namespace lb

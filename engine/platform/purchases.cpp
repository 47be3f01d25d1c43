/*
 * Runs the purchase cycle of a local store: products are built from definitions and the catalogue,
 * a purchase gets an outcome, and a success is recorded, delivered to the listener and then
 * finished. Initialize loads the saved record and must succeed before InitiatePurchase or
 * RestorePurchases will deliver anything. Listener callbacks run from steps posted to the
 * ServiceQueue, and through Guarded. A transaction sits in unfinished_ from Complete until Finish,
 * and both save the record, so the file follows the lists in memory.
 */
#include "engine/platform/purchases.h"

#include <algorithm>

#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/deferred.h"
#include "engine/platform/local_clock.h"
#include "engine/storage/atomic_file.h"
#include "engine/storage/json.h"

namespace lb {
namespace {

std::filesystem::path StoreFile() { return DataFolder::Path() / "store.json"; }

}  // namespace

const char* ToString(InitializationFailure f) {
  switch (f) {
    case InitializationFailure::PurchasingUnavailable: return "PurchasingUnavailable";
    case InitializationFailure::NoProductsAvailable: return "NoProductsAvailable";
    case InitializationFailure::AppNotKnown: return "AppNotKnown";
  }
  return "Unknown";
}

const char* ToString(PurchaseFailure f) {
  switch (f) {
    case PurchaseFailure::PurchasingUnavailable: return "PurchasingUnavailable";
    case PurchaseFailure::ExistingPurchasePending: return "ExistingPurchasePending";
    case PurchaseFailure::ProductUnavailable: return "ProductUnavailable";
    case PurchaseFailure::UserCancelled: return "UserCancelled";
    case PurchaseFailure::PaymentDeclined: return "PaymentDeclined";
    case PurchaseFailure::DuplicateTransaction: return "DuplicateTransaction";
  }
  return "Unknown";
}

Store::Store(Engine& engine) : engine_(engine) {}

void Store::Load() {
  if (loaded_) return;
  // Set before reading, so a missing or unreadable file is not tried again and a later call cannot
  // append the same entries twice.
  loaded_ = true;
  std::filesystem::path file = StoreFile();
  std::optional<std::vector<uint8_t>> bytes = ReadFile(file);
  if (!bytes) return;
  try {
    Json j = JsonParse(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), file.string());
    for (const Json& id : j.at("owned")) owned_.push_back(id.get<std::string>());
    for (const Json& t : j.at("unfinished"))
      unfinished_.push_back(Transaction{t.at("id").get<std::string>(), t.at("transaction").get<std::string>()});
  } catch (const std::exception& e) {
    // Parsing may have failed after some entries were added, so both lists are emptied rather than
    // kept in part.
    owned_.clear();
    unfinished_.clear();
    std::filesystem::path aside = file;
    // Renaming keeps the unreadable file from being replaced by the next Save, and the error_code
    // overload keeps a failed rename from throwing.
    aside += ".unreadable-" + std::to_string(LocalClock::Now().SecondsSince1970());
    std::error_code ec;
    std::filesystem::rename(file, aside, ec);
    Log::Error(std::string("store record unreadable, moved aside: ") + e.what());
  }
}

void Store::Save() const {
  Json j;
  j["owned"] = owned_;
  j["unfinished"] = Json::array();
  for (const Transaction& t : unfinished_) j["unfinished"].push_back({{"id", t.id}, {"transaction", t.transaction}});
  std::string text = JsonDump(j, 1);
  WriteFileAtomic(StoreFile(), std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

// The pointer leads into products_ and is valid until the initialisation step rebuilds that
// vector; an unknown id gives null.
Product* Store::Find(const std::string& id) {
  for (Product& p : products_)
    if (p.id == id) return &p;
  return nullptr;
}

const Product* Store::FindProduct(const std::string& id) const {
  return const_cast<Store*>(this)->Find(id);
}

bool Store::Owns(const std::string& id) const { return std::find(owned_.begin(), owned_.end(), id) != owned_.end(); }

std::vector<std::string> Store::Unfinished() const {
  std::vector<std::string> ids;
  for (const Transaction& t : unfinished_) ids.push_back(t.id);
  return ids;
}

std::string Store::NewTransactionId() {
  // The counter separates ids made within the same second, and the time part separates runs, since
  // the counter starts again with the process: the first id at second 1700000000 is
  // "T1700000000-1".
  static uint64_t counter = 0;
  return "T" + std::to_string(LocalClock::Now().SecondsSince1970()) + "-" + std::to_string(++counter);
}

void Store::Initialize(std::vector<ProductDefinition> definitions, StoreListener listener) {
  // A repeated call is dropped with its listener and gets no callback. After a failed
  // initialisation both flags are false, so the game may try again.
  if (initialized_ || initializing_) {
    Log::Warning("the store is already initialised");
    return;
  }
  initializing_ = true;
  listener_ = std::move(listener);
  Load();
  engine_.Service<ServiceQueue>().Post(
      [this, definitions = std::move(definitions)] {
        initializing_ = false;
        // Taken and cleared here, so a scripted failure affects one initialisation.
        std::optional<InitializationFailure> failure = initFailure_;
        initFailure_.reset();
        products_.clear();
        for (const ProductDefinition& d : definitions) {
          Product p;
          p.id = d.id;
          p.type = d.type;
          // The catalogue is read when this step runs, so one set after Initialize was called but
          // before this point still counts.
          auto it = std::find_if(catalogue_.begin(), catalogue_.end(), [&](const CatalogueEntry& c) { return c.id == d.id; });
          if (it != catalogue_.end()) {
            p.availableToPurchase = true;
            p.localizedPrice = it->price;
            p.localizedPriceString = it->localizedPrice;
            p.isoCurrencyCode = it->isoCurrencyCode;
            p.title = it->title;
          }
          products_.push_back(std::move(p));
        }
        // none_of is true for an empty list, so initialising with no definitions fails in the same
        // way.
        if (!failure && std::none_of(products_.begin(), products_.end(), [](const Product& p) { return p.availableToPurchase; }))
          failure = InitializationFailure::NoProductsAvailable;
        if (failure) {
          products_.clear();
          if (listener_.onInitializeFailed) Guarded("store callback", "store", [&] { listener_.onInitializeFailed(*failure); });
          return;
        }
        initialized_ = true;
        if (listener_.onInitialized) Guarded("store callback", "store", [&] { listener_.onInitialized(); });
        // Purchases left unfinished by an earlier run reach the game again.
        std::vector<Transaction> redeliver = unfinished_;
        // Walks a copy because Deliver can reach Finish, which erases from unfinished_.
        // Transactions whose product is not defined in this run are skipped and stay recorded.
        for (const Transaction& t : redeliver)
          if (Find(t.id)) Deliver(t);
      },
      "store initialisation");
}

void Store::Fail(const std::string& id, PurchaseFailure reason) {
  const Product* found = Find(id);
  // An unknown id still reaches the listener, in a Product that is blank apart from the id.
  Product p = found ? *found : Product{};
  if (!found) p.id = id;
  if (listener_.onPurchaseFailed) Guarded("store callback", id, [&] { listener_.onPurchaseFailed(p, reason); });
}

void Store::InitiatePurchase(const std::string& id) {
  ServiceQueue& queue = engine_.Service<ServiceQueue>();
  // Refusals are posted too, so the caller sees them arrive the same way as other results; id and
  // reason are captured by value because the step outlives this call.
  auto fail = [&](PurchaseFailure reason) { queue.Post([this, id, reason] { Fail(id, reason); }, "store callback"); };
  const Product* p = Find(id);
  if (!initialized_) return fail(PurchaseFailure::PurchasingUnavailable);
  if (!p || !p->availableToPurchase) return fail(PurchaseFailure::ProductUnavailable);
  if (purchasing_) return fail(PurchaseFailure::ExistingPurchasePending);
  if (p->type == ProductType::NonConsumable && Owns(id)) return fail(PurchaseFailure::DuplicateTransaction);
  // Blocks further purchases until Complete resets it, so a presenter has to call its done
  // callback for another purchase to be possible.
  purchasing_ = id;
  if (presenter_) {
    Product shown = *p;
    queue.Post(
        [this, shown] {
          presenter_(shown, [this, id = shown.id](PurchaseOutcome outcome) {
            engine_.Service<ServiceQueue>().Post([this, id, outcome] { Complete(id, outcome); }, "store callback");
          });
        },
        "store purchase");
    return;
  }
  PurchaseOutcome outcome = PurchaseOutcome::Success;
  // A scripted outcome is used up only by a purchase that passed the checks above and has no
  // presenter.
  if (!queued_.empty()) {
    outcome = queued_.front();
    queued_.pop_front();
  }
  queue.Post([this, id, outcome] { Complete(id, outcome); }, "store callback");
}

void Store::Complete(const std::string& id, PurchaseOutcome outcome) {
  // Reset before the listener is called, so its handler can start another purchase.
  purchasing_.reset();
  if (outcome == PurchaseOutcome::Cancel) return Fail(id, PurchaseFailure::UserCancelled);
  if (outcome == PurchaseOutcome::Failure) return Fail(id, PurchaseFailure::PaymentDeclined);
  Transaction t{id, NewTransactionId()};
  unfinished_.push_back(t);
  // Saved before delivery, so that if the app dies during the grant the transaction is still on
  // record for the next initialisation.
  Save();
  Deliver(t);
}

void Store::Deliver(const Transaction& t) {
  // The product must exist: Initialize checks it before redelivering, and InitiatePurchase has
  // checked it before Complete can run. The transaction id goes on this copy and not on the listed
  // product.
  Product p = *Find(t.id);
  p.transactionId = t.transaction;
  ProcessingResult result = ProcessingResult::Pending;
  bool ran = listener_.processPurchase &&
             Guarded("purchase processing", t.id, [&] { result = listener_.processPurchase(p); });
  // A grant that failed stays unfinished and comes back at the next start.
  if (ran && result == ProcessingResult::Complete) Finish(t.transaction);
}

void Store::Finish(const std::string& transaction) {
  auto it = std::find_if(unfinished_.begin(), unfinished_.end(),
                         [&](const Transaction& t) { return t.transaction == transaction; });
  // Finding nothing is normal when the game confirms from inside processPurchase and then also
  // answers Complete.
  if (it == unfinished_.end()) return;
  // Copied before the erase, which ends the entry's life. ConfirmPendingPurchase passes a string
  // held in that same entry, so the parameter must not be read after the erase either.
  std::string id = it->id;
  unfinished_.erase(it);
  const Product* p = Find(id);
  if (p && p->type == ProductType::NonConsumable && !Owns(id)) owned_.push_back(id);
  Save();
}

void Store::ConfirmPendingPurchase(const std::string& id) {
  // Finishes the oldest unfinished transaction of this id, one per call, and returns at once
  // because the erase invalidates the loop.
  for (const Transaction& t : unfinished_)
    if (t.id == id) return Finish(t.transaction);
}

void Store::RestorePurchases(std::function<void(bool)> done) {
  engine_.Service<ServiceQueue>().Post(
      [this, done = std::move(done)] {
        if (!initialized_) {
          if (done) done(false);
          return;
        }
        // The copy lets a handler change owned_ during the walk. Restored items get a fresh
        // transaction id but no unfinished entry, so the handler's answer is not used.
        for (const std::string& id : std::vector<std::string>(owned_)) {
          if (!Find(id)) continue;
          Product p = *Find(id);
          p.transactionId = NewTransactionId();
          if (listener_.processPurchase) Guarded("purchase processing", id, [&] { listener_.processPurchase(p); });
        }
        if (done) done(true);
      },
      "store restore");
}

void Store::ScriptRedelivery(const std::string& id) {
  // Loads first, since saving without the stored entries would overwrite them with this one alone.
  Load();
  unfinished_.push_back(Transaction{id, NewTransactionId()});
  Save();
}

}  // namespace lb

#pragma once
// The desktop's purchase confirmation: the product's title and localised
// price over a dark backdrop, with "Buy" (Success) and "Cancel" (Cancel).
// It answers the store exactly once, and goes away with the answer. The back
// key cancels, as "Cancel" does, and reaches nothing under it.
//
//   PurchaseOverlay/Backdrop            takes every press under the overlay
//   PurchaseOverlay/Panel/Title
//   PurchaseOverlay/Panel/PriceRow/Price
//   PurchaseOverlay/Panel/Buy, PurchaseOverlay/Panel/Cancel
#include <functional>

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/platform/purchases.h"

namespace lb {

class PurchaseOverlay : public Component {
 public:
  static PurchaseOverlay& Show(Engine& engine, const Product& product, std::function<void(PurchaseOutcome)> done);

  // What the buttons do: answer and close.
  void Buy() { Close(PurchaseOutcome::Success); }
  void Cancel() { Close(PurchaseOutcome::Cancel); }
  bool HasAnswered() const { return answered_; }

  // The price as shown: the store's localised text, else the amount with
  // its currency code.
  static std::string PriceText(const Product& product);

 protected:
  void OnDestroy() override;

 private:
  void Build(const Product& product);
  void Close(PurchaseOutcome outcome);
  void Answer(PurchaseOutcome outcome);

  std::function<void(PurchaseOutcome)> done_;
  bool answered_ = false;
  int backKey_ = 0;
};

}  // namespace lb

/*
 * Shows a product with its price and turns the player's choice into one PurchaseOutcome for the
 * store. Show creates the root, stores the callback, builds the panel and takes the back key. Buy,
 * Cancel and the back key all go through Close, which answers and then destroys the object;
 * OnDestroy answers only if nothing else has. The flag answered_ is what keeps these paths from
 * answering twice.
 */
#include "engine/ui/overlays/purchase_overlay.h"

#include <cstdio>

#include "engine/core/scene_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/overlays/overlay_parts.h"
#include "engine/ui/ui_tween.h"

namespace lb {
namespace {

constexpr Vec2 kPanelSize{880, 540};
constexpr float kMargin = 32;
// Two buttons and three margins fill the panel's width: (880 - 96) / 2 = 392 each.
constexpr Vec2 kButtonSize{(kPanelSize.x - 3 * kMargin) / 2, 132};

}  // namespace

PurchaseOverlay& PurchaseOverlay::Show(Engine& engine, const Product& product,
                                       std::function<void(PurchaseOutcome)> done) {
  ActivationBatch batch;
  SceneObject* root = overlay::CreateRoot(engine, "PurchaseOverlay", Color::Black().WithAlpha(0.7f));
  auto* self = root->AddComponent<PurchaseOverlay>();
  self->done_ = std::move(done);
  self->Build(product);
  // The key handler holds a Ref, not `this`, so a press after the overlay has gone does nothing.
  Ref<PurchaseOverlay> me(self);
  self->backKey_ = overlay::TakeBackKey(engine, [me] {
    if (PurchaseOverlay* p = me.TryGet()) p->Cancel();
  });
  return *self;
}

std::string PurchaseOverlay::PriceText(const Product& product) {
  if (!product.localizedPriceString.empty()) return product.localizedPriceString;
  char buffer[64];
  // Gives, for example, "4.99 USD"; text beyond the buffer is cut off.
  std::snprintf(buffer, sizeof buffer, "%.2f %s", product.localizedPrice, product.isoCurrencyCode.c_str());
  return buffer;
}

void PurchaseOverlay::Build(const Product& product) {
  SceneObject* root = &Owner();
  auto* group = root->AddComponent<CanvasGroup>();
  group->alpha = 0;
  // Unscaled, so the overlay still appears when game time is slowed or stopped.
  UiTween::Fade(group, 1, 0.15f).SetUnscaled();

  SceneObject* panel = overlay::Place("Panel", root, {540, 960}, kPanelSize);
  overlay::AddImage(panel, "overlay.panel");
  panel->SetLocalScale(0.92f);
  Tween::Scale(panel, 1.0f, 0.2f).SetEase(Ease::OutBack).SetUnscaled();

  float inner = kPanelSize.x - 2 * kMargin;
  SceneObject* title = overlay::Place("Title", panel, {kPanelSize.x / 2, kMargin + 56}, {inner, 80});
  overlay::AddLabel("Text", title, product.title.empty() ? product.id : product.title, 56, true, Color::White());

  SceneObject* row = overlay::Place("PriceRow", panel, {kPanelSize.x / 2, 256}, {inner, 150});
  overlay::AddImage(row, "overlay.row")->raycastTarget = false;
  overlay::AddLabel("Price", row, PriceText(product), 56, true, Color::White());

  // Measured from the panel's top: 540 - 32 - 66 = 442, which leaves one margin below the buttons.
  float buttonY = kPanelSize.y - kMargin - kButtonSize.y / 2;
  Button* cancel = overlay::AddButton("Cancel", panel, "overlay.button.secondary", "Cancel",
                                      {kMargin + kButtonSize.x / 2, buttonY}, kButtonSize);
  cancel->onClick.AddListener(this, &PurchaseOverlay::Cancel);
  Button* buy = overlay::AddButton("Buy", panel, "overlay.button.primary", "Buy",
                                   {kPanelSize.x - kMargin - kButtonSize.x / 2, buttonY}, kButtonSize);
  buy->onClick.AddListener(this, &PurchaseOverlay::Buy);
}

void PurchaseOverlay::OnDestroy() {
  overlay::ReleaseBackKey(backKey_);
  // Also runs after Close, when answered_ is already set and the check below skips a second
  // answer.
  backKey_ = 0;
  // Taken away unanswered (every scene torn down): the store must not stay
  // stuck on a purchase nobody can confirm any more.
  if (!answered_) Answer(PurchaseOutcome::Cancel);
}

void PurchaseOverlay::Close(PurchaseOutcome outcome) {
  if (answered_) return;
  Answer(outcome);
  Destroy(&Owner());
}

void PurchaseOverlay::Answer(PurchaseOutcome outcome) {
  // Set before the callback runs, so a call back into Close, or a teardown it causes, finds the
  // question settled.
  answered_ = true;
  std::function<void(PurchaseOutcome)> done = std::move(done_);
  done_ = nullptr;
  if (done) done(outcome);
}

}  // namespace lb

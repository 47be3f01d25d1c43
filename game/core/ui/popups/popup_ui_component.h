#pragma once
// Base of every popup window of the main scene. A popup is opened by
// switching its object on (BackgroundPopup::ShowPopup does that by kind):
// its show step puts it on the popup stack, in front, with the backdrop
// directly beneath, plays the open animation and pushes its own close onto
// the back-key stack. It is closed through TurnoffPopup, which closes this
// very popup (not whichever happens to be on top).
//
// States: closed (object off) -> open (on the stack) -> closing (off the
// stack, animating out) -> closed. Showing a closing popup again cancels
// the close and opens it afresh.
#include "engine/core/component.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/core/ui/popups/escape_control.h"

enum class PopupType {
  SELECT_HERO_POPUP = 0,
  HERO_INFO_POPUP = 1,
  PRESTIGE_POPUP = 2,
  SETTING_POPUP = 3,
  MERCHANT_POPUP = 4,
  SKILLDETAIL_POPUP = 5,
  OOPS_POPUP = 6,
  MYSTERY_POPUP = 7,
  REWARD_POPUP = 8,
  OFFLINE_REWARD = 9,
  OPEN_CHEST = 10,
  OOP_WARNING_POPUP = 11,
  RATE_POPUP = 12,
  FIRST_AID_KIT_POPUP = 13,
  CONFIRM_BUY_SHOP_POPUP = 14,
  OOPS_COMMON_POPUP = 15,
  CREDIT_POPUP = 16,
  INVENTORY_POPUP = 17,
  ITEM_POPUP = 18,
  DAILY_LOGIN_POPUP = 19,
  STARTER_PACK_POPUP = 20,
  CONFIRM_BUY_SHOP_GOLD_POPUP = 21,
  CONFIRM_BUY_SHOP_CHEST_POPUP = 22,
  CONFIRM_MERCHANT_POPUP = 23,
  LINEUP_POPUP = 24,
};

class PopupUIComponent : public lb::Component {
 public:
  static constexpr float kFadeInTime = 0.35f;
  static constexpr float kScaleInTime = 0.45f;
  static constexpr float kCloseTime = 0.5f;
  static constexpr float kStartScale = 0.15f;

  // Set by the builder; not read by the base.
  lb::Ref<lb::SceneObject> popup;
  // Whether a click on the backdrop closes this popup while it is on top.
  bool hideOnBackground = true;
  PopupType popupType = PopupType::OOPS_POPUP;
  // Cached by the start step (the rect) and the creation step (the group).
  lb::Ref<lb::RectTransform> rect;
  lb::Ref<lb::CanvasGroup> canvasGroup;

  // The open animation (fade in, scale up with an overshoot).
  virtual void ShowPopup();
  // The close animation; switches the object off when it ends and drops
  // this popup's own back-key entry (unless the back key popped it).
  virtual void HidePopup();
  // Closes this popup: stops it taking input, then the stack closes it.
  virtual void TurnoffPopup();
  // Hook for popups that show a running time; the stack never calls it.
  virtual void SetupTime() {}

  // On the popup stack (opening or open).
  bool IsOpen() const { return onStack_; }
  // Off the stack, animating out.
  bool IsClosing() const { return closing_; }
  // The back-key entry pushed when it opened (empty once it closed).
  const Subscription& EscEntry() const { return escEntry_; }

 protected:
  // For a HidePopup with its own animation: marks the close and drops this
  // popup's own back-key entry, as the base close does.
  void MarkClosing();
  // Subclasses that add their own steps call these first.
  void OnCreate() override;
  void OnStart() override;
  void OnShow() override;
  void OnHide() override;

 private:
  friend class BackgroundPopup;
  // The show step's work: stack, open animation, back-key entry, input.
  void Open();
  // A show while closing: stop the close and open again.
  void CancelClose();

  bool onStack_ = false;
  bool closing_ = false;
  Subscription escEntry_;
};

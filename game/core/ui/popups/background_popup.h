#pragma once
// The popup stack and its dim backdrop (one per main scene, on the backdrop
// image under the popup canvas; every popup is a sibling of it). Popups are
// opened by kind:
//
//   auto* oops = BackgroundPopup::Instance()->ShowPopup<OopsPopup>(PopupType::OOPS_POPUP);
//   if (oops) oops->Setup(false, "...", nullptr);
//
// Sibling order, backdrop and stack changes go through one queue of UI
// actions, so popups may open and close each other from inside their own
// show and close steps: nested requests run in order, in the same drain.
// The backdrop is on exactly while a popup is open.
#include <deque>
#include <functional>
#include <vector>

#include "engine/input/pointer.h"
#include "engine/routine/routine.h"
#include "engine/ui/graphic.h"
#include "game/core/events/singleton.h"
#include "game/core/ui/popups/popup_ui_component.h"

class BackgroundPopup : public Singleton<BackgroundPopup>, public lb::PointerClickHandler {
 public:
  static constexpr float kDefaultAlpha = 0.7f;
  // After a close with popups left, the new top is brought to the front this
  // much later (the closing one animates out in front meanwhile).
  static constexpr float kReorderDelay = 0.5f;

  // Every popup of the scene, searched by kind. Sibling popups are collected
  // at creation; RegisterPopup adds others.
  std::vector<lb::Ref<PopupUIComponent>> popupRefs;

  void RegisterPopup(PopupUIComponent* popup);

  // Queued show: the popup of that kind is switched on by the drain.
  void ShowPopup(PopupType popup);
  // Immediate show: the popup is on (its show step has run) when this
  // returns; nullptr when no popup of that kind (or not a T) is registered.
  template <class T>
  T* ShowPopup(PopupType popup) {
    PopupUIComponent* p = FindPopup(popup);
    if (!p) return nullptr;
    T* typed = dynamic_cast<T*>(p);
    if (!typed) return nullptr;
    Open(p);
    return typed;
  }
  template <class T>
  T* GetPopup(PopupType popupType) const {
    return dynamic_cast<T*>(FindPopup(popupType));
  }
  // The object of the first registered popup of that kind, or nullptr.
  lb::SceneObject* GetPopup(PopupType popupType) const;

  // Closes the top popup through the queue (kept for callers that close
  // "whatever is in front"; a popup closing itself uses the overload).
  static void RemovePopup();
  // Closes exactly this popup, wherever it is in the stack; nothing when it
  // is not open.
  static void RemovePopup(PopupUIComponent* popup);
  // Takes the top popup off the stack without closing it (popups that
  // animate themselves out).
  static void PopAPopup();
  // Closes every popup open when it begins, one per frame, the top first.
  // Start it on a component of the caller.
  static lb::Routine HideAllPopup();
  // The show step of every popup calls it.
  static void AddPopupToStack(PopupUIComponent* popup);
  static void OverrideNewValueAlpha(float a);
  static void RestoreValueAlpha();
  static int PopupCounter();
  static bool IsNullPopup();
  // The front-most open popup, or nullptr.
  static PopupUIComponent* TopPopup();
  // hideOnBackground of the popup shown most recently.
  static bool HideOnBackground();

  void OnPointerClick(lb::PointerEventData& e) override;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  friend class PopupUIComponent;
  PopupUIComponent* FindPopup(PopupType type) const;
  // Switches the popup on, or reopens it when it is closing.
  void Open(PopupUIComponent* popup);
  void Enqueue(std::function<void()> action);
  void Processing();
  void BringToFront(PopupUIComponent* popup);
  void SetBackdropActive(bool on);
  // Takes a popup off the stack (it was switched off by other means).
  void Forget(PopupUIComponent* popup);
  void CloseAction(PopupUIComponent* target, bool top);
  // After a close with popups left: the new top comes to the front later.
  void ScheduleReorder();

  std::vector<lb::Ref<PopupUIComponent>> popups_;  // back() is the front-most
  std::deque<std::function<void()>> actions_;
  bool isProcessing_ = false;
  bool hideOnBackground_ = true;
};

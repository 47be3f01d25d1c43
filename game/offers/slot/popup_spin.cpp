/*
 * Keeps one slot popup up at a time over a shared dimmed background. Show puts the popup on the
 * stack, points basePopup at it and takes a back-key entry; these three describe the same popup
 * while it is up. The popup's own close control, the back key and a background tap all end in
 * ClosePopup, which drops the entry, tells the popup and starts the fade. An exit finishes in
 * AtRest, which switches the object off.
 */
#include "game/offers/slot/popup_spin.h"

#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_tween.h"
#include "game/core/audio/sound_manager.h"
#include "game/core/ui/popups/escape_control.h"

namespace {
constexpr float kFadeIn = 0.2f;
constexpr float kFadeOut = 0.23f;
constexpr float kAwayY = -640;
constexpr float kAwayMove = 0.65f;
constexpr float kAwayScale = 0.5f;
constexpr float kCloseTime = 0.2f;
constexpr float kCloseScale = 0.7f;

// Puts back the position, scale and alpha that the exits change. It runs when an exit's scale
// tween completes, and from Show for a popup that is still active or animating.
void AtRest(lb::SceneObject& popup) {
  popup.SetActive(false);
  if (auto* r = popup.GetComponent<lb::RectTransform>()) r->SetAnchoredPosition(PopupSpin::kRestPosition);
  popup.SetLocalScale({1, 1});
  if (auto* g = popup.GetComponent<lb::CanvasGroup>()) g->alpha = 1;
}
}  // namespace

void BasePopupSpin::CloseFromControl() {
  if (SoundManager* sm = SoundManager::Instance().TryGet()) sm->PlayOnShot(Sound::BUTTON_CLICK, 1);
  if (PopupSpin* h = host.TryGet()) h->ClosePopup();
}

void PopupSpin::OnCreate() {
  stack.clear();
  // The listeners hold a Ref and look it up at each call, so one that runs after the host is
  // destroyed does nothing.
  lb::Ref<PopupSpin> self(this);
  for (SpinPopupAndTemplate& t : spinPopupAndTemplates)
    if (lb::SceneObject* o = t.popup.TryGet())
      if (auto* base = o->GetComponent<BasePopupSpin>()) base->host = self;
  if (lb::Image* bg = rawBG.TryGet()) {
    lb::Button* tap = bg->Owner().GetComponent<lb::Button>();
    if (!tap) tap = bg->Owner().AddComponent<lb::Button>();
    tap->transition = lb::Transition::None;
    tap->onClick.AddListener([self] {
      if (PopupSpin* h = self.TryGet()) h->TapBackground();
    });
  }
}

lb::SceneObject* PopupSpin::Show(SpinPopupType type) {
  lb::SceneObject* popup = nullptr;
  for (const SpinPopupAndTemplate& t : spinPopupAndTemplates)
    if (t.spinPopupType == type) popup = t.popup.TryGet();
  if (!popup) return nullptr;
  // A popup that is already up is left alone, and the null tells the caller so; the energy shop
  // relies on this to queue a second reward.
  for (const lb::Ref<lb::SceneObject>& shown : stack)
    if (shown.Raw() == popup) return nullptr;

  // A popup still animating out of an earlier close comes back at rest.
  if (lb::Tween::KillTarget(popup, true) > 0 || popup->ActiveSelf()) AtRest(*popup);
  if (auto* g = popup->GetComponent<lb::CanvasGroup>()) lb::Tween::KillTarget(g, true);
  if (lb::Image* bg = rawBG.TryGet()) {
    lb::Tween::KillTarget(bg);
    bg->Owner().SetActive(true);
    lb::UiTween::Fade(bg, kBackgroundAlpha, kFadeIn);
  }
  if (!stack.empty()) {
    // The popup being replaced is told while basePopup still points at it; basePopup moves to the
    // new one only further down.
    lb::Ref<lb::SceneObject> away = stack.back();
    stack.pop_back();
    if (BasePopupSpin* b = basePopup.TryGet()) b->OnClosedBySpinHost();
    if (lb::SceneObject* o = away.TryGet()) SendAway(*o);
  }
  stack.emplace_back(popup);
  popup->SetActive(true);
  // Background first, popup second: the dim ends up above its other siblings and the popup above
  // the dim.
  if (lb::Image* bg = rawBG.TryGet()) bg->Owner().SetAsLastSibling();
  popup->SetAsLastSibling();
  basePopup = lb::Ref<BasePopupSpin>(popup->GetComponent<BasePopupSpin>());

  // The entry of a popup sent away goes with it: one entry per shown popup.
  escEntry_.Reset();
  if (EscapeControl* esc = EscapeControl::Instance().TryGet()) {
    lb::Ref<PopupSpin> self(this);
    escEntry_ = esc->PushActionToStack([self] {
      if (PopupSpin* h = self.TryGet()) h->CloseFromBackKey();
    });
  }
  return popup;
}

void PopupSpin::SendAway(lb::SceneObject& popup) {
  lb::Ref<lb::SceneObject> ref(&popup);
  if (auto* r = popup.GetComponent<lb::RectTransform>())
    lb::UiTween::AnchorPosY(r, kAwayY, kAwayMove).SetEase(lb::Ease::InOutBack);
  lb::Tween::Scale(&popup, 0.0f, kAwayScale).SetEase(lb::Ease::InOutBack).OnComplete([ref] {
    if (lb::SceneObject* o = ref.TryGet()) AtRest(*o);
  });
}

void PopupSpin::FadeOut(lb::SceneObject& popup) {
  lb::Ref<lb::SceneObject> ref(&popup);
  if (auto* g = popup.GetComponent<lb::CanvasGroup>()) lb::UiTween::Fade(g, 0, kCloseTime);
  lb::Tween::Scale(&popup, kCloseScale, kCloseTime).SetEase(lb::Ease::InOutBack).OnComplete([ref] {
    if (lb::SceneObject* o = ref.TryGet()) AtRest(*o);
  });
}

// The background is switched off only when its fade ends. Show kills that fade first, so a popup
// opened during it does not lose its background.
void PopupSpin::HideBackground() {
  lb::Image* bg = rawBG.TryGet();
  if (!bg) return;
  lb::Tween::KillTarget(bg);
  lb::Ref<lb::Image> ref(bg);
  lb::UiTween::Fade(bg, 0, kFadeOut).OnComplete([ref] {
    if (lb::Image* b = ref.TryGet()) b->Owner().SetActive(false);
  });
}

void PopupSpin::ClosePopup() {
  // Dropped before the empty check, so no back-key entry is left behind even when nothing is up.
  escEntry_.Reset();
  if (stack.empty()) return;
  lb::Ref<lb::SceneObject> closing = stack.back();
  stack.pop_back();
  if (BasePopupSpin* b = basePopup.TryGet()) b->OnClosedBySpinHost();
  HideBackground();
  if (lb::SceneObject* o = closing.TryGet()) FadeOut(*o);
}

void PopupSpin::CloseFromBackKey() { ClosePopup(); }

void PopupSpin::TapBackground() {
  // basePopup keeps pointing at the last popup after a close, so the stack is what tells whether
  // one is up.
  BasePopupSpin* b = basePopup.TryGet();
  if (!stack.empty() && b && b->activeBgClick) ClosePopup();
}

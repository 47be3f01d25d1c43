#include "game/core/ui/popups/popup_ui_component.h"

#include "engine/core/scene_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_tween.h"
#include "game/core/audio/sound_manager.h"
#include "game/core/ui/popups/background_popup.h"

namespace {
void PlaySound(Sound sound) {
  lb::Ref<SoundManager> sm = SoundManager::Instance();
  if (!sm.IsEmpty()) sm->PlayOnShot(sound, 1);
}
}  // namespace

void PopupUIComponent::OnCreate() {
  if (canvasGroup.IsEmpty()) {
    if (auto* g = Owner().GetComponent<lb::CanvasGroup>()) canvasGroup = lb::Ref<lb::CanvasGroup>(g);
  }
}

void PopupUIComponent::OnStart() {
  if (rect.IsEmpty()) {
    if (auto* r = Owner().GetComponent<lb::RectTransform>()) rect = lb::Ref<lb::RectTransform>(r);
  }
}

void PopupUIComponent::OnShow() { Open(); }

void PopupUIComponent::Open() {
  closing_ = false;
  lb::Tween::KillTarget(&Owner());
  BackgroundPopup::AddPopupToStack(this);
  ShowPopup();
  lb::Ref<EscapeControl> esc = EscapeControl::Instance();
  if (!esc.IsEmpty()) {
    // A reopened popup must not leave its earlier entry behind.
    escEntry_.Reset();
    lb::Ref<PopupUIComponent> self(this);
    escEntry_ = esc->PushActionToStack([self] {
      if (!self.IsEmpty()) self->TurnoffPopup();
    });
  }
  if (!canvasGroup.IsEmpty()) canvasGroup->blocksRaycasts = true;
}

void PopupUIComponent::CancelClose() {
  if (!closing_) return;
  Open();
}

void PopupUIComponent::ShowPopup() {
  if (!canvasGroup.IsEmpty()) lb::Tween::KillTarget(&canvasGroup.Get());
  PlaySound(Sound::POPUP_OPEN);
  if (!rect.IsEmpty()) rect->SetAnchoredPosition({0, 0});
  if (!canvasGroup.IsEmpty()) {
    canvasGroup->alpha = 0;
    lb::UiTween::Fade(&canvasGroup.Get(), 1, kFadeInTime);
  }
  Owner().SetLocalScale(kStartScale);
  lb::Tween::Scale(&Owner(), 1.0f, kScaleInTime).SetEase(lb::Ease::InOutBack);
}

void PopupUIComponent::HidePopup() {
  if (!canvasGroup.IsEmpty()) lb::Tween::KillTarget(&canvasGroup.Get());
  PlaySound(Sound::POPUP_CLOSE);
  if (rect.IsEmpty()) {
    if (auto* r = Owner().GetComponent<lb::RectTransform>()) rect = lb::Ref<lb::RectTransform>(r);
  }
  MarkClosing();
  lb::Ref<lb::SceneObject> object(&Owner());
  lb::Tween::Scale(&Owner(), 0.0f, kCloseTime).SetEase(lb::Ease::InOutBack).OnComplete([object] {
    if (!object.IsEmpty()) object->SetActive(false);
  });
  if (!canvasGroup.IsEmpty()) lb::UiTween::Fade(&canvasGroup.Get(), 0, kCloseTime).SetEase(lb::Ease::OutSine);
}

void PopupUIComponent::MarkClosing() {
  closing_ = true;
  // Only this popup's own entry: when the back key runs this close it has
  // popped it already and there is nothing to remove.
  escEntry_.Reset();
}

void PopupUIComponent::TurnoffPopup() {
  if (!canvasGroup.IsEmpty()) canvasGroup->blocksRaycasts = false;
  BackgroundPopup::RemovePopup(this);
}

void PopupUIComponent::OnHide() {
  closing_ = false;
  // Switched off without a close (its canvas went off, the scene ends):
  // the stack and the back key must not keep pointing at it.
  if (onStack_ && BackgroundPopup::HasInstance()) BackgroundPopup::Instance()->Forget(this);
  onStack_ = false;
  escEntry_.Reset();
}

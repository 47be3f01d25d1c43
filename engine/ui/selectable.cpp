/*
 * Tracks whether a control can be used and whether it is held down, and turns both into a tint and
 * a scale. The pointer handlers only change state; OnUpdate compares the tint that state asks for
 * with the current fade target and moves the graphic towards it. Release is the one way out of the
 * pressed state, shared by pointer up and hiding.
 */
#include "engine/ui/selectable.h"

#include "engine/core/time.h"
#include "engine/ui/canvas.h"

namespace lb {

bool Selectable::IsInteractable() const {
  if (!interactable) return false;
  // Only the list is cached. Each group's enabled state and flag are read afresh below, so
  // flipping them takes effect without a hierarchy change.
  if (groupsVersion_ != SceneObject::HierarchyVersion()) {
    groups_.clear();
    for (const SceneObject* o = &Owner(); o; o = o->Parent())
      for (auto& c : o->Components())
        if (auto* g = ComponentCast<CanvasGroup>(c.get())) groups_.emplace_back(g);
    groupsVersion_ = SceneObject::HierarchyVersion();
  }
  // As CanvasGroup::InteractableFor answers.
  for (const Ref<CanvasGroup>& ref : groups_)
    if (const CanvasGroup* g = ref.TryGet(); g && g->IsActiveAndEnabled() && !g->interactable) return false;
  return true;
}

Color Selectable::TargetTint() const {
  // Disabled wins over pressed, so a control disabled while held shows the disabled colour.
  Color c = !IsInteractable() ? colors.disabled : pressed_ ? colors.pressed : colors.normal;
  float m = colors.colorMultiplier;
  return {c.r * m, c.g * m, c.b * m, c.a * m};
}

void Selectable::OnCreate() {
  if (targetGraphic.IsEmpty()) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnShow() {
  // Shown controls start in their state's colour, without a fade.
  tintFrom_ = tintTo_ = TargetTint();
  fadeElapsed_ = colors.fadeDuration;
  if (transition == Transition::ColorTint)
    if (Graphic* g = targetGraphic.TryGet()) g->tint = tintTo_;
}

void Selectable::OnHide() { Release(); }

void Selectable::OnUpdate() {
  if (transition != Transition::ColorTint) return;
  Graphic* g = targetGraphic.TryGet();
  if (!g) return;
  Color target = TargetTint();
  if (!(target == tintTo_)) {
    // Starting from the tint now on the graphic keeps a fade interrupted halfway from jumping.
    tintFrom_ = g->tint;
    tintTo_ = target;
    fadeElapsed_ = 0;
  }
  fadeElapsed_ += Time::UnscaledDeltaTime();
  float t = colors.fadeDuration > 0 ? fadeElapsed_ / colors.fadeDuration : 1;
  g->tint = Color::Lerp(tintFrom_, tintTo_, t);
}

void Selectable::OnPointerDown(PointerEventData&) {
  if (!IsInteractable() || pressed_) return;
  pressed_ = true;
  if (pressScale != 1) {
    // The pressed_ test above stops a second press from saving the already scaled value as the
    // rest scale. At pressScale 0.9, a scale of 2 goes to 1.8 and back to 2.
    restScale_ = Owner().LocalScale();
    Owner().SetLocalScale(restScale_ * pressScale);
  }
}

void Selectable::OnPointerUp(PointerEventData&) { Release(); }

void Selectable::Release() {
  if (!pressed_) return;
  pressed_ = false;
  if (pressScale != 1) Owner().SetLocalScale(restScale_);
}

void Button::OnPointerClick(PointerEventData&) {
  if (IsInteractable()) onClick.Invoke();
}

}  // namespace lb

/*
 * Keeps an on/off value, shows it through a graphic's alpha, and lets a group turn the other
 * members off when one goes on. Clicks and code go through Toggle::Set, which first checks whether
 * the group lets it turn off. The group writes the others' isOn_ directly, so they do not pass
 * through Set again.
 */
#include "engine/ui/toggle.h"

#include <algorithm>

namespace lb {

void Toggle::SetGroup(ToggleGroup* group) {
  if (ToggleGroup* old = group_.TryGet()) old->Unregister(this);
  group_ = group;
  if (group) {
    group->Register(this);
    // Joining while already on turns the group's other toggles off and raises their events.
    if (isOn_ && IsActiveAndEnabled()) group->NotifyToggleOn(this, true);
  }
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::OnShow() {
  Selectable::OnShow();
  UpdateGraphic();
}

void Toggle::OnDestroy() {
  if (ToggleGroup* g = group_.TryGet()) g->Unregister(this);
}

void Toggle::Set(bool on, bool notify) {
  if (isOn_ == on) return;
  ToggleGroup* g = group_.TryGet();
  bool grouped = g && g->IsActiveAndEnabled() && IsActiveAndEnabled();
  if (grouped && !on && !g->allowSwitchOff) {
    bool another = false;
    // This toggle is still on here and so is in the list itself; only a different one permits
    // switching off.
    for (Toggle* t : g->ActiveToggles())
      if (t != this) another = true;
    if (!another) return;  // the group keeps one on
  }
  // Stored before the group is told, so listeners of the toggles being turned off already see this
  // one on. Its own event comes last.
  isOn_ = on;
  if (grouped && on) g->NotifyToggleOn(this, notify);
  UpdateGraphic();
  if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::UpdateGraphic() {
  if (Graphic* g = graphic.TryGet()) g->tint.a = isOn_ ? 1.0f : 0.0f;
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (auto& r : toggles_)
    if (Toggle* t = r.TryGet(); t && t->IsOn()) out.push_back(t);
  return out;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
  bool keep = allowSwitchOff;
  // Lifted for the loop, since Set would otherwise refuse to turn off the last toggle.
  allowSwitchOff = true;
  // Walks a copy because listeners run inside the loop and may register or unregister toggles.
  for (auto& r : std::vector<Ref<Toggle>>(toggles_))
    if (Toggle* t = r.TryGet()) t->Set(false, notify);
  allowSwitchOff = keep;
}

void ToggleGroup::Register(Toggle* t) {
  for (auto& r : toggles_)
    if (r == t) return;
  toggles_.emplace_back(t);
}

void ToggleGroup::Unregister(Toggle* t) {
  toggles_.erase(std::remove_if(toggles_.begin(), toggles_.end(),
                                [t](const Ref<Toggle>& r) { return r.IsEmpty() || r == t; }),
                 toggles_.end());
}

void ToggleGroup::NotifyToggleOn(Toggle* on, bool notify) {
  for (auto& r : std::vector<Ref<Toggle>>(toggles_))
    if (Toggle* t = r.TryGet(); t && t != on && t->IsOn()) {
      // Turning the others off never needs the group's keep-one rule.
      t->isOn_ = false;
      t->UpdateGraphic();
      if (notify) t->onValueChanged.Invoke(false);
    }
}

}  // namespace lb

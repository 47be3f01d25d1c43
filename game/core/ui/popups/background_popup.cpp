/*
 * Keeps the list of open popups and a queue of actions that reorder siblings, close popups and
 * switch the backdrop. AddPopupToStack lists a shown popup at once, and a queued step then puts it
 * in front with the backdrop right behind. Whoever queues an action calls Processing next, which
 * drains the queue and hides the backdrop when nothing is open. Queued lambdas hold Refs and check
 * them, since their target may be gone when they run.
 */
#include "game/core/ui/popups/background_popup.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "game/core/routines/routine_handler.h"
#include "game/core/ui/kit/palette.h"

namespace {
BackgroundPopup* Current() {
  lb::Ref<BackgroundPopup> ref = BackgroundPopup::Instance();
  return ref.IsEmpty() ? nullptr : &ref.Get();
}
}  // namespace

void BackgroundPopup::OnCreate() {
  Singleton<BackgroundPopup>::OnCreate();
  popups_.clear();
  actions_.clear();
  isProcessing_ = false;
  hideOnBackground_ = true;
  // Every popup lies beside the backdrop; the builders need not list them.
  if (lb::SceneObject* parent = Owner().Parent()) {
    for (size_t i = 0; i < parent->ChildCount(); ++i) {
      if (auto* p = parent->Child(i)->GetComponent<PopupUIComponent>()) RegisterPopup(p);
    }
  }
  RestoreValueAlpha();
  Owner().SetActive(false);
}

void BackgroundPopup::OnDestroy() {
  popups_.clear();
  actions_.clear();
  Singleton<BackgroundPopup>::OnDestroy();
}

void BackgroundPopup::RegisterPopup(PopupUIComponent* popup) {
  if (!popup) return;
  for (const auto& r : popupRefs) {
    if (r.Raw() == static_cast<const lb::Object*>(popup)) return;
  }
  popupRefs.emplace_back(popup);
}

PopupUIComponent* BackgroundPopup::FindPopup(PopupType type) const {
  for (const auto& r : popupRefs) {
    if (!r.IsEmpty() && r->popupType == type) return &r.Get();
  }
  return nullptr;
}

lb::SceneObject* BackgroundPopup::GetPopup(PopupType popupType) const {
  PopupUIComponent* p = FindPopup(popupType);
  return p ? &p->Owner() : nullptr;
}

void BackgroundPopup::ShowPopup(PopupType popup) {
  lb::Ref<BackgroundPopup> self(this);
  // The lookup happens when the action runs. Called from inside a running drain, this returns
  // before the popup is on, and a kind nobody registered is passed over silently.
  Enqueue([self, popup] {
    if (self.IsEmpty()) return;
    if (PopupUIComponent* p = self->FindPopup(popup)) self->Open(p);
  });
  Processing();
}

void BackgroundPopup::Open(PopupUIComponent* popup) {
  lb::SceneObject& o = popup->Owner();
  if (!o.ActiveSelf()) {
    o.SetActive(true);  // its show step registers it
  } else if (popup->IsClosing()) {
    // A closing popup is still active, so switching it on would change nothing; its close is
    // called off instead.
    popup->CancelClose();
  }
  // Already open: a repeated show never registers it twice.
}

void BackgroundPopup::AddPopupToStack(PopupUIComponent* popup) {
  BackgroundPopup* bg = Current();
  if (!bg || !popup) return;
  bg->hideOnBackground_ = popup->hideOnBackground;
  auto& s = bg->popups_;
  // Empty refs and an earlier entry of this popup go first, so it is listed once and on top: with
  // A, B open, showing A gives B, A.
  s.erase(std::remove_if(s.begin(), s.end(),
                         [popup](const lb::Ref<PopupUIComponent>& r) {
                           return r.IsEmpty() || r.Raw() == static_cast<const lb::Object*>(popup);
                         }),
          s.end());
  s.emplace_back(popup);
  popup->onStack_ = true;
  lb::Ref<PopupUIComponent> ref(popup);
  // The list is already updated here; only the sibling order waits for the queue.
  bg->Enqueue([bg = lb::Ref<BackgroundPopup>(bg), ref] {
    if (!bg.IsEmpty() && !ref.IsEmpty()) bg->BringToFront(&ref.Get());
  });
  bg->Processing();
}

void BackgroundPopup::BringToFront(PopupUIComponent* popup) {
  lb::SceneObject& p = popup->Owner();
  p.SetAsLastSibling();
  SetBackdropActive(true);
  // The backdrop goes one place before the popup: among five siblings the popup takes index 4 and
  // the backdrop 3. Indices compare only under one parent, so for a popup elsewhere the backdrop
  // stays put.
  if (p.Parent() == Owner().Parent()) Owner().SetSiblingIndex(p.SiblingIndex() - 1);
}

void BackgroundPopup::SetBackdropActive(bool on) {
  if (Owner().ActiveSelf() != on) Owner().SetActive(on);
}

// With `top` set, `target` is ignored and the back entry closes. Empty refs are dropped first, so
// back() is a live popup.
void BackgroundPopup::CloseAction(PopupUIComponent* target, bool top) {
  auto& s = popups_;
  s.erase(std::remove_if(s.begin(), s.end(), [](const lb::Ref<PopupUIComponent>& r) { return r.IsEmpty(); }),
          s.end());
  if (s.empty()) return;
  PopupUIComponent* closing = nullptr;
  if (top) {
    closing = &s.back().Get();
    s.pop_back();
  } else {
    auto it = std::find_if(s.begin(), s.end(), [target](const lb::Ref<PopupUIComponent>& r) {
      return r.Raw() == static_cast<const lb::Object*>(target);
    });
    if (it == s.end()) return;
    closing = &it->Get();
    s.erase(it);
  }
  // The entry is off the list and its flag cleared before HidePopup runs, so whatever that calls
  // no longer counts this popup as open.
  closing->onStack_ = false;
  closing->HidePopup();
}

void BackgroundPopup::ScheduleReorder() {
  lb::Ref<BackgroundPopup> self(this);
  // The backdrop may be gone when the delay ends, hence the check at both stages. The top is
  // looked up only when the queued action runs, so popups opened or closed during the wait are
  // taken into account.
  RoutineHandler::StartStaticRoutine(RoutineUtils::DelaySeconds(
      [self] {
        if (self.IsEmpty()) return;
        self->Enqueue([self] {
          if (self.IsEmpty()) return;
          if (PopupUIComponent* top = TopPopup()) self->BringToFront(top);
        });
        self->Processing();
      },
      kReorderDelay));
}

void BackgroundPopup::RemovePopup() {
  BackgroundPopup* bg = Current();
  if (!bg) return;
  // Counted before the close is queued, so it is true for the last popup too; the delayed reorder
  // then finds no top and does nothing.
  bool any = PopupCounter() > 0;
  lb::Ref<BackgroundPopup> self(bg);
  bg->Enqueue([self] {
    if (!self.IsEmpty()) self->CloseAction(nullptr, true);
  });
  if (any) bg->ScheduleReorder();
  bg->Processing();
}

void BackgroundPopup::RemovePopup(PopupUIComponent* popup) {
  BackgroundPopup* bg = Current();
  if (!bg || !popup) return;
  bool any = PopupCounter() > 0;
  lb::Ref<BackgroundPopup> self(bg);
  lb::Ref<PopupUIComponent> target(popup);
  bg->Enqueue([self, target] {
    if (!self.IsEmpty() && !target.IsEmpty()) self->CloseAction(&target.Get(), false);
  });
  if (any) bg->ScheduleReorder();
  bg->Processing();
}

void BackgroundPopup::PopAPopup() {
  BackgroundPopup* bg = Current();
  if (!bg || PopupCounter() == 0) return;
  bg->popups_.back()->onStack_ = false;
  bg->popups_.pop_back();
  lb::Ref<BackgroundPopup> self(bg);
  bg->Enqueue([self] {
    if (!self.IsEmpty() && PopupCounter() == 0) self->SetBackdropActive(false);
  });
  bg->Processing();
}

// Only drops the entry; HidePopup is not called. Processing is run even with nothing queued,
// because its last step hides the backdrop once the list is empty.
void BackgroundPopup::Forget(PopupUIComponent* popup) {
  auto& s = popups_;
  s.erase(std::remove_if(s.begin(), s.end(),
                         [popup](const lb::Ref<PopupUIComponent>& r) {
                           return r.IsEmpty() || r.Raw() == static_cast<const lb::Object*>(popup);
                         }),
          s.end());
  // Inside the scene's teardown the backdrop may already be going.
  if (!Owner().IsDestroying()) Processing();
}

lb::Routine BackgroundPopup::HideAllPopup() {
  co_await lb::NextFrame();
  // The count is taken once, so the loop ends even when closing a popup opens another.
  int count = PopupCounter();
  for (int i = 0; i < count; ++i) {
    RemovePopup();
    co_await lb::NextFrame();
  }
}

void BackgroundPopup::OverrideNewValueAlpha(float a) {
  BackgroundPopup* bg = Current();
  if (!bg) return;
  if (auto* img = bg->Owner().GetComponent<lb::Image>()) img->color = Palette::PopupVeil.WithAlpha(a);
}

void BackgroundPopup::RestoreValueAlpha() { OverrideNewValueAlpha(kDefaultAlpha); }

int BackgroundPopup::PopupCounter() {
  BackgroundPopup* bg = Current();
  if (!bg) return 0;
  int n = 0;
  for (const auto& r : bg->popups_) n += r.IsEmpty() ? 0 : 1;
  return n;
}

bool BackgroundPopup::IsNullPopup() { return PopupCounter() == 0; }

PopupUIComponent* BackgroundPopup::TopPopup() {
  BackgroundPopup* bg = Current();
  if (!bg) return nullptr;
  for (auto it = bg->popups_.rbegin(); it != bg->popups_.rend(); ++it) {
    if (!it->IsEmpty()) return &it->Get();
  }
  return nullptr;
}

bool BackgroundPopup::HideOnBackground() {
  BackgroundPopup* bg = Current();
  return bg && bg->hideOnBackground_;
}

void BackgroundPopup::OnPointerClick(lb::PointerEventData&) {
  if (!hideOnBackground_) return;
  if (PopupUIComponent* top = TopPopup()) top->TurnoffPopup();
}

void BackgroundPopup::Enqueue(std::function<void()> action) { actions_.push_back(std::move(action)); }

void BackgroundPopup::Processing() {
  if (isProcessing_) return;  // the running drain takes the new actions
  isProcessing_ = true;
  while (!actions_.empty()) {
    // The action leaves the queue before it runs, so it can queue more behind itself, and one that
    // throws is not tried again.
    std::function<void()> action = std::move(actions_.front());
    actions_.pop_front();
    try {
      action();
    } catch (const std::exception& e) {
      // One failing action must not wedge the stack for the rest of the scene.
      lb::Log::Error(std::string("popup stack action failed: ") + e.what());
    }
  }
  // Checked once the queue is empty, so a popup that closes and opens another within one drain
  // leaves the backdrop on throughout.
  if (PopupCounter() == 0) SetBackdropActive(false);
  isProcessing_ = false;
}

/*
 * Turns drags and clicks on the panel handles and the backdrop into TabMenuControl calls. A drag
 * stores its start height in yStartDrag; the first move past maxLengthDrag acts and puts it back
 * to -1, so later moves of that drag do nothing. The panel mode is read from the state the panels
 * share, so the handles keep no copy.
 */
#include "game/core/ui/tabs/expand_bar.h"

#include <cmath>

#include "game/core/events/event_manager.h"

namespace {
// Pointer heights with y up, as the drag rules are written.
float UpY(float screenY) { return lb::kReferenceHeight - screenY; }
}  // namespace

// ---- ExpandBar ----------------------------------------------------------------

void ExpandBar::OnShow() {
  if (TabMenuControl* t = tabMenu.TryGet()) t->SetExpandBtn(expandBtnIcon.TryGet());
}

void ExpandBar::OnBeginDrag(lb::PointerEventData& e) {
  yStartDrag = UpY(e.pressPosition.y);
  EventManager::CallEvent(GameEvent::EXPAND_BAR);
}

void ExpandBar::OnEndDrag(lb::PointerEventData&) { yStartDrag = -1; }

void ExpandBar::OnDrag(lb::PointerEventData& e) {
  TabMenuControl* t = tabMenu.TryGet();
  if (!t || yStartDrag == -1) return;
  float d = UpY(e.position.y) - yStartDrag;
  if (std::fabs(d) < maxLengthDrag) return;
  // With the default 40, a drag from height 300 to 255 gives d = -45 and passes. A drag up in
  // FULLSCREEN matches no case but still uses up the drag.
  OpenPanelType mode = TabMenuControl::openType();
  if (d < 0 && mode == OpenPanelType::FULLSCREEN) t->ExpandPanel();
  else if (d < 0 && mode == OpenPanelType::MINI) t->InactiveCurrentTab();
  else if (d > 0 && mode == OpenPanelType::MINI) t->ExpandPanel();
  yStartDrag = -1;
}

void ExpandBar::OnPointerClick(lb::PointerEventData&) {
  if (TabMenuControl* t = tabMenu.TryGet()) t->ExpandPanel();
  EventManager::CallEvent(GameEvent::EXPAND_BAR);
}

// ---- ExpandBarDetailUI -----------------------------------------------------------

void ExpandBarDetailUI::OnBeginDrag(lb::PointerEventData& e) { yStartDrag = UpY(e.pressPosition.y); }

void ExpandBarDetailUI::OnEndDrag(lb::PointerEventData&) { yStartDrag = -1; }

void ExpandBarDetailUI::OnDrag(lb::PointerEventData& e) {
  if (yStartDrag == -1) return;
  if (UpY(e.position.y) - yStartDrag > -maxLengthDrag) return;
  yStartDrag = -1;
  CloseAll();
}

void ExpandBarDetailUI::OnPointerClick(lb::PointerEventData&) { CloseAll(); }

void ExpandBarDetailUI::CloseAll() {
  TabMenuControl* t = tabMenu.TryGet();
  if (!t || t->tabDetailCurrent == TabType::NULL_) return;
  // The detail closes first: InactiveCurrentTab resets tabDetailCurrent to NULL_, after which
  // CloseDetailTabs would return at once.
  t->CloseDetailTabs();
  t->InactiveCurrentTab();
}

// ---- BackgroundPanelControl ----------------------------------------------------------

void BackgroundPanelControl::OnPointerClick(lb::PointerEventData&) {
  TabMenuControl* t = _tabMenu.TryGet();
  if (!t) return;
  if (t->tabDetailCurrent != TabType::NULL_) {
    t->CloseDetailTabs();
    t->InactiveCurrentTab();
    // Only what the panels pushed: a popup's or another screen's entry is
    // theirs to remove.
    t->RemoveOwnEntries();
    return;
  }
  lb::RectTransform* current = t->tabCurrent.TryGet();
  // With no detail type set, ExpandPanel runs only in FULLSCREEN, where it shrinks the panel to
  // MINI.
  if (TabMenuControl::openType() == OpenPanelType::FULLSCREEN && current && current->Owner().ActiveSelf())
    t->ExpandPanel();
}

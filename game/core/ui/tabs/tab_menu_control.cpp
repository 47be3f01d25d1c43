/*
 * Opens, switches and closes the bottom panels by sliding them between a hidden, a MINI and a
 * FULLSCREEN height. ActiveTab is the entry for menu presses; it updates tabCurrent and
 * tabDetailCurrent, then starts a slide or places the panel directly. Opening also pushes back-key
 * actions, which closing removes or disarms. The mode and the list heights live in the game
 * session, where the handles and the scrolling lists read them too. InactiveTab clears
 * tabDetailCurrent, so code that needs a new value there must set it afterwards.
 */
#include "game/core/ui/tabs/tab_menu_control.h"

#include <algorithm>

#include "engine/tween/tween.h"
#include "engine/ui/ui_points.h"
#include "engine/ui/ui_tween.h"
#include "game/core/ui/popups/background_popup.h"
#include "game/core/ui/tabs/menu_ui_control.h"
#include "game/core/ui/tabs/scroll_control.h"
#include "game/core/session/game_session.h"

namespace {
bool IsOn(const lb::RectTransform* r) { return r && r->Owner().ActiveSelf(); }
}  // namespace

namespace {
struct SharedPanelState {
  OpenPanelType openType = OpenPanelType::MINI;
  OpenPanelType openTypeCache = OpenPanelType::MINI;
  int fullScreenScrollHeight = 0, miniScreenScrollHeight = 0;
};
// The state belongs to the current session, not to this component. The accessors below return
// references, so assigning to openType() changes the mode for every reader.
SharedPanelState& Shared() { return GameSession::Current().Get<SharedPanelState>(); }
}  // namespace

OpenPanelType& TabMenuControl::openType() { return Shared().openType; }
OpenPanelType& TabMenuControl::openTypeCache() { return Shared().openTypeCache; }
int& TabMenuControl::fullScreenScrollHeight() { return Shared().fullScreenScrollHeight; }
int& TabMenuControl::miniScreenScrollHeight() { return Shared().miniScreenScrollHeight; }

// ---- Creation ---------------------------------------------------------------

void TabMenuControl::OnCreate() {
  Singleton<TabMenuControl>::OnCreate();
  lb::RectTransform& self = lb::RectOf(*this);
  float h = self.Size().y;
  startPos = h * kHiddenFactor;
  if (lb::RectTransform* full = noFullscreenPoint.TryGet()) {
    // For a rect 1000 high and a marker at y -100, the full list height is 900 and the mini one
    // below is -100 + 500 = 400. Fractions are cut off.
    fullScreenScrollHeight() = static_cast<int>(h + full->AnchoredPosition().y);
    // The panel is placed by its centre, so half its height is taken off to bring its top edge to
    // the marker. A marker at 300 and a panel 800 high give -100.
    noFullscreenPos = MarkerLocal(*full) - lb::Vec2{0, PanelHalfHeight()};
  }
  if (lb::RectTransform* mini = miniScreenPoint.TryGet()) {
    miniScreenScrollHeight() = static_cast<int>(mini->AnchoredPosition().y + h * 0.5f);
    miniScreenPos = MarkerLocal(*mini) - lb::Vec2{0, PanelHalfHeight()};
  }
  tabDetailCurrent = TabType::NULL_;
  // Every panel starts hidden below the screen.
  for (auto& tab : tabs)
    if (lb::RectTransform* t = tab.TryGet()) {
      t->SetAnchoredPosition({t->AnchoredPosition().x, startPos});
      t->Owner().SetActive(false);
    }
  SetBackdrop(false);
}

// The marker's point in this rect's space. The canvas keeps the reference
// aspect on every screen, so the marker's own height is the line the panel
// stops at; no re-projection through the battle camera is needed.
lb::Vec2 TabMenuControl::MarkerLocal(const lb::RectTransform& marker) const {
  return lb::WorldToLocalPoint(lb::RectOf(Owner()), marker.WorldCenter());
}

// The first panel's height stands for all of them, so the panels need equal heights to stop with
// their tops on the marker.
float TabMenuControl::PanelHalfHeight() const {
  lb::RectTransform* first = tabs[0].TryGet();
  return first ? first->Size().y * 0.5f : 0;
}

void TabMenuControl::OnStart() { StartRoutine(AfterStart()); }

lb::Routine TabMenuControl::AfterStart() {
  // The quest setup waits one frame, so it does not run inside this component's own start step.
  co_await lb::NextFrame();
  if (links.initQuestUI) links.initQuestUI();
}

// ---- Back-key entries ----------------------------------------------------------

EscapeControl* TabMenuControl::Esc() const {
  lb::Ref<EscapeControl> esc = EscapeControl::Instance();
  return esc.TryGet();
}

Subscription TabMenuControl::Push(void (TabMenuControl::*action)()) {
  EscapeControl* esc = Esc();
  if (!esc) return {};
  // The stacked action holds a Ref, so it does nothing if it runs after the panels are gone.
  lb::Ref<TabMenuControl> self(this);
  return esc->PushActionToStack([self, action] {
    if (TabMenuControl* t = self.TryGet()) (t->*action)();
  });
}

// The entry stays on the stack, inert; entries already gone are forgotten.
void TabMenuControl::Retire(Subscription& entry) {
  EscapeControl* esc = Esc();
  // Sweeping here keeps the list from growing with every panel that is opened and closed.
  if (esc) std::erase_if(retiredEntries_, [esc](const Subscription& s) { return !esc->HasEntry(s); });
  if (!entry) return;
  if (esc) esc->Disarm(entry);
  retiredEntries_.push_back(std::move(entry));
}

// Takes the entries off the stack, where RetirePanelEntries leaves them in place without effect.
void TabMenuControl::DropPanelEntries() {
  expandEntry_.Reset();
  closeEntry_.Reset();
}

void TabMenuControl::RetirePanelEntries() {
  Retire(closeEntry_);
  Retire(expandEntry_);
}

// Counts the entries still on the stack, retired ones included, since an inert entry keeps its
// place there.
int TabMenuControl::OwnEntryCount() const {
  EscapeControl* esc = Esc();
  if (!esc) return 0;
  int n = 0;
  for (const Subscription& s : retiredEntries_) n += esc->HasEntry(s) ? 1 : 0;
  for (const Subscription* s : {&closeEntry_, &expandEntry_, &detailEntry_}) n += esc->HasEntry(*s) ? 1 : 0;
  return n;
}

void TabMenuControl::RemoveOwnEntries() {
  retiredEntries_.clear();
  closeEntry_.Reset();
  expandEntry_.Reset();
  detailEntry_.Reset();
}

// ---- Opening, switching, closing ------------------------------------------------

void TabMenuControl::ActiveTabByIndex(int indexTab) {
  if (indexTab < 0 || indexTab >= kMenuButtonCount) return;
  ActiveTab(tabs[indexTab].TryGet());
}

void TabMenuControl::ActiveTab(lb::RectTransform* tab) {
  int i = GetIndexTab(tab);
  if (i < 0) return;

  // A detail sub-panel covers the hero panel.
  if (tabDetailCurrent == TabType::HERO_DETAIL_TAB || (tabDetailCurrent == TabType::WEAPON_DETAIL_TAB && i == 0)) {
    if (i == 0) {
      // The hero button closes the detail and the hero panel together.
      FadeSkillPanel(true);
      InactiveTab(tabs[0].TryGet());
      // Both details share this path, so the one that is switched on tells which to slide away.
      if (IsOn(heroDetailRect.TryGet())) InactiveTab(heroDetailRect.TryGet());
      else InactiveTab(weaponTabRect.TryGet());
      tabCurrent.Reset();
      detailEntry_.Reset();
      DropPanelEntries();
      return;
    }
    // The hero panel is still tabCurrent here although the detail had it switched off, so the code
    // goes on to the switch below.
    InactiveTab(heroDetailRect.TryGet());
    detailEntry_.Reset();
  }
  if (tabDetailCurrent == TabType::WEAPON_DETAIL_TAB) InactiveTab(weaponTabRect.TryGet());

  // Its own button again: close.
  if (tabCurrent == tab) {
    FadeSkillPanel(true);
    InactiveTab(tab);
    tabCurrent.Reset();
    tabDetailCurrent = TabType::NULL_;
    DropPanelEntries();
    return;
  }

  // Nothing open: open in the current mode (the shop always full screen).
  if (!tabCurrent) {
    // The close entry goes on the stack first. In FULLSCREEN the back key therefore meets the
    // expand entry first and shrinks the panel, and the next press closes it.
    closeEntry_ = Push(&TabMenuControl::InactiveCurrentTab);
    if (openType() == OpenPanelType::FULLSCREEN) expandEntry_ = Push(&TabMenuControl::ExpandPanelEsc);
    FadeSkillPanel(false);
    tabCurrent = lb::Ref<lb::RectTransform>(tab);
    tab->Owner().SetActive(true);
    tabDetailCurrent = TabTypeOfIndex(i);
    if (i == static_cast<int>(MenuButtonName::SHOP) || openType() == OpenPanelType::FULLSCREEN)
      OpenFullScreen(tab, true);
    else
      OpenMiniTab(tab, true);
    return;
  }

  // Another panel is open: switch.
  lb::RectTransform* old = tabCurrent.TryGet();
  int oldIndex = GetIndexTab(old);
  // Must come before tabDetailCurrent is set, because InactiveTab resets it to NULL_.
  InactiveTab(old);
  // Switching the panel on lets its list register as the active one before a slide asks for a new
  // layout.
  tab->Owner().SetActive(true);
  tabDetailCurrent = TabTypeOfIndex(i);
  tabCurrent = lb::Ref<lb::RectTransform>(tab);
  if (i == static_cast<int>(MenuButtonName::SHOP)) {
    // Saved before the shop forces FULLSCREEN, so leaving the shop can return to the earlier mode.
    // Going from a MINI panel to the shop stores MINI, and OpenTab then opens the next panel in
    // MINI.
    openTypeCache() = openType();
    if (openType() != OpenPanelType::FULLSCREEN) {
      OpenFullScreen(tab, true);
      return;
    }
  } else if (oldIndex == static_cast<int>(MenuButtonName::SHOP)) {
    OpenTab(tab);
    return;
  }
  // The panel may still be sliding out from an earlier close, and that slide would move it away
  // and switch it off at its end. The new panel then takes the current height at once, without a
  // slide.
  KillSlide(tab);
  tab->SetAnchoredPosition({tab->AnchoredPosition().x, GetYAxis()});
}

void TabMenuControl::OpenTab(lb::RectTransform* tab) {
  if (openTypeCache() == OpenPanelType::FULLSCREEN && openType() == OpenPanelType::FULLSCREEN)
    OpenFullScreen(tab, true);
  else
    OpenMiniTab(tab, true);
}

void TabMenuControl::InactiveCurrentTab() {
  lb::RectTransform* current = tabCurrent.TryGet();
  if (!current) return;
  InactiveTab(current);
  tabCurrent.Reset();
  FadeSkillPanel(true);
  if (MenuUIControl* menu = menuControl.TryGet()) menu->ChangeColorBtt(-1);
  // This method is also the close entry's own action, so the entries are disarmed rather than
  // pulled off the stack.
  RetirePanelEntries();
}

void TabMenuControl::InactiveCurrentTabESC() {
  if (!tabCurrent) return;
  DropPanelEntries();
}

void TabMenuControl::ExpandPanel() {
  lb::RectTransform* current = tabCurrent.TryGet();
  if (!current) return;
  if (openType() == OpenPanelType::MINI) {
    OpenFullScreen(current, true);
    // Gives the back key a step back to MINI, above the close entry already pushed. The other
    // branch removes it, since a MINI panel has nothing to shrink.
    expandEntry_ = Push(&TabMenuControl::ExpandPanelEsc);
  } else if (openType() == OpenPanelType::FULLSCREEN) {
    expandEntry_.Reset();
    OpenMiniTab(current, true);
  }
}

void TabMenuControl::ExpandPanelEsc() {
  expandEntry_.Reset();  // nothing to remove when the back key popped it
  if (lb::RectTransform* current = tabCurrent.TryGet()) OpenMiniTab(current, true);
}

// ---- Detail sub-panels --------------------------------------------------------------

void TabMenuControl::ShowHeroDetailTab(Hero& hero) {
  lb::RectTransform* detail = heroDetailRect.TryGet();
  if (!detail) return;  // the detail screen is not in this scene
  tabDetailCurrent = TabType::HERO_DETAIL_TAB;
  if (links.openHeroDetail) links.openHeroDetail(hero);
  KillSlide(detail);
  detail->Owner().SetActive(true);
  detail->Owner().SetAsLastSibling();
  // The hero panel is switched off without a slide and stays tabCurrent, so closing the detail can
  // bring it back.
  if (lb::RectTransform* hero0 = tabs[0].TryGet()) hero0->Owner().SetActive(false);
  if (openType() == OpenPanelType::FULLSCREEN) {
    detail->SetAnchoredPosition({0, 0});
  } else {
    detail->SetAnchoredPosition(miniScreenPos);
    // Passing false leaves the shared mode at MINI although the detail rises to full height, and
    // CloseHeroDetailTab relies on that to return the hero panel to MINI.
    OpenFullScreen(detail, false);
  }
  // Needed for the FULLSCREEN case, which places the detail without going through OpenFullScreen.
  SetBackdrop(true);
  detailEntry_ = Push(&TabMenuControl::CloseHeroDetailTab);
}

void TabMenuControl::CloseHeroDetailTab() {
  InactiveTab(heroDetailRect.TryGet());
  Retire(detailEntry_);
  // Set after InactiveTab, which has just cleared it; the hero panel is the one showing again.
  tabDetailCurrent = TabType::HERO_TAB;
  if (lb::RectTransform* hero0 = tabs[0].TryGet()) hero0->Owner().SetActive(true);
  lb::RectTransform* current = tabCurrent.TryGet();
  if (openType() != OpenPanelType::FULLSCREEN && current) {
    KillSlide(current);
    // The hero panel starts from y 0 and slides down to its MINI height. In FULLSCREEN it is only
    // switched on, where it stood.
    current->SetAnchoredPosition({0, 0});
    OpenMiniTab(current, true);
  }
}

void TabMenuControl::CloseWeaponTab() {
  InactiveTab(weaponTabRect.TryGet());
  tabDetailCurrent = TabType::HERO_TAB;
  if (lb::RectTransform* hero0 = tabs[0].TryGet()) hero0->Owner().SetActive(true);
  lb::RectTransform* current = tabCurrent.TryGet();
  if (openType() != OpenPanelType::FULLSCREEN && current) {
    KillSlide(current);
    current->SetAnchoredPosition({0, 0});
    OpenMiniTab(current, true);
  }
}

// For a plain panel type no sub-panel closes and only the backdrop goes off. Closing a detail
// leaves the hero panel open, so callers that want it gone call InactiveCurrentTab next.
void TabMenuControl::CloseDetailTabs() {
  TabType was = tabDetailCurrent;
  if (was == TabType::NULL_) return;
  if (was == TabType::WEAPON_DETAIL_TAB) CloseWeaponTab();
  else if (was == TabType::HERO_DETAIL_TAB) CloseHeroDetailTab();
  SetBackdrop(false);
}

// ---- Everything off -------------------------------------------------------------------

void TabMenuControl::TurnOffTabs() {
  if (IsOn(heroDetailRect.TryGet())) InactiveTab(heroDetailRect.TryGet());
  if (IsOn(weaponTabRect.TryGet())) InactiveTab(weaponTabRect.TryGet());
  // Panels already off are just put back at the hidden height; an open one slides down.
  for (auto& tab : tabs) InactiveTab(tab.TryGet());
  if (MenuUIControl* menu = menuControl.TryGet()) menu->ResetAllColorMenuBtt();
  FadeSkillPanel(true);
  tabCurrent.Reset();
  tabDetailCurrent = TabType::NULL_;
  // The next panel opens in MINI, whatever mode was in use before.
  openType() = OpenPanelType::MINI;
  Retire(detailEntry_);
  RetirePanelEntries();
}

void TabMenuControl::TurnOffTabsAndPopups() {
  CloseAllPopup();
  TurnOffTabs();
}

// Hiding runs as a routine, so popups can still be closing when this returns.
void TabMenuControl::CloseAllPopup() { StartRoutine(BackgroundPopup::HideAllPopup()); }

// This and the three calls below pass straight to links and do nothing while theirs is unbound.
void TabMenuControl::OpenTabSimpleShop() {
  if (links.openTabSimple) links.openTabSimple();
}
void TabMenuControl::OpenTabSimpleGem() {
  if (links.openTabGem) links.openTabGem();
}
void TabMenuControl::OpenTabSimpleChest() {
  if (links.openTabChest) links.openTabChest();
}
void TabMenuControl::ReloadButtonChestAds() {
  if (links.reloadButtonChestAds) links.reloadButtonChestAds();
}

void TabMenuControl::InactiveTabNoPress(lb::RectTransform* tab) {
  InactiveTab(tab);
  // The index goes through the usual toggle, so a selected button turns normal. A rect that is not
  // one of the five panels gives -1, which turns every unlocked button normal.
  if (MenuUIControl* menu = menuControl.TryGet()) menu->ChangeColorBtt(GetIndexTab(tab));
}

void TabMenuControl::ShowTab(lb::CanvasGroup* group) {
  if (!group) return;
  group->alpha = 1;
  group->interactable = true;
  group->blocksRaycasts = true;
}

// All three are changed together, because alpha alone would leave an invisible page taking
// presses.
void TabMenuControl::HideTab(lb::CanvasGroup* group) {
  if (!group) return;
  group->alpha = 0;
  group->interactable = false;
  group->blocksRaycasts = false;
}

// ---- Slides ----------------------------------------------------------------------------

int TabMenuControl::GetIndexTab(const lb::RectTransform* tab) const {
  if (!tab) return -1;
  for (int i = 0; i < kMenuButtonCount; ++i)
    if (tabs[i] == tab) return i;
  return -1;
}

float TabMenuControl::GetYAxis() const {
  switch (openType()) {
    case OpenPanelType::FULLSCREEN: return noFullscreenPos.y;
    case OpenPanelType::MINI: return miniScreenPos.y;
    default: return startPos;
  }
}

void TabMenuControl::SetExpandBtn(lb::RectTransform* expandBtn) {
  iconExpandBtt = lb::Ref<lb::RectTransform>(expandBtn);
  // A handle shown again may still carry the arrow of an earlier mode, so it is set at once.
  SetArrow(openType());
}

void TabMenuControl::SetArrow(OpenPanelType mode) {
  if (lb::RectTransform* icon = iconExpandBtt.TryGet())
    icon->Owner().SetLocalScale({1, mode == OpenPanelType::FULLSCREEN ? -1.0f : 1.0f});
}

// A new slide replaces the one running, so a close that is still sliding
// never switches off a panel opened again meanwhile.
void TabMenuControl::KillSlide(lb::RectTransform* tab) {
  if (!tab) return;
  lb::Tween::KillTarget(&tab->Owner());
  // The flag is cleared only if this panel is the one opening; stopping another panel's slide must
  // not end that state.
  if (openingTab_ == tab) {
    isOpening = false;
    openingTab_.Reset();
  }
}

void TabMenuControl::InactiveTab(lb::RectTransform* tab) {
  tabDetailCurrent = TabType::NULL_;
  if (!tab) return;
  KillSlide(tab);
  // A panel that is already off needs no slide, only the hidden height to start from next time.
  if (!tab->Owner().ActiveSelf()) {
    tab->SetAnchoredPosition({tab->AnchoredPosition().x, startPos});
    return;
  }
  // The slide can outlast both objects, so its end step holds Refs and checks each one.
  lb::Ref<lb::RectTransform> target(tab);
  lb::Ref<TabMenuControl> self(this);
  lb::UiTween::AnchorPosY(tab, startPos, timeOpenPanel).OnComplete([target, self] {
    if (lb::RectTransform* t = target.TryGet()) t->Owner().SetActive(false);
    if (TabMenuControl* s = self.TryGet()) s->SetBackdrop(false);
  });
}

void TabMenuControl::OpenFullScreen(lb::RectTransform* tab, bool changeOpenState) {
  if (!tab) return;
  KillSlide(tab);
  // Set after KillSlide, which would clear the flag again if this same panel was already opening.
  isOpening = true;
  openingTab_ = lb::Ref<lb::RectTransform>(tab);
  if (changeOpenState) openType() = OpenPanelType::FULLSCREEN;
  SetArrow(OpenPanelType::FULLSCREEN);
  lb::Ref<TabMenuControl> self(this);
  lb::UiTween::AnchorPosY(tab, noFullscreenPos.y, timeOpenPanel).OnComplete([self] {
    if (TabMenuControl* s = self.TryGet()) {
      s->isOpening = false;
      s->openingTab_.Reset();
    }
  });
  // The detail sub-panels get -1 here, so sliding one up does not resize the list of the panel
  // beneath.
  if (ScrollControl* list = activeScrollList.TryGet(); list && GetIndexTab(tab) >= 0)
    list->SetupLayout(OpenPanelType::FULLSCREEN);
  SetBackdrop(true);
}

void TabMenuControl::OpenMiniTab(lb::RectTransform* tab, bool changeOpenState) {
  if (!tab) return;
  KillSlide(tab);
  isOpening = true;
  openingTab_ = lb::Ref<lb::RectTransform>(tab);
  if (changeOpenState) openType() = OpenPanelType::MINI;
  SetArrow(OpenPanelType::MINI);
  lb::Ref<TabMenuControl> self(this);
  lb::UiTween::AnchorPosY(tab, miniScreenPos.y, timeOpenPanel).OnComplete([self] {
    if (TabMenuControl* s = self.TryGet()) {
      s->isOpening = false;
      s->openingTab_.Reset();
    }
  });
  if (ScrollControl* list = activeScrollList.TryGet(); list && GetIndexTab(tab) >= 0)
    list->SetupLayout(OpenPanelType::MINI);
  // The backdrop goes off as the slide starts, whereas InactiveTab waits for the slide to end.
  SetBackdrop(false);
}

void TabMenuControl::FadeSkillPanel(bool visible) {
  lb::CanvasGroup* group = infoCanvasGroup.TryGet();
  if (!group) return;
  lb::Tween::KillTarget(group);
  lb::UiTween::Fade(group, visible ? 1.0f : 0.0f, kSkillPanelFade);
  // Presses switch over at once while the alpha is still fading, so a panel on its way out takes
  // none.
  group->interactable = visible;
  group->blocksRaycasts = visible;
}

void TabMenuControl::SetBackdrop(bool on) {
  if (lb::SceneObject* b = backgroundPanel.TryGet()) b->SetActive(on);
}

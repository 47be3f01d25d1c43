/*
 * Expands and collapses a column of two shortcut icons. Both arrow buttons call EventScroll, which
 * flips scrollStatusDirector, runs Grow or Shrink on the icons and swaps the arrows. Expanding
 * also starts AutoCollapse, and its handle corScroll lets the next tap cancel the wait. Icons
 * shrink to nothing instead of being deactivated, so the enabled state of their Button marks them
 * usable, and isEventDailyAvailble reads that state.
 */
#include "game/core/ui/widgets/scroll_function_panel.h"

#include "engine/tween/tween.h"
#include "engine/ui/ui_tween.h"
#include "game/core/prefs/game_prefs.h"
#include "game/core/prefs/static_variable.h"
#include "game/core/routines/wait_for_second_cache.h"

namespace {
void SetIconButton(lb::Image* icon, bool enabled) {
  if (auto* b = icon->GetComponent<lb::Button>()) b->SetEnabled(enabled);
}
// A new grow or shrink replaces one still running on the same icon.
void StopIconTweens(lb::Image* icon) {
  // Grow and Shrink each start two tweens, one on the rect and one on the image, so both targets
  // are cleared.
  lb::Tween::KillTarget(&icon->Owner());
  lb::Tween::KillTarget(icon);
}
}  // namespace

void ScrollFunctionPanel::OnStart() { StartRoutine(StartShow()); }

lb::Routine ScrollFunctionPanel::StartShow() {
  co_await lb::NextFrame();
  // The preference counts by being present; its value is not read.
  if (StaticVariable::HasPlayerPref(StaticVariable::SHOTCUT_DAILY)) ShowScrollPanel();
}

void ScrollFunctionPanel::ShowScrollPanel() {
  if (auto* own = GetComponent<lb::Image>()) own->SetEnabled(true);
  btnScroll1->Owner().SetActive(true);
}

void ScrollFunctionPanel::SetTheFirstTimeShow() {
  isForTutorials = true;
  // Reaches the disk with the next flush of the store.
  GamePrefs::Store().SetInt(StaticVariable::SHOTCUT_DAILY, 1);
}

void ScrollFunctionPanel::EventtapShotcutDailyEvent() { isForTutorials = false; }

bool ScrollFunctionPanel::isEventDailyAvailble() const {
  lb::Image* icon = imageDailyLogin.TryGet();
  auto* b = icon ? icon->GetComponent<lb::Button>() : nullptr;
  return b && b->Enabled();
}

bool ScrollFunctionPanel::StarterPackOffered() const {
  return links.checkStarterPackShowAvailble && links.checkStarterPackShowAvailble();
}

void ScrollFunctionPanel::Grow(lb::Image* icon) {
  StopIconTweens(icon);
  lb::Ref<lb::Image> ref(icon);
  lb::Ref<ScrollFunctionPanel> self(this);
  // The callback runs 0.3 s later, when the panel or icon may be gone, so it holds Refs and tests
  // both. Taps are accepted from then on, while the 0.5 s fade is still finishing.
  lb::UiTween::SizeDelta(&lb::RectOf(*icon), sizeDeltaMax, SIZE_TIME).OnComplete([ref, self] {
    if (ScrollFunctionPanel* p = self.TryGet(); p && p->verticalLayoutGroup)
      p->verticalLayoutGroup->spacing = SPACING_EXPANDED;
    if (lb::Image* i = ref.TryGet()) SetIconButton(i, true);
  });
  lb::UiTween::Fade(icon, 1, FADE_TIME);
}

void ScrollFunctionPanel::Shrink(lb::Image* icon) {
  StopIconTweens(icon);
  lb::Ref<lb::Image> ref(icon);
  lb::Ref<ScrollFunctionPanel> self(this);
  lb::UiTween::SizeDelta(&lb::RectOf(*icon), sizeDeltaMin, SIZE_TIME).OnComplete([ref, self] {
    if (ScrollFunctionPanel* p = self.TryGet(); p && p->verticalLayoutGroup)
      p->verticalLayoutGroup->spacing = SPACING_COLLAPSED;
    if (lb::Image* i = ref.TryGet()) SetIconButton(i, false);
  });
  lb::UiTween::Fade(icon, 0, FADE_TIME);
}

void ScrollFunctionPanel::EventScroll() {
  if (scrollStatusDirector == 1) {
    scrollStatusDirector = 0;
    Grow(&imageDailyLogin.Get());
    // The offer is asked for anew at each expansion. Collapsing shrinks this icon regardless,
    // which changes nothing visible if it never grew.
    if (StarterPackOffered()) Grow(&imageStarterPack.Get());
    if (auto* img = btnScroll1->GetComponent<lb::Image>()) img->SetEnabled(false);
    btnScroll0->Owner().SetActive(true);
    StopRoutine(corScroll);
    corScroll = StartRoutine(AutoCollapse());
  } else {
    StopRoutine(corScroll);
    scrollStatusDirector = 1;
    Shrink(&imageDailyLogin.Get());
    Shrink(&imageStarterPack.Get());
    btnScroll1->Owner().SetActive(true);
    if (auto* img = btnScroll1->GetComponent<lb::Image>()) img->SetEnabled(true);
    btnScroll0->Owner().SetActive(false);
  }
}

lb::Routine ScrollFunctionPanel::AutoCollapse() {
  if (isForTutorials) {
    // The wait reads the live member through the pointer, so clearing the flag ends it. The 10 s
    // start only then: a hold released after 25 s collapses the panel at 35 s.
    const bool* held = &isForTutorials;
    co_await lb::WaitWhile([held] { return *held; });
  }
  if (scrollStatusDirector == 1) co_return;
  co_await WaitForSecondCache::GetWFSCache(AUTO_COLLAPSE_TIME);
  if (scrollStatusDirector == 0) EventScroll();
}

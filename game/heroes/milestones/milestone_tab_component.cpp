/*
 * Shows and hides the milestone page and switches the red dot on its tab button. ShowTab scrolls
 * to the top and starts FadeIn from alpha zero, while the dot works whether or not the page is
 * open.
 */
#include "game/heroes/milestones/milestone_tab_component.h"

#include <algorithm>

#include "game/core/prefs/static_variable.h"

void MilestoneTabComponent::OnCreate() { ATabComponent::OnCreate(); }

void MilestoneTabComponent::ShowTab() {
  Owner().SetActive(true);
  // Every showing starts at the top of the list.
  if (lb::RectTransform* content = rectContent.TryGet()) content->SetAnchoredPosition({0, 0});
  if (lb::CanvasGroup* g = canvasGroup.TryGet()) g->alpha = 0;
  StartRoutine(FadeIn());
}

void MilestoneTabComponent::HideTab() {
  Owner().SetActive(false);
  if (lb::CanvasGroup* g = canvasGroup.TryGet()) g->alpha = 0;
}

lb::Routine MilestoneTabComponent::FadeIn() {
  // Steps of 0.1 take about ten frames. Fetching the group anew each frame ends the fade if it is
  // destroyed.
  while (lb::CanvasGroup* g = canvasGroup.TryGet()) {
    if (g->alpha >= 1) break;
    g->alpha = std::min(1.0f, g->alpha + 0.1f);
    co_await lb::NextFrame();
  }
}

void MilestoneTabComponent::PushDotRedNoti(bool on) {
  lb::CanvasGroup* dot = imageRedDot.TryGet();
  if (!dot) return;
  // The key gates only switching on; the dot can be cleared without it.
  if (on && !StaticVariable::HasPlayerPref(StaticVariable::MILESTONE)) return;
  dot->alpha = on ? 1.0f : 0.0f;
}

bool MilestoneTabComponent::DotShown() const {
  const lb::CanvasGroup* dot = imageRedDot.TryGet();
  return dot && dot->alpha > 0;
}

/*
 * Caches page rects, and opens the first page as though its button were pressed.
 */
#include "game/core/ui/tabs/a_tab_control.h"

void ATabComponent::OnCreate() { rectTranform = lb::Ref<lb::RectTransform>(&lb::RectOf(*this)); }

void ATabControl::OnStart() {
  if (tabComponents.empty()) return;
  SwitchTabComponent(tabComponents.front().tabButton.TryGet());
}

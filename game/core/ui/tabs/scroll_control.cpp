/*
 * Resizes a panel's list for the MINI or FULLSCREEN mode. Each time the list is shown it registers
 * with TabMenuControl as the active list and lays itself out in the current mode; later slides
 * call SetupLayout with the new one.
 */
#include "game/core/ui/tabs/scroll_control.h"

#include "engine/ui/ui_tween.h"
#include "game/core/ui/tabs/tab_menu_control.h"

void ScrollControl::OnCreate() {
  // TabMenuControl's OnCreate works these heights out, so it must run first. With a zero height
  // SetupLayout returns without doing anything.
  fullScreenSize = {0, static_cast<float>(TabMenuControl::fullScreenScrollHeight())};
  miniScreenSize = {0, static_cast<float>(TabMenuControl::miniScreenScrollHeight())};
}

void ScrollControl::SetupLayoutImmediately() {
  if (TabMenuControl* panels = tabMenu.TryGet()) panels->activeScrollList = lb::Ref<ScrollControl>(this);
  SetupLayout(TabMenuControl::openType());
  PlaceContainer();
  // With the centred pivot, minus half the height lines the content's top up with the viewport's:
  // 800 high gives -400.
  if (isResetScrollRect)
    if (lb::RectTransform* content = rectContent.TryGet()) content->SetAnchoredPosition({0, -content->Size().y * 0.5f});
}

void ScrollControl::OnDestroy() {
  // Any list going leaves the panels without one to relayout.
  if (TabMenuControl* panels = tabMenu.TryGet()) panels->activeScrollList.Reset();
}

void ScrollControl::PlaceContainer() {
  // Keeps the frame's top edge at offset_Y whatever its height: offset -20 and height 600 give y
  // -320.
  if (lb::RectTransform* c = rectContainer.TryGet())
    c->SetAnchoredPosition({0, static_cast<float>(offset_Y) - c->Size().y * 0.5f});
}

void ScrollControl::SetupLayout(OpenPanelType openType) {
  // _openType starts as NULL_, so the first real mode passes; repeating the same mode does
  // nothing.
  if (fullScreenSize == lb::Vec2{} || openType == _openType) return;
  lb::RectTransform* container = rectContainer.TryGet();
  bool full = openType == OpenPanelType::FULLSCREEN;
  if (container) container->SetSizeDelta(full ? fullScreenSize : miniScreenSize);
  if (isTickChangeRectParent)
    if (lb::VerticalLayoutGroup* panel = verParentAllComponent.TryGet())
      panel->padding = {0, 0, kTopPadding, full ? kFullBottomPadding : static_cast<float>(intBottomMiniSize)};
  _openType = openType;
  if (isChangeHeight)
    if (lb::VerticalLayoutGroup* list = layout.TryGet()) list->padding.bottom = static_cast<float>(defaultOffset_Y) + 200;
  PlaceContainer();
  // The spacer is made once and kept in tempObj, so mode changes do not add more empty room below
  // the last row.
  if (addHeightToContent != 0 && !tempObj)
    if (lb::RectTransform* content = rectContent.TryGet()) {
      lb::SceneObject* spacer = lb::CreateUiObject("TempObj", &content->Owner());
      spacer->SetAsLastSibling();
      lb::RectOf(*spacer).SetSizeDelta({0, addHeightToContent});
      spacer->SetLocalScale(1);
      tempObj = lb::Ref<lb::SceneObject>(spacer);
    }
}

void ScrollControl::ResetContentPosLinear() {
  if (lb::RectTransform* content = rectContent.TryGet())
    lb::UiTween::AnchorPosY(content, 0, kResetContentTime).SetEase(lb::Ease::Linear);
}

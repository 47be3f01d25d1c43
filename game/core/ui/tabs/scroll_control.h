#pragma once
// Fits the scrolling list inside a bottom panel to the panel's height: the
// list's frame (`rectContainer`) takes the MINI or FULLSCREEN list height,
// and the panel's and list's bottom paddings leave room under the last row.
// The list enabled last is the one the panels relayout when they slide.
//
// Expected layout: `rectContainer` stretched across, anchored to the top of
// `rectParent` with a centred pivot; `rectContent` (the scroll content)
// anchored to the top of its viewport with a centred pivot.
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "game/core/ui/tabs/tab_types.h"

class TabMenuControl;

class ScrollControl : public lb::Component {
 public:
  static constexpr float kFullBottomPadding = 200;
  static constexpr float kTopPadding = 12;
  static constexpr float kResetContentTime = 0.3f;

  lb::Ref<lb::RectTransform> rectParent, rectContainer, rectContent;
  lb::Ref<lb::ScrollView> scroll;
  lb::Ref<lb::VerticalLayoutGroup> layout;
  int defaultOffset_Y = 0;
  int offset_Y = 0;
  float addHeightToContent = 0;
  bool isChangeHeight = true;
  bool isResetScrollRect = true;
  bool isTickChangeRectParent = false;
  lb::Ref<lb::VerticalLayoutGroup> verParentAllComponent;
  int intBottomMiniSize = 0;

  lb::Vec2 fullScreenSize{}, miniScreenSize{};
  OpenPanelType _openType = OpenPanelType::NULL_;
  lb::Ref<lb::SceneObject> tempObj;

  // The panels, which relayout the list enabled last (this one, once it
  // is shown); set by the list's builder.
  lb::Ref<TabMenuControl> tabMenu;

  void SetupLayout(OpenPanelType openType);
  void SetupLayoutImmediately();
  void ResetContentPosLinear();

 protected:
  void OnCreate() override;
  void OnShow() override { SetupLayoutImmediately(); }
  void OnDestroy() override;

 private:
  void PlaceContainer();
};

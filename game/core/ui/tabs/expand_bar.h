#pragma once
// The drag handles of the bottom panels and the backdrop behind them: they
// turn drags and clicks into panel operations.
#include "engine/input/pointer.h"
#include "engine/ui/rect_transform.h"
#include "game/core/ui/tabs/tab_menu_control.h"

// The handle at the top of every panel. A click toggles MINI / FULLSCREEN;
// a drag up enlarges, a drag down shrinks, and from MINI closes the panel.
// One drag does one thing.
class ExpandBar : public lb::Component,
                  public lb::PointerClickHandler,
                  public lb::BeginDragHandler,
                  public lb::DragHandler,
                  public lb::EndDragHandler {
 public:
  lb::Ref<TabMenuControl> tabMenu;
  // The arrow icon on the handle.
  lb::Ref<lb::RectTransform> expandBtnIcon;
  float maxLengthDrag = 40;
  float yStartDrag = -1;

  void OnPointerClick(lb::PointerEventData& e) override;
  void OnBeginDrag(lb::PointerEventData& e) override;
  void OnDrag(lb::PointerEventData& e) override;
  void OnEndDrag(lb::PointerEventData& e) override;

 protected:
  void OnShow() override;
};

// The handle of the hero-detail sub-panel: a click or a drag down closes the
// detail and the panel.
class ExpandBarDetailUI : public lb::Component,
                          public lb::PointerClickHandler,
                          public lb::BeginDragHandler,
                          public lb::DragHandler,
                          public lb::EndDragHandler {
 public:
  lb::Ref<TabMenuControl> tabMenu;
  float maxLengthDrag = 25;
  float yStartDrag = -1;

  void OnPointerClick(lb::PointerEventData& e) override;
  void OnBeginDrag(lb::PointerEventData& e) override;
  void OnDrag(lb::PointerEventData& e) override;
  void OnEndDrag(lb::PointerEventData& e) override;

 private:
  void CloseAll();
};

// The backdrop behind a FULLSCREEN panel or the hero detail.
class BackgroundPanelControl : public lb::Component, public lb::PointerClickHandler {
 public:
  lb::Ref<TabMenuControl> _tabMenu;

  void OnPointerClick(lb::PointerEventData& e) override;
};

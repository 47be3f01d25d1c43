#pragma once
// The milestone page of the quest window, with the milestone tab's red dot.
// The dot is only handled once the tab has been unlocked (key "milestone").
#include "engine/routine/routine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/core/ui/tabs/a_tab_control.h"

class MilestoneTabComponent : public ATabComponent {
 public:
  lb::Ref<lb::RectTransform> rectContent;
  lb::Ref<lb::CanvasGroup> canvasGroup;
  // The dot on the tab button.
  lb::Ref<lb::CanvasGroup> imageRedDot;
  lb::Ref<lb::RectTransform> transDotParent;

  void ShowTab() override;
  void HideTab() override;
  void PushDotRedNoti(bool on);
  bool DotShown() const;

 protected:
  void OnCreate() override;

 private:
  lb::Routine FadeIn();
};

#pragma once
// Bases of the page switchers inside the bottom panels (the quest window's
// daily-quest, milestone and achievement pages, for one): a row of tab
// buttons over a set of pages, one page shown at a time. The concrete
// switcher decides how a page is shown and how its button looks.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

// One page of a switcher.
class ATabComponent : public lb::Component {
 public:
  int index = 0;
  // The page's own rect, cached at creation.
  lb::Ref<lb::RectTransform> rectTranform;

  // Switches the page on / off.
  virtual void ShowTab() = 0;
  virtual void HideTab() = 0;

 protected:
  // Subclasses that add their own creation step call this first.
  void OnCreate() override;
};

// A page with its button and the button's label.
struct TabPair {
  lb::Ref<ATabComponent> tabComponent;
  lb::Ref<lb::Image> tabButton;
  lb::Ref<lb::Text> textTab;
};

class ATabControl : public lb::Component {
 public:
  std::vector<TabPair> tabComponents;
  // The button sprites of the shown page and of the others.
  std::string pressImage, normalImage;
  lb::Ref<ATabComponent> tabCurrent;

  // A press on a tab button: shows that button's page.
  virtual void SwitchTabComponent(lb::Image* tabActive) = 0;
  virtual void ActiveTab(TabPair& tab) = 0;
  virtual void UnactiveTab(TabPair& tab) = 0;

 protected:
  // Opens the first page (nothing without pages). Subclasses that add their
  // own start step call this.
  void OnStart() override;
};

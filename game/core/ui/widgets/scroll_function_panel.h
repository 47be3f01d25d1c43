#pragma once
// The collapsible column at the side of the battle screen's top bar with the
// daily-login and starter-pack shortcuts. Hidden until the tutorial first
// shows it, then shown at every start; an expanded panel collapses by
// itself after 10 s (unless the tutorial holds it open).
#include <functional>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/routine/routine.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/selectable.h"

// What the panel asks of the store; bound by the scene composition.
struct ScrollFunctionPanelLinks {
  // Whether the starter pack is on offer (the store's StarterPackChecker).
  // Empty: not offered.
  std::function<bool()> checkStarterPackShowAvailble;
};

class ScrollFunctionPanel : public lb::Component {
 public:
  static constexpr float AUTO_COLLAPSE_TIME = 10.0f;
  static constexpr float SIZE_TIME = 0.3f;
  static constexpr float FADE_TIME = 0.5f;
  static constexpr float SPACING_EXPANDED = 7;
  static constexpr float SPACING_COLLAPSED = 4;

  lb::Ref<lb::Image> imageDailyLogin, imageStarterPack;
  lb::Ref<lb::Button> btnScroll1;  // expand, shown while collapsed
  lb::Ref<lb::Button> btnScroll0;  // collapse, shown while expanded
  lb::Ref<lb::VerticalLayoutGroup> verticalLayoutGroup;
  int scrollStatusDirector = 1;  // 1 collapsed, 0 expanded
  lb::Vec2 sizeDeltaMax{90, 90};
  lb::Vec2 sizeDeltaMin{0, 0};
  lb::RoutineHandle corScroll;
  bool isForTutorials = false;

  ScrollFunctionPanelLinks links;

  void EventScroll();
  void ShowScrollPanel();
  void SetTheFirstTimeShow();
  void EventtapShotcutDailyEvent();
  bool isEventDailyAvailble() const;

 protected:
  void OnStart() override;

 private:
  lb::Routine StartShow();
  lb::Routine AutoCollapse();
  void Grow(lb::Image* icon);
  void Shrink(lb::Image* icon);
  bool StarterPackOffered() const;
};

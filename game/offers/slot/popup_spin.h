#pragma once
// The slot machine's own popup host, beside the main popup stack: one popup
// at a time over a dimmed background, each shown popup holding one entry on
// the back-key stack. A popup shown while another is up sends that one away
// and takes its place (and its entry).
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/ui/graphic.h"
#include "game/core/events/subscription.h"

enum class SpinPopupType { SHOP = 0, WARNING = 1, WINRATE = 2, BAGS = 3, BOXOPEN = 4, REWARD = 5 };

class PopupSpin;

// The common base of the host's popups.
class BasePopupSpin : public lb::Component {
 public:
  // A tap on the dimmed background closes the popup.
  bool activeBgClick = false;

  // The host took the popup down (any close path, or another popup took its
  // place); it runs before the popup animates out.
  virtual void OnClosedBySpinHost() {}

  // The popup's own close control: a click, then the host takes it down.
  void CloseFromControl();

  lb::Ref<PopupSpin> host;  // set by the host it is listed in
};

struct SpinPopupAndTemplate {
  SpinPopupType spinPopupType = SpinPopupType::SHOP;
  lb::Ref<lb::SceneObject> popup;
};

class PopupSpin : public lb::Component {
 public:
  static constexpr lb::Vec2 kRestPosition{1.17f, 37};
  static constexpr float kBackgroundAlpha = 0.6f;

  std::vector<SpinPopupAndTemplate> spinPopupAndTemplates;
  lb::Ref<lb::Image> rawBG;
  std::vector<lb::Ref<lb::SceneObject>> stack;  // at most one
  lb::Ref<BasePopupSpin> basePopup;

  // Shows the popup of that type and returns its component; none, and
  // nothing done, when that popup is missing or already up.
  template <class T>
  T* ShowPopup(SpinPopupType type) {
    lb::SceneObject* o = Show(type);
    return o ? o->GetComponent<T>() : nullptr;
  }
  lb::SceneObject* Show(SpinPopupType type);
  // Takes the shown popup down (nothing when none is up). Its back-key
  // entry goes with it, whichever way it was closed.
  void ClosePopup();
  bool IsShowing() const { return !stack.empty(); }

 protected:
  void OnCreate() override;

 private:
  void SendAway(lb::SceneObject& popup);
  void FadeOut(lb::SceneObject& popup);
  void HideBackground();
  void CloseFromBackKey();
  void TapBackground();

  // The back-key entry of the shown popup.
  Subscription escEntry_;
};

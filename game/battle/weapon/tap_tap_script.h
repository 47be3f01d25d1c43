#pragma once
// The battlefield's full-screen tap receiver. It gets every press no UI
// element takes: the dragon aims at the enemy nearest to the press and fires
// on its next frame, a tap effect shows where the finger was, a falling box
// may be picked there, and taps are counted for the stage analytics and the
// tap achievement. Presses are ignored until the managers it needs exist and
// whenever the game is not in PLAYING.
#include "engine/input/pointer.h"
#include "engine/routine/routine.h"
#include "game/core/events/singleton.h"
#include "game/core/events/subscription.h"

struct WeaponLinks;

class TapTapScript : public lb::Component, public lb::WorldPointerReceiver, public lb::PointerDownHandler {
 public:
  static constexpr int kReportEvery = 50;

  int counter = 0;
  bool updateAchievementState = false;
  bool isTaptapReady = false;
  int tapOnStage = 0;

  void ResetTapOnStage() { tapOnStage = 0; }
  void OnPointerDown(lb::PointerEventData& e) override;
  // The tap at a screen point (reference pixels).
  void Tap(lb::Vec2 screen);

 protected:
  void OnShow() override;
  void OnStart() override;
  void OnHide() override;

 private:
  lb::Routine WaitForManagers();
  void CountForAchievement(const WeaponLinks& links);
  Subscription stageListener_;
};

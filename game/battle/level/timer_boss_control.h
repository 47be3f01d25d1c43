#pragma once
// The countdown bar of a boss fight. When it runs out with an enemy still on
// the field the fight is lost: the stage goes back and the first-aid plane
// may be offered.
#include <functional>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/graphic.h"

class TimerBossControl : public lb::Component {
 public:
  lb::Ref<lb::Image> timerImg;
  float timerBoss = 0;
  float timeDefault = 0;
  // The countdown runs only while this is set (the tutorial pauses it).
  bool updateTime = true;

  // Narrow hooks to the neighbours of a lost fight: the plane's first-aid
  // offer and whether the merchant's first-aid booster is running. Empty
  // hooks mean "no plane" and "not running".
  static inline std::function<void()> showFirstAidKit;
  static inline std::function<bool()> isFirstAidBoosterRunning;

  void SetTimer(float timer);
  void CheckDoneBossWave();

 protected:
  void OnLateUpdate() override;
};

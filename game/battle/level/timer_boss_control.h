#pragma once
// The countdown bar of a boss fight. When it runs out with an enemy still on
// the field the fight is lost: the stage goes back and the first-aid plane
// may be offered.
#include <functional>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/graphic.h"

// What a lost boss fight asks of its neighbours. Unbound: no enemy stands
// (the fight is never lost), no plane, no booster running.
struct TimerBossLinks {
  std::function<bool()> haveEnemy;
  // The stage loop reports the lost fight and goes back.
  std::function<void()> bossFightLost;
  // The plane's first-aid offer.
  std::function<void()> showFirstAidKit;
  // Whether the merchant's first-aid booster is running.
  std::function<bool()> isFirstAidBoosterRunning;
};

class TimerBossControl : public lb::Component {
 public:
  lb::Ref<lb::Image> timerImg;
  float timerBoss = 0;
  float timeDefault = 0;
  // The countdown runs only while this is set (the tutorial pauses it).
  bool updateTime = true;
  TimerBossLinks links;

  void SetTimer(float timer);
  void CheckDoneBossWave();

 protected:
  void OnLateUpdate() override;
};

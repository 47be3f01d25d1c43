#pragma once
// What the quest window asks of parts other subsystems own: the milestone
// page's red dot and the bottom menu's quest button. Bound by the scene
// composition; unbound, nothing happens.
#include <functional>

#include "game/core/ui/tabs/red_dot_noti_type.h"

struct QuestWindowLinks {
  // MilestoneTabComponent::PushDotRedNoti.
  std::function<void(bool on)> milestonePushDotRedNoti;
  // MenuUIControl::PushNotificationToQuest.
  std::function<void(RedDotNotiType type, bool on)> pushNotificationToQuest;

  void MilestonePushDotRedNoti(bool on) const {
    if (milestonePushDotRedNoti) milestonePushDotRedNoti(on);
  }
  void PushNotificationToQuest(RedDotNotiType type, bool on) const {
    if (pushNotificationToQuest) pushNotificationToQuest(type, on);
  }
};

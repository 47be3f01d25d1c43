#pragma once
// The shortcut bar under the battle screen's top bar: the merchant's
// auto-tap and gold-bag boosters, the slot machine and a free common chest
// for a video, each a button whose first child is its red dot. The tutorial
// unlocks the first three for good; the bar has one place per unlocked
// shortcut among those three, and a button with a dot (an offer available
// now) takes a place before a button without one. The chest takes a place
// only while its dot is on.
#include <array>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/routine/routine.h"
#include "game/core/events/singleton.h"
#include "game/core/events/subscription.h"
#include "game/goals/shortcuts/shotcut_links.h"

class ShotcutManager : public Singleton<ShotcutManager> {
 public:
  static constexpr int kShotcutCount = 4;
  // The free chest is offered from this stage on.
  static constexpr int kChestStage = 175;
  // How often a dot poll looks at its booster.
  static constexpr float kPollSeconds = 5;
  // "shop_" and the lower-case name of the common chest.
  static constexpr const char* kChestPlacement = "shop_chest_common";
  static constexpr const char* kNoChestOpening = "Chests cannot be opened in this version yet.";
  // The dot pulse swings the dots' scale between these, by this step a frame.
  static constexpr float kPulseMin = 0.75f, kPulseMax = 1.5f, kPulseStep = 0.05f;

  // The buttons by Shotcut; the first child of each is its red dot.
  std::array<lb::Ref<lb::SceneObject>, kShotcutCount> shotcuts;
  std::vector<lb::Ref<lb::SceneObject>> imgDots;
  int isShotcutAutoTapForTut = 0, isShotcutGoldBagsForTut = 0;
  bool isShowGoldBag = false, isShowAutoTap = false, isShowChest = false, isShowSpin = false;
  int maxbuttonShow = 0;
  int buttonShowCount = 0;
  bool isActiveShotcutGoldBags = false, isActiveShotcutAutotap = false, isActiveShotcutSpin = false;
  bool corAnimGoldBags = false, corAnimAutoTap = false;
  int cdInSecond = 0;
  lb::RoutineHandle CDTimer;

  ShotcutLinks links;

  // ---- the unlocks (the tutorial's); each does nothing once its key exists ----
  void ShowShotcutGoldBag();
  void ShowButtonShotcutAutoTap();
  void ShowShotcutSpin();
  void SetKeyChestShotcut();

  // ---- the dot polls: the merchant starts one on itself when a gold-bag or
  // auto-tap booster starts ----
  lb::Routine ShowAnimGoldBag();
  lb::Routine ShowAnimAutoTap();

  // ---- dots and places ----
  void ManagerShowIcon(Shotcut s, bool isShow);
  void ShowRedNotificationAutoTaps();
  void ShowRedNotificationGoldBags();
  void ShowRedNotificationSpin();
  void ShowRedNotificationChest();
  void HidenRedNotificationAutoTap();
  void HidenRedNotificationGoldBags();
  void HidenRedNotificationSpin();
  void HiddenRedNotificationChest();

  // ---- the free chest ----
  void CheckFreeChestAds();
  void SetTimerChestAds();
  // Replaces a running countdown; at its end the chest's dot shows.
  void StartTimerChest(int second);

  // ---- the button handlers ----
  void EventAutoTap();
  void EventGoldBag();
  void EventShotcutSpin();
  void EventTapChest();

  bool IsShown(Shotcut s) const;
  bool DotFlag(Shotcut s) const;

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  void DeActiveShotcutNotHaveNotification();
  void ActiveShotcutNotHaveNotification();
  void ChangeEnergyEvent();
  void SetDot(Shotcut s, bool on);
  // The dot flag and the dot, then the bar's places for the change.
  void DotAndPlace(Shotcut s, bool on);
  void SetShown(Shotcut s, bool on);
  bool Unlocked(Shotcut s) const;
  bool BarFull() const { return buttonShowCount >= maxbuttonShow; }
  // The first press after an unlock is the tutorial's gift.
  void PressBooster(Shotcut s, const char* event, const char* tutorialKey, int& readValue);
  void WatchForFreeChest();
  void UnlockBooster(Shotcut s, const char* key, const char* tutorialKey, bool& unlocked);
  lb::Routine StartUp();
  lb::Routine IETimer();
  lb::Routine ShowAnimNotification();
  // A poll on whichever host runs it; it stops quietly once the bar is gone.
  static lb::Routine DotPoll(lb::Ref<ShotcutManager> self, Shotcut s);
  Subscription energyListener_;
};

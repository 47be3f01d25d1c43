#pragma once
// When the starter pack is offered: once at start-up, after the offline
// reward of this start is done with and the store is ready, to a player past
// stage 100 who has not bought it; and on request (the tutorial, the locked
// Vampire, the side panel's shortcut).
//
// isShowStarterPack is up from the start-up check's beginning until it
// decides not to offer or the offer it opened closes; the tutorial waits
// for it to drop. The store may never answer: after kStoreWaitSeconds of
// game time the check decides without it (no offer this start, the flag
// drops), so nothing waiting on the flag waits for ever.
#include "engine/routine/routine.h"
#include "game/core/events/singleton.h"
#include "game/store/starter/starter_pack_links.h"

class StarterPackChecker : public Singleton<StarterPackChecker> {
 public:
  // Preference key: 1 once the tutorial has shown the offer (never more).
  static constexpr const char* kStarterPackKey = "starter_pack";
  static constexpr int kStageAbove = 100;
  static constexpr int kShownBelow = 4;
  static constexpr float kStoreWaitSeconds = 5;
  static constexpr float kAfterOfflineDelay = 1;

  bool isShowStarterPack = false;
  StarterPackLinks links;

  // Past stage 100, never bought, and "starter_pack" below 4.
  bool CheckStarterPackShowAvailble() const;
  // The tutorial's showing: once the game is back to play, "starter_pack"
  // = 1, then the offer; nothing when it is not available.
  void CallShowFirstTime();
  // Opens the offer at once, without asking whether it is available.
  void CallShow();

 protected:
  void OnStart() override;

 private:
  lb::Routine StartCheck();
  lb::Routine PrepareFirstTime();
};

#pragma once
// The battle panel's auto-shoot switch. It is locked (forced off, with a
// message) until stage 50 has been reached; reaching it the first time
// switches auto-shoot on by itself, and from then on the player's choice is
// kept in "dragon_autoshoot" and restored at start.
#include "engine/routine/routine.h"
#include "engine/ui/toggle.h"
#include "game/core/events/singleton.h"
#include "game/core/events/subscription.h"

class GameDamageInfoUI : public lb::Component {
 public:
  static constexpr int kStageUnlockAutoShoot = 50;
  static constexpr const char* kLockedText = "You need to reach Stage 50 to unlock this function!";
  static constexpr const char* kLockedButton = "OK";

  lb::Ref<lb::Toggle> toggleAutoShoot;

  // Binds the toggle's change event (the editor's binding).
  void BindToggle();
  void OpenTogleFirstTime();
  void ToggleAutoShoot();

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  void OnToggleChanged(bool isOn);
  lb::Routine StartStep();
  lb::Routine TurnAutoShootWhenReady();
  Subscription stageListener_;
};

/*
 * Keeps the auto-shoot switch, the saved choice and the weapon in step. Changes of the switch
 * arrive in ToggleAutoShoot, which either saves the choice and tells the WeaponManager or, below
 * the unlock stage, switches back off. StartStep and OpenTogleFirstTime work by setting the
 * switch, so they rely on BindToggle having been called.
 */
#include "game/battle/weapon/game_damage_info_ui.h"

#include "game/battle/weapon/weapon_manager.h"
#include "game/core/events/event_manager.h"
#include "game/core/prefs/static_variable.h"
#include "game/core/routines/wait_for_second_cache.h"

namespace {
int MaxStage() { return StaticVariable::GetPlayerPref(StaticVariable::MAX_STAGE); }
}  // namespace

void GameDamageInfoUI::BindToggle() {
  if (!toggleAutoShoot) return;
  // Removing first keeps a second BindToggle from adding the listener twice.
  toggleAutoShoot->onValueChanged.RemoveListener(this, &GameDamageInfoUI::OnToggleChanged);
  toggleAutoShoot->onValueChanged.AddListener(this, &GameDamageInfoUI::OnToggleChanged);
}

void GameDamageInfoUI::OnToggleChanged(bool) { ToggleAutoShoot(); }

void GameDamageInfoUI::OnStart() { StartRoutine(StartStep()); }

void GameDamageInfoUI::OnDestroy() {
  stageListener_.Reset();
}

lb::Routine GameDamageInfoUI::StartStep() {
  co_await WaitForSecondCache::WAIT_TIME_ONE;
  // With a highest stage of 49 it listens for the next stages; with 50 it only restores a saved
  // "on".
  if (MaxStage() < kStageUnlockAutoShoot) {
    stageListener_ = EventManager::AddListener(GameEvent::NEXT_STAGE, {this, &GameDamageInfoUI::OpenTogleFirstTime});
  } else if (StaticVariable::GetPlayerPref(StaticVariable::DRAGON_AUTOSHOOT) == 1 && toggleAutoShoot) {
    toggleAutoShoot->SetIsOn(true);
  }
}

void GameDamageInfoUI::OpenTogleFirstTime() {
  // The event comes with other stages too, so the subscription stays until the unlock stage is
  // reached.
  if (MaxStage() < kStageUnlockAutoShoot) return;
  if (toggleAutoShoot) toggleAutoShoot->SetIsOn(true);
  stageListener_.Reset();
}

void GameDamageInfoUI::ToggleAutoShoot() {
  if (!toggleAutoShoot) return;
  if (MaxStage() >= kStageUnlockAutoShoot) {
    StaticVariable::SavePlayerPref(StaticVariable::DRAGON_AUTOSHOOT, toggleAutoShoot->IsOn() ? 1 : 0);
    StartRoutine(TurnAutoShootWhenReady());
    return;
  }
  // Switching it back off raises the change event again; it lands here
  // with the switch off and only shows the message once.
  if (toggleAutoShoot->IsOn()) {
    toggleAutoShoot->SetIsOn(false);
    if (lb::Ref<WeaponManager> weapon = WeaponManager::Instance()) weapon->links.ShowOopsPopup(kLockedText, kLockedButton);
  }
}

lb::Routine GameDamageInfoUI::TurnAutoShootWhenReady() {
  auto ready = [] { return static_cast<bool>(WeaponManager::Instance()); };
  if (!ready()) co_await lb::WaitUntil(ready);
  // Takes no argument; the choice was saved before this routine started.
  WeaponManager::Instance()->TurnAutoShoot();
}

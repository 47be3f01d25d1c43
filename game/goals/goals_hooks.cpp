/*
 * Forwards goal notices to callbacks kept in the game session, so the callers need not know who is
 * bound. Each call reads the session's current hooks again and checks its callback first, since
 * calling an empty one would throw. An unbound notice is dropped, except that GemFly then raises
 * the gem event itself.
 */
#include "game/goals/goals_hooks.h"

#include "game/core/events/event_manager.h"
#include "game/core/session/game_session.h"

GoalsHooks& GoalsHooks::Hooks() { return GameSession::Current().Get<GoalsHooks>(); }

// Unbound, the stage reads as 0.
int GoalsHooks::StageCurrent() { return Hooks().stageCurrent ? Hooks().stageCurrent() : 0; }

void GoalsHooks::PushRedDotNoti(RedDotNotiType type, bool on) {
  if (Hooks().pushRedDotNoti) Hooks().pushRedDotNoti(type, on);
}

void GoalsHooks::PushNotificationToQuest(RedDotNotiType type, bool on) {
  if (Hooks().pushNotificationToQuest) Hooks().pushNotificationToQuest(type, on);
}

void GoalsHooks::CheckUnlockTab(int index, bool unlocked) {
  if (Hooks().checkUnlockTab) Hooks().checkUnlockTab(index, unlocked);
}

void GoalsHooks::ReloadAllDailyQuest() {
  if (Hooks().reloadAllDailyQuest) Hooks().reloadAllDailyQuest();
}

void GoalsHooks::ArchimentTabPushDotRedNoti(bool on) {
  if (Hooks().archimentTabPushDotRedNoti) Hooks().archimentTabPushDotRedNoti(on);
}

void GoalsHooks::UpdateArchimentChangeToUI(ArchimentType type) {
  if (Hooks().updateArchimentChangeToUI) Hooks().updateArchimentChangeToUI(type);
}

void GoalsHooks::GemFly(int gems) {
  // Without the picture the labels still learn of the gems at once.
  if (Hooks().gemFly) Hooks().gemFly(gems);
  else EventManager::CallEvent(GameEvent::CHANGE_GEM);
}

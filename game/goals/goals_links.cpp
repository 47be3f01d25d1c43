#include "game/goals/goals_links.h"

#include "game/core/events/event_manager.h"

void GoalsLinks::GemFly(int gems) const {
  // Without the picture the labels still learn of the gems at once.
  if (gemFly) gemFly(gems);
  else EventManager::CallEvent(GameEvent::CHANGE_GEM);
}

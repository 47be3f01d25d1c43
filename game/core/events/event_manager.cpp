/*
 * Implements the bus without data and the hooks that payload buses share. Listener lists live in
 * the current game session and are made on the first add, while raising or counting an unknown
 * event creates nothing.
 */
#include "game/core/events/event_manager.h"

#include <vector>

#include "game/core/session/game_session.h"

namespace {
// Holds clear functions, not lists, so one registration per payload type serves whichever session
// is current.
std::vector<void (*)()>& PayloadBuses() {
  static std::vector<void (*)()> buses;
  return buses;
}
}  // namespace

std::map<GameEvent, std::shared_ptr<EventManager::List>>& EventManager::EventDictionary() {
  return GameSession::Current().events;
}

std::shared_ptr<void>& EventManager::PayloadBusLists(std::type_index payload) {
  return GameSession::Current().payloadEvents[payload];
}

Subscription EventManager::AddListener(GameEvent event, Action action) {
  auto& slot = EventDictionary()[event];
  if (!slot) slot = std::make_shared<List>();
  return slot->Add(action, false);
}

size_t EventManager::ListenerCount(GameEvent event) {
  auto& dict = EventDictionary();
  auto it = dict.find(event);
  return it == dict.end() ? 0 : it->second->Count();
}

void EventManager::CallEvent(GameEvent event) {
  auto& dict = EventDictionary();
  auto it = dict.find(event);
  if (it == dict.end()) return;
  // Held for the raise: a listener may clear the bus meanwhile.
  std::shared_ptr<List> list = it->second;
  list->Raise();
}

void EventManager::Clear() {
  auto& dict = EventDictionary();
  // Lists are emptied before the map lets go of them: a raise in progress holds its own list and
  // would otherwise call the remaining listeners.
  for (auto& [e, list] : dict) list->RemoveAll();
  dict.clear();
  for (auto clear : PayloadBuses()) clear();
}

void EventManager::RegisterPayloadBus(void (*clear)()) {
  for (auto c : PayloadBuses())
    if (c == clear) return;
  PayloadBuses().push_back(clear);
}

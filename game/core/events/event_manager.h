#pragma once
// The event buses. EventManager carries notifications without data;
// EventManagerWithParam<T> carries one value of type T, one bus per T.
//
// The parameterless bus keeps duplicates (an action added twice runs twice
// and must be removed twice); a payload bus registers an action once. A raise
// calls the listeners in the order they were added, skips those whose target
// is gone, and ends at a listener that fails: the failure reaches the raiser.
// The lists belong to the running engine's game session. Main thread only.
#include <map>
#include <memory>
#include <typeindex>

#include "game/core/events/event_action.h"
#include "game/core/events/game_event.h"
#include "game/core/events/listener_list.h"

class EventManager {
 public:
  using Action = EventAction<>;

  static Action AddListener(GameEvent event, Action action);
  static void RemoveListener(GameEvent event, const Action& action);
  static void CallEvent(GameEvent event);
  // Empties this bus and every payload bus: no listener survives. Called
  // right before the main scene is reloaded.
  static void Clear();

  // Each payload bus hands in its own Clear on first use.
  static void RegisterPayloadBus(void (*clear)());
  // A payload bus's listener lists in the running game session, by payload
  // type (empty until the bus makes them).
  static std::shared_ptr<void>& PayloadBusLists(std::type_index payload);

 private:
  using List = ListenerList<>;
  static std::map<GameEvent, std::shared_ptr<List>>& EventDictionary();
};

template <class T>
class EventManagerWithParam {
 public:
  using Action = EventAction<T>;

  // Adding an action already listed for the event does nothing.
  static void AddListener(GameEvent event, Action action) {
    auto& slot = EventDictionaryWithParam()[event];
    if (!slot) slot = std::make_shared<List>();
    slot->Add(action, true);
  }
  static void RemoveListener(GameEvent event, const Action& action) {
    auto& dict = EventDictionaryWithParam();
    auto it = dict.find(event);
    if (it != dict.end()) it->second->Remove(action);
  }
  static void CallEvent(GameEvent event, T value) {
    auto& dict = EventDictionaryWithParam();
    auto it = dict.find(event);
    if (it == dict.end()) return;
    // Held for the raise: a listener may clear the bus meanwhile.
    std::shared_ptr<List> list = it->second;
    list->Raise(value);
  }
  static void Clear() {
    auto& dict = EventDictionaryWithParam();
    for (auto& [e, list] : dict) list->RemoveAll();
    dict.clear();
  }

 private:
  using List = ListenerList<T>;
  static std::map<GameEvent, std::shared_ptr<List>>& EventDictionaryWithParam() {
    using Dict = std::map<GameEvent, std::shared_ptr<List>>;
    static const bool registered = (EventManager::RegisterPayloadBus(&EventManagerWithParam::Clear), true);
    (void)registered;
    std::shared_ptr<void>& lists = EventManager::PayloadBusLists(typeid(T));
    if (!lists) lists = std::make_shared<Dict>();
    return *static_cast<Dict*>(lists.get());
  }
};

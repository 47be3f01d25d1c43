#pragma once
// The event buses. EventManager carries notifications without data;
// EventManagerWithParam<T> carries one value of type T, one bus per T.
//
// Adding a listener hands back its Subscription: the listener stays while
// the token is held, and the token's reset or end takes exactly that entry
// off (subscription.h). The parameterless bus keeps duplicates (an action
// added twice runs twice, each add with its own token); a payload bus
// registers an action once. A raise
// calls the listeners in the order they were added, skips those whose target
// is gone, and ends at a listener that fails: the failure reaches the raiser.
// The lists belong to the running engine's game session. Main thread only.
#include <cstddef>
#include <map>
#include <memory>
#include <typeindex>

#include "game/core/events/event_action.h"
#include "game/core/events/game_event.h"
#include "game/core/events/listener_list.h"
#include "game/core/events/subscription.h"

class EventManager {
 public:
  using Action = EventAction<>;

  static Subscription AddListener(GameEvent event, Action action);
  static void CallEvent(GameEvent event);
  // Entries listed for the event (a listener whose target is gone counts
  // until a raise drops it).
  static size_t ListenerCount(GameEvent event);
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

  // Adding an action already listed for the event does nothing and hands
  // back an empty token.
  static Subscription AddListener(GameEvent event, Action action) {
    auto& slot = EventDictionaryWithParam()[event];
    if (!slot) slot = std::make_shared<List>();
    return slot->Add(action, true);
  }
  static size_t ListenerCount(GameEvent event) {
    auto& dict = EventDictionaryWithParam();
    auto it = dict.find(event);
    return it == dict.end() ? 0 : it->second->Count();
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

#pragma once
// The ordered listeners of one event. A raise walks the live list by
// position, so a listener added during a raise is called in that raise.
// Removal during a raise only marks the entry (it is not called from then
// on) and the list is compacted when the outermost raise of this list ends,
// so removing one listener never makes another miss the raise.
//
// Each entry belongs to the token its add handed back: the token's end takes
// off that entry and no other, whatever else is equal to it.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/core/events/event_action.h"
#include "game/core/events/subscription.h"

template <class... Args>
class ListenerList final : private Subscription::Host {
 public:
  using Action = EventAction<Args...>;

  ListenerList() = default;
  ListenerList(const ListenerList&) = delete;
  ListenerList& operator=(const ListenerList&) = delete;

  // unique: refuse an action equal to one already listed; the token handed
  // back for a refused add is empty (the listed entry keeps its own token).
  Subscription Add(const Action& action, bool unique) {
    if (unique)
      for (auto& e : entries_)
        if (!e.removed && e.action == action) return {};
    uint64_t id = nextId_++;
    entries_.push_back({action, false, id});
    return anchor_.Issue(id);
  }

  // A failing listener ends the raise and its failure reaches the raiser.
  void Raise(const Args&... args) {
    ++depth_;
    RaiseEnd end{*this};
    for (size_t i = 0; i < entries_.size(); ++i) {
      if (entries_[i].removed) continue;
      if (!entries_[i].action.IsAlive()) {
        dirty_ = true;
        continue;
      }
      // A copy: the listener may add to the list and move its entries.
      Action call = entries_[i].action;
      call(args...);
    }
  }

  // Takes every listener off, also from a raise that is running.
  void RemoveAll() {
    if (depth_ > 0) {
      for (auto& e : entries_) e.removed = true;
      dirty_ = true;
    } else {
      entries_.clear();
    }
  }

  // Entries not taken off; one whose target is gone counts until a raise
  // drops it.
  size_t Count() const {
    size_t n = 0;
    for (auto& e : entries_) n += e.removed ? 0 : 1;
    return n;
  }

 private:
  struct Entry {
    Action action;
    bool removed;
    uint64_t id;
  };
  struct RaiseEnd {
    ListenerList& list;
    ~RaiseEnd() {
      if (--list.depth_ == 0 && list.dirty_) list.Compact();
    }
  };

  // A token's end: its entry, if still listed, by the removal rule above.
  void Unsubscribe(uint64_t id) override {
    for (size_t i = 0; i < entries_.size(); ++i) {
      if (entries_[i].removed || entries_[i].id != id) continue;
      if (depth_ > 0) {
        entries_[i].removed = true;
        dirty_ = true;
      } else {
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
      }
      return;
    }
  }
  void Compact() {
    std::erase_if(entries_, [](const Entry& e) { return e.removed || !e.action.IsAlive(); });
    dirty_ = false;
  }

  std::vector<Entry> entries_;
  int depth_ = 0;
  bool dirty_ = false;
  uint64_t nextId_ = 1;
  SubscriptionAnchor anchor_{this};
};

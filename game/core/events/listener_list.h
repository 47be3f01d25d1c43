#pragma once
// The ordered listeners of one event. A raise walks the live list by
// position, so a listener added during a raise is called in that raise.
// Removal during a raise only marks the entry (it is not called from then
// on) and the list is compacted when the outermost raise of this list ends,
// so removing one listener never makes another miss the raise.
#include <cstddef>
#include <vector>

#include "game/core/events/event_action.h"

template <class... Args>
class ListenerList {
 public:
  using Action = EventAction<Args...>;

  // unique: refuse an action equal to one already listed.
  void Add(const Action& action, bool unique) {
    if (unique)
      for (auto& e : entries_)
        if (!e.removed && e.action == action) return;
    entries_.push_back({action, false});
  }

  // Takes off the first listed entry equal to the action.
  void Remove(const Action& action) {
    for (size_t i = 0; i < entries_.size(); ++i) {
      if (entries_[i].removed || !(entries_[i].action == action)) continue;
      if (depth_ > 0) {
        entries_[i].removed = true;
        dirty_ = true;
      } else {
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
      }
      return;
    }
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

  bool Empty() const {
    for (auto& e : entries_)
      if (!e.removed) return false;
    return true;
  }

 private:
  struct Entry {
    Action action;
    bool removed;
  };
  struct RaiseEnd {
    ListenerList& list;
    ~RaiseEnd() {
      if (--list.depth_ == 0 && list.dirty_) list.Compact();
    }
  };
  void Compact() {
    std::erase_if(entries_, [](const Entry& e) { return e.removed || !e.action.IsAlive(); });
    dirty_ = false;
  }

  std::vector<Entry> entries_;
  int depth_ = 0;
  bool dirty_ = false;
};

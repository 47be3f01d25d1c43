#pragma once
// The back key: a stack of close actions. Whatever the back key may close
// pushes its close action when it opens; a back press pops the top action and
// runs it. With nothing left to close during play, the app goes to the
// background.
//
// Every push returns an id. Code that closes its thing another way removes
// exactly its own entries by id (RemoveEntry); an entry the back key already
// popped is simply not found, so no other owner's entry is ever dropped.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

#include "game/core/events/singleton.h"

class EscapeControl : public Singleton<EscapeControl> {
 public:
  using Action = std::function<void()>;
  using EntryId = int64_t;
  static constexpr EntryId kNoEntry = 0;

  // True only while a back press runs the action it popped: close code reads
  // it to know that its own entry is already gone.
  bool isEscEvent = false;
  // The back key is enabled (the guided tutorial and chest opening clear it
  // for a while). Set when the component is created; kept by the game session.
  static bool& CanEscape();

  EntryId PushActionToStack(Action action);
  // In order: the last element ends on top. Returns the ids in the same order.
  std::vector<EntryId> PushActionsToStack(std::vector<Action> actions);
  // Pops the top action without running it; empty when the stack is empty.
  Action PopActionFromStack();
  // backNumber times: pop the top entry, if any, and run it when isCall.
  // Kept for callers that really mean "the top n"; owners drop their own
  // entries with RemoveEntry.
  void PopAction(bool isCall, int backNumber);
  // Pops and runs the top action until the stack is empty (isEscEvent stays
  // false meanwhile).
  void PopAllActions();
  void ClearEscapeStack();

  // Removes that entry, wherever it is in the stack, without running it.
  // False when it is no longer there (the back key popped it, or the stack
  // was cleared).
  bool RemoveEntry(EntryId id);
  void RemoveEntries(std::initializer_list<EntryId> ids);
  void RemoveEntries(const std::vector<EntryId>& ids);
  bool HasEntry(EntryId id) const;
  int Count() const { return static_cast<int>(stack_.size()); }

  // What a back press does (the component runs it once per frame, after the
  // frame's updates, when the back key went down in that frame).
  void HandleBack();
  // Leaves play: the app is sent to the background, not ended.
  void QuitGame();

  // Whether the game is in play; the default reads GameManager's state (no
  // game manager counts as play).
  static bool IsPlaying();

 protected:
  void OnCreate() override;
  void OnShow() override;
  void OnHide() override;
  void OnLateUpdate() override;
  void OnDestroy() override;

 private:
  struct Entry {
    EntryId id;
    Action action;
  };
  std::vector<Entry> stack_;  // back() is the top
  EntryId nextId_ = 1;
  int backListener_ = 0;
  int backPresses_ = 0;
};

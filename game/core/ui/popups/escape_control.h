#pragma once
// The back key: a stack of close actions. Whatever the back key may close
// pushes its close action when it opens; a back press pops the top action and
// runs it. With nothing left to close during play, the app goes to the
// background.
//
// Every push hands back the entry's Subscription. Code that closes its thing
// another way resets its token, which removes exactly its own entry; an entry
// the back key already popped is simply not found, so no other owner's entry
// is ever dropped, and an owner destroyed while open leaves nothing behind.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "game/core/events/singleton.h"
#include "game/core/events/subscription.h"

class EscapeControl : public Singleton<EscapeControl>, private Subscription::Host {
 public:
  using Action = std::function<void()>;

  // True only while a back press runs the action it popped: close code reads
  // it to know that its own entry is already gone.
  bool isEscEvent = false;
  // The back key is enabled (the guided tutorial and chest opening clear it
  // for a while). Set when the component is created; kept by the game session.
  static bool& CanEscape();
  // The guided tutorial's own hold, kept apart from CanEscape: a screen that
  // a sequence's last press opens (the chest opening) takes the key for
  // itself, and the sequence letting go at its end must not let go for it.
  static bool& HeldBySequence();
  static bool Enabled() { return CanEscape() && !HeldBySequence(); }

  [[nodiscard]] Subscription PushActionToStack(Action action);
  // In order: the last element ends on top. Returns the tokens in the same
  // order.
  [[nodiscard]] std::vector<Subscription> PushActionsToStack(std::vector<Action> actions);
  // Pops the top action without running it; empty when the stack is empty.
  Action PopActionFromStack();
  // backNumber times: pop the top entry, if any, and run it when isCall.
  // Kept for callers that really mean "the top n"; owners drop their own
  // entries through their tokens.
  void PopAction(bool isCall, int backNumber);
  // Pops and runs the top action until the stack is empty (isEscEvent stays
  // false meanwhile).
  void PopAllActions();
  void ClearEscapeStack();

  // The token's entry is still on this stack (not popped, cleared or reset).
  bool HasEntry(const Subscription& entry) const;
  // The token's entry stays where it is (a back press still takes it) but
  // runs nothing from now on: for owners whose close leaves the stack as it
  // is.
  void Disarm(const Subscription& entry);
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
    uint64_t id;
    Action action;
  };
  // A token's end: removes its entry, wherever it is, without running it.
  void Unsubscribe(uint64_t id) override;
  std::ptrdiff_t IndexOf(uint64_t id) const;

  std::vector<Entry> stack_;  // back() is the top
  uint64_t nextId_ = 1;
  int backListener_ = 0;
  int backPresses_ = 0;
  SubscriptionAnchor anchor_{this};
};

/*
 * Counts back presses as they arrive and handles them in the late update, each one popping and
 * running the top close action. Entries are found by id, so a token's end or Disarm reaches its
 * own entry however the stack has shifted.
 */
#include "game/core/ui/popups/escape_control.h"

#include <algorithm>
#include <utility>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/platform/lifecycle.h"
#include "game/core/game_manager.h"
#include "game/core/session/game_session.h"

namespace {
struct BackKeyState {
  bool CanEscape = true;
  bool heldBySequence = false;
};
}  // namespace

bool& EscapeControl::CanEscape() { return GameSession::Current().Get<BackKeyState>().CanEscape; }
bool& EscapeControl::HeldBySequence() { return GameSession::Current().Get<BackKeyState>().heldBySequence; }

Subscription EscapeControl::PushActionToStack(Action action) {
  uint64_t id = nextId_++;
  stack_.push_back({id, std::move(action)});
  return anchor_.Issue(id);
}

std::vector<Subscription> EscapeControl::PushActionsToStack(std::vector<Action> actions) {
  std::vector<Subscription> entries;
  entries.reserve(actions.size());
  // Pushed front to back: {A, B, C} leaves C on top, so a back press runs C first.
  for (Action& a : actions) entries.push_back(PushActionToStack(std::move(a)));
  return entries;
}

EscapeControl::Action EscapeControl::PopActionFromStack() {
  if (stack_.empty()) return {};
  Action top = std::move(stack_.back().action);
  stack_.pop_back();
  return top;
}

void EscapeControl::PopAction(bool isCall, int backNumber) {
  // Asking for more than there is does no harm: with two entries and backNumber 3, the third pop
  // gives an empty action that is skipped.
  for (int i = 0; i < backNumber; ++i) {
    Action a = PopActionFromStack();
    if (isCall && a) a();
  }
}

void EscapeControl::PopAllActions() {
  // The stack is checked again after each action, so an entry pushed by one of them is popped and
  // run too.
  while (!stack_.empty()) {
    Action a = PopActionFromStack();
    if (a) a();
  }
}

void EscapeControl::ClearEscapeStack() { stack_.clear(); }

// -1 when no entry has that id (0 is no entry's).
std::ptrdiff_t EscapeControl::IndexOf(uint64_t id) const {
  auto it = std::find_if(stack_.begin(), stack_.end(), [id](const Entry& e) { return e.id == id; });
  return id == 0 || it == stack_.end() ? -1 : it - stack_.begin();
}

void EscapeControl::Unsubscribe(uint64_t id) {
  std::ptrdiff_t i = IndexOf(id);
  if (i >= 0) stack_.erase(stack_.begin() + i);
}

bool EscapeControl::HasEntry(const Subscription& entry) const { return IndexOf(anchor_.IdOf(entry)) >= 0; }

void EscapeControl::Disarm(const Subscription& entry) {
  std::ptrdiff_t i = IndexOf(anchor_.IdOf(entry));
  // The empty action still uses up a press: with A below a disarmed B, the next press pops B and
  // runs nothing, and A waits for the one after.
  if (i >= 0) stack_[static_cast<size_t>(i)].action = nullptr;
}

bool EscapeControl::IsPlaying() {
  lb::Ref<GameManager> gm = GameManager::Instance();
  return gm.IsEmpty() || gm->state == GameState::PLAYING;
}

void EscapeControl::HandleBack() {
  if (!Enabled()) return;
  if (stack_.empty()) {
    // In a cinematic or the prestige sequence there is nothing to leave to.
    if (IsPlaying()) QuitGame();
    return;
  }
  // Popped before it runs, so the action may push new entries or end its own token without
  // touching the wrong one.
  Action top = PopActionFromStack();
  isEscEvent = true;
  try {
    if (top) top();
  } catch (...) {
    // The flag is cleared on a throw as well, or later closes would take themselves for back
    // presses.
    isEscEvent = false;
    throw;
  }
  isEscEvent = false;
}

void EscapeControl::QuitGame() {
  // The phone keeps the game alive in the background; the desktop build
  // minimises its window the same way.
  lb::Engine::Current().Service<lb::AppLifecycle>().RequestBackground();
}

void EscapeControl::OnCreate() {
  Singleton<EscapeControl>::OnCreate();
  // Both flags live in the session rather than in this component, so a hold left from before is
  // cleared here.
  CanEscape() = true;
  HeldBySequence() = false;
}

void EscapeControl::OnShow() {
  if (auto* input = lb::Engine::Current().TryService<lb::Input>()) {
    backListener_ = input->AddBackListener([this] { ++backPresses_; });
  }
}

void EscapeControl::OnHide() {
  // The engine may already be gone when this runs, so it is looked up without assuming it exists.
  lb::Engine* engine = lb::Engine::TryCurrent();
  if (auto* input = engine ? engine->TryService<lb::Input>() : nullptr) input->RemoveBackListener(backListener_);
  backListener_ = 0;
  backPresses_ = 0;
}

// The key is read after the frame's updates, so whatever opened in this frame
// is already on the stack.
void EscapeControl::OnLateUpdate() {
  // The counter is zeroed before handling, so presses made while the key is disabled are dropped,
  // not saved up.
  int presses = std::exchange(backPresses_, 0);
  for (int i = 0; i < presses; ++i) HandleBack();
}

void EscapeControl::OnDestroy() {
  stack_.clear();
  Singleton<EscapeControl>::OnDestroy();
}

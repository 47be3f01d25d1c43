#include "game/core/session/game_session.h"

GameSession::~GameSession() {
  // Subsystem state may still reach the records while it goes.
  // Each leaves the lookup before it goes.
  while (!parts_.empty()) {
    std::unique_ptr<Holder> last = std::move(parts_.back().second);
    partBySlot_[parts_.back().first] = nullptr;
    parts_.pop_back();
    last.reset();
  }
}

GameSession& GameSession::Current() { return lb::Engine::Current().Service<GameSession>(); }

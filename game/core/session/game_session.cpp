#include "game/core/session/game_session.h"

GameSession::~GameSession() {
  // Subsystem state may still reach the records while it goes.
  parts_.Clear();
}

GameSession& GameSession::Current() { return lb::Engine::Current().Service<GameSession>(); }

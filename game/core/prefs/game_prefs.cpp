/*
 * Keeps one lazily opened preferences store in the current game session. Store() opens it, whereas
 * Flush and Close leave a closed store closed.
 */
#include "game/core/prefs/game_prefs.h"

#include <memory>

#include "engine/core/log.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/lifecycle.h"
#include "game/core/session/game_session.h"

namespace {
using State = GameSession::Prefs;
State& Shared() { return GameSession::Current().prefs; }
}  // namespace

lb::Preferences& GamePrefs::Store() {
  State& s = Shared();
  if (!s.store) {
    std::filesystem::path folder = s.folder.empty() ? lb::DataFolder::Path() : s.folder;
    // The folder must exist before the store opens its file there.
    std::filesystem::create_directories(folder);
    s.store = std::make_unique<lb::Preferences>(folder / kFileName);
  }
  return *s.store;
}

bool GamePrefs::IsOpen() { return Shared().store != nullptr; }

void GamePrefs::Flush() {
  if (State& s = Shared(); s.store) s.store->Flush();
}

void GamePrefs::AppStop() {
  // Flushing comes first because Close discards pending changes.
  Flush();
  Close();
}

void GamePrefs::Close() { Shared().store.reset(); }

void GamePrefs::UseFolder(const std::filesystem::path& folder) {
  // The folder is read only when a store opens, so the old store must go for the new folder to
  // count.
  Close();
  Shared().folder = folder;
}

void GamePrefs::FlushOnPause(lb::AppLifecycle& lifecycle) {
  lifecycle.AddPauseListener([](bool paused) {
    if (!paused) return;
    try {
      Flush();
    } catch (const lb::PrefsError& e) {
      lb::Log::Error(std::string("preferences not written on pause: ") + e.what());
    }
  });
}

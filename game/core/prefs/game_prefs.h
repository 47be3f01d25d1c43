#pragma once
// The game's one preferences store, held by the game session of the running
// engine. It opens lazily, on the first read or write, in the data folder.
// Writes go to memory; they reach the disk on a flush: SavePlayerPref flushes
// at once, every other write waits for the app to stop or go to the
// background. Ending the engine lets go of the store without writing.
//
// Tests and the headless driver point it at a folder of their own and can
// play a restart: Close() forgets what was never flushed, as a killed process
// would; AppStop() is the orderly way out.
#include <filesystem>

#include "engine/storage/prefs.h"

namespace lb {
class AppLifecycle;
}

class GamePrefs {
 public:
  static constexpr const char* kFileName = "preferences.db";

  // The store, opened in the chosen folder (the data folder unless
  // UseFolder named one). Throws lb::PrefsError when it cannot be opened.
  static lb::Preferences& Store();
  static bool IsOpen();

  // Writes the pending changes when the store is open.
  static void Flush();
  // The app stops: flush, then let go of the store.
  static void AppStop();
  // Lets go of the store without writing; the next use reads the disk again.
  static void Close();
  // From now on the store lives in `folder` (empty: the data folder again).
  // Closes the current store without writing.
  static void UseFolder(const std::filesystem::path& folder);

  // Flushes whenever the app is sent to the background. A flush that fails
  // there is logged; the changes stay pending for the next flush.
  static void FlushOnPause(lb::AppLifecycle& lifecycle);
};

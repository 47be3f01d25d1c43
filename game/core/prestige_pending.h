#pragma once
// The prestige's pending record: written atomically before the prestige
// changes anything, holding the values the run must end with (targets, not
// deltas). Every step brings the saved state to those targets, so a step
// run twice changes nothing; a start that finds the record finishes the
// prestige, and the record is removed once the reloaded scene has done so.
#include <filesystem>
#include <functional>
#include <optional>

#include "engine/core/engine.h"
#include "game/core/balance/big_number.h"

// The points of the prestige sequence at which everything it has changed so
// far is on disk: the end of each step, the pieces of step 1, and a start
// that has finished a pending prestige but not yet removed its record.
enum class PrestigePoint : int {
  STARTED = 0,         // step 0: state set, panels closed
  RECORD_WRITTEN = 1,  // step 1: the targets are on disk, nothing else changed
  CRYSTAL_PAID = 2,    // step 1: the crystals credited and saved
  COUNTED = 3,         // step 1: prestige count and start stage saved
  HEROES_RESET = 4,    // step 2
  RUN_RESET = 5,       // step 3
  LEVEL_SAVED = 6,     // step 4
  CRYSTAL_EFFECT = 7,  // step 5
  REWARD_TEXT = 8,     // step 6
  HERO_EFFECTS = 9,    // step 7
  BUSES_CLEARED = 10,  // step 8
  RELOADING = 11,      // step 9, just before the reload
  FINISHED_ON_START = 12,
};

struct PrestigePending {
  BigNumber reward;         // crystals paid by this prestige
  BigNumber crystalTarget;  // the crystal balance once paid
  int prestigeCount = 0;    // the count once this prestige is counted
  int startStage = 1;
  BigNumber goldTarget;     // the gold the new run starts with
};

class PrestigePendingRecord {
 public:
  static constexpr const char* kFileName = "prestige-pending.json";
  static std::filesystem::path Path();
  static void Write(const PrestigePending& pending);
  // Empty when there is none; an unreadable one is logged and dropped.
  static std::optional<PrestigePending> Read();
  static void Remove();

  // Idempotent steps, each bringing one part of the saved state to its
  // target. The live wallet (when there is one) is moved with its record.
  static void ApplyCrystal(const PrestigePending& p);
  static void ApplyCountAndStartStage(const PrestigePending& p);
  static void ApplyHeroes();
  static void ApplyRunReset();
  static void ApplyLevel(const PrestigePending& p);
  static void ApplyPrefs();
  // All of the above, in order (a start that finds the record).
  static void Finish(const PrestigePending& p);

  // Tells the engine's PrestigeObserver, when it has one, that the sequence
  // passed `point`.
  static void Reach(PrestigePoint point);
};

// Told each point of the sequence as it passes it, across the reload the
// sequence ends with. The game adds none: the kill-safety tests add one to
// their engine and stop a child process at a point.
class PrestigeObserver : public lb::EngineService {
 public:
  explicit PrestigeObserver(lb::Engine&) {}
  std::function<void(PrestigePoint)> reached;
};

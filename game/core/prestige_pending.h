#pragma once
// The prestige's pending record: written atomically before the prestige
// changes anything, holding the values the run must end with (targets, not
// deltas). Every step brings the saved state to those targets, so a step
// run twice changes nothing; a start that finds the record finishes the
// prestige, and the record is removed once the reloaded scene has done so.
#include <filesystem>
#include <optional>

#include "game/core/balance/big_number.h"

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
};

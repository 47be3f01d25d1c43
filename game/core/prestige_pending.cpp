/*
 * Keeps the targets of a prestige in a small JSON file and brings the saved state to them, one
 * part per step. Write and Read must agree on the member names, and Finish runs the steps in
 * sequence for a record that was read back. The crystal and level steps also move the live wallet
 * if it has started. The run reset and the level step work on the same shared level record, so
 * their order matters.
 */
#include "game/core/prestige_pending.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/platform/data_folder.h"
#include "engine/storage/atomic_file.h"
#include "game/core/prefs/game_prefs.h"
#include "game/core/prefs/static_variable.h"
#include "game/core/storage/runtime_storage.h"
#include "game/core/wallet/coin_system.h"

namespace {
nlohmann::json ToJson(const BigNumber& b) { return {{"v", b.v}, {"m", b.m}}; }
BigNumber FromJson(const nlohmann::json& j) { return BigNumber(j.at("v").get<double>(), j.at("m").get<int>()); }

// Loads the level record on first use and then keeps handing out the same object, so a reset and a
// later set-up act on one copy in memory.
PersistantLevelData& LevelRecord() {
  if (!RuntimeStorage::persistantLevelData())
    RuntimeStorage::persistantLevelData() = std::make_unique<PersistantLevelData>(
        RuntimeStorage::ReadData<PersistantLevelData>(DataPersistantType::LEVEL_DATA));
  return *RuntimeStorage::persistantLevelData();
}
}  // namespace

std::filesystem::path PrestigePendingRecord::Path() { return lb::DataFolder::Path() / kFileName; }

// Does nothing without a running engine, without an observer, or when the observer's function is
// empty.
void PrestigePendingRecord::Reach(PrestigePoint point) {
  lb::Engine* engine = lb::Engine::TryCurrent();
  PrestigeObserver* observer = engine ? engine->TryService<PrestigeObserver>() : nullptr;
  if (observer && observer->reached) observer->reached(point);
}

void PrestigePendingRecord::Write(const PrestigePending& p) {
  nlohmann::json j = {{"reward", ToJson(p.reward)},     {"crystalTarget", ToJson(p.crystalTarget)},
                      {"prestigeCount", p.prestigeCount}, {"startStage", p.startStage},
                      {"goldTarget", ToJson(p.goldTarget)}};
  std::string text = j.dump();
  lb::WriteFileAtomic(Path().string(),
                      std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

// A missing file is the normal case and logs nothing. A missing member throws from at() just as
// broken text does, so the caller gets a complete record or none.
std::optional<PrestigePending> PrestigePendingRecord::Read() {
  auto bytes = lb::ReadFile(Path().string());
  if (!bytes) return std::nullopt;
  try {
    auto j = nlohmann::json::parse(bytes->begin(), bytes->end());
    PrestigePending p;
    p.reward = FromJson(j.at("reward"));
    p.crystalTarget = FromJson(j.at("crystalTarget"));
    p.prestigeCount = j.at("prestigeCount").get<int>();
    p.startStage = j.at("startStage").get<int>();
    p.goldTarget = FromJson(j.at("goldTarget"));
    return p;
  } catch (const std::exception& e) {
    lb::Log::Error("the pending prestige record is unreadable and is dropped: " + std::string(e.what()));
    // Deleting the file keeps the next start from meeting the same unreadable record again.
    Remove();
    return std::nullopt;
  }
}

void PrestigePendingRecord::Remove() {
  // With an error code, remove reports failure without throwing; a file that does not exist is no
  // error.
  std::error_code ec;
  std::filesystem::remove(Path(), ec);
}

// Pays the difference to the target, not the reward. With a target of 150 and a balance of 120 it
// changes the wallet by 30; run again, it finds 150 and does nothing.
void PrestigePendingRecord::ApplyCrystal(const PrestigePending& p) {
  if (auto wallet = CoinSystem::Instance(); wallet && wallet->HasStarted()) {
    if (wallet->crystal != p.crystalTarget) wallet->ChangeCrystal(p.crystalTarget - wallet->crystal);
    return;  // its crystal listener saves the record
  }
  // Without a started wallet the saved record is edited directly, and its gem value is passed back
  // as it was.
  auto& record = RuntimeStorage::persistantCoinPrestigeData();
  if (record.greenCrystal != p.crystalTarget)
    RuntimeStorage::SavingDataWhenChangeCoinPrestige(p.crystalTarget, record.gem);
}

// Sets each value both in the run state and in the preferences, so the two agree before the reload
// and after a restart.
void PrestigePendingRecord::ApplyCountAndStartStage(const PrestigePending& p) {
  StaticVariable::prestigeCount() = p.prestigeCount;
  StaticVariable::SavePlayerPref(StaticVariable::PRESTIGE_COUNT, p.prestigeCount);
  StaticVariable::startStage() = p.startStage;
  StaticVariable::SavePlayerPref(StaticVariable::START_STAGE, p.startStage);
}

void PrestigePendingRecord::ApplyHeroes() { RuntimeStorage::PrestigeHeroData(); }

// Must run before ApplyLevel: a reset afterwards would act on the record that already holds the
// new stage and gold.
void PrestigePendingRecord::ApplyRunReset() {
  LevelRecord().Reset();
  RuntimeStorage::SavingDataWhenPrestigeAction();
}

void PrestigePendingRecord::ApplyLevel(const PrestigePending& p) {
  PersistantLevelData& level = LevelRecord();
  level.SetupData(p.startStage, p.goldTarget);
  RuntimeStorage::SaveData(DataPersistantType::LEVEL_DATA, level);
  // The wallet is refreshed after the record has been set and saved, and is left alone if it
  // already holds the target gold.
  if (auto wallet = CoinSystem::Instance(); wallet && wallet->HasStarted() && wallet->gold != p.goldTarget) {
    wallet->SetupRuntimeDataFromPD();
  }
}

void PrestigePendingRecord::ApplyPrefs() {
  StaticVariable::DeletePlayerPref("dot_milestone");
  // Deleting a preference does not flush by itself, so the flush here takes the deletion to disk.
  GamePrefs::Flush();
}

// Leaves the record file in place. If the process stops between two steps, the next start can
// still read the record and run them again from the top.
void PrestigePendingRecord::Finish(const PrestigePending& p) {
  ApplyCrystal(p);
  ApplyCountAndStartStage(p);
  ApplyHeroes();
  ApplyRunReset();
  ApplyLevel(p);
  ApplyPrefs();
}

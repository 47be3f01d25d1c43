/*
 * Resets the game in two steps with a scene reload between them. Request raises a flag and
 * reloads; FinishIfRequested, run by the next scene, lowers the flag and calls Wipe. Wipe deletes
 * the files and preferences, then drops the records in memory.
 */
#include "game/dev/saved_game_reset.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/core/events/event_manager.h"
#include "game/core/prefs/game_prefs.h"
#include "game/core/prefs/static_variable.h"
#include "game/core/prestige_pending.h"
#include "game/core/session/game_session.h"
#include "game/core/storage/runtime_storage.h"
#include "game/core/wallet/shop_records.h"
#include "game/goals/archiment_data.h"
#include "game/offers/merchant/merchant_record.h"
#include "game/store/shop_pack_records.h"

namespace SavedGameReset {
namespace {
// Kept in the game session, not in a scene object, because the flag has to outlast the scene that
// raised it.
struct ResetRequest {
  bool requested = false;
};
ResetRequest& Pending() { return GameSession::Current().Get<ResetRequest>(); }

// The loaded records: a reloaded scene reads most of them from their files
// again, but keeps the level record, and the subsystems' records are written
// by whoever holds them before their owners load them anew.
void ForgetRecordsInMemory() {
  using RS = RuntimeStorage;
  RS::persistantLevelData().reset();
  RS::persistantInventoryData() = {};
  RS::persistantHeroData() = {};
  RS::persistantHeroCardData() = {};
  RS::persistantArtifactData() = {};
  RS::persistantCoinPrestigeData() = {};
  RS::dailyQuestRuntime() = {};
  RS::persistantOtherData() = {};
  RS::mileStoneRuntime() = {};
  RS::mileStoneRegister() = {};
  // Once these are empty, ShopRecords loads from disk at the next use and seeds new rows there.
  ShopRecords::shopSpinDataRuntime().reset();
  ShopRecords::shopChestRunTime().reset();
  ShopPackRecords::shopGoldRunTime().reset();
  ShopPackRecords::shopGemDataRuntime().reset();
  MerchantRecords::merchantRuntimeDataPersistent().reset();
  ArchimentStorage::archimentUserDataRuntime().reset();
  StaticVariable::startStage() = 0;
  StaticVariable::prestigeCount() = 0;
  StaticVariable::UpgradeTime() = UpgradeMode::ONE_TIME;
  StaticVariable::isBoxSelected() = false;
}
}  // namespace

void Request() {
  Pending().requested = true;
  EventManager::Clear();
  lb::Engine::Current().Scenes().ReloadActive();
}

bool IsRequested() { return Pending().requested; }

void FinishIfRequested() {
  if (!Pending().requested) return;
  // Lowered so that a later load of the scene keeps the new game.
  Pending().requested = false;
  Wipe();
}

void Wipe() {
  // Relies on the enum values running from 0 to kTypeCount - 1 without gaps; a kind outside that
  // range would keep its file.
  for (int t = 0; t < RuntimeStorage::kTypeCount; ++t) RuntimeStorage::DeleteData(static_cast<DataPersistantType>(t));
  PrestigePendingRecord::Remove();
  GamePrefs::Store().DeleteAll();
  GamePrefs::Flush();
  EventManager::Clear();
  ForgetRecordsInMemory();
  lb::Log::Info("developer reset: every save file and preference deleted");
}

}  // namespace SavedGameReset

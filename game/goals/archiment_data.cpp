/*
 * Holds the lookups and edits on the achievement record, and loads and saves it through the game
 * session. A lookup by key either falls back to a NONE entry or throws, so callers pick by whether
 * a missing tier is expected. The record object belongs to the session slot, which stays null
 * until the first load.
 */
#include "game/goals/archiment_data.h"

#include <stdexcept>
#include <utility>
#include <vector>

#include "game/core/session/game_session.h"
#include "game/core/storage/runtime_storage.h"

ArchimentUserData ArchimentUserDataRuntime::GetArchimentById(const ArchimentTypeAndLevel& key) const {
  if (const ArchimentUserData* d = dictArchimentUserDataRuntime.find(key)) return *d;
  return ArchimentUserData{ArchimentType::NONE, ArchimentLevel::all, 0, 0};
}

ArchimentUserData ArchimentUserDataRuntime::GetAllLevelByIdAndLevel(ArchimentType type, ArchimentLevel level) const {
  return dictArchimentUserDataRuntime.at({type, level});
}

void ArchimentUserDataRuntime::SetValuebyKey(const ArchimentTypeAndLevel& key, const ArchimentUserData& value) {
  dictArchimentUserDataRuntime.insert_or_assign(key, value);
}

// Running and claimed tiers don't count; the scan stops at the first claimable one.
bool ArchimentUserDataRuntime::CheckArchimentComplete() const {
  for (const auto& [key, data] : dictArchimentUserDataRuntime)
    if (data.status == ArchimentUserData::kClaimable) return true;
  return false;
}

void ArchimentUserDataRuntime::SortWithKeyFirst(const ArchimentTypeAndLevel& key) {
  // Points into the dictionary, so the entry is copied into the new one before the old is replaced
  // at the end.
  const ArchimentUserData* first = dictArchimentUserDataRuntime.find(key);
  if (!first) return;
  // A new dictionary, as a rebuilt one would be: the key's entry, then the
  // rest in iteration order.
  lb::OrderedMap<ArchimentTypeAndLevel, ArchimentUserData> rebuilt;
  rebuilt.insert_or_assign(key, *first);
  for (const auto& [k, v] : dictArchimentUserDataRuntime)
    if (!(k == key)) rebuilt.insert_or_assign(k, v);
  dictArchimentUserDataRuntime = std::move(rebuilt);
}

// Returns the slot itself by reference, so a load can replace the object for every later caller.
std::unique_ptr<ArchimentUserDataRuntime>& ArchimentStorage::archimentUserDataRuntime() {
  return GameSession::Current().Get<std::unique_ptr<ArchimentUserDataRuntime>>();
}

void ArchimentStorage::LoadDataUserArchiment() {
  archimentUserDataRuntime() = std::make_unique<ArchimentUserDataRuntime>(
      RuntimeStorage::ReadData<ArchimentUserDataRuntime>(DataPersistantType::ARCHIMENT_DATA));
}

void ArchimentStorage::SaveDataUserArchiment() {
  if (archimentUserDataRuntime())
    RuntimeStorage::SaveData(DataPersistantType::ARCHIMENT_DATA, *archimentUserDataRuntime());
}

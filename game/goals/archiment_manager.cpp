/*
 * Carries achievements from load to claim. After the start delay the record is loaded, seeded if
 * empty, and the tab is opened or left waiting for the stage event. Reports enter through
 * UpdateArchiment, which applies them tier by tier in ReSaveArchimentDataRuntime and saves once if
 * isNeedSave was set. A tier moves only from running to claimable there, and from claimable to
 * claimed in ClaimArchiment.
 */
#include "game/goals/archiment_manager.h"

#include "engine/core/log.h"
#include "game/core/events/event_manager.h"
#include "game/core/prefs/static_variable.h"
#include "game/core/routines/wait_for_second_cache.h"
#include "game/core/wallet/coin_system.h"
#include "game/goals/goals_common.h"
#include "game/goals/goals_links.h"

namespace {
// The real tiers; `all` is left out because no entry is stored under it.
constexpr ArchimentLevel kTiers[] = {ArchimentLevel::first, ArchimentLevel::second, ArchimentLevel::max};
// Null before the first load. Each method asks again rather than keeping the pointer, since a load
// replaces the object.
ArchimentUserDataRuntime* Record() { return ArchimentStorage::archimentUserDataRuntime().get(); }
}  // namespace

void ArchimentManager::OnStart() { StartRoutine(LoadAfterDelay()); }

// The subscription is bound to this object, so it is dropped before the base teardown.
void ArchimentManager::OnDestroy() {
  stageListener_.Reset();
  Singleton<ArchimentManager>::OnDestroy();
}

// The order matters: seeding and the dot need a loaded record, and the unlock check may look for
// claimable tiers, so it follows the seeding. Record() needs no null check here because the load
// has just filled the slot.
lb::Routine ArchimentManager::LoadAfterDelay() {
  co_await WaitForSecondCache::GetWFSCache(2.0f);
  ArchimentStorage::LoadDataUserArchiment();
  CheckCreateNewArchiment();
  CheckArchimentUnlock();
  if (Record()->CheckArchimentComplete()) links.PushRedDotNoti(RedDotNotiType::ARCHIMENT, true);
}

// Looks the asset up on first need and tries again on later calls while it is still null. The
// shared pointer kept in the member holds the rows alive for the raw pointer returned.
const ArchimentDataStatic* ArchimentManager::StaticData() {
  if (!archimentDataStatic) archimentDataStatic = ArchimentDataStatic::Find();
  return archimentDataStatic.get();
}

void ArchimentManager::CheckCreateNewArchiment() {
  ArchimentUserDataRuntime* record = Record();
  // A record with even one entry is left alone, so saved progress is never reset by seeding.
  if (!record || !record->dictArchimentUserDataRuntime.empty()) return;
  const ArchimentDataStatic* data = StaticData();
  if (!data) {
    lb::Log::Error("No achievement data: the achievement record is left empty");
    return;
  }
  // 12 kinds times 3 tiers gives 36; later rows are not seeded, and the size check in the loop
  // covers a shorter list.
  const size_t seeded = static_cast<size_t>(kArchimentTypeCount * kArchimentTierCount);
  for (size_t i = 0; i < seeded && i < data->listArchimentData.size(); ++i) {
    const ArchimentData& row = data->listArchimentData[i];
    record->SetValuebyKey({row.archimentType, row.archimentLevel},
                          ArchimentUserData{row.archimentType, row.archimentLevel, 0, ArchimentUserData::kRunning});
  }
  ArchimentStorage::SaveDataUserArchiment();
}

void ArchimentManager::CheckArchimentUnlock() {
  if (isUnlockArchiment()) {
    links.CheckUnlockTab(2, true);
  } else {
    links.CheckUnlockTab(2, false);
    // Subscribes only when not yet listening, so a repeated check adds no second listener.
    if (!stageListener_)
      stageListener_ =
          EventManager::AddListener(GameEvent::NEXT_STAGE, {this, &ArchimentManager::ListerCheckUnLockArchiment});
  }
}

bool ArchimentManager::isUnlockArchiment() {
  // Stage 159 without the saved pref stays locked, stage 160 passes. Once the pref is 1 the stage
  // no longer matters.
  if (StaticVariable::GetPlayerPref(StaticVariable::ARCHIMENT) != 1 && links.StageCurrent() < kStageUnlock)
    return false;
  // With the pref already stored, the first-unlock steps below have been done; saving it right
  // after this line makes them run once.
  if (StaticVariable::HasPlayerPref(StaticVariable::ARCHIMENT)) return true;
  StaticVariable::SavePlayerPref(StaticVariable::ARCHIMENT, 1);
  CheckArchimentDone();
  links.CheckUnlockTab(2, true);
  stageListener_.Reset();
  // The first unlock shows the dot to draw the eye to the new tab.
  links.PushRedDotNoti(RedDotNotiType::ARCHIMENT, true);
  return true;
}

void ArchimentManager::ListerCheckUnLockArchiment() { isUnlockArchiment(); }

void ArchimentManager::CheckArchimentDone() {
  if (Record() && Record()->CheckArchimentComplete()) links.PushRedDotNoti(RedDotNotiType::ARCHIMENT, true);
}

// Unlike CheckArchimentDone this also turns the dot off, for example after the last claimable tier
// was claimed.
void ArchimentManager::CheckRedDotNoti() {
  links.PushRedDotNoti(RedDotNotiType::ARCHIMENT, Record() && Record()->CheckArchimentComplete());
}

bool ArchimentManager::GetArchimentStatus(ArchimentType archimentType, ArchimentLevel archimentLevel) {
  const ArchimentUserDataRuntime* record = Record();
  if (!record) return false;
  const ArchimentUserData* d = record->dictArchimentUserDataRuntime.find({archimentType, archimentLevel});
  return d && d->status != ArchimentUserData::kRunning;
}

bool ArchimentManager::IsAllTierFinished(ArchimentType archimentType) {
  for (ArchimentLevel tier : kTiers)
    if (!GetArchimentStatus(archimentType, tier)) return false;
  return true;
}

void ArchimentManager::UpdateArchiment(ArchimentType archimentType, ArchimentLevel archimentLevel, int time) {
  // Nothing to report into until the record is loaded.
  if (!Record()) return;
  // Cleared for each report; ReSaveArchimentDataRuntime sets it when it writes a tier, so a report
  // that reaches only finished tiers saves nothing.
  isNeedSave = false;
  switch (archimentLevel) {
    case ArchimentLevel::first:
    case ArchimentLevel::second:
    case ArchimentLevel::max:
      ReSaveArchimentDataRuntime({archimentType, archimentLevel}, true, 1);
      break;
    case ArchimentLevel::all:
      // Each tier counts on its own. With targets 10 and 50, both at 8, a report of 5 brings both
      // to 13: the first becomes claimable, the second keeps running.
      for (ArchimentLevel tier : kTiers) ReSaveArchimentDataRuntime({archimentType, tier}, false, time);
      break;
  }
  if (isNeedSave) ArchimentStorage::SaveDataUserArchiment();
  CheckRedDotNoti();
  links.UpdateArchimentChangeToUI(archimentType);
}

void ArchimentManager::ReSaveArchimentDataRuntime(ArchimentTypeAndLevel key, bool isSpecial, int time) {
  ArchimentUserDataRuntime* record = Record();
  if (!record) return;
  const ArchimentUserData* state = record->dictArchimentUserDataRuntime.find(key);
  // Finished tiers take no more progress, so a claimed tier can't become claimable again.
  if (!state || state->status != ArchimentUserData::kRunning) return;
  const ArchimentDataStatic* data = StaticData();
  const ArchimentData* row = data ? data->GetByType(key) : nullptr;
  if (!row) {
    lb::Log::Warning("No achievement row for " + std::string(ToString(key.archimentType)) + " " +
                     std::string(ToString(key.archimentLevel)) + "; the report is dropped");
    return;
  }
  isNeedSave = true;
  // Whole counts: a tier completes on exactly the report that reaches it.
  int32_t p = goals_detail::AddProgress(state->progress, time);
  // Matters when the saved progress already stands at or over the target: 12 saved against a
  // target of 10 gives 13, held to 10, and the tier completes.
  if (isSpecial && p > row->target) p = row->target;
  if (p < row->target) {
    record->SetValuebyKey(key, {key.archimentType, key.archimentLevel, p, ArchimentUserData::kRunning});
    return;
  }
  // The new state is stored before the reorder, because SortWithKeyFirst copies the entry as it
  // finds it.
  record->SetValuebyKey(key, {key.archimentType, key.archimentLevel, p, ArchimentUserData::kClaimable});
  record->SortWithKeyFirst(key);
  links.PushRedDotNoti(RedDotNotiType::ARCHIMENT, true);
  links.ArchimentTabPushDotRedNoti(true);
}

ArchimentUserData ArchimentManager::ClaimArchiment(ArchimentTypeAndLevel key) {
  goals_detail::PlayClaimSound();
  ArchimentUserDataRuntime* record = Record();
  if (!record) return ArchimentUserData{ArchimentType::NONE, ArchimentLevel::all, 0, 0};
  ArchimentUserData state = record->GetArchimentById(key);
  // Only a claimable tier pays: a repeated claim returns here with the claimed state, and a
  // missing key with the NONE entry, whose status is 0.
  if (state.status != ArchimentUserData::kClaimable) return state;
  lb::Ref<CoinSystem> wallet = CoinSystem::Instance();
  // Checked before the status changes, so the reward can still be claimed later.
  if (wallet.IsEmpty()) {
    lb::Log::Error("Achievement claim without a wallet; the tier stays claimable");
    return state;
  }
  const ArchimentDataStatic* data = StaticData();
  const ArchimentData* row = data ? data->GetByType(key) : nullptr;
  int gems = row ? row->rewardValue : 0;
  state.status = ArchimentUserData::kClaimed;
  // The claimed status is stored and saved before the gems are credited, so the same tier can't be
  // paid twice.
  record->SetValuebyKey(key, state);
  ArchimentStorage::SaveDataUserArchiment();
  CheckRedDotNoti();
  // Credited and saved now; the flying gems are only the picture of it.
  wallet->ChangeGemNotRefreshScreen(gems);
  links.GemFly(gems);
  goals_detail::SendGemCashFlow(CashFlowSource(key), gems);
  return state;
}

std::string ArchimentManager::CashFlowSource(ArchimentTypeAndLevel key) {
  return "archiment_" + std::string(ToString(key.archimentType)) + "_" + std::string(ToString(key.archimentLevel));
}

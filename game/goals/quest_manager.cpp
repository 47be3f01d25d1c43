/*
 * Keeps the daily quest list in the RuntimeStorage record and moves each quest from running to
 * claimable to claimed. At start the record is loaded first, then rebuilt if its date has passed,
 * and only then read for the dot and the tab lock. Progress reports and claims change the record
 * in place, save it and tell the UI through links. The stored DAILYQUEST key gates the step to
 * claimable and the dot, while the list is made and counted even before the unlock.
 */
#include "game/goals/quest_manager.h"

#include <cctype>
#include <stdexcept>

#include "engine/core/log.h"
#include "game/core/events/event_manager.h"
#include "game/core/prefs/static_variable.h"
#include "game/core/storage/runtime_storage.h"
#include "game/core/wallet/coin_system.h"
#include "game/goals/goals_common.h"
#include "game/goals/goals_links.h"

namespace {
PersistentUserQuestDataRuntime& Record() { return RuntimeStorage::dailyQuestRuntime(); }
bool FeatureKeyStored() { return StaticVariable::HasPlayerPref(StaticVariable::DAILYQUEST); }
}  // namespace

void QuestManager::OnStart() {
  RuntimeStorage::LoadDataUserQuest();
  CheckRemakeUserQuest();
  if (Record().CheckExitsQuestFinish() && FeatureKeyStored())
    links.PushNotificationToQuest(RedDotNotiType::QUEST, true);
  if (isUnlockDailyQuest()) {
    links.CheckUnlockTab(0, true);
  } else {
    links.CheckUnlockTab(0, false);
    // Listens only while locked; isUnlockDailyQuest drops the subscription once the unlock has
    // happened.
    stageListener_ =
        EventManager::AddListener(GameEvent::NEXT_STAGE, {this, &QuestManager::ListerCheckUnLockDailyQuest});
  }
}

void QuestManager::OnDestroy() {
  // The listener is bound to this object, so it goes before the manager does.
  stageListener_.Reset();
  Singleton<QuestManager>::OnDestroy();
}

const DailyQuestStatic* QuestManager::StaticData() {
  // A failed lookup leaves the pointer empty, so the next call looks again. Once found, the shared
  // pointer held here keeps the returned raw pointer valid.
  if (!staticDailyQuestData) staticDailyQuestData = DailyQuestStatic::Find();
  return staticDailyQuestData.get();
}

lb::LocalDateTime QuestManager::ToLocal(const lb::NrbfDateTime& stamp) { return lb::LocalDateTime::FromTicks(stamp.ticks); }

void QuestManager::CheckRemakeUserQuest() {
  PersistentUserQuestDataRuntime& record = Record();
  // The whole date is compared: the same day of another year is a new day.
  if (!record.listDailyQuestRuntime.empty() && ToLocal(record.timeCreate).SameDate(lb::LocalClock::Now())) return;
  record.ClearAllQuest();
  CreateNewUserQuest();
}

void QuestManager::CreateNewUserQuest() {
  PersistentUserQuestDataRuntime& record = Record();
  try {
    const DailyQuestStatic* data = StaticData();
    if (!data) throw std::out_of_range("no daily-quest data");
    for (int i = 0; i < DailyQuestStatic::kDailyQuestCount; ++i) {
      // at() throws on a table that is too short, which leads to the catch below instead of a read
      // past the end.
      const DailyQuestData& row = data->dailyQuests.at(static_cast<size_t>(i));
      record.Add(DailyQuestRuntime{.id = row.id, .progress = 0, .status = DailyQuestRuntime::kRunning});
    }
  } catch (const std::exception& e) {
    // The stamp stays old and nothing is saved, so the next start tries again.
    lb::Log::Error(std::string("============: Lỗi: ") + e.what());
    return;
  }
  // Local ticks are stored because ToLocal reads the ticks back as local time without converting
  // by kind.
  record.timeCreate = lb::NrbfDateTime{lb::LocalClock::Now().Ticks(), lb::NrbfDateKind::Local};
  RuntimeStorage::SaveDataUserQuest();
}

bool QuestManager::isUnlockDailyQuest() {
  // With no stored 1, stage 59 stops here and stage 60 goes on. A stored 1 passes at any stage, so
  // a later lower stage does not lock the feature again.
  if (StaticVariable::GetPlayerPref(StaticVariable::DAILYQUEST) != 1 && links.StageCurrent() < kStageUnlock)
    return false;
  if (FeatureKeyStored()) return true;
  StaticVariable::SavePlayerPref(StaticVariable::DAILYQUEST, 1);
  // Must follow the save of the key: CheckQuestComplete returns at once while the key is not
  // stored.
  CheckQuestComplete();
  links.CheckUnlockTab(0, true);
  stageListener_.Reset();
  return true;
}

void QuestManager::ListerCheckUnLockDailyQuest() { isUnlockDailyQuest(); }

void QuestManager::CheckQuestComplete() {
  if (!FeatureKeyStored()) return;
  const DailyQuestStatic* data = StaticData();
  if (!data) return;
  for (const DailyQuestRuntime& q : Record().listDailyQuestRuntime) {
    const DailyQuestData* row = data->GetDailyQuestById(q.id);
    if (row && q.progress >= row->targetValue) {
      links.PushRedDotNoti(RedDotNotiType::QUEST, true);
      // One reached target is enough, since all quests share the same dot.
      return;
    }
  }
}

void QuestManager::UpdateQuest(QuestId questId, int time) {
  DailyQuestRuntime* quest = Record().Get(questId);
  if (!quest) return;
  const DailyQuestStatic* data = StaticData();
  const DailyQuestData* row = data ? data->GetDailyQuestById(questId) : nullptr;
  // Reports after the target was met change nothing and cause no save.
  if (quest->status != DailyQuestRuntime::kRunning) return;
  // Whole counts: the quest finishes on exactly its target-th report.
  quest->progress = goals_detail::AddProgress(quest->progress, time);
  if (row && quest->progress >= row->targetValue && FeatureKeyStored()) {
    quest->status = DailyQuestRuntime::kClaimable;
    links.PushRedDotNoti(RedDotNotiType::QUEST, true);
  }
  RuntimeStorage::SaveDataUserQuest();
}

bool QuestManager::GetDailyQuestStatus(QuestId questId) {
  const DailyQuestRuntime* quest = Record().Get(questId);
  return !quest || quest->status != DailyQuestRuntime::kRunning;
}

void QuestManager::ClaimQuest(QuestId questId, const BigNumber& reward) {
  goals_detail::PlayClaimSound();
  DailyQuestRuntime* quest = Record().Get(questId);
  if (!quest || quest->status != DailyQuestRuntime::kClaimable) return;
  lb::Ref<CoinSystem> wallet = CoinSystem::Instance();
  if (wallet.IsEmpty()) {
    // Nothing to pay into: the quest stays claimable for a later claim.
    lb::Log::Error("Daily quest claim without a wallet; the quest stays claimable");
    return;
  }
  // Set before the dot is worked out, so the record read on the next line already holds this
  // claim.
  quest->status = DailyQuestRuntime::kClaimed;
  links.PushRedDotNoti(RedDotNotiType::QUEST, Record().CheckExitsQuestFinish());
  // The claim is saved with the gems, not only when the tab reloads.
  RuntimeStorage::SaveDataUserQuest();
  int gems = reward.ToInt();
  wallet->ChangeGemNotRefreshScreen(gems);
  links.GemFly(gems);
  goals_detail::SendGemCashFlow(CashFlowSource(questId), gems);
  links.ReloadAllDailyQuest();
}

std::string QuestManager::CashFlowSource(QuestId questId) {
  std::string name(ToString(questId));
  // tolower is only defined for unsigned char values and EOF, hence the cast before the call.
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return "daily_quest_" + name;
}

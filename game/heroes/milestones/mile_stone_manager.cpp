/*
 * Owns the milestone sequence from loading to purchase. Creation loads both records and fills an
 * empty sequence; a routine begun at start then waits for the battle managers, builds the rows,
 * replays the recorded purchases into MilestoneSystem and settles the tab lock, listening for new
 * stages while it is locked. Later a row calls Upgrade after taking the gold, and the purchase
 * goes into the record, the bonus system, the daily quest and an event, in that order. Register
 * and purchases live in RuntimeStorage, so rows and manager read the same data.
 */
#include "game/heroes/milestones/mile_stone_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "game/battle/level/level_manager.h"
#include "game/battle/roster/hero_manager.h"
#include "game/battle/weapon/weapon_manager.h"
#include "game/core/events/event_manager.h"
#include "game/core/game_manager.h"
#include "game/core/prefs/static_variable.h"
#include "game/core/routines/wait_for_second_cache.h"
#include "game/core/storage/runtime_storage.h"
#include "game/goals/quest_manager.h"
#include "game/heroes/milestones/mile_stone_item_ui.h"
#include "game/heroes/milestones/milestone_system.h"

namespace {
constexpr const char* kFirstUpgradeKey = "first_upgrade_milestone";
MileStoneRegister& Register() { return RuntimeStorage::mileStoneRegister(); }
MileStoneRuntime& Purchases() { return RuntimeStorage::mileStoneRuntime(); }

// The replay of purchases makes MilestoneSystem call the hero and weapon managers to recompute,
// and it skips a manager that does not exist yet; the start therefore waits for them.
bool ManagersReady() {
  return GameManager::Instance() && HeroManager::Instance() && WeaponManager::Instance() && LevelManager::Instance();
}
}  // namespace

void MileStoneManager::OnCreate() {
  Singleton<MileStoneManager>::OnCreate();
  if (!mileStoneStatic) mileStoneStatic = MileStoneStatic::Find();
  RuntimeStorage::LoadDataMileStoneRegister();
  RuntimeStorage::LoadDataUserMileStone();
  // Must come after the register is loaded, since an empty register is taken as a first run and
  // filled, and after the asset is found, since without it nothing is drawn.
  CheckMileStoneRegister();
}

void MileStoneManager::OnStart() { StartRoutine(StartMilestones()); }

void MileStoneManager::OnDestroy() {
  stageListener_.Reset();
  Singleton<MileStoneManager>::OnDestroy();
}

void MileStoneManager::CheckMileStoneRegister() {
  MileStoneRegister& reg = Register();
  if (!reg.MileStoneAdd.empty() || !mileStoneStatic) return;
  for (const MileStoneStaticItem& item : mileStoneStatic->mileStoneStaticItems) {
    // Each entry is one purchase, so the count is the limit divided by the step, rounded down: max
    // 100 with step 30 gives 3 entries. A step of zero gives none and avoids a division by zero.
    const int count = item.valuePerTime > 0 ? item.max / item.valuePerTime : 0;
    for (int n = 0; n < count; ++n)
      reg.MileStoneAdd.push_back({.level = 0, .mileStoneTypeSelected = item.mileStoneType,
                                  .mileShortDescriptionSelected = item.mileShortDescription, .state = 0});
  }
  reg.MixMileStoneRegister();
}

lb::Routine MileStoneManager::StartMilestones() {
  co_await lb::WaitSeconds(0.5f);
  co_await lb::WaitUntil(&ManagersReady);
  LoadAllMileStone();
  LoadCurrentMilestone();
  CallExcuteMileStone();
  if (isUnlockMileStone()) {
    // This call serves the player who unlocked the tab earlier: isUnlockMileStone then returns
    // true without touching the tab.
    links.CheckUnlockTab(kTabIndex, true);
  } else {
    links.CheckUnlockTab(kTabIndex, false);
    stageListener_ =
        EventManager::AddListener(GameEvent::NEXT_STAGE, {this, &MileStoneManager::ListerCheckUnLockMilestone});
  }
  started_ = true;
}

void MileStoneManager::LoadAllMileStone() {
  index = std::clamp(Purchases().GetCurrentMileStone(), 0, Register().Count());
  lb::SceneObject* parent = rowParent.TryGet();
  if (!mileStoneItemUI || !parent) return;
  const int n = Register().Count();
  // Starts at the number of rows already made, so a second call adds only missing rows and sets up
  // the old ones again.
  for (int i = static_cast<int>(mileStoneItemUIs.size()); i < n; ++i) {
    lb::SceneObject* o = mileStoneItemUI->Instantiate(parent);
    auto* row = o ? o->GetComponent<MileStoneItemUI>() : nullptr;
    if (!row) {
      lb::Log::Error("the milestone row template has no MileStoneItemUI");
      // Leaving here also skips the loop below, which needs a row for each of the n entries.
      return;
    }
    // Index and links go in before Setup runs, which reads the cost by index and the stage through
    // links.
    row->index = i;
    row->links = &links;
    mileStoneItemUIs.emplace_back(row);
    if (i == 0) StaticVariable::SetTarget(&StaticVariable::btnUpgradeMileStone, row->btnUpgrade.TryGet());
  }
  for (int i = 0; i < n; ++i) {
    const MileStoneRegisterItem& entry = Register().MileStoneAdd[static_cast<size_t>(i)];
    if (MileStoneItemUI* row = mileStoneItemUIs[static_cast<size_t>(i)].TryGet())
      row->Setup(entry.level, entry.mileStoneTypeSelected, entry.mileShortDescriptionSelected,
                 MileStoneRegister::GetCost(i));
  }
}

void MileStoneManager::LoadCurrentMilestone() {
  // A damaged purchase record may count more purchases than entries: the
  // current entry then is none, as after buying every entry.
  index = std::clamp(Purchases().GetCurrentMileStone(), 0, Register().Count());
  // The index may equal the number of entries once all are bought; the lookup then gives null and
  // the current entry is cleared.
  if (const MileStoneRegisterItem* entry = Register().GetMileStoneRegisterByIndex(index)) {
    mileStoneRegisterItem = *entry;
    cost = MileStoneRegister::GetCost(index);
  } else {
    mileStoneRegisterItem.reset();
    cost = BigNumber::ZERO;
  }
}

// Positive counts set a bonus to its total instead of adding to it, so running this again gives
// the same values. Three purchases with step 25 set the field to 0.75.
void MileStoneManager::CallExcuteMileStone() {
  lb::Ref<MilestoneSystem> system = MilestoneSystem::Instance();
  if (!system) return;
  for (const MileStoneItemRutime& e : Purchases().mileStoneItemRutimes) {
    // Never more purchases of a kind than the sequence has entries of it.
    const int n = std::min(e.buyedTime, Register().CountOf(e.mileStoneType, e.shortDescription));
    // A count of zero must not be passed on: UpgradeMilestone reads level 0 as one new purchase
    // and would grant a step.
    if (n > 0) system->UpgradeMilestone(e.shortDescription, n);
  }
}

// The event goes out last, so its listeners find the purchase recorded and the bonus applied.
// Without the asset the recorded step is 0.
void MileStoneManager::Upgrade(MileStoneType type, MileShortDescription kind, const BigNumber&, int level) {
  const int v = mileStoneStatic ? mileStoneStatic->GetMileStoneStatic(type, kind).valuePerTime : 0;
  Purchases().UpdateMilestone(type, kind, v, level);
  if (lb::Ref<MilestoneSystem> system = MilestoneSystem::Instance()) system->UpgradeMilestone(kind, 0);
  if (lb::Ref<QuestManager> quests = QuestManager::Instance())
    if (!quests->GetDailyQuestStatus(QuestId::UPGRADE_4_MILESTONE)) quests->UpdateQuest(QuestId::UPGRADE_4_MILESTONE, 1);
  if (!StaticVariable::HasPlayerPref(kFirstUpgradeKey)) StaticVariable::SavePlayerPref(kFirstUpgradeKey, 1);
  EventManager::CallEvent(GameEvent::UPGRADE_MILESTONE);
}

bool MileStoneManager::isUnlockMileStone() {
  // Either the saved key or the stage opens the tab. With no key, stage 39 stays locked and stage
  // 40 goes on to the first unlock; with the key at 1, a later run at stage 3 still passes.
  if (StaticVariable::GetPlayerPref(StaticVariable::MILESTONE) != 1 && links.StageCurrent() < kStageUnlock) return false;
  if (StaticVariable::HasPlayerPref(StaticVariable::MILESTONE)) return true;
  StaticVariable::SavePlayerPref(StaticVariable::MILESTONE, 1);
  links.CheckUnlockTab(kTabIndex, true);
  // The unlock happens once, so the stage needs no more watching. When the listener brought us
  // here, this drops the subscription during its own call.
  stageListener_.Reset();
  // Rows drawn while the tab was locked could not show their dot.
  for (auto& r : mileStoneItemUIs)
    if (MileStoneItemUI* row = r.TryGet()) row->Check();
  return true;
}

void MileStoneManager::ListerCheckUnLockMilestone() { isUnlockMileStone(); }

// With no rows built yet the answer is false.
bool MileStoneManager::isMilestoneComplete() {
  return std::any_of(mileStoneItemUIs.begin(), mileStoneItemUIs.end(),
                     [](const lb::Ref<MileStoneItemUI>& r) { return r && r->IsComplete(); });
}

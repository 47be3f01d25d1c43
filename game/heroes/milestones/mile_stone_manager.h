#pragma once
// The milestone manager: loads the two milestone records when it is made
// (drawing the sequence on a player's first run), builds one row per entry
// of the sequence, re-applies the bought bonuses, records purchases and
// unlocks the milestone tab of the quest window at stage 40 (for good: the
// key "milestone" stays across prestiges).
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/template.h"
#include "engine/routine/routine.h"
#include "game/core/balance/big_number.h"
#include "game/core/events/singleton.h"
#include "game/core/events/subscription.h"
#include "game/core/storage/milestone_data.h"
#include "game/heroes/milestones/milestone_links.h"
#include "game/heroes/milestones/milestone_static.h"

class MileStoneItemUI;

class MileStoneManager : public Singleton<MileStoneManager> {
 public:
  static constexpr int kStageUnlock = 40;
  // The milestone tab's index in the quest window.
  static constexpr int kTabIndex = 1;

  // Set by the scene builder; when empty at creation the registered asset.
  std::shared_ptr<const MileStoneStatic> mileStoneStatic;
  // The row recipe and where the rows go.
  lb::TemplatePtr mileStoneItemUI;
  lb::Ref<lb::SceneObject> rowParent;
  std::vector<lb::Ref<MileStoneItemUI>> mileStoneItemUIs;
  // The current entry: the first not yet bought by count. Empty once every
  // entry has been bought.
  int index = 0;
  std::optional<MileStoneRegisterItem> mileStoneRegisterItem;
  BigNumber cost;
  MilestoneLinks links;

  // Draws the sequence when the register is empty; otherwise nothing.
  void CheckMileStoneRegister();
  // Records a purchase the row has paid for (the price is not read) and
  // applies one step of its effect.
  void Upgrade(MileStoneType type, MileShortDescription kind, const BigNumber& price, int level);
  // Sets every bonus from the purchases recorded.
  void CallExcuteMileStone();
  void LoadAllMileStone();
  void LoadCurrentMilestone();
  // Whether the tab is unlocked; performs the first unlock when due.
  bool isUnlockMileStone();
  void ListerCheckUnLockMilestone();
  // Whether some row is not bought and affordable.
  bool isMilestoneComplete();
  // The start has built the rows and re-applied the purchases.
  bool IsStarted() const { return started_; }

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  lb::Routine StartMilestones();
  Subscription stageListener_;
  bool started_ = false;
};

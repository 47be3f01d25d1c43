#pragma once
// The achievements: twelve kinds of long-term goals, three tiers each. The
// manager loads and seeds the achievement record 2 s after it starts, takes
// the progress reports of the systems that do the counted things, tells
// reporters whether a tier is finished, unlocks the achievement tab at stage
// 160 and pays the claims in gems.
//
// Reporters skip finished tiers: for a single tier they ask
// GetArchimentStatus, for `all` they report only while IsAllTierFinished is
// false. Until the record is loaded reports are dropped.
#include <memory>
#include <string>

#include "engine/routine/routine.h"
#include "game/core/events/singleton.h"
#include "game/core/events/subscription.h"
#include "game/goals/archiment_data.h"
#include "game/goals/goals_links.h"

class ArchimentManager : public Singleton<ArchimentManager> {
 public:
  static constexpr int kStageUnlock = 160;

  // Set by the scene builder; when empty at start the registered asset is used.
  std::shared_ptr<const ArchimentDataStatic> archimentDataStatic;
  // The stage, the achievement window and its dots; bound by the scene composition.
  GoalsLinks links;
  // Whether the current report changed a tier.
  bool isNeedSave = false;

  // A single tier (first, second, max) gains exactly 1, capped at its
  // target; `all` adds `time` to each running tier of the kind, uncapped.
  // Saves when a tier changed; always refreshes the dot and the rows.
  void UpdateArchiment(ArchimentType archimentType, ArchimentLevel archimentLevel, int time);
  // True when the tier is claimable or claimed; false for a missing tier or
  // before the record is loaded.
  bool GetArchimentStatus(ArchimentType archimentType, ArchimentLevel archimentLevel);
  // True when the first, second and max tiers all answer GetArchimentStatus.
  bool IsAllTierFinished(ArchimentType archimentType);

  void CheckArchimentUnlock();
  bool isUnlockArchiment();
  // The NEXT_STAGE listener while the feature is locked.
  void ListerCheckUnLockArchiment();
  // Pushes the achievement dot on when some tier is claimable.
  void CheckArchimentDone();
  // Seeds an empty record with the first 36 static rows, running at 0.
  void CheckCreateNewArchiment();
  // The achievement dot follows whether some tier is claimable.
  void CheckRedDotNoti();
  // Applies a report to one tier (isSpecial: a single-tier report, capped).
  void ReSaveArchimentDataRuntime(ArchimentTypeAndLevel key, bool isSpecial, int time);
  // The claim of one claimable tier (its row's claim button): plays the
  // claim sound, marks it claimed and saves, credits the reward as gems
  // (saved with the wallet). Returns the tier's new state.
  ArchimentUserData ClaimArchiment(ArchimentTypeAndLevel key);

  // The cash-flow source of a claim: "archiment_PASS_LEVEL_second".
  static std::string CashFlowSource(ArchimentTypeAndLevel key);

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  lb::Routine LoadAfterDelay();
  const ArchimentDataStatic* StaticData();
  Subscription stageListener_;
};

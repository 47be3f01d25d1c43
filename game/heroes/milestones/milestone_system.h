#pragma once
// The milestone bonus record and the effects of the milestone kinds. The
// balance formulas, the heroes and the enemies read `milestoneRuntimeData`
// directly; a change of a field that something on the field already uses
// asks that side to recompute at once (hero damage or HP, enemy damage,
// the tap weapon's damage, a fractional hit on every living enemy).
#include <array>
#include <memory>
#include <vector>

#include "game/core/balance/formula_sources.h"
#include "game/core/events/singleton.h"
#include "game/core/storage/milestone_data.h"
#include "game/heroes/milestones/milestone_static.h"

class MilestoneSystem : public Singleton<MilestoneSystem> {
 public:
  using MilestoneRuntime = ::MilestoneRuntime;
  static constexpr int kKinds = 10;

  MilestoneRuntime milestoneRuntimeData;
  // The step of the asset's item at each position (position = effect index).
  std::array<int, kKinds> dataDefaultMilestone{};
  std::vector<MileStoneStaticItem> milestones;
  // Set by the scene builder; when empty at creation the milestone
  // manager's asset is used, else the registered one.
  std::shared_ptr<const MileStoneStatic> mileStoneStatic;

  // Applies a kind: level 0 is one new purchase, a positive level the
  // number of purchases recorded (the start). Skill points and hero levels
  // are granted on a purchase only: the heroes keep them in their own save.
  void UpgradeMilestone(MileShortDescription kind, int level);
  // Level 0 adds one step to the field of that index, a positive level sets
  // it to level steps.
  void SetMilestoneData(int index, int level);
  void IncreaseValueByIndex(int index, float value);
  void SetValueByIndex(int index, float value);

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void TakeSteps(const MileStoneStatic& data);
  void Refresh(int index);
};

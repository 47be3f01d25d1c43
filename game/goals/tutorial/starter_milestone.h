#pragma once
// The starter-quest panel of the tutorial canvas: the one small goal the
// tutorial runner gives with each index of a head (tap N times, raise the
// dragon to level N, reach stage N, ...). It shows the quest's text, its
// progress and, once the goal is met, a reward button that claims gold or
// crystals by itself after 3 s; 0.3 s after the claim it tells the runner,
// which hands over the next quest. Progress and a reward not yet claimed
// survive a restart in the preferences store.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/scene_object.h"
#include "engine/routine/routine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "game/core/balance/big_number.h"
#include "game/core/events/game_event.h"
#include "game/core/events/subscription.h"
#include "game/goals/tutorial/starter_milestone_links.h"
#include "game/goals/tutorial/starter_milestone_so.h"
#include "game/goals/tutorial/tutorial_records.h"

class StarterMilestone : public lb::Component {
 public:
  // The preference keys, written together by SavingData.
  static constexpr const char* kKeyEnum = "starter_milestone_enum";  // the row's kind by name; never read back
  static constexpr const char* kKeyTarget = "starter_milestone_target";  // never read back
  static constexpr const char* kKeyProcess = "starter_milestone_process";
  static constexpr const char* kKeyReward = "starter_milestone_reward";  // the reward in millions, as a float
  static constexpr float kAutoClaimSeconds = 3.0f;
  static constexpr float kReportDelay = 0.3f;

  std::shared_ptr<const StarterMilestoneSO> starterMilestones;
  // The quest the runner handed over and its text row (none when the table
  // has no row for it).
  StarterMilestoneRegister starterMilestoneRegister;
  std::optional<StarterMilestoneBase> starterMilestoneBase;
  // Progress as a fraction; 1 or more is done.
  float process = 0;
  // Worked out once when the quest is done, kept until the claim; 0 otherwise.
  BigNumber rewardValue;
  lb::Ref<lb::CanvasGroup> canvasGroup;  // the whole panel, its own
  int taptapTime = 0;  // taps counted by a tap quest
  StarterMilestoneLinks links;

  lb::Ref<lb::Text> descriptionText;
  lb::Ref<lb::Text> processText;
  lb::Ref<lb::Text> rewardText;
  lb::Ref<lb::SceneObject> processBtn;  // the plate the reward button covers once the goal is met
  lb::Ref<lb::CanvasGroup> canvasRewardBtn;
  lb::Ref<lb::Image> processSlider;  // filled to `process`

  lb::RoutineHandle corClaim;  // the pending auto-claim
  // A claim is under way: claims are ignored until the next completion (and
  // before the first, when there is nothing to claim).
  bool isClaiming = true;
  // A quest is on the panel, from its start until the panel has faded out
  // after the claim.
  bool isQuestRunning = false;

  // The runner hands over the quest of its current index; `description` is
  // the text of a stage quest that has no authored row.
  void SetMilestoneID(StarterMilestoneRegister reg, std::string description);
  // The reward button's action and the end of the auto-claim.
  void Claim();

  // What the panel shows as progress for its current quest.
  std::string ProgressText() const;

 protected:
  void OnCreate() override;
  void OnShow() override;

 private:
  lb::Routine LastSetMilestoneID(StarterMilestoneRegister reg, std::optional<StarterMilestoneBase> row);
  void StartMilestone(StarterMilestoneID kind);
  lb::Routine SetupUI();
  lb::Routine UpdateDoneUI();
  lb::Routine AutoClaim();
  void FadeEffect();
  void FadeRewardButton(bool shown);
  void HideCanvas();
  void UpdateProcessUI();
  void SavingData();
  void Listen(GameEvent event, void (StarterMilestone::*handler)());
  void RemoveListeners() { listeners_.clear(); }
  void Complete();
  // process = value / target; true when the target is met.
  bool Progress(int value);
  // The goal is met: listeners off, the reward shown.
  void Finish();
  int Target() const { return starterMilestoneBase ? starterMilestoneBase->target : 0; }

  // The handlers, one per kind that listens.
  void AddTapTime();
  void KillBoss();
  void KillBoss60();
  void KillBoss10();
  void UpgradeDragon();
  void ReachStage();
  void LevelupHero();
  void CollectGoldNew();
  void KillEnemy();

  // Kills counted by a kill quest, whole: a fraction added up per kill can
  // fall short of 1 and finish a kill late.
  int killCount_ = 0;
  // A quest restored done at show, waiting for the runner to hand it over
  // again: its reward is shown then, when the register it reads is there.
  bool restoredDone_ = false;
  // Set by the claim, cleared when the next quest starts.
  bool claimed_ = false;
  bool missingTableLogged_ = false;
  lb::RoutineHandle handOver_;
  std::vector<Subscription> listeners_;
};

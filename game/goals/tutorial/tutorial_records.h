#pragma once
// The guided tutorial's authored records. The tutorial is a list of heads
// (chapters); a head opens at a stage and a prestige count and holds two
// parallel lists: follow sequences (pointer steps the player presses one
// after another) and starter quests. Index i of a head pairs sequence i with
// quest i. The editor fields come from assets/data/tutorial/tutorial.json;
// the callback fields are never authored: the runner binds the code
// conditions into them at its start (in memory only, for the run).
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/data_node.h"
#include "engine/core/enum_names.h"
#include "engine/core/math.h"

namespace lb {
class SceneObject;
}

// What a pointer step makes the player press.
enum class FollowButton : int {
  NONE = 0,  // nothing; a step with this target ends its sequence
  NO_BUTTON = 1,  // no pointer; the step's own action ends the step
  HERO_TAB = 2,
  UPGRADE_BTN = 3,
  BUY_HERO_BTN = 4,
  AVAILABLE_HERO_BTN = 5,
  BUY_BTN = 6,
  ACTIVE_SKILL_BTN = 7,
  MERCHANT_BTN = 8,
  ARTIFACT_TAB = 9,
  SHOP_BTN = 10,
  PRESTIGE_BTN = 11,
  OPEN_ARTIFACT_BTN = 12,
  OPEN_BOX_SHOP = 13,
  CHANGE_SIZE_DETAIL = 14,
  QUEST = 15,
  TAB_MILESTONE = 16,
  UPGRADE_MILESTONE = 17,
  CHEST_BUTTON = 18,  // never resolves
  SIMPLE_TAB = 19,
  SPIN_TAB = 20,
  SPIN_SCENE = 21,
  SPIN_PLAY = 22,
  HERO_ICON_ARCHER = 23,
  BTN_SLOT_ITEM = 24,
  EQUIP_ITEM = 25,
  SKILL_TAB = 26,
  SKILL_ICON_UI = 27,
  UPGRADE_SKILL_BUTTON = 28,
  PRESTIGE_ACCEPT = 29,
  ITEM_TAB = 30,
  SHOTCUT_GOLDBAG = 31,
  BUTTON_FREE_CLAIM = 32,
  SHOTCUT_AUTOTAP = 33,
  SCROLL_DOWN = 34,
  SHOTCUT_LOGIN_7DAYS = 35,
  CHECKIN_FIRST_DAY = 36,
  EVOLVE_HERO = 37,
  EXPAND_BUTTON_ARTIFACT = 38,
  HIDE_ARCHER = 39,
  HIDE_ASSASIN = 40,
};

inline constexpr auto kFollowButtonNames = lb::MakeEnumNames<FollowButton>({
    {"NONE", FollowButton::NONE},
    {"NO_BUTTON", FollowButton::NO_BUTTON},
    {"HERO_TAB", FollowButton::HERO_TAB},
    {"UPGRADE_BTN", FollowButton::UPGRADE_BTN},
    {"BUY_HERO_BTN", FollowButton::BUY_HERO_BTN},
    {"AVAILABLE_HERO_BTN", FollowButton::AVAILABLE_HERO_BTN},
    {"BUY_BTN", FollowButton::BUY_BTN},
    {"ACTIVE_SKILL_BTN", FollowButton::ACTIVE_SKILL_BTN},
    {"MERCHANT_BTN", FollowButton::MERCHANT_BTN},
    {"ARTIFACT_TAB", FollowButton::ARTIFACT_TAB},
    {"SHOP_BTN", FollowButton::SHOP_BTN},
    {"PRESTIGE_BTN", FollowButton::PRESTIGE_BTN},
    {"OPEN_ARTIFACT_BTN", FollowButton::OPEN_ARTIFACT_BTN},
    {"OPEN_BOX_SHOP", FollowButton::OPEN_BOX_SHOP},
    {"CHANGE_SIZE_DETAIL", FollowButton::CHANGE_SIZE_DETAIL},
    {"QUEST", FollowButton::QUEST},
    {"TAB_MILESTONE", FollowButton::TAB_MILESTONE},
    {"UPGRADE_MILESTONE", FollowButton::UPGRADE_MILESTONE},
    {"CHEST_BUTTON", FollowButton::CHEST_BUTTON},
    {"SIMPLE_TAB", FollowButton::SIMPLE_TAB},
    {"SPIN_TAB", FollowButton::SPIN_TAB},
    {"SPIN_SCENE", FollowButton::SPIN_SCENE},
    {"SPIN_PLAY", FollowButton::SPIN_PLAY},
    {"HERO_ICON_ARCHER", FollowButton::HERO_ICON_ARCHER},
    {"BTN_SLOT_ITEM", FollowButton::BTN_SLOT_ITEM},
    {"EQUIP_ITEM", FollowButton::EQUIP_ITEM},
    {"SKILL_TAB", FollowButton::SKILL_TAB},
    {"SKILL_ICON_UI", FollowButton::SKILL_ICON_UI},
    {"UPGRADE_SKILL_BUTTON", FollowButton::UPGRADE_SKILL_BUTTON},
    {"PRESTIGE_ACCEPT", FollowButton::PRESTIGE_ACCEPT},
    {"ITEM_TAB", FollowButton::ITEM_TAB},
    {"SHOTCUT_GOLDBAG", FollowButton::SHOTCUT_GOLDBAG},
    {"BUTTON_FREE_CLAIM", FollowButton::BUTTON_FREE_CLAIM},
    {"SHOTCUT_AUTOTAP", FollowButton::SHOTCUT_AUTOTAP},
    {"SCROLL_DOWN", FollowButton::SCROLL_DOWN},
    {"SHOTCUT_LOGIN_7DAYS", FollowButton::SHOTCUT_LOGIN_7DAYS},
    {"CHECKIN_FIRST_DAY", FollowButton::CHECKIN_FIRST_DAY},
    {"EVOLVE_HERO", FollowButton::EVOLVE_HERO},
    {"EXPAND_BUTTON_ARTIFACT", FollowButton::EXPAND_BUTTON_ARTIFACT},
    {"HIDE_ARCHER", FollowButton::HIDE_ARCHER},
    {"HIDE_ASSASIN", FollowButton::HIDE_ASSASIN},
});
static_assert(kFollowButtonNames.NamesEachOnce(FollowButton::NONE, FollowButton::HIDE_ASSASIN));

// The kinds of starter quest.
enum class StarterMilestoneID : int {
  TAP_TAP = 0,
  KILL_BOSS = 1,
  BUY_HERO = 2,
  UPGRADE_DRAGON = 3,
  PASS_STAGE = 4,
  LEVEL_UP_HERO = 5,
  REACH_STAGE = 6,
  COLLECT_GOLD = 7,
  NONE = 8,  // no quest: the index's quest counts as done at once
  KILL_BOSS_60 = 9,
  KILL_BOSS_10 = 10,
  UPGRADE_DRAGON_6 = 11,
  REACH_STAGE_40 = 12,
  REACH_STAGE_60 = 13,
  REACH_STAGE_115 = 14,
  KILL_ENERMY = 15,
  KILL_ENERMY_10_2 = 16,
};

inline constexpr auto kStarterMilestoneIdNames = lb::MakeEnumNames<StarterMilestoneID>({
    {"TAP_TAP", StarterMilestoneID::TAP_TAP},
    {"KILL_BOSS", StarterMilestoneID::KILL_BOSS},
    {"BUY_HERO", StarterMilestoneID::BUY_HERO},
    {"UPGRADE_DRAGON", StarterMilestoneID::UPGRADE_DRAGON},
    {"PASS_STAGE", StarterMilestoneID::PASS_STAGE},
    {"LEVEL_UP_HERO", StarterMilestoneID::LEVEL_UP_HERO},
    {"REACH_STAGE", StarterMilestoneID::REACH_STAGE},
    {"COLLECT_GOLD", StarterMilestoneID::COLLECT_GOLD},
    {"NONE", StarterMilestoneID::NONE},
    {"KILL_BOSS_60", StarterMilestoneID::KILL_BOSS_60},
    {"KILL_BOSS_10", StarterMilestoneID::KILL_BOSS_10},
    {"UPGRADE_DRAGON_6", StarterMilestoneID::UPGRADE_DRAGON_6},
    {"REACH_STAGE_40", StarterMilestoneID::REACH_STAGE_40},
    {"REACH_STAGE_60", StarterMilestoneID::REACH_STAGE_60},
    {"REACH_STAGE_115", StarterMilestoneID::REACH_STAGE_115},
    {"KILL_ENERMY", StarterMilestoneID::KILL_ENERMY},
    {"KILL_ENERMY_10_2", StarterMilestoneID::KILL_ENERMY_10_2},
});
static_assert(kStarterMilestoneIdNames.NamesEachOnce(StarterMilestoneID::TAP_TAP, StarterMilestoneID::KILL_ENERMY_10_2));

using TutorialPredicate = std::function<bool()>;
using TutorialAction = std::function<void()>;

// One pointer step.
struct FollowStep {
  TutorialPredicate required;  // never consulted; kept for the data's shape
  TutorialPredicate pass;  // the step is already satisfied: skipped (its exception still runs)
  TutorialAction exception;  // run when the step is reached, shown or skipped
  TutorialAction callbackButton;  // run on the press, before the step's clean-up
  FollowButton targetGO = FollowButton::NONE;
  lb::Vec2 handPos{};  // world offset from the target to the hand
  int handRotate = 0;  // degrees about the screen's normal
  std::string txtdes;  // blank shows no bubble
  lb::Vec2 desPos{};  // the bubble's anchored position

  bool Pass() const { return pass && pass(); }
  void RunException() const {
    if (exception) exception();
  }
  void SetPass(TutorialPredicate p) { pass = std::move(p); }
  void SetException(TutorialAction a) { exception = std::move(a); }
  void SetCallBack(TutorialAction a) { callbackButton = std::move(a); }
  void Reset() { targetGO = FollowButton::NONE; }
};

// One follow sequence.
struct FollowIndex {
  TutorialPredicate pass;  // holds as the sequence is about to start: skipped, counted done
  TutorialPredicate required;  // unset: no wait; set: the sequence waits until it holds
  TutorialAction exception;  // run once as the sequence starts
  std::vector<FollowStep> FollowSteps;

  bool Pass() const { return pass && pass(); }
  bool HasRequired() const { return static_cast<bool>(required); }
  bool Required() const { return !required || required(); }
  void RunException() const {
    if (exception) exception();
  }
  void SetPass(TutorialPredicate p) { pass = std::move(p); }
  void SetRequired(TutorialPredicate p) { required = std::move(p); }
  void SetException(TutorialAction a) { exception = std::move(a); }
};

// One starter quest of a head.
struct StarterMilestoneRegister {
  StarterMilestoneID starterMilestoneID = StarterMilestoneID::NONE;
  int target = 0;  // with the kind, selects the quest's text row
  int rewardType = 0;  // 0 gold, 2 crystals, any other value no reward
  int rewardValue = 0;  // crystals, for reward type 2
  float multiplyReward = 0;  // gold, for reward type 0: times the current stage's gold value
  TutorialPredicate pass;  // holds as the quest is about to be given: skipped, no reward

  bool Pass() const { return pass && pass(); }
  void SetPass(TutorialPredicate p) { pass = std::move(p); }
  void ChangeQuest(int newTarget) { target = newTarget; }
};

// A chapter of the tutorial.
struct TutorialHead {
  int prestigeTime = 0;  // the prestige count it opens at (exactly)
  int stage = 0;  // the stage it opens from
  std::vector<FollowIndex> followIndexs;
  std::vector<StarterMilestoneRegister> milestoneRegisters;

  bool HasFollow(int index) const { return index >= 0 && index < static_cast<int>(followIndexs.size()); }
  bool HasMilestone(int index) const { return index >= 0 && index < static_cast<int>(milestoneRegisters.size()); }
  // The register at the index; a default (kind NONE) one beyond the list.
  StarterMilestoneRegister GetMilestoneRegisterStepByIndex(int index) const {
    return HasMilestone(index) ? milestoneRegisters[index] : StarterMilestoneRegister{};
  }
};

// The tutorial data asset. The binders address a record by head, sequence or
// register and step number and throw std::out_of_range when the authored data
// lacks it, so a binding that does not fit the data fails at the start.
struct TutorialSO {
  std::vector<TutorialHead> tutorialHeads;

  static constexpr const char* kAssetKey = "tutorial/tutorial";
  // Reads and checks the asset: every step inside a sequence has a target
  // other than NONE and CHEST_BUTTON.
  static TutorialSO Load(const lb::DataNode& root);

  int HeadCount() const { return static_cast<int>(tutorialHeads.size()); }
  TutorialHead& Head(int head);
  FollowIndex& Follow(int head, int follow);
  FollowStep& Step(int head, int follow, int step);
  StarterMilestoneRegister& Register(int head, int reg);

  void SetRequired(int head, int follow, TutorialPredicate p) { Follow(head, follow).SetRequired(std::move(p)); }
  void SetPassCondition(int head, int follow, int step, TutorialPredicate p) {
    Step(head, follow, step).SetPass(std::move(p));
  }
  void SetPassCondition(int head, int follow, TutorialPredicate p) { Follow(head, follow).SetPass(std::move(p)); }
  void SetPassQuest(int head, int reg, TutorialPredicate p) { Register(head, reg).SetPass(std::move(p)); }
  void SetException(int head, int follow, int step, TutorialAction a) {
    Step(head, follow, step).SetException(std::move(a));
  }
  void SetException(int head, int follow, TutorialAction a) { Follow(head, follow).SetException(std::move(a)); }
  void SetCallBack(int head, int follow, int step, TutorialAction a) {
    Step(head, follow, step).SetCallBack(std::move(a));
  }
  void CustomeQuest(int head, int reg, int target) { Register(head, reg).ChangeQuest(target); }
};

// Finds a pointer target's live object at the moment of the call (nothing
// while it does not exist yet: a popup not built, a list without rows).
// Bound in the scene composition, where every screen is known; unbound,
// nothing resolves.
struct TutorialTargetLinks {
  std::function<lb::SceneObject*(FollowButton)> resolve;

  lb::SceneObject* GetTarget(FollowButton b) const {
    if (b == FollowButton::NONE || b == FollowButton::NO_BUTTON || b == FollowButton::CHEST_BUTTON) return nullptr;
    return resolve ? resolve(b) : nullptr;
  }
};

/*
 * Reads the tutorial asset into records and hands those records out by number. Load fills only the
 * authored fields and leaves the callbacks empty; the setters in the header then reach a record
 * through Head, Follow, Step or Register and bind into it in place. Numbers are positions in the
 * authored lists, so inserting or reordering entries shifts what a binding hits.
 */
#include "game/goals/tutorial/tutorial_records.h"

#include <stdexcept>

namespace {

// Builds the exception without throwing it, so the throw stays visible at each caller.
std::out_of_range Missing(const std::string& what) {
  return std::out_of_range("the tutorial data has no " + what);
}

// An absent key gives (0, 0); [12, -30] gives x 12 and y -30.
lb::Vec2 ReadVec2(const lb::DataNode& n, std::string_view key) {
  std::optional<lb::DataNode> v = n.Optional(key);
  if (!v) return {};
  std::vector<lb::DataNode> xy = v->AsArray(2, 2);
  return {xy[0].AsFloat(), xy[1].AsFloat()};
}

FollowStep LoadStep(const lb::DataNode& n) {
  FollowStep s;
  // NO_BUTTON passes the check below, as such a step is ended by its own action. NONE can still
  // appear later, through FollowStep::Reset.
  s.targetGO = n.Enum("targetGO", kFollowButtonNames);
  if (s.targetGO == FollowButton::NONE || s.targetGO == FollowButton::CHEST_BUTTON)
    n["targetGO"].Fail("a step inside a sequence needs a target that can be pressed");
  s.handPos = ReadVec2(n, "handPos");
  s.handRotate = n.IntOr("handRotate", 0, -360, 360);
  s.txtdes = n.StringOr("txtdes", "");
  s.desPos = ReadVec2(n, "desPos");
  return s;
}

StarterMilestoneRegister LoadRegister(const lb::DataNode& n) {
  StarterMilestoneRegister r;
  r.starterMilestoneID = n.Enum("starterMilestoneID", kStarterMilestoneIdNames);
  r.target = n.IntOr("target", 0);
  // Not limited to known kinds, since a value other than 0 and 2 simply means no reward.
  r.rewardType = n.IntOr("rewardType", 0);
  r.rewardValue = n.IntOr("rewardValue", 0, 0);
  r.multiplyReward = n.FloatOr("multiplyReward", 0, 0);
  return r;
}

}  // namespace

TutorialSO TutorialSO::Load(const lb::DataNode& root) {
  TutorialSO so;
  for (const lb::DataNode& h : root.Array("tutorialHeads", 1)) {
    TutorialHead head;
    head.prestigeTime = h.IntOr("prestigeTime", 0, 0);
    head.stage = h.IntOr("stage", 0, 0);
    // The two lists are read independently and may differ in length. With three sequences and one
    // quest, indexes 1 and 2 get a default register of kind NONE from
    // GetMilestoneRegisterStepByIndex.
    if (std::optional<lb::DataNode> follows = h.Optional("followIndexs")) {
      for (const lb::DataNode& f : follows->AsArray()) {
        FollowIndex follow;
        for (const lb::DataNode& s : f.Array("FollowSteps", 1)) follow.FollowSteps.push_back(LoadStep(s));
        head.followIndexs.push_back(std::move(follow));
      }
    }
    if (std::optional<lb::DataNode> regs = h.Optional("milestoneRegisters"))
      for (const lb::DataNode& r : regs->AsArray()) head.milestoneRegisters.push_back(LoadRegister(r));
    so.tutorialHeads.push_back(std::move(head));
  }
  return so;
}

// The reference points into the vector, so it holds only until tutorialHeads is resized or
// replaced.
TutorialHead& TutorialSO::Head(int head) {
  if (head < 0 || head >= HeadCount()) throw Missing("head " + std::to_string(head));
  return tutorialHeads[head];
}

FollowIndex& TutorialSO::Follow(int head, int follow) {
  TutorialHead& h = Head(head);
  if (!h.HasFollow(follow))
    throw Missing("sequence " + std::to_string(follow) + " in head " + std::to_string(head));
  return h.followIndexs[follow];
}

// Follow runs first, so a bad head or sequence is reported before the step is looked at. With
// three steps, 0 to 2 are accepted and 3 throws.
FollowStep& TutorialSO::Step(int head, int follow, int step) {
  FollowIndex& f = Follow(head, follow);
  if (step < 0 || step >= static_cast<int>(f.FollowSteps.size()))
    throw Missing("step " + std::to_string(step) + " in head " + std::to_string(head) + ", sequence " +
                  std::to_string(follow));
  return f.FollowSteps[step];
}

// Unlike GetMilestoneRegisterStepByIndex, which returns a copy, this gives the stored register, so
// a bound condition or changed target stays.
StarterMilestoneRegister& TutorialSO::Register(int head, int reg) {
  TutorialHead& h = Head(head);
  if (!h.HasMilestone(reg))
    throw Missing("starter quest " + std::to_string(reg) + " in head " + std::to_string(head));
  return h.milestoneRegisters[reg];
}

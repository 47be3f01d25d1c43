// The tutorial's runner on small data made here: which head and index it
// plays, what it stores, when it hands a quest to the panel, and what its
// overlay does to the screen and the back key.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_system.h"
#include "game/core/events/event_manager.h"
#include "game/core/prefs/game_prefs.h"
#include "game/core/prefs/static_variable.h"
#include "game/goals/tutorial/tutorial_new.h"
#include "game/goals/tutorial/tutorial_overlay_builder.h"
#include "tests/game_core/storage/storage_fixture.h"

namespace {

using B = FollowButton;
using Q = StarterMilestoneID;

// ---- Data ----------------------------------------------------------------

FollowStep Step(B target, std::string text = "", lb::Vec2 handPos = {}) {
  FollowStep s;
  s.targetGO = target;
  s.txtdes = std::move(text);
  s.handPos = handPos;
  return s;
}

// A sequence made with passes set is skipped as already done; otherwise its own default condition
// is left in place.
FollowIndex Sequence(std::vector<FollowStep> steps, bool passes = false) {
  FollowIndex f;
  f.FollowSteps = std::move(steps);
  if (passes) f.SetPass([] { return true; });
  return f;
}

StarterMilestoneRegister Quest(Q kind = Q::TAP_TAP, int target = 10) {
  StarterMilestoneRegister r;
  r.starterMilestoneID = kind;
  r.target = target;
  return r;
}

// The defaults of stage 0 and prestige 0 leave a head open to the fixture's player, who starts at
// stage 1 with no prestige.
TutorialHead Head(std::vector<FollowIndex> follows, std::vector<StarterMilestoneRegister> quests, int stage = 0,
                  int prestige = 0) {
  TutorialHead h;
  h.stage = stage;
  h.prestigeTime = prestige;
  h.followIndexs = std::move(follows);
  h.milestoneRegisters = std::move(quests);
  return h;
}

// Heads that open at once and hold nothing, up to the head a test is about.
std::vector<TutorialHead> EmptyHeads(int n) {
  // They fill the places in front, so that the head under test gets the index that the runner's
  // special case looks for.
  return std::vector<TutorialHead>(n, Head({}, {Quest(Q::NONE)}));
}

// One quest as the panel received it, with the runner's head and index at that moment. They are
// copied because the runner moves on before a test looks.
struct Handed {
  int head, index;
  Q kind;
};

// ---- The screen ---------------------------------------------------------------

class TutorialRunnerTest : public storage_test::StorageTest {
 protected:
  // Points measured from the top left with y going down, used both to place a button and to press
  // it. The buttons are 120 high and at least 400 apart, so a press can hit only one of them.
  static constexpr lb::Vec2 kTargetAt{540, 700};
  static constexpr lb::Vec2 kOtherAt{540, 1100};
  static constexpr lb::Vec2 kMenuAt{540, 1850};

  // The screen is not built here: a test may store keys first and then call Start with its own
  // heads, and the runner picks those keys up.
  void SetUp() override { GamePrefs::UseFolder(dir); }
  void TearDown() override {
    // The runner cleans up as the engine goes, after this fixture's own
    // members: its links must not reach back into them then.
    if (lb::Ref<TutorialNew> live = TutorialNew::Instance()) live->links = TutorialLinks{};
    GamePrefs::UseFolder({});
  }

  // A main screen: a root canvas with a pointed button, a button beside it
  // and one on the menu bar, and the tutorial canvas above them.
  void Start(std::vector<TutorialHead> heads) {
    engine.Scenes().Register(1, "main", [](lb::Scene&) {});
    engine.Scenes().LoadNow(1);
    lb::SceneObject* root = lb::SceneObject::Create("Canvas");
    root->AddComponent<lb::Canvas>();
    root->AddComponent<lb::UiRaycaster>();
    target = AddButton(root, "Target", kTargetAt);
    other = AddButton(root, "Other", kOtherAt);
    menu = AddButton(root, "Menu", kMenuAt);
    lb::SceneObject* tutorialCanvas = lb::CreateUiObject("TutorialCanvas", root);
    lb::RectOf(*tutorialCanvas).Stretch();
    auto* c = tutorialCanvas->AddComponent<lb::Canvas>();
    // The overlay is a child of the root canvas, so it needs its own sorting to lie above the
    // buttons and take the presses beside the raised target.
    c->overrideSorting = true;
    c->sortingOrder = 200;
    tutorialCanvas->AddComponent<lb::UiRaycaster>();

    runner = TutorialOverlayBuilder::Build(*tutorialCanvas);
    // The heads and links go in before the first frame is run, because the runner has already
    // handed out its first quest when Start returns.
    runner->TutorialSO.tutorialHeads = std::move(heads);
    TutorialLinks& l = runner->links;
    l.offlinePopupActive = [this] { return offlinePending; };
    l.setMilestoneID = [this](const StarterMilestoneRegister& r, const std::string&) {
      // Reads the runner's position during the call, which is what lets a test tell a quest given
      // for index 1 from one given late for index 0.
      handed.push_back({runner->tutIndex, runner->followIndex, r.starterMilestoneID});
    };
    // Knows two buttons, one in the main area and one on the menu bar; for any other target it
    // finds nothing.
    l.targets.resolve = [this](B b) -> lb::SceneObject* {
      if (b == B::UPGRADE_BTN) return &target->Owner();
      if (b == B::HERO_TAB) return &menu->Owner();
      return nullptr;
    };
    // Stage and prestige are read through the fixture when asked, so a test changes the field
    // first and raises the event after it.
    l.stageCurrent = [this] { return stage; };
    l.prestigeCount = [this] { return prestiges; };
    l.setBackKey = [this](bool on) { backKey = on; };
    // Runs the runner's start, after which tests check the handed quests without waiting further.
    engine.RunFrames(2);
  }
  // The next start of the game, with only the stored keys kept.
  void Restart(std::vector<TutorialHead> heads) {
    // The store is closed before the engine is replaced, so the new run reads back what was saved.
    // Stage, prestiges, the pending offer and the back key state are fixture fields and keep their
    // values.
    GamePrefs::Close();
    NewEngine();
    handed.clear();
    clicks.clear();
    Start(std::move(heads));
  }

  lb::Button* AddButton(lb::SceneObject* parent, const std::string& name, lb::Vec2 at) {
    lb::SceneObject* o = lb::CreateUiObject(name, parent);
    // The anchor is the top left corner, where y grows upwards, so the y of the point is negated:
    // a button at 700 is placed at -700.
    lb::RectOf(*o).Place({0, 1}, {at.x, -at.y}, {240, 120});
    o->AddComponent<lb::Image>();
    auto* b = o->AddComponent<lb::Button>();
    // The name is copied into the listener, since the parameter is gone by the time the button is
    // clicked. The list shows the order of clicks as well as their number.
    b->onClick.AddListener([this, name] { clicks.push_back(name); });
    return b;
  }
  // Down and up are given a frame each, so the button sees a press and then its release and not
  // both at once.
  void Press(lb::Vec2 p) {
    lb::Input::Get().QueuePointerReference(0, lb::PointerPhase::Down, p);
    engine.RunFrame();
    lb::Input::Get().QueuePointerReference(0, lb::PointerPhase::Up, p);
    engine.RunFrame();
  }
  // Counts 60 frames to the second and adds one, so that cutting off the fraction cannot stop
  // short of the asked time: 0.5 s runs 31 frames.
  void Seconds(float s) { engine.RunFrames(static_cast<int>(s * 60) + 1); }
  // For tests that play several cases in one body: whatever one case stored would decide where the
  // next one starts.
  static void ClearPrefs() {
    GamePrefs::Store().DeleteAll();
    GamePrefs::Flush();
  }
  static int Key(const char* key) { return StaticVariable::GetPlayerPref(key); }
  // The pointed step is on screen: the hand shows and the target is raised.
  bool Pointing() const {
    // The runner raises a target by giving it a canvas of its own, so the presence of that
    // component tells whether the target is raised.
    return runner->hand->ActiveSelf() && target->Owner().GetComponent<lb::Canvas>() != nullptr;
  }
  // Nothing of a sequence is left on screen.
  void ExpectScreenGivenBack() {
    // Lets the overlay go before its end state is checked, so this helper cannot show that
    // something was given back at once.
    Seconds(0.3f);
    EXPECT_TRUE(backKey);
    EXPECT_FALSE(runner->isFollowing);
    EXPECT_FALSE(runner->canvasGroup->blocksRaycasts);
    EXPECT_FLOAT_EQ(runner->canvasGroup->alpha, 0);
    EXPECT_FALSE(runner->hand->ActiveSelf());
    EXPECT_EQ(target->Owner().GetComponent<lb::Canvas>(), nullptr) << "the raised canvas is taken off again";
  }

  TutorialNew* runner = nullptr;
  lb::Button* target = nullptr;
  lb::Button* other = nullptr;
  lb::Button* menu = nullptr;
  std::vector<Handed> handed;
  std::vector<std::string> clicks;
  bool offlinePending = false;
  bool backKey = true;
  int stage = 1;
  int prestiges = 0;
};

TEST_F(TutorialRunnerTest, AFreshInstallPlaysHeadZeroIndexZeroAndOnlyTheRaisedTargetTakesAPress) {
  // Head 0 opens whatever its stage says: only later heads are gated.
  std::vector<TutorialHead> heads{
      Head({Sequence({Step(B::UPGRADE_BTN, "Tap to level up", {30, -40}), Step(B::HERO_TAB, "  ")})}, {Quest()}, 50)};
  Start(heads);
  // The quest is handed over along with the start of the sequence and does not wait for it to be
  // played.
  ASSERT_EQ(handed.size(), 1u);
  EXPECT_EQ(handed[0].head, 0);
  EXPECT_EQ(handed[0].index, 0);
  EXPECT_FALSE(runner->isFollowing) << "the sequence waits 0.3 s first";

  Seconds(0.3f + 0.5f + 0.2f);
  ASSERT_TRUE(runner->isFollowing);
  EXPECT_FALSE(backKey);
  EXPECT_TRUE(Pointing());
  EXPECT_FLOAT_EQ(runner->canvasGroup->alpha, 1);
  lb::Vec2 hand = runner->hand->Position(), at = target->Owner().Position();
  // The step's hand position is an offset from the target: (30, -40) puts the hand 30 to the right
  // of it and 40 below.
  EXPECT_NEAR(hand.x, at.x + 30, 0.01f);
  EXPECT_NEAR(hand.y, at.y - 40, 0.01f);
  EXPECT_TRUE(runner->subTut->ActiveSelf());
  EXPECT_EQ(runner->tmeshDes->text, "Tap to level up");

  // The mask swallows the press beside the target; the target takes its own.
  Press(kOtherAt);
  EXPECT_TRUE(clicks.empty());
  // Two masks cover the screen, one over the main area and one over the menu bar, and each point
  // is caught by its own.
  EXPECT_EQ(lb::UiSystem::Get().RaycastPointer(kOtherAt)->Name(), "MainBackground");
  EXPECT_EQ(lb::UiSystem::Get().RaycastPointer(kMenuAt)->Name(), "BottomBackground");
  Press(kTargetAt);
  EXPECT_EQ(clicks, std::vector<std::string>{"Target"});
  EXPECT_TRUE(runner->isNextFollowStep);

  // The second step points at the menu bar; its blank text shows no bubble.
  Seconds(0.5f + 0.2f);
  EXPECT_FALSE(runner->subTut->ActiveSelf());
  EXPECT_NE(menu->Owner().GetComponent<lb::Canvas>(), nullptr);
  Press(kMenuAt);
  EXPECT_EQ(clicks, (std::vector<std::string>{"Target", "Menu"}));
  // The sequence counts as done only with its last press; the quest has a status key of its own,
  // still 0 below.
  EXPECT_EQ(Key(TutorialNew::kFollowStatusKey), 1);
  ExpectScreenGivenBack();
  Press(kOtherAt);
  EXPECT_EQ(clicks.back(), "Other") << "the overlay lets touches through once the sequence is over";

  EXPECT_EQ(Key(TutorialNew::kMilestoneStatusKey), 0) << "the quest is still to be done";
  runner->CompleteOneStarterMilestone();
  EXPECT_EQ(Key(TutorialNew::kMilestoneStatusKey), 1);
  // The head has one sequence and one quest, so index 0 is its last and there is no next head to
  // move on to.
  EXPECT_EQ(Key(TutorialNew::kFollowIndexKey), 0) << "an exhausted head keeps its last finished index";
}

TEST_F(TutorialRunnerTest, ASequenceThatAlreadyPassesIsDoneWithoutShowingAndItsQuestIsStillGiven) {
  // The step would point at a real button, so a hand that stays hidden is due to the pass and not
  // to a missing target.
  Start({Head({Sequence({Step(B::UPGRADE_BTN)}, true)}, {Quest()})});
  Seconds(1.5f);
  EXPECT_FALSE(runner->isFollowing);
  EXPECT_FALSE(runner->hand->ActiveSelf());
  EXPECT_EQ(Key(TutorialNew::kFollowStatusKey), 1);
  ASSERT_EQ(handed.size(), 1u);
  EXPECT_EQ(handed[0].kind, Q::TAP_TAP);
}

TEST_F(TutorialRunnerTest, AHeadWithThreeSequencesAndFiveQuestsPlaysTheLastTwoIndexesAsQuestsOnly) {
  // A head has as many indexes as the longer of its two lists, here five. The sequences pass by
  // themselves, so only the quests hold each index.
  std::vector<FollowIndex> follows(3, Sequence({Step(B::UPGRADE_BTN)}, true));
  std::vector<StarterMilestoneRegister> quests{Quest(Q::TAP_TAP, 1), Quest(Q::KILL_BOSS, 2), Quest(Q::BUY_HERO, 3),
                                               Quest(Q::PASS_STAGE, 4), Quest(Q::COLLECT_GOLD, 5)};
  // The second head asks for stage 99 while the player is at 1, so finishing the last quest has to
  // leave the runner on head 0.
  Start({Head(follows, quests), Head({}, {Quest()}, 99)});
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    ASSERT_EQ(handed.size(), static_cast<size_t>(i + 1));
    EXPECT_EQ(handed.back().index, i);
    EXPECT_EQ(handed.back().kind, quests[i].starterMilestoneID);
    EXPECT_EQ(Key(TutorialNew::kFollowIndexKey), i);
    EXPECT_EQ(Key(TutorialNew::kFollowStatusKey), 1) << "skipped, or absent from index 3 on";
    EXPECT_EQ(Key(TutorialNew::kMilestoneStatusKey), 0);
    // Moves to the next index within the call: the next turn of the loop finds the new quest
    // handed over without a frame in between.
    runner->CompleteOneStarterMilestone();
  }
  EXPECT_EQ(handed.size(), 5u);
  // With the head used up the stored index stays at the last one, 4, and does not go on to 5.
  EXPECT_EQ(Key(TutorialNew::kFollowIndexKey), 4);
  EXPECT_EQ(Key(TutorialNew::kTutIndexKey), 0) << "the next head waits for its stage";
}

TEST_F(TutorialRunnerTest, AHeadExhaustedAtStage49OpensTheNextWithTheWaveOfStage50) {
  stage = 49;
  Start({Head({}, {Quest()}), Head({}, {Quest(Q::KILL_BOSS)}, 50)});
  // Uses up head 0 while the gate of head 1 is still closed, so from here on only a new wave can
  // open it.
  runner->CompleteOneStarterMilestone();
  EventManager::CallEvent(GameEvent::NEXT_STAGE);
  EXPECT_EQ(runner->tutIndex, 0);
  EXPECT_EQ(handed.size(), 1u);

  // The stage changes before the event, because the runner asks for it while handling the event.
  stage = 50;
  EventManager::CallEvent(GameEvent::NEXT_STAGE);
  EXPECT_EQ(runner->tutIndex, 1);
  EXPECT_EQ(Key(TutorialNew::kTutIndexKey), 1);
  // The index starts again at 0 in the new head.
  EXPECT_EQ(Key(TutorialNew::kFollowIndexKey), 0);
  ASSERT_EQ(handed.size(), 2u);
  EXPECT_EQ(handed[1].head, 1);
  EXPECT_EQ(handed[1].kind, Q::KILL_BOSS);
  EventManager::CallEvent(GameEvent::NEXT_STAGE);
  EXPECT_EQ(handed.size(), 2u) << "a later wave gives nothing twice";
}

TEST_F(TutorialRunnerTest, TheNextHeadOpensOnlyAtExactlyItsPrestigeCount) {
  // The gate is an equality: a head for prestige 1 stays closed at 0 and also at 2, and a head for
  // 0 stays closed once the player has 3.
  struct Case {
    int prestigeTime, prestiges;
    bool opens;
  } cases[] = {{1, 0, false}, {1, 1, true}, {1, 2, false}, {0, 0, true}, {0, 3, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "head for " << c.prestigeTime << ", player at " << c.prestiges);
    prestiges = c.prestiges;
    // The second head's stage is 0, so the prestige count alone decides whether it opens.
    Start({Head({}, {Quest()}), Head({}, {Quest()}, 0, c.prestigeTime)});
    runner->CompleteOneStarterMilestone();
    EXPECT_EQ(runner->tutIndex, c.opens ? 1 : 0);
    EventManager::CallEvent(GameEvent::NEXT_STAGE);
    EXPECT_EQ(runner->tutIndex, c.opens ? 1 : 0) << "a new wave does not bend the gate";
    // A case that opened the head has stored head 1. The next case would start there instead of at
    // head 0 without this.
    ClearPrefs();
    NewEngine();
    handed.clear();
  }
}

TEST_F(TutorialRunnerTest, HeadElevenIndexZeroAdvancesOnlyOnceTheChestPopupHasClosedAndTheQuestIsDone) {
  std::vector<TutorialHead> heads = EmptyHeads(11);
  heads.push_back(Head({Sequence({Step(B::UPGRADE_BTN)}), Sequence({Step(B::UPGRADE_BTN)})}, {Quest(), Quest()}));
  // Puts the runner on head 11 with neither part of index 0 done, as if the heads before it had
  // been played.
  StaticVariable::SavePlayerPref(TutorialNew::kTutIndexKey, 11);
  StaticVariable::SavePlayerPref(TutorialNew::kFollowStatusKey, 0);
  StaticVariable::SavePlayerPref(TutorialNew::kMilestoneStatusKey, 0);
  Start(heads);
  Seconds(1.0f);
  Press(kTargetAt);
  EXPECT_EQ(Key(TutorialNew::kFollowStatusKey), 1);
  ExpectScreenGivenBack();

  // The index needs both its sequence and its quest done, so the popup's call changes nothing yet,
  // and the quest's completion on the line after moves it on.
  runner->CompleteFollowStep();  // the popup closes before the quest is done
  EXPECT_EQ(runner->followIndex, 0);
  runner->CompleteOneStarterMilestone();
  EXPECT_EQ(runner->followIndex, 1);

  // The other order: the quest is done first, the sequence's end waits for
  // the popup. Replayed here on index 0 of a fresh run.
  ClearPrefs();
  // A quest of kind NONE counts as done by itself, which gives the other order without a call to
  // complete it: the quest's key is already 1 when the popup closes.
  heads.back().milestoneRegisters[0] = Quest(Q::NONE);
  // Stored after the clear and before the restart, so the new runner starts on head 11 again.
  StaticVariable::SavePlayerPref(TutorialNew::kTutIndexKey, 11);
  Restart(heads);
  Seconds(1.0f);
  Press(kTargetAt);
  EXPECT_EQ(Key(TutorialNew::kMilestoneStatusKey), 1);
  EXPECT_EQ(runner->followIndex, 0) << "pressing the last step does not finish head 11's first sequence";
  runner->CompleteFollowStep();
  EXPECT_EQ(runner->followIndex, 1);
  EXPECT_EQ(Key(TutorialNew::kFollowIndexKey), 1);
}

TEST_F(TutorialRunnerTest, ARestartMidSequenceReplaysItFromItsFirstStep) {
  std::vector<TutorialHead> heads{Head({Sequence({Step(B::UPGRADE_BTN), Step(B::HERO_TAB)})}, {Quest()})};
  Start(heads);
  Seconds(1.0f);
  Press(kTargetAt);
  // Gives the second step time to appear, so the restart below really cuts the sequence off past
  // its first step.
  Seconds(0.8f);
  ASSERT_NE(menu->Owner().GetComponent<lb::Canvas>(), nullptr) << "the second step is on screen";

  Restart(heads);
  // The step reached is not stored, only whether the whole sequence is done, so a new run has to
  // begin at the first step.
  Seconds(1.0f);
  EXPECT_TRUE(Pointing()) << "the first step again";
  EXPECT_EQ(menu->Owner().GetComponent<lb::Canvas>(), nullptr);
  ASSERT_EQ(handed.size(), 1u) << "the quest is given again in the new run";
}

TEST_F(TutorialRunnerTest, ThePendingOfflineRewardHoldsTheFirstSequenceBack) {
  offlinePending = true;
  Start({Head({Sequence({Step(B::UPGRADE_BTN)})}, {Quest()})});
  // Ten times the usual 0.3 s wait, so a runner that merely started late would be caught.
  Seconds(3);
  EXPECT_FALSE(runner->isFollowing);
  EXPECT_TRUE(backKey);
  EXPECT_FALSE(runner->canvasGroup->blocksRaycasts) << "the offer stays answerable";
  offlinePending = false;
  // Nothing is called when the offer goes away; the runner has to notice by asking the link again.
  Seconds(0.6f);
  EXPECT_TRUE(runner->isFollowing);
  EXPECT_FALSE(backKey);
}

TEST_F(TutorialRunnerTest, EveryWayASequenceEndsGivesTheScreenAndTheBackKeyBack) {
  // In order: the last step is pressed, the next step has the target NONE, the sequence is marked
  // done in the store while it runs, and the runner's object is switched off.
  enum class End { LastStep, NoneStep, MarkedDone, RunnerOff };
  for (End end : {End::LastStep, End::NoneStep, End::MarkedDone, End::RunnerOff}) {
    SCOPED_TRACE(static_cast<int>(end));
    FollowIndex f = Sequence({Step(B::UPGRADE_BTN)});
    // The other endings need a step after the first, or the press on the target would end the
    // sequence in the ordinary way.
    if (end != End::LastStep) f.FollowSteps.push_back(Step(B::UPGRADE_BTN));
    if (end == End::NoneStep) f.FollowSteps.back().targetGO = B::NONE;
    Start({Head({f}, {Quest()})});
    Seconds(1.0f);
    ASSERT_FALSE(backKey);
    // Written while the first step is showing, so the press that follows finds the sequence
    // already done and does not go on to the second step.
    if (end == End::MarkedDone) StaticVariable::SavePlayerPref(TutorialNew::kFollowStatusKey, 1);
    if (end == End::RunnerOff) {
      runner->Owner().SetActive(false);
      // Checked before any frame is run: once switched off, the runner has no later frame in which
      // to give the back key back. The raised canvas is checked after one frame.
      EXPECT_TRUE(backKey);
      EXPECT_FALSE(runner->isFollowing);
      engine.RunFrame();
      EXPECT_EQ(target->Owner().GetComponent<lb::Canvas>(), nullptr);
      // The press goes to the bare button now, and the runner must no longer be listening to it.
      Press(kTargetAt);
      EXPECT_FALSE(runner->isNextFollowStep) << "the target is no longer watched";
    } else {
      Press(kTargetAt);
      ExpectScreenGivenBack();
    }
    // Only a sequence played to its end (or marked done) counts as done.
    EXPECT_EQ(Key(TutorialNew::kFollowStatusKey), end == End::LastStep || end == End::MarkedDone ? 1 : 0);
    ClearPrefs();
    NewEngine();
    handed.clear();
    clicks.clear();
    // Set back by hand for the next case, since the new engine does not touch the fixture's
    // fields.
    backKey = true;
  }
}

TEST_F(TutorialRunnerTest, AQuestReachesThePanelOncePerIndexAlsoAfterAnAdvanceInsideTheSequencesLoad) {
  // A restart finds index 0's quest claimed and its sequence not played;
  // the sequence now passes, so loading it advances to index 1 and gives
  // that quest before the load of index 0 goes on.
  StaticVariable::SavePlayerPref(TutorialNew::kFollowStatusKey, 0);
  // Keys for index 0 with its quest claimed and its sequence open, a state in which only the
  // sequence holds the index.
  StaticVariable::SavePlayerPref(TutorialNew::kMilestoneStatusKey, 1);
  Start({Head({Sequence({Step(B::UPGRADE_BTN)}, true)}, {Quest(Q::TAP_TAP), Quest(Q::KILL_BOSS)})});
  // Exactly one: index 0's claimed quest must not be given again, and index 1's must not be given
  // a second time when the outer load resumes.
  ASSERT_EQ(handed.size(), 1u);
  EXPECT_EQ(handed[0].index, 1);
  EXPECT_EQ(handed[0].kind, Q::KILL_BOSS);
  EXPECT_EQ(Key(TutorialNew::kFollowIndexKey), 1);

  // A stray call of the chest popup's close changes nothing either.
  runner->CompleteFollowStep();
  EXPECT_EQ(handed.size(), 1u);
  EXPECT_EQ(runner->followIndex, 1);
}

}  // namespace

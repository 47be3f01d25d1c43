/*
 * Walks the player through the tutorial's heads, each a list of indexes that may hold a guided
 * sequence, a quest or both. Loading an index starts its sequence in ShowFollow and hands its
 * quest to the panel; when both halves are stored as done, CompleteFollowStep moves to the next
 * index or, through DepedencyStage, to the next head. The position and the two status keys live in
 * player prefs, so a restart resumes from there. During a sequence, FloatingButton lifts the
 * target above the mask, and a press on it sets the flag that ShowFollow waits for.
 */
#include "game/goals/tutorial/tutorial_new.h"

#include <algorithm>
#include <cctype>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/tween/tween.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_tween.h"
#include "game/core/events/event_manager.h"
#include "game/core/prefs/static_variable.h"
#include "game/core/routines/wait_for_second_cache.h"

namespace {
// Head 6 starts its sequences at once; head 3 gives the player extra time
// before two of them.
constexpr int kHeadWithoutWait = 6;
constexpr int kHeadWithLongWaits = 3;
// The first sequence of head 11 ends when the chest-opening popup closes.
constexpr int kChestHead = 11;
constexpr float kStartWait = 0.3f;
constexpr float kRequiredPoll = 0.1f;
constexpr float kStepWait = 0.5f;

// True for an empty text too. The character is taken as unsigned because isspace is undefined for
// negative values, which bytes of non-ASCII text can have.
bool Blank(const std::string& s) {
  return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

int ReadKey(const char* key) { return StaticVariable::GetPlayerPref(key); }
}  // namespace

// ---- Lifecycle ------------------------------------------------------------

void TutorialNew::OnCreate() {
  Singleton<TutorialNew>::OnCreate();
  // The parent and sorting order at creation are what MoveOverlayHome goes back to, so they are
  // taken before anything can move the overlay.
  home_ = lb::Ref<lb::SceneObject>(Owner().Parent());
  if (auto* canvas = Owner().GetComponent<lb::Canvas>()) homeOrder_ = canvas->sortingOrder;
}

void TutorialNew::OnStart() { StartRoutine(StartTutorial()); }

void TutorialNew::OnHide() {
  // Hiding in the middle of a sequence would leave a raised target, a blocking mask and a disabled
  // back key behind. When none is running there is nothing to undo, and the back key is left
  // alone.
  if (isFollowing || !pointed_.object.IsEmpty()) EndSequenceScreen();
}

void TutorialNew::OnDestroy() {
  // The target belongs to another screen and can outlive this object, so it gets its canvas
  // settings back here.
  if (isFollowing || !pointed_.object.IsEmpty()) EndSequenceScreen();
  actionListerStage.Reset();
  Singleton<TutorialNew>::OnDestroy();
}

lb::Routine TutorialNew::StartTutorial() {
  const TutorialLinks* l = &links;
  // The conditions read the managers as soon as an index is loaded, so nothing is bound or loaded
  // before they exist.
  co_await lb::WaitUntil([l] { return l->ManagersReady(); });
  tutIndex = std::max(0, ReadKey(kTutIndexKey));
  if (TutorialSO.HeadCount() == 0) {
    lb::Log::Warning("No tutorial data was loaded: the tutorial stays off");
    Owner().SetActive(false);
    co_return;
  }
  if (tutIndex >= TutorialSO.HeadCount()) {
    Owner().SetActive(false);
    co_return;
  }
  isNextFollowStep = false;
  // Must come before LoadTutorial, which at once asks whether the current sequence and quest may
  // be skipped.
  if (links.conditions.bind) links.conditions.bind(TutorialSO, RunnerHooks());
  LoadTutorial();
}

// ---- Position -------------------------------------------------------------

TutorialHead* TutorialNew::CurrentHead() {
  return tutIndex >= 0 && tutIndex < TutorialSO.HeadCount() ? &TutorialSO.tutorialHeads[tutIndex] : nullptr;
}

const TutorialHead* TutorialNew::CurrentHead() const {
  return tutIndex >= 0 && tutIndex < TutorialSO.HeadCount() ? &TutorialSO.tutorialHeads[tutIndex] : nullptr;
}

bool TutorialNew::CheckFollowAvailbe() const {
  const TutorialHead* h = CurrentHead();
  return h && h->HasFollow(followIndex);
}

bool TutorialNew::CheckMileStoneAvailbe() const {
  const TutorialHead* h = CurrentHead();
  return h && h->HasMilestone(followIndex);
}

void TutorialNew::StoreKey(const char* key, int value) { StaticVariable::SavePlayerPref(key, value); }

void TutorialNew::LoadTutorial() {
  // One listener for the run: entering a later head keeps it.
  if (!actionListerStage)
    actionListerStage = EventManager::AddListener(GameEvent::NEXT_STAGE, {this, &TutorialNew::CheckNextTut});
  // A negative stored index is read as 0.
  followIndex = std::max(0, ReadKey(kFollowIndexKey));
  LoadIndex();
}

void TutorialNew::LoadIndex() {
  const int head = tutIndex, index = followIndex;
  LoadFollow();
  // A sequence skipped at an index without a quest advances inside
  // LoadFollow, and that advance has loaded the new index whole.
  if (head == tutIndex && index == followIndex) LoadStarterMileStone();
}

// Starts, resumes or skips the sequence of the current index. A stored status of 1 means it was
// finished earlier, and only the advance is tried again. Otherwise it is shown, unless it is
// absent or its pass holds, in which case it is stored as done at once.
void TutorialNew::LoadFollow() {
  currentFollowStatus = ReadKey(kFollowStatusKey);
  if (currentFollowStatus == 1) {
    if (CheckFollowAvailbe()) CompleteFollowStep();
    return;
  }
  if (CheckFollowAvailbe() && !CurrentHead()->followIndexs[followIndex].Pass()) {
    follow_ = StartRoutine(ShowFollow(tutIndex, followIndex));
    return;
  }
  // Stored before the call, because CompleteFollowStep reads both statuses from the prefs and not
  // from the members.
  currentFollowStatus = 1;
  StoreKey(kFollowStatusKey, 1);
  CompleteFollowStep();
}

void TutorialNew::LoadStarterMileStone() {
  currentMilestoneStatus = ReadKey(kMilestoneStatusKey);
  // Finished in an earlier run but not yet advanced, for example because the sequence of the same
  // index was still open. Completing it again repeats the afterQuestCompleted hook for this quest.
  if (currentMilestoneStatus == 1) {
    if (CheckMileStoneAvailbe()) CompleteOneStarterMilestone();
    return;
  }
  TutorialHead* h = CurrentHead();
  if (!h) return;
  // The authored register itself, so that a skip condition that raises its
  // target is seen by the panel; beyond the list, a register of no quest.
  StarterMilestoneRegister none;
  StarterMilestoneRegister* reg = h->HasMilestone(followIndex) ? &h->milestoneRegisters[followIndex] : &none;
  // A copy for the hook to write into, so that a replacement does not change the authored data.
  StarterMilestoneRegister replaced = *reg;
  std::string description;
  if (links.conditions.replaceQuest && links.conditions.replaceQuest(tutIndex, followIndex, replaced, description))
    reg = &replaced;
  // Asked before the hand-over, since this call may itself raise the target that the panel is
  // about to read.
  if (!reg->Pass()) {
    // Once per index: a second hand-over would give the panel a second set
    // of progress listeners for the same quest.
    if (handedHead_ != tutIndex || handedIndex_ != followIndex) {
      handedHead_ = tutIndex;
      handedIndex_ = followIndex;
      links.SetMilestoneID(*reg, description);
    }
    // A real quest stops here until the panel reports it through CompleteOneStarterMilestone. A
    // register without a quest has nothing to wait for and falls through to completion.
    if (reg->starterMilestoneID != StarterMilestoneID::NONE) return;
  }
  CompleteOneStarterMilestone();
}

void TutorialNew::CompleteOneStarterMilestone() {
  currentMilestoneStatus = 1;
  // The key is written first because CompleteFollowStep reads it back. The hook comes before the
  // advance, while the head and index still name the finished quest.
  StoreKey(kMilestoneStatusKey, 1);
  if (links.conditions.afterQuestCompleted) links.conditions.afterQuestCompleted(tutIndex, followIndex);
  CompleteFollowStep();
}

// The gate between indexes, called when either half ends. If the quest is done while the sequence
// still runs, the call returns and the end of the sequence calls it again. Skipped sequences and
// quests make it call itself through the loaders, so one call may advance several indexes or even
// enter a new head.
void TutorialNew::CompleteFollowStep() {
  currentFollowStatus = ReadKey(kFollowStatusKey);
  currentMilestoneStatus = ReadKey(kMilestoneStatusKey);
  if (currentFollowStatus != 1 || currentMilestoneStatus != 1) return;
  TutorialHead* h = CurrentHead();
  if (!h) return;
  // In memory the index may now lie past the end of the head. DepedencyStage relies on that to
  // know the head is finished, while the stored key still names an existing index, from which a
  // restart arrives here again.
  ++followIndex;
  if (!h->HasFollow(followIndex) && !h->HasMilestone(followIndex)) {
    // The head is exhausted; the stored index stays on its last finished one.
    DepedencyStage(tutIndex + 1);
    return;
  }
  StoreKey(kFollowIndexKey, followIndex);
  // Only a half that exists is reopened. The other keeps its 1, so an index with just a quest
  // passes the gate as soon as that quest is done.
  if (h->HasFollow(followIndex)) {
    currentFollowStatus = 0;
    StoreKey(kFollowStatusKey, 0);
  }
  if (h->HasMilestone(followIndex)) {
    currentMilestoneStatus = 0;
    StoreKey(kMilestoneStatusKey, 0);
  }
  // LoadFollow may skip the sequence and advance within the call. The comparison then keeps the
  // quest of the new index from being loaded a second time.
  const int head = tutIndex, index = followIndex;
  if (currentFollowStatus == 0) LoadFollow();
  if (head == tutIndex && index == followIndex && currentMilestoneStatus == 0) LoadStarterMileStone();
}

// Enters head t if the stage is reached, the prestige count fits and the current head has no
// sequence or quest left at its index. After the last head t is out of range and nothing happens.
// A refusal is not final: each NEXT_STAGE event tries again.
void TutorialNew::DepedencyStage(int t) {
  if (t < 0 || t >= TutorialSO.HeadCount()) return;
  const TutorialHead& next = TutorialSO.tutorialHeads[t];
  if (links.StageCurrent() < next.stage) return;
  // Exactly the head's prestige count, not "at least".
  if (links.PrestigeCount() != next.prestigeTime) return;
  if (CheckFollowAvailbe() || CheckMileStoneAvailbe()) return;
  NextTutorialIndex();
}

void TutorialNew::CheckNextTut() { DepedencyStage(tutIndex + 1); }

// Stores the new head and index before LoadTutorial, which reads the index back from the prefs. As
// in CompleteFollowStep, a half that the first index lacks keeps its stored 1.
void TutorialNew::NextTutorialIndex() {
  ++tutIndex;
  StoreKey(kTutIndexKey, tutIndex);
  followIndex = 0;
  StoreKey(kFollowIndexKey, 0);
  const TutorialHead* h = CurrentHead();
  if (h && h->HasFollow(0)) StoreKey(kFollowStatusKey, 0);
  if (h && h->HasMilestone(0)) StoreKey(kMilestoneStatusKey, 0);
  LoadTutorial();
}

// ---- The sequence ---------------------------------------------------------

lb::Routine TutorialNew::ShowFollow(int head, int index) {
  // The pointer is held across the waits below, so the authored lists must not be resized while a
  // sequence runs.
  FollowIndex* followIDex = &TutorialSO.Follow(head, index);
  if (head != kHeadWithoutWait) co_await WaitForSecondCache::GetWFSCache(kStartWait);
  bool shownAtOnce = false;
  // These come on top of the 0.3 s above: index 1 starts after 1.3 s and index 4 after 3.3 s.
  if (head == kHeadWithLongWaits) {
    if (index == 1) co_await WaitForSecondCache::GetWFSCache(1.0f);
    else if (index == 4) co_await WaitForSecondCache::GetWFSCache(3.0f);
  }
  // If the requirement already holds it is asked just once. If it had to be waited for, the mask
  // blocks at once when it comes true, so the player cannot spend what the lesson needs. In both
  // cases the first step shown skips its 0.5 s wait.
  if (followIDex->HasRequired()) {
    if (!followIDex->Required()) {
      do {
        co_await WaitForSecondCache::GetWFSCache(kRequiredPoll);
      } while (!followIDex->Required());
      SetBlocking(true);
    }
    shownAtOnce = true;
  }
  // The offers cannot be answered through the mask: it lets touches pass
  // while one of them is pending.
  const TutorialLinks* l = &links;
  if (l->OfflinePopupActive() || l->StarterPackShowing()) SetBlocking(false);
  co_await lb::WaitWhile([l] { return l->OfflinePopupActive(); });
  co_await lb::WaitWhile([l] { return l->StarterPackShowing(); });

  // Only now, with the offers answered, does the sequence take the screen: the back key goes off
  // and the mask blocks again. EndSequenceScreen reverses this.
  links.SetBackKey(false);
  isFollowing = true;
  SetBlocking(true);
  followIDex->RunException();

  const bool* next = &isNextFollowStep;
  for (size_t i = 0; i < followIDex->FollowSteps.size(); ++i) {
    FollowStep& step = followIDex->FollowSteps[i];
    // Leaves without storing a status or advancing: the sequence was marked done meanwhile, or the
    // step is of kind NONE.
    if (ReadKey(kFollowStatusKey) == 1 || step.targetGO == FollowButton::NONE) {
      EndSequenceScreen();
      co_return;
    }
    // A skipped step still runs its action, as later steps may build on it: in head 3 the boss
    // countdown is paused even if the hero tab is already open. Its callback does not run, because
    // nothing is pressed.
    if (step.Pass()) {
      step.RunException();
      isNextFollowStep = true;
      co_await lb::NextFrame();
      continue;
    }
    if (!shownAtOnce) co_await WaitForSecondCache::GetWFSCache(kStepWait);
    shownAtOnce = false;
    if (lb::CanvasGroup* group = canvasGroup.TryGet()) {
      // Stops the fade-out that the previous step may still be running, which would work against
      // this fade-in.
      lb::Tween::KillTarget(group);
      lb::UiTween::Fade(group, 1, kFadeTime);
    }
    // Cleared before the pointer and the step's action start, since either can lead to the flag
    // being set. Clearing it afterwards could lose that signal and leave the wait below without an
    // end.
    isNextFollowStep = false;
    ShowTextDescriptionFollowStep(step);
    // The handle is kept so that EndSequenceScreen can stop the pointer while it is still looking
    // for its target.
    pointer_ = StartRoutine(FloatingButton(head, index, static_cast<int>(i)));
    step.RunException();
    // Set by OnTargetPressed, or by FinishStep for a step that ends without a pressed target.
    co_await lb::WaitUntil([next] { return *next; });
  }

  currentFollowStatus = 1;
  StoreKey(kFollowStatusKey, 1);
  EndSequenceScreen();
  // The first sequence of head 11 is stored as done but does not advance from here.
  if (head != kChestHead || index != 0) CompleteFollowStep();
}

// Puts the screen back as it was before the sequence. The pointer is stopped first: if it were
// still waiting, it could find its target later and raise it with no sequence running.
void TutorialNew::EndSequenceScreen() {
  if (pointer_.IsRunning()) StopRoutine(pointer_);
  ReleaseTarget();
  ResetFollowUI();
  SetBlocking(false);
  isFollowing = false;
  links.SetBackKey(true);
}

void TutorialNew::SetBlocking(bool blocks) {
  if (lb::CanvasGroup* group = canvasGroup.TryGet()) group->blocksRaycasts = blocks;
}

// A part that does not swallow lets touches through to what lies under it. Head 0 uses this to
// open the battlefield while the bottom stays covered.
void TutorialNew::SetMask(bool mainSwallows, bool bottomSwallows) {
  if (lb::Image* m = mainBackground.TryGet()) m->raycastTarget = mainSwallows;
  if (lb::Image* b = bottomBackground.TryGet()) b->raycastTarget = bottomSwallows;
}

// Hides the hand, closes any opening made in the mask and fades the overlay out. Blocking is not
// changed, so between two steps the faded mask still stops touches.
void TutorialNew::ResetFollowUI() {
  if (lb::SceneObject* h = hand.TryGet()) h->SetActive(false);
  SetMask(true, true);
  if (lb::CanvasGroup* group = canvasGroup.TryGet()) {
    lb::Tween::KillTarget(group);
    lb::UiTween::Fade(group, 0, kFadeTime);
  }
}

void TutorialNew::FinishStep() {
  // Released before the flag is raised, so a press on the old target cannot count for the next
  // step.
  ReleaseTarget();
  ResetFollowUI();
  isNextFollowStep = true;
}

void TutorialNew::ShowTextDescriptionFollowStep(const FollowStep& step) {
  lb::SceneObject* bubble = subTut.TryGet();
  lb::Text* text = tmeshDes.TryGet();
  // A step without text hides the bubble as well, so the one from the step before does not stay on
  // screen.
  if (Blank(step.txtdes)) {
    if (bubble) bubble->SetActive(false);
    if (text) text->Owner().SetActive(false);
    return;
  }
  if (text) {
    text->SetText(step.txtdes);
    text->Owner().SetActive(true);
  }
  if (bubble) {
    lb::RectOf(*bubble).SetAnchoredPosition(step.desPos);
    bubble->SetActive(true);
  }
  if (text && text->Owner().Parent())
    if (auto* rect = text->Owner().Parent()->GetComponent<lb::RectTransform>())
      lb::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

void TutorialNew::SetHandPos(lb::Vec2 position, float angelZ) {
  lb::SceneObject* h = hand.TryGet();
  if (!h) return;
  h->SetPosition(position);
  h->SetRotation(angelZ);
  h->SetActive(true);
}

// ---- The pointer ----------------------------------------------------------

lb::Routine TutorialNew::FloatingButton(int head, int index, int stepIndex) {
  const FollowStep& step = TutorialSO.Step(head, index, stepIndex);
  // Such a step shows no hand and raises nothing; something else has to end it, as the first tap
  // does in head 0.
  if (step.targetGO == FollowButton::NO_BUTTON) co_return;
  lb::SceneObject* target = links.targets.GetTarget(step.targetGO);
  // The target may belong to a screen that is still opening or loading, so it is looked up again
  // every frame until it exists.
  while (!target) {
    co_await lb::NextFrame();
    target = links.targets.GetTarget(step.targetGO);
  }
  if (!target->ActiveSelf()) target->SetActive(true);
  // Lay the rects out now, so a target shown this frame is where it shows.
  if (auto* ui = lb::Engine::Current().TryService<lb::UiSystem>()) ui->Refresh();
  SetHandPos(target->Position() + step.handPos, static_cast<float>(step.handRotate));
  // The order matters: RaiseTarget begins by releasing the previous target and clearing the
  // record, which would also wipe listeners added before it.
  RaiseTarget(*target);
  WatchPress(*target, step.targetGO, step.callbackButton);
}

int TutorialNew::OverlaySortingOrder() const {
  if (auto* canvas = Owner().GetComponentInParent<lb::Canvas>()) return canvas->SortingCanvas().sortingOrder;
  return 0;
}

// Draws the target above the mask by giving it a canvas with its own sorting order. The old
// values, or the fact that the canvas or raycaster was added here, are recorded so that
// ReleaseTarget can restore them exactly.
void TutorialNew::RaiseTarget(lb::SceneObject& target) {
  ReleaseTarget();
  pointed_.object = lb::Ref<lb::SceneObject>(&target);
  lb::Canvas* canvas = target.GetComponent<lb::Canvas>();
  if (canvas) {
    // Read before the lines below overwrite them.
    pointed_.hadOverride = canvas->overrideSorting;
    pointed_.oldOrder = canvas->sortingOrder;
    pointed_.oldLayer = canvas->sortingLayer;
  } else {
    canvas = target.AddComponent<lb::Canvas>();
    pointed_.addedCanvas = true;
  }
  canvas->overrideSorting = true;
  canvas->sortingLayer = lb::SortingLayer::UI;
  canvas->sortingOrder = OverlaySortingOrder() + kTargetSortingAbove;
  pointed_.canvas = lb::Ref<lb::Canvas>(canvas);
  if (!target.GetComponent<lb::UiRaycaster>())
    pointed_.addedRaycaster = lb::Ref<lb::UiRaycaster>(target.AddComponent<lb::UiRaycaster>());
}

// Listens on the first component found, in the order button, toggle, event trigger; the trigger
// counts only for the slot machine's play control. A toggle reports a change in either direction
// as a press.
void TutorialNew::WatchPress(lb::SceneObject& target, FollowButton button, TutorialAction action) {
  pointed_.button = button;
  pointed_.action = std::move(action);
  lb::Ref<TutorialNew> self(this);
  auto pressed = [self] {
    if (TutorialNew* t = self.TryGet()) t->OnTargetPressed();
  };
  if (auto* b = target.GetComponent<lb::Button>()) {
    pointed_.buttonListener = b->onClick.AddListener(pressed);
  } else if (auto* t = target.GetComponent<lb::Toggle>()) {
    pointed_.toggleListener = t->onValueChanged.AddListener([pressed](bool) { pressed(); });
  } else if (auto* e = target.GetComponent<lb::EventTrigger>(); e && button == FollowButton::SPIN_PLAY) {
    pointed_.triggerListener = e->pointerClick.AddListener(pressed);
  }
}

void TutorialNew::OnTargetPressed() {
  // Nothing is pointed at any more, so a late or repeated press is ignored.
  if (pointed_.object.IsEmpty()) return;
  // Both are copied out because ReleaseTarget clears the record that holds them.
  const FollowButton button = pointed_.button;
  TutorialAction action = pointed_.action;
  // The target gets its own canvas settings back before the callback runs, as the callback may
  // change or close the screen it is on.
  ReleaseTarget();
  if (action) action();
  isNextFollowStep = true;
  ResetFollowUI();
  if (button == FollowButton::SPIN_PLAY) {
    // The overlay was moved under the slot machine's canvas for this step and returns before the
    // panels are closed.
    MoveOverlayHome();
    links.TurnOffTabsAndPopups();
  }
}

void TutorialNew::ReleaseTarget() {
  // The record is emptied before any clean-up, so a nested call finds nothing to release and the
  // work is done once. If the target has been destroyed, its listeners and canvas went with it and
  // the function stops early.
  PointedTarget was = std::move(pointed_);
  pointed_ = {};
  lb::SceneObject* o = was.object.TryGet();
  if (!o) return;
  if (was.buttonListener)
    if (auto* b = o->GetComponent<lb::Button>()) b->onClick.RemoveListener(was.buttonListener);
  if (was.toggleListener)
    if (auto* t = o->GetComponent<lb::Toggle>()) t->onValueChanged.RemoveListener(was.toggleListener);
  if (was.triggerListener)
    if (auto* e = o->GetComponent<lb::EventTrigger>()) e->pointerClick.RemoveListener(was.triggerListener);
  if (lb::Canvas* c = was.canvas.TryGet()) {
    if (was.addedCanvas) {
      // Disabled before it is destroyed, so it has no further effect even if the removal happens
      // later.
      c->SetEnabled(false);
      Destroy(c);
    } else {
      c->overrideSorting = was.hadOverride;
      c->sortingOrder = was.oldOrder;
      c->sortingLayer = was.oldLayer;
    }
  }
  if (lb::UiRaycaster* r = was.addedRaycaster.TryGet()) {
    r->SetEnabled(false);
    Destroy(r);
  }
}

// ---- What the code conditions reach -----------------------------------------

void TutorialNew::MoveOverlayUnder(lb::SceneObject* parent) {
  if (!parent) return;
  lb::SceneObject& self = Owner();
  self.SetParent(parent, false);
  self.SetAsLastSibling();
  // Drawn after every canvas already there: the highest order among them,
  // and the later sibling wins the tie.
  int order = homeOrder_;
  if (auto* above = parent->GetComponentInParent<lb::Canvas>())
    order = std::max(order, above->SortingCanvas().sortingOrder);
  for (size_t i = 0; i < parent->ChildCount(); ++i) {
    lb::SceneObject* child = parent->Child(i);
    // The overlay is a child by now, and its present order must not count among the others.
    if (child == &self) continue;
    if (auto* c = child->GetComponent<lb::Canvas>()) order = std::max(order, c->SortingCanvas().sortingOrder);
  }
  if (auto* own = self.GetComponent<lb::Canvas>()) own->sortingOrder = order;
}

void TutorialNew::MoveOverlayHome() {
  lb::SceneObject* home = home_.TryGet();
  // Does nothing when the overlay is already at home or its old parent is gone, so it can be
  // called without a move before it.
  if (!home || Owner().Parent() == home) return;
  Owner().SetParent(home, false);
  Owner().SetAsLastSibling();
  if (auto* own = Owner().GetComponent<lb::Canvas>()) own->sortingOrder = homeOrder_;
}

TutorialRunnerHooks TutorialNew::RunnerHooks() {
  // The conditions keep these hooks and their listeners may fire after the runner is gone; each
  // hook then does nothing.
  lb::Ref<TutorialNew> self(this);
  TutorialRunnerHooks hooks;
  hooks.setMask = [self](bool mainSwallows, bool bottomSwallows) {
    if (TutorialNew* t = self.TryGet()) t->SetMask(mainSwallows, bottomSwallows);
  };
  hooks.finishStep = [self] {
    if (TutorialNew* t = self.TryGet()) t->FinishStep();
  };
  hooks.moveOverlayUnder = [self](lb::SceneObject* parent) {
    if (TutorialNew* t = self.TryGet()) t->MoveOverlayUnder(parent);
  };
  hooks.setFlyBoxForTutorial = [self](bool on) {
    if (TutorialNew* t = self.TryGet()) t->isFlyBoxForTutorial = on;
  };
  return hooks;
}

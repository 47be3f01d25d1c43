#pragma once
// The guided tutorial's runner. It walks the heads of the tutorial data one
// after another as the player reaches each head's stage (and exact prestige
// count); inside a head it plays index 0, 1, 2, ...: the follow sequence
// of the index (a pointer hand on a live button, the rest of the screen
// masked, an explanation bubble) and the paired starter quest, which the
// starter-quest panel shows and pays. An index is finished when both are
// done, and the position is kept in the preferences store after every
// change, so a restart resumes where the player left off.
//
// The runner's object is the overlay itself: the two mask parts, the hand
// and the bubble under one canvas group, on a canvas of its own.
#include <string>

#include "engine/core/scene_object.h"
#include "engine/routine/routine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "game/core/events/singleton.h"
#include "game/core/events/subscription.h"
#include "game/goals/tutorial/tutorial_links.h"

class TutorialNew : public Singleton<TutorialNew> {
 public:
  // The preference keys of the tutorial's position (integers, 0 when absent).
  static constexpr const char* kTutIndexKey = "tutIndex";
  static constexpr const char* kFollowIndexKey = "followIndex";
  static constexpr const char* kFollowStatusKey = "currentFollowStatus";
  static constexpr const char* kMilestoneStatusKey = "currentMilestoneStatus";
  // The raised target's canvas sorts this far above the overlay's, so that
  // it alone shows and takes presses through the mask.
  static constexpr int kTargetSortingAbove = 21;
  static constexpr float kFadeTime = 0.2f;

  // Read by others: the next mystery box is the tutorial's; a sequence is on
  // screen; the fly box doubles its gold offers (the runner never changes it).
  bool isFlyBoxForTutorial = false;
  bool isFollowing = false;
  bool isTutorialRunning = false;

  // Editor set-up (made by the overlay's builder).
  ::TutorialSO TutorialSO;
  lb::Ref<lb::Text> tmeshDes;
  lb::Ref<lb::SceneObject> hand;
  lb::Ref<lb::SceneObject> subTut;
  lb::Ref<lb::CanvasGroup> canvasGroup;
  lb::Ref<lb::Image> mainBackground, bottomBackground;
  TutorialLinks links;

  // The position: the current head and index, and in-memory copies of the
  // two statuses (the stored keys decide).
  int tutIndex = 0;
  int followIndex = 0;
  int currentFollowStatus = 0;
  int currentMilestoneStatus = 0;
  bool isNextFollowStep = false;

  // Re-reads both statuses and advances when both are 1. The chest-opening
  // popup calls it when it closes; harmless at any other time.
  void CompleteFollowStep();
  // The current index's quest is done (the starter-quest panel, after a claim).
  void CompleteOneStarterMilestone();

  // What the code conditions ask of the overlay.
  TutorialRunnerHooks RunnerHooks();

  void LoadTutorial();
  void LoadFollow();
  void LoadStarterMileStone();
  void DepedencyStage(int t);
  void CheckNextTut();
  void NextTutorialIndex();
  bool CheckFollowAvailbe() const;
  bool CheckMileStoneAvailbe() const;

  // Hides the hand, lets both mask parts swallow touches again and fades the
  // overlay out.
  void ResetFollowUI();
  void SetHandPos(lb::Vec2 position, float angelZ);
  void ShowTextDescriptionFollowStep(const FollowStep& step);
  // The overlay's canvas order, and the order a raised target gets.
  int OverlaySortingOrder() const;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnHide() override;
  void OnDestroy() override;

 private:
  lb::Routine StartTutorial();
  lb::Routine ShowFollow(int head, int index);
  lb::Routine FloatingButton(int head, int index, int step);
  TutorialHead* CurrentHead();
  const TutorialHead* CurrentHead() const;
  void StoreKey(const char* key, int value);
  // Loads the sequence and then the quest of the current index; the quest
  // is left to an advance that happened inside the sequence's load.
  void LoadIndex();
  // The sequence's screen is given back: the overlay down and passing
  // touches, the back key on. Every way a sequence ends comes here.
  void EndSequenceScreen();
  void SetBlocking(bool blocks);
  void SetMask(bool mainSwallows, bool bottomSwallows);
  void FinishStep();
  void MoveOverlayUnder(lb::SceneObject* parent);
  void MoveOverlayHome();
  // The pointed target: raised above the mask and watched for its press,
  // then put back as it was.
  void RaiseTarget(lb::SceneObject& target);
  void WatchPress(lb::SceneObject& target, FollowButton button, TutorialAction action);
  void OnTargetPressed();
  void ReleaseTarget();

  struct PointedTarget {
    lb::Ref<lb::SceneObject> object;
    FollowButton button = FollowButton::NONE;
    TutorialAction action;
    lb::Ref<lb::Canvas> canvas;
    bool addedCanvas = false;
    bool hadOverride = false;
    int oldOrder = 0;
    lb::SortingLayer oldLayer = lb::SortingLayer::UI;
    lb::Ref<lb::UiRaycaster> addedRaycaster;
    int buttonListener = 0;  // btnTargetEvent
    int toggleListener = 0;  // eventWithBool
    int triggerListener = 0;
  };
  PointedTarget pointed_;
  // The sequence routine and the pointer routine on screen now.
  lb::RoutineHandle follow_;
  lb::RoutineHandle pointer_;
  // actionListerStage: CheckNextTut on every new wave.
  Subscription actionListerStage;
  // The head and index whose quest reached the panel in this run.
  int handedHead_ = -1, handedIndex_ = -1;
  // Where the overlay was built; it goes back there after a move.
  lb::Ref<lb::SceneObject> home_;
  int homeOrder_ = 0;
};

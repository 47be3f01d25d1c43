#pragma once
// How the tutorial's runner and its code conditions reach each other. The
// conditions (when a sequence may start, what is already satisfied, what the
// game does as a step is shown or pressed) are bound into the data once, at
// the runner's start; a few of them act on the runner's own overlay.
#include <functional>
#include <string>

#include "game/goals/tutorial/tutorial_records.h"

namespace lb {
class SceneObject;
}

// What the code conditions ask of the runner. Unbound members do nothing.
struct TutorialRunnerHooks {
  // Which parts of the mask swallow touches: the part over the battlefield
  // and the part over the bottom menu bar.
  std::function<void(bool mainSwallows, bool bottomSwallows)> setMask;
  // Ends the step on screen without a press (a step with no button): the
  // overlay's clean-up, then the sequence goes on.
  std::function<void()> finishStep;
  // Moves the overlay under another parent as its last child, local layout
  // kept, so that it is drawn after that parent's other canvases.
  std::function<void(lb::SceneObject* parent)> moveOverlayUnder;
  // The stage-179 mystery box is the tutorial's.
  std::function<void(bool)> setFlyBoxForTutorial;
};

// What the runner asks of the code conditions. Unbound: nothing is bound
// into the data, no quest is replaced, nothing follows a quest.
struct TutorialConditionHooks {
  // Binds the step actions, the start conditions and the skip conditions
  // into the data, in that order, and starts listening for the stage-179 box.
  std::function<void(TutorialSO& data, const TutorialRunnerHooks& runner)> bind;
  // The quest of a head's index in place of the authored one (true when
  // replaced); the description is the text the panel shows for it.
  std::function<bool(int head, int index, StarterMilestoneRegister& reg, std::string& description)> replaceQuest;
  // After the quest of a head's index is completed (also on a restart that
  // finds it completed).
  std::function<void(int head, int index)> afterQuestCompleted;
};

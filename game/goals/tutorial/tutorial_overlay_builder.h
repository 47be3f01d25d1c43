#pragma once
// The tutorial's overlay on the main scene's tutorial canvas, as an editor
// would have placed it: the runner's object "TutorialNew" with its own
// canvas (sorting as the tutorial canvas does) and its canvas group, the two
// mask parts "MainBackground" (everything above the menu bar) and
// "BottomBackground" (the menu bar), the pointer "Hand" (its pivot is the
// fingertip) and the bubble "SubTut" with its text "TextDes". The bubble is
// anchored at the screen's centre, so a step's bubble position is measured
// from there. The overlay starts faded out and letting touches through.
#include "engine/core/scene_object.h"
#include "game/core/ui/tabs/tabs_builder.h"

class TutorialNew;

namespace TutorialOverlayBuilder {
inline constexpr const char* kHandSprite = "tutorial_hand";
inline constexpr float kMenuBarHeight = TabsBuilder::kMenuBarHeight;

TutorialNew* Build(lb::SceneObject& tutorialCanvas);
}  // namespace TutorialOverlayBuilder

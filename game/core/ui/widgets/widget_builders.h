#pragma once
// The shared widgets as an editor would place them, in the style sheet's
// look. Screens call these and keep the returned components.
#include <string>

#include "engine/core/math.h"
#include "engine/core/scene_object.h"
#include "engine/core/template.h"
#include "engine/ui/selectable.h"
#include "engine/ui/scroll_view.h"
#include "game/core/ui/widgets/button_control.h"
#include "game/core/ui/widgets/motion_effects.h"
#include "game/core/ui/widgets/scroll_function_panel.h"
#include "game/core/ui/widgets/star_setup.h"
#include "game/core/ui/widgets/toggle_control.h"

namespace WidgetBuilders {

// A price button: face image, "UPGRADE"/"EVOLVE" label on top, the price
// (with its icon tag) below, and a hidden maximum text. Child names:
// "UpgradeText", "CoinText", "MaxText". Starts in the affordable look with
// an empty price.
ButtonControl* BuildPriceButton(lb::SceneObject* parent, const std::string& name, lb::Vec2 size,
                                bool haveEvolve = false);

// A row of `count` stars of `starSize`, centred in a rect of the row's
// size. Child names "Star0", "Star1", ...; all dark at first.
StarSetup* BuildStarRow(lb::SceneObject* parent, const std::string& name, int count, float starSize,
                        float spacing = 4);

// The auto-upgrade switch: a track with a sliding knob and an "on"/"off"
// label; the whole switch is the button bound to SwitchMode. Children
// "Knob", "Label".
ToggleControl* BuildToggle(lb::SceneObject* parent, const std::string& name, lb::Vec2 size = {150, 64});

// The level-up arrow, for the pool LEVEL_UP_EFF_UI: a UI object with a
// MoveLevelUpArrow (rises 0.6 s, fades 0.2 s, goes back to that pool).
const lb::TemplatePtr& LevelUpArrowTemplate();

// The side panel of offers, at the right edge below the top bar of the
// given canvas-sized parent; hidden until ShowScrollPanel. Children
// "DailyLogin" and "StarterPack" (icons, each with a Button the composition
// binds to its offer), "BtnScroll1" (expand), "BtnScroll0" (collapse).
ScrollFunctionPanel* BuildScrollFunctionPanel(lb::SceneObject* parent);

}  // namespace WidgetBuilders

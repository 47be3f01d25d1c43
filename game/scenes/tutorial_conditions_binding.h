#pragma once
// The tutorial's code conditions on the main scene: their component, placed
// on `host`, with its links bound to the screens and managers that the
// composition has built. The runner installs the hooks handed back.
#include "game/goals/quest_window/quest_window_builder.h"
#include "game/goals/tutorial/tutorial_seams.h"
#include "game/heroes/detail/hero_detail_builder.h"
#include "game/heroes/hero_tab_builder.h"
#include "game/scenes/battle_composition.h"
#include "game/store/shop/shop_tab_builder.h"

class TutorialConditions;

namespace GameScenes {

struct TutorialConditionScreens {
  const BattleRefs& battle;
  const HeroTabRefs& heroTab;
  const QuestWindowRefs& questWindow;
  const ShopScreenRefs& shop;
  const HeroDetailRefs& heroDetail;
};

// Binds every link of `conditions` (the starter pack's first offer stays
// unbound: the offer is not built yet).
void BindTutorialConditionLinks(TutorialConditions& conditions, const TutorialConditionScreens& screens);
// Adds the component to `host`, binds it and hands back the runner's hooks.
TutorialConditionHooks BindTutorialConditions(lb::SceneObject& host, const TutorialConditionScreens& screens);

}  // namespace GameScenes

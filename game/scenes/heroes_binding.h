#pragma once
// The hero tab's links: the stage loop, the hero detail of the bottom
// panels, the popup stack, the level-up arrows and the analytics wrapper.
#include "game/heroes/hero_tab_builder.h"

class LevelManager;
class TabMenuControl;

namespace GameScenes {

// The links of a scene with these parts (either may be absent: its links
// stay unbound); the popup stack, the pools and the analytics are looked up
// when called, so scenes without them get nothing.
HeroTabLinks HeroTabLinksFor(LevelManager* level, TabMenuControl* tabMenu);
// Binds the tab, its list and popups in the main scene.
void BindHeroTab(const HeroTabRefs& heroTab, LevelManager* level, TabMenuControl* tabMenu);

}  // namespace GameScenes

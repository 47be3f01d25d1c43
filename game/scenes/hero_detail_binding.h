#pragma once
// The hero detail screen's links and the evolve cinematic's: the bottom
// panels open the screen, the stage loop gives the stage, the menu bar
// opens where crystals and cards come from; the cinematic evolves through
// the screen that shows the hero.
#include "game/heroes/detail/hero_detail_builder.h"
#include "game/heroes/inventory/inventory_builder.h"

namespace lb {
class Scene;
}
class HeroManager;
class LevelManager;
struct TabsRefs;

namespace GameScenes {

// The screen's links in a scene with these parts (any may be absent: its
// links stay unbound).
HeroDetailLinks HeroDetailLinksFor(LevelManager* level, const TabsRefs* tabs);
// Binds the screen into the main scene: the panels open it, the roster is
// its field, the equipment's icons and popups serve its slots (and the
// popups redraw its slots and stats).
void BindHeroDetail(const HeroDetailRefs& detail, TabsRefs& tabs, LevelManager* level, HeroManager* heroes,
                    const InventoryRefs& inventory);
// Builds the evolve cinematic on the effect-camera scene's evolve canvas
// and binds it to the detail screen of the loaded scenes.
void ComposeEvolveCinematic(lb::Scene& effectScene);

}  // namespace GameScenes

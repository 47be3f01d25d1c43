#pragma once
// The hero tab's screens as an editor would place them: the panel content
// (dragon panel, mode switch, add-hero area, hero list), the select-hero
// popup and the hero information card, and the badge of the hero tab's menu
// button; and the binding of the roster's hooks to them.
//
//   HeroTabRefs refs = HeroTabBuilder::BuildPanel(heroesTabContent);
//   HeroTabBuilder::BuildPopups(popupCanvas, refs);   // siblings of the backdrop
//   HeroTabBuilder::BuildTabBadge(heroMenuButton, refs);
//   HeroTabBuilder::BindRoster(heroManager, refs);
//   HeroTabBuilder::SetLinks(refs, links);
#include "engine/core/scene_object.h"
#include "engine/core/template.h"
#include "game/heroes/hero_ui_tab_control.h"
#include "game/heroes/lineup/line_up_popup.h"
#include "game/heroes/select_hero_popup.h"

class HeroManager;

struct HeroTabRefs {
  lb::Ref<HeroUITabControl> tab;
  lb::Ref<HeroListUI> list;
  lb::Ref<UpgradeModeTab> modeTab;
  lb::Ref<SelectHeroPopup> selectHero;
  lb::Ref<HeroInfoPopup> heroInfo;
  lb::Ref<HeroTabNotification> badge;
  lb::Ref<LineUpPopup> lineUp;
};

namespace HeroTabBuilder {
// The content of the heroes tab, stretched over `parent` (active, so its
// creation step decides the add-hero area when the scene starts).
HeroTabRefs BuildPanel(lb::SceneObject& parent);
// The select-hero popup, the card and the line-up popup under the popup
// canvas, inactive.
void BuildPopups(lb::SceneObject& popupCanvas, HeroTabRefs& refs);
// The badge (a red dot at the top right) on the hero tab's menu button.
HeroTabNotification* BuildTabBadge(lb::SceneObject& menuButton, HeroTabRefs& refs);
// The roster's hooks: the add-hero area and its price, one row's reload,
// the select-hero popup's rebuild.
void BindRoster(HeroManager& manager, const HeroTabRefs& refs);
// Gives the tab, the list (for its rows) and the popups the links the scene
// composition has bound.
void SetLinks(const HeroTabRefs& refs, const HeroTabLinks& links);

// The row template (a row of the hero list, inactive when built).
const lb::TemplatePtr& RowTemplate();
}  // namespace HeroTabBuilder

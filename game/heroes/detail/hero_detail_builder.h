#pragma once
// The hero detail screen as an editor would place it, inside the detail
// sub-panel's content, and the skill detail popup under the popup canvas.
//
// Objects under the content: "HeroDetailUI" with "ContainerTop" (the name,
// level, stars, portrait and figure), "Arrows/ButtonPrev", "Arrows/ButtonNext",
// "Tabs/TabItem", "Tabs/TabSkill", "ItemPanel" ("Slots/Slot0".."Slot3",
// "Stats", "CardBar", "ButtonEvolve") and "SkillPanel" ("Hexagon/Skill0"..
// "Skill6", "Toggle", "SkillPoint").
//
//   HeroDetailRefs refs = HeroDetailBuilder::Build(*detailPanel.content);
//   HeroDetailBuilder::BuildPopups(popupCanvas, refs);
#include "engine/core/scene_object.h"
#include "game/heroes/detail/hero_detail_ui.h"
#include "game/heroes/detail/skill_tree_ui.h"

struct HeroDetailRefs {
  lb::Ref<HeroDetailUI> screen;
  lb::Ref<SkillTreeUIControl> skillTree;
  lb::Ref<SkillDetailPopup> skillPopup;
};

namespace HeroDetailBuilder {
HeroDetailRefs Build(lb::SceneObject& content);
void BuildPopups(lb::SceneObject& popupCanvas, HeroDetailRefs& refs);
// The skill icons ("skill_icon_<kind>_<n>") and the screen's own pieces.
void RegisterSprites();
}  // namespace HeroDetailBuilder

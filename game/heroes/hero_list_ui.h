#pragma once
// The hero list of the hero tab: one row per kind in roster order, built
// from the row template the first time it is shown and refreshed after.
#include <map>

#include "engine/core/component.h"
#include "engine/core/template.h"
#include "game/core/storage/save_enums.h"
#include "game/heroes/hero_ui_elem.h"
#include "game/heroes/hero_tab_links.h"

class HeroListUI : public lb::Component {
 public:
  // The row template and the object the rows are built under.
  lb::TemplatePtr gobHeroElem;
  lb::Ref<lb::SceneObject> rowParent;
  std::map<HeroName, lb::Ref<HeroUIElem>> dictHeroElem;
  // Handed to each row it makes; set by the hero tab's builder.
  HeroTabLinks links;

  void ReloadUIHero();
  void ReloadOneUIHero(HeroName heroName);
  HeroUIElem* RowOf(HeroName heroName) const;

 protected:
  void OnShow() override { ReloadUIHero(); }
};

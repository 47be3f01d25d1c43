/*
 * Fills the hero list on first show and keeps the rows by kind; later shows refresh costs, and
 * ReloadOneUIHero has one row load its data again.
 */
#include "game/heroes/hero_list_ui.h"

#include "game/battle/heroes/hero_data.h"
#include "game/battle/roster/hero_manager.h"

void HeroListUI::ReloadUIHero() {
  lb::Ref<HeroManager> manager = HeroManager::Instance();
  if (!manager) return;
  if (dictHeroElem.empty()) {
    if (!gobHeroElem) return;
    lb::SceneObject* parent = rowParent.TryGet() ? rowParent.TryGet() : &Owner();
    for (HeroName kind : manager->heroNames) {
      lb::SceneObject* row = gobHeroElem->Instantiate(parent);
      auto* elem = row->GetComponent<HeroUIElem>();
      if (!elem) {
        // The kind then stays out of the map, and RowOf answers null for it.
        lb::Destroy(row);
        continue;
      }
      // "HeroRow_archer": each row has its own path.
      row->SetName(std::string("HeroRow_") + HeroAssets::Key(kind));
      dictHeroElem[kind] = lb::Ref<HeroUIElem>(elem);
      // A pointer to the list's own member, so links assigned to the list later reach rows already
      // built.
      elem->links = &links;
      elem->SetUp(kind);
      // Activation registers the row's refresher and loads it.
      row->SetActive(true);
    }
    return;
  }
  for (HeroName kind : manager->heroNames)
    if (HeroUIElem* row = RowOf(kind)) row->ReloadCost();
}

void HeroListUI::ReloadOneUIHero(HeroName heroName) {
  if (HeroUIElem* row = RowOf(heroName)) row->LoadData();
}

HeroUIElem* HeroListUI::RowOf(HeroName heroName) const {
  auto it = dictHeroElem.find(heroName);
  return it == dictHeroElem.end() ? nullptr : it->second.TryGet();
}

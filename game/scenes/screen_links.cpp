#include "game/scenes/screen_links.h"

#include "game/battle/roster/hero_manager.h"
#include "game/battle/weapon/weapon_manager.h"
#include "game/core/ui/tabs/menu_ui_control.h"

namespace GameScenes {

void BindScreenLinks(const BattleRefs&, const TabsRefs& tabs) {
  if (MenuUIControl* menu = tabs.menuBar.menu) {
    menu->links.readDps = [](BigNumber& tapDps, BigNumber& heroesDps) {
      lb::Ref<WeaponManager> dragon = WeaponManager::Instance();
      lb::Ref<HeroManager> heroes = HeroManager::Instance();
      if (!dragon || !heroes) return false;
      tapDps = dragon->DPS;
      heroesDps = heroes->GetTotalDPS();
      return true;
    };
  }
}

}  // namespace GameScenes

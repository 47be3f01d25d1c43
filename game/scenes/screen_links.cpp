/*
 * Fills the weapon's shared hooks so it can open the notice popup, close the current tab panel and
 * start the evolution highlight without knowing those screens. The popup stack is looked up at
 * each call, while the tab menu and the camera effect are captured at binding.
 */
#include "game/scenes/screen_links.h"

#include "engine/render/renderers.h"
#include "game/battle/level/skill_cam_eff.h"
#include "game/battle/weapon/weapon_services.h"
#include "game/core/ui/popups/background_popup.h"
#include "game/core/ui/popups/warning_popups.h"
#include "game/core/ui/tabs/tab_menu_control.h"

namespace GameScenes {

void BindScreenLinks(const BattleRefs& battle, const TabsRefs& tabs) {
  using lb::Ref;
  WeaponServices& weapon = WeaponServices::Hooks();
  weapon.showOopsPopup = [](const std::string& text, const std::string& buttonText) {
    lb::Ref<BackgroundPopup> popups = BackgroundPopup::Instance();
    if (!popups) return;
    if (OopsPopup* oops = popups->ShowPopup<OopsPopup>(PopupType::OOPS_POPUP))
      oops->Setup(true, text, buttonText, [] {});
  };
  Ref<TabMenuControl> tabMenu(tabs.tabMenu);
  weapon.closeCurrentTab = [tabMenu] {
    if (!tabMenu) return;
    tabMenu->InactiveCurrentTabESC();
    tabMenu->InactiveCurrentTab();
  };
  Ref<SkillCamEff> camEff(battle.level.skillCamEff);
  // The caller passes the mesh's scene object; the effect works on its renderer, so that component
  // is fetched here.
  weapon.evolutionCamEff = [camEff](lb::SceneObject& weaponMesh) {
    if (camEff) camEff->EvolutionWeapon(Ref<lb::RendererComponent>(weaponMesh.GetComponent<lb::RendererComponent>()));
  };
}

}  // namespace GameScenes

#include "game/scenes/equipment_binding.h"

#include "game/core/services/analytics_services.h"
#include "game/core/ui/tabs/menu_ui_control.h"
#include "game/core/ui/tabs/tab_menu_control.h"
#include "game/heroes/equipment/equipment_manager.h"

namespace GameScenes {

ItemPopupLinks ItemPopupLinksFor() {
  ItemPopupLinks links;
  links.cashFlowCrystalSpend = [](const std::string& source, int value) {
    if (lb::Ref<AnalyticsServices> a = AnalyticsServices::Instance())
      a->SendEventInGameCashFlow(source, Currency::CRYSTAL, value, TypeUsed::Spend);
  };
  // No items to wear: the shop's chests, on its Simple page.
  links.openTabChest = [] {
    MenuUIControl* menu = MenuUIControl::Instance().TryGet();
    TabMenuControl* panels = TabMenuControl::Instance().TryGet();
    if (!menu || !panels) return;
    int shop = static_cast<int>(MenuButtonName::SHOP);
    if (panels->GetIndexCurrentTab() != shop) menu->PressBtnEventInDirect(shop);
    panels->OpenTabSimpleChest();
  };
  // The hero detail's links (currentHero, setupAEquipment,
  // refreshHeroInfoText) are added by its own binding.
  return links;
}

void BindEquipment(lb::SceneObject& managers, const InventoryRefs& popups) {
  auto* equipment = managers.AddComponent<EquipmentManager>();
  equipment->catalogue = ItemCatalogue::Loaded();
  InventoryBuilder::SetLinks(popups, ItemPopupLinksFor());
}

}  // namespace GameScenes

#include "game/scenes/equipment_binding.h"

#include "game/core/services/analytics_services.h"
#include "game/heroes/equipment/equipment_manager.h"

namespace GameScenes {

ItemPopupLinks ItemPopupLinksFor() {
  ItemPopupLinks links;
  links.cashFlowCrystalSpend = [](const std::string& source, int value) {
    if (lb::Ref<AnalyticsServices> a = AnalyticsServices::Instance())
      a->SendEventInGameCashFlow(source, Currency::CRYSTAL, value, TypeUsed::Spend);
  };
  // The hero detail screen (currentHero, setupAEquipment,
  // refreshHeroInfoText) and the shop's chest tab (openTabChest) are not
  // built yet: those links stay unbound.
  return links;
}

void BindEquipment(lb::SceneObject& managers, const InventoryRefs& popups) {
  auto* equipment = managers.AddComponent<EquipmentManager>();
  equipment->catalogue = ItemCatalogue::Loaded();
  InventoryBuilder::SetLinks(popups, ItemPopupLinksFor());
}

}  // namespace GameScenes

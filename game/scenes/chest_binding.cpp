/*
 * Connects the chest popup to the equipment and roster managers that draw its contents, and the
 * shop to the popup. The popup asks for draws through its links, and each link turns the managers'
 * results into plain display records. OpenChestPopup is the shared way in, used by the shop's link
 * too.
 */
#include "game/scenes/chest_binding.h"

#include "engine/core/log.h"
#include "game/battle/heroes/hero.h"
#include "game/battle/roster/hero_manager.h"
#include "game/core/ui/popups/background_popup.h"
#include "game/heroes/equipment/equipment_manager.h"

namespace GameScenes {
namespace {
// The description is the one for level 0, whatever the item.
ChestItemDraw DrawOf(const ItemSO& item, int number) {
  return {item.GetName(), item.GetDescriptionByLevel(0), item.GetIcon(), number};
}

// The hero's card picture; empty (logged by the roster) for a hero without
// hero data.
std::string CardIcon(const HeroManager& heroes, HeroName hero) {
  std::shared_ptr<const HeroData> data = heroes.GetHeroDataFromHDD(hero);
  return data ? data->GetIconName(5) : std::string();
}
}  // namespace

void BindChest(OpenChestPopupNew& popup, ShopManager& shop) {
  OpenChestLinks& l = popup.links;
  l.randomItemsByChest = [](ChestId id) {
    std::vector<ChestItemDraw> draws;
    EquipmentManager* equipment = EquipmentManager::Instance().TryGet();
    if (!equipment) return draws;
    for (const ItemOpenChestData& d : equipment->RandomItemByChest(id))
      if (d.item) draws.push_back(DrawOf(*d.item, d.count));
    // Runs once after the whole draw, not per item; without an equipment manager it isn't reached.
    Hero::RefreshItemCanEquip();
    return draws;
  };
  l.randomAItem = []() -> std::optional<ChestItemDraw> {
    EquipmentManager* equipment = EquipmentManager::Instance().TryGet();
    const ItemSO* item = equipment ? equipment->RandomAItem() : nullptr;
    if (!item) return std::nullopt;
    return DrawOf(*item, 1);
  };
  l.randomCardsFromChest = [](ChestId id) {
    std::vector<ChestCardDraw> draws;
    HeroManager* heroes = HeroManager::Instance().TryGet();
    if (!heroes) return draws;
    for (const HeroManager::CardRandomInfo& c : heroes->RandomCardFromChest(id))
      draws.push_back({c.heroName, CardIcon(*heroes, c.heroName), c.number});
    return draws;
  };
  l.randomOneCard = []() -> std::optional<ChestCardDraw> {
    HeroManager* heroes = HeroManager::Instance().TryGet();
    if (!heroes) return std::nullopt;
    HeroManager::CardRandomInfo c = heroes->RandomOneCard();
    // NULL_ means the roster had no card to give, which the popup sees as an empty optional.
    if (c.heroName == HeroName::NULL_) return std::nullopt;
    // The count is fixed at 1 here, and c.number is not used.
    return ChestCardDraw{c.heroName, CardIcon(*heroes, c.heroName), 1};
  };
  // The result is dropped, so a chest that could not be shown leaves only the log entry.
  shop.links.openChest = [](ChestId id) { OpenChestPopup(id); };
}

bool OpenChestPopup(ChestId chestId) {
  BackgroundPopup* popups = BackgroundPopup::Instance().TryGet();
  OpenChestPopupNew* popup = popups ? popups->ShowPopup<OpenChestPopupNew>(PopupType::OPEN_CHEST) : nullptr;
  // Covers both a missing popup stack and a stack without this popup.
  if (!popup) {
    lb::Log::Error("chest: no chest-opening popup to open a chest in");
    return false;
  }
  popup->OpenChest(chestId);
  return true;
}

}  // namespace GameScenes

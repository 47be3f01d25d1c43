// The main scene as the app composes it: an item put on through the
// inventory popup is worn again, with its effect, after the next start.
#include <gtest/gtest.h>

#include "game/battle/heroes/hero.h"
#include "game/battle/level/level_manager.h"
#include "game/battle/roster/hero_manager.h"
#include "game/core/wallet/coin_system.h"
#include "game/heroes/equipment/equipment_manager.h"
#include "game/heroes/inventory/inventory_popup.h"
#include "tests/support/game_harness.h"

namespace equipment_test {
namespace {

// Two engine runs share one data folder: the first hires an archer and puts a sword on through the
// popup, the second boots the main scene again and reads the same hero. Only what the first run
// stored under `dir`, plus the damage factor and slot number kept in locals, links them. StartMain
// begins each run, and the first driver must be gone before the second starts.
class WornAfterRestart : public game_test::GameTest {
 protected:
  bool StartMain() {
    driver = game_test::StartGame(dir);
    driver->Boot(GameScenes::kMain);
    // Both managers are waited for because Archer() and the test body go through HeroManager
    // straight away. If the limit of 600 runs out, the false result fails the caller's
    // ASSERT_TRUE.
    return driver->StepUntil(
        [] { return StaticVariable::isSceneAvailble() && LevelManager::Instance() && HeroManager::Instance(); },
        600);
  }
  static Hero* Archer() { return HeroManager::Instance()->GetHeroBattleByID(HeroName::ARCHER); }
};

TEST_F(WornAfterRestart, AnItemPutOnInTheMainSceneIsWornAgainAfterTheNextStart) {
  ASSERT_TRUE(StartMain());
  ASSERT_NE(EquipmentManager::Find(0), nullptr) << "the scene's manager installed the authored catalogue";
  HeroManager& heroes = HeroManager::Instance().Get();
  heroes.AddHeroAction(*heroes.GetHeroDataByID(HeroName::ARCHER).heroData, 0);
  ASSERT_TRUE(driver->StepUntil([] { return Archer() != nullptr; }, 300));
  driver->StepSeconds(1);
  const ItemSO& sword = *EquipmentManager::Find(0);
  RuntimeStorage::AddItemToInventory(sword, Hero::ItemLinks());
  InventoryPopup* inventory = InventoryPopup::Open(*Archer(), sword.slotIndex);
  ASSERT_NE(inventory, nullptr) << "the main scene has the inventory popup";
  driver->StepSeconds(0.6f);
  ASSERT_EQ(inventory->Rows().size(), 1u);
  inventory->Rows()[0]->EquipItem();
  const double factor = (Archer()->dpsBase / Archer()->dpsOrigin).ToDouble();
  EXPECT_NEAR(factor, 1 + sword.levelInfo[0], 1e-5);
  const size_t slot = static_cast<size_t>(sword.slotIndex);  // the catalogue goes with its engine
  // Ends the first run. The sword, hero and popup obtained from it must not be touched below;
  // `factor` and `slot` are plain values and stay usable.
  driver.reset();

  ASSERT_TRUE(StartMain());
  ASSERT_TRUE(driver->StepUntil([] { return Archer() != nullptr; }, 300)) << "the archer is restored";
  driver->StepSeconds(1);
  Hero& archer = *Archer();
  ASSERT_NE(archer.itemDatas[slot], nullptr);
  EXPECT_EQ(archer.itemDatas[slot]->dataIndex, 0);
  EXPECT_NEAR((archer.dpsBase / archer.dpsOrigin).ToDouble(), factor, 1e-5);
  EXPECT_TRUE(Hero::slotsCanEquip()[slot].empty()) << "the worn sword is not free";
}

}  // namespace
}  // namespace equipment_test

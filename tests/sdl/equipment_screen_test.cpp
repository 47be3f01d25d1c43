// The equipment popups and the line-up popup in the real window: a hero's
// inventory lists its free items, a click on an equip button puts one on,
// and the item popup shows it worn; the hero tab's line-up button opens the
// line-up with the hero in its slot.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/render/sdl_window.h"
#include "game/battle/heroes/hero.h"
#include "game/battle/roster/hero_manager.h"
#include "game/core/game_manager.h"
#include "game/core/storage/runtime_storage.h"
#include "game/core/ui/kit/palette.h"
#include "game/heroes/equipment/equipment_manager.h"
#include "game/heroes/inventory/inventory_popup.h"
#include "game/heroes/inventory/item_popup.h"
#include "tests/sdl/game_window.h"
#include "tests/sdl/game_window.h"
#include "tests/sdl/sdl_play.h"
#include "tests/sdl/sdl_shot.h"
#include "tests/support/game_harness.h"

namespace lb {
namespace {

class EquipmentScreenTest : public MainSceneWindowTest {
 protected:
  void SetUp() override {
    OpenMainScene("lb_equipment_screen", "equipment-screen-test");
    WaitForFirstWave();
    Step(150);  // the loader leaves and the canvases come on
  }
  Hero& Archer() {
    HeroManager& heroes = HeroManager::Instance().Get();
    if (!heroes.GetHeroBattleByID(HeroName::ARCHER)) {
      heroes.AddHeroAction(*heroes.GetHeroDataByID(HeroName::ARCHER).heroData, 0);
      StepUntil([&] { return heroes.GetHeroBattleByID(HeroName::ARCHER) != nullptr; }, 300);
    }
    return *heroes.GetHeroBattleByID(HeroName::ARCHER);
  }
};

TEST_F(EquipmentScreenTest, EquipFromTheInventoryAndSeeItWorn) {
  Hero& hero = Archer();
  Step(60);
  // Nothing owned yet: the empty look and the way to the chest shop, which
  // only warns while the shop is locked.
  InventoryPopup* empty = InventoryPopup::Open(hero, 3);
  ASSERT_NE(empty, nullptr);
  Step(40);
  ClickObject(*empty->Owner().Find("ComonPopup/Main/GetItem/ButtonGetItem"));
  Step(6);
  Save("inventory_empty");
  EXPECT_TRUE(empty->_warningText->Owner().ActiveInHierarchy());
  empty->TurnoffPopup();
  Step(40);
  for (int key : {0, 1, 2}) RuntimeStorage::AddItemToInventory(*EquipmentManager::Find(key), Hero::ItemLinks());
  InventoryPopup* inventory = InventoryPopup::Open(hero, 0);
  ASSERT_NE(inventory, nullptr);
  Step(40);
  std::string listPath = Save("inventory");
  Shot list(listPath);
  ASSERT_TRUE(list.s) << listPath;
  Rect panel{120, 420, 840, 300};
  EXPECT_GT(CountNear(list, panel, Palette::PanelBackground, 30) + CountNear(list, panel, Palette::RowBackground, 30),
            Samples(panel) / 3)
      << "the popup's panel";
  ASSERT_EQ(inventory->Rows().size(), 3u);
  SceneObject& equip = *inventory->Rows()[1]->Owner().Child(2);
  Vec2 at = GameManager::Instance()->uiCam->WorldToScreen(equip.Position());
  Rect face{at.x - 90, at.y - 40, 180, 80};
  EXPECT_GT(CountNear(list, face, Palette::Primary, 40), Samples(face) / 3) << "the equip button is green";

  ClickObject(equip);
  Step(40);
  ASSERT_NE(hero.itemDatas[0], nullptr) << "the click put the item on";
  EXPECT_EQ(hero.itemDatas[0]->dataIndex, 1);
  EXPECT_FALSE(inventory->IsOpen());

  ItemPopup* card = ItemPopup::Open(hero, 0);
  ASSERT_NE(card, nullptr);
  Step(40);
  std::string cardPath = Save("item_worn");
  Shot worn(cardPath);
  ASSERT_TRUE(worn.s);
  EXPECT_EQ(card->itemNameText->text, "Hunter Bow");
  // The picture: the level-0 border's steel rim and the kind's crit colour.
  SceneObject* icon = card->icon->Owner().Find("Icon");
  ASSERT_NE(icon, nullptr);
  Vec2 c = GameManager::Instance()->uiCam->WorldToScreen(icon->Position());
  Rect picture{c.x - 130, c.y - 130, 260, 260};
  EXPECT_GT(CountNear(worn, picture, Palette::ItemLevelBorder[0], 30), 50) << "the level border";
  EXPECT_GT(CountNear(worn, picture, Palette::ItemCrit, 40), 20) << "the bow's crit-coloured parts";

  // Its change button: the worn bow above the two items still free.
  ClickObject(*card->Owner().Find("ComonPopup/Main/ButtonChange"));
  Step(40);
  Save("inventory_change");
  EXPECT_TRUE(inventory->IsOpen());
  EXPECT_EQ(inventory->TypeShown(), InventoryPopup::InventotyTypeShow::HAVE_AND_USE_ITEM);
  EXPECT_EQ(inventory->Rows().size(), 2u);
  EXPECT_EQ(inventory->itemNameText->text, "Hunter Bow");
}

TEST_F(EquipmentScreenTest, TheLineUpButtonShowsTheHeroInItsSlot) {
  Archer();
  SceneObject* scene = app->GetEngine().Scenes().Active()->Find("Canvas");
  ASSERT_NE(scene, nullptr);
  ASSERT_TRUE(ClickWindow(*app, {108, 1830}));  // the heroes' menu button
  Step(40);
  SceneObject* lineUp = scene->FindDeep("ButtonLineUp");
  ASSERT_NE(lineUp, nullptr);
  ClickObject(*lineUp);
  Step(40);
  std::string path = Save("lineup");
  Shot shot(path);
  ASSERT_TRUE(shot.s);
  SceneObject* first = scene->FindDeep("HeroIcon0");
  ASSERT_NE(first, nullptr);
  SceneObject* exit = first->Find("ButtonExit");
  ASSERT_NE(exit, nullptr);
  EXPECT_TRUE(exit->ActiveInHierarchy()) << "the archer's slot has its remove button";
  Vec2 at = GameManager::Instance()->uiCam->WorldToScreen(first->Position());
  Rect icon{at.x - 60, at.y - 60, 120, 120};
  EXPECT_GT(CountNear(shot, icon, Palette::ArcherMain, 40), 30) << "the archer's portrait in slot 1";
}

}  // namespace
}  // namespace lb

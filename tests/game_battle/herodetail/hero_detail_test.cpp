// The hero detail screen in the composed main scene: stepping through the
// heroes on the field, the evolve button's looks and messages, the card bar.
#include <gtest/gtest.h>

#include "game/battle/skills/skill_tree.h"
#include "game/core/balance/formulas.h"
#include "game/core/ui/popups/background_popup.h"
#include "game/core/ui/popups/warning_popups.h"
#include "game/core/ui/ui_sprites.h"
#include "tests/game_battle/herodetail/detail_fixture.h"

namespace detail_test {
namespace {

TEST(EvolveCosts, EachStarHasItsCrystalsAndCards) {
  struct Row {
    int star;
    double crystals;
    int cards;
  };
  const Row rows[] = {{0, 160, 3}, {1, 340, 10}, {2, 1060, 20}, {3, 3940, 30}, {4, 15460, 50}};
  for (const Row& r : rows) {
    EXPECT_EQ(HeroDetailUI::EvolveCrystals(r.star).ToDouble(), r.crystals) << r.star;
    EXPECT_EQ(HeroDetailUI::EvolveCards(r.star), r.cards) << r.star;
  }
  EXPECT_EQ(HeroDetailUI::EvolveCards(5), 0) << "nothing past the top star";
  EXPECT_EQ(HeroDetailUI::EvolveCards(-1), 0);
}

// Hired in another order than the roster's: the record lists the Gunner
// first, the roster walks Archer, Mage, Gunner.
TEST_F(DetailTest, ArrowsAndSwipesStepThroughTheFieldInRosterOrder) {
  Start({{HeroName::GUNNER, 0}, {HeroName::MAGE, 1}, {HeroName::ARCHER, 2}}, 0);
  Open(HeroName::ARCHER);
  ASSERT_EQ(Shown(), HeroName::ARCHER);
  const std::string next = std::string(kScreen) + "/Arrows/ButtonNext";
  const std::string prev = std::string(kScreen) + "/Arrows/ButtonPrev";
  const HeroName forward[] = {HeroName::MAGE, HeroName::GUNNER, HeroName::ARCHER};
  for (HeroName expected : forward) {
    driver->Press(next);
    driver->StepSeconds(0.8f);
    EXPECT_EQ(Shown(), expected);
  }
  driver->Press(prev);
  driver->StepSeconds(0.8f);
  EXPECT_EQ(Shown(), HeroName::GUNNER) << "back from the first wraps to the last";

  // A swipe to the right shows the previous hero, one to the left the next;
  // a short one does nothing.
  driver->Drag({400, 900}, {700, 900});
  driver->StepSeconds(0.8f);
  EXPECT_EQ(Shown(), HeroName::MAGE);
  driver->Drag({700, 900}, {300, 900});
  driver->StepSeconds(0.8f);
  EXPECT_EQ(Shown(), HeroName::GUNNER);
  driver->Drag({500, 900}, {550, 900});
  driver->StepSeconds(0.8f);
  EXPECT_EQ(Shown(), HeroName::GUNNER);
  EXPECT_EQ(Screen().heroName->text, "GUNNER");
}

TEST_F(DetailTest, WithOneHeroOnTheFieldTheScreenStays) {
  Start({{HeroName::MAGE, 0}}, 0);
  Open(HeroName::MAGE);
  Screen().ChangeHero(1);
  Screen().ChangeHero(-1);
  driver->StepSeconds(0.8f);
  EXPECT_EQ(Shown(), HeroName::MAGE);
  EXPECT_EQ(Screen().levelIndex->text, "LEVEL 20");
}

// The evolve button's look and what a press on a short evolve says.
TEST_F(DetailTest, AShortEvolveSaysWhatIsMissing) {
  struct Case {
    const char* what;
    int crystals, cards, prestiges;
    bool shopUnlocked;
    const char* button;
    const char* picture;
    const char* warning;
    bool buttonActs;
  };
  const Case cases[] = {
      {"crystals, first run", 150, 3, 0, false, "Get crystals", UiSprites::IconCrystal,
       "You need reach stage 250 to unlock prestige", false},
      {"crystals, after a prestige", 150, 3, 1, false, "Get crystals", UiSprites::IconCrystal,
       "You need reach stage 200 to unlock prestige", false},
      {"cards, shop locked", 200, 2, 0, false, "Get Card", "hero_icon_archer_5",
       "You need reach stage 101 to unlock Shop", false},
      {"cards, shop open", 200, 2, 0, true, "Get Card", "hero_icon_archer_5", "You need reach stage 101 to unlock Shop",
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    driver.reset();
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    Start({{HeroName::ARCHER, 0, 0, 0, c.cards}}, c.crystals);
    StaticVariable::SavePlayerPref(StaticVariable::PRESTIGE_COUNT, c.prestiges);
    if (c.shopUnlocked) StaticVariable::SavePlayerPref(StaticVariable::SHOTCUT_SHOP, 1);
    Open(HeroName::ARCHER);
    EXPECT_FALSE(Screen().canEvolve);
    EXPECT_EQ(Screen().evolveBtn->image->sprite, UiSprites::ButtonDisabled);
    Screen().ToEvolveScene();
    driver->StepSeconds(0.6f);
    EXPECT_EQ(Game().state, GameState::PLAYING) << "no cinematic";
    auto* oops = driver->Find("Canvas/PopupCanvas/OopsCommonPopup");
    ASSERT_NE(oops, nullptr);
    auto* popup = oops->GetComponent<OopsCommonPopup>();
    ASSERT_TRUE(popup->IsOpen());
    EXPECT_EQ(popup->_btnText->text, c.button);
    EXPECT_EQ(popup->_warningText->text, c.warning);
    EXPECT_EQ(popup->_rawImageTitle->texture, c.picture) << "the picture of what is missing";
    popup->_btn->onClick.Invoke();
    driver->StepSeconds(0.8f);
    EXPECT_EQ(popup->IsOpen(), !c.buttonActs) << "only an action closes it";
  }
}

// The press lock runs out even when the screen is closed meanwhile.
TEST_F(DetailTest, ClosingTheScreenDuringTheEvolveLockDoesNotKeepTheButtonDead) {
  Start({{HeroName::ARCHER, 0, 0, 0, 5}}, 150);
  Open(HeroName::ARCHER);
  Screen().ToEvolveScene();
  ASSERT_TRUE(Screen().isEvolving);
  TabMenuControl::Instance()->CloseHeroDetailTab();
  driver->StepSeconds(2.5f);
  Wallet().ChangeCrystal(BigNumber(10));
  Open(HeroName::ARCHER);
  ASSERT_TRUE(Screen().canEvolve);
  Screen().ToEvolveScene();
  EXPECT_EQ(Game().state, GameState::EFFECT_UI) << "the second press starts the cinematic";
}

TEST_F(DetailTest, CardBarCountsPastItsNeedAndTheTopStarShowsTheMaximum) {
  Start({{HeroName::ARCHER, 0, 1, 0, 12}, {HeroName::MAGE, 1, 4, 0, 50}}, 15460);
  Open(HeroName::ARCHER);
  HeroDetailUI& ui = Screen();
  EXPECT_EQ(ui.collectCardText->text, "12/10");
  EXPECT_FLOAT_EQ(ui.cardSlider->fillAmount, 1);
  EXPECT_TRUE(ui.cardObj->ActiveSelf());

  // The 4-star Mage evolves to the top: no bar, the maximum look.
  Open(HeroName::MAGE);
  ASSERT_TRUE(ui.canEvolve);
  ui.Evolve();
  EXPECT_EQ(HeroOf(HeroName::MAGE).GetStar(), 5);
  EXPECT_FALSE(ui.cardObj->ActiveSelf());
  EXPECT_TRUE(ui.maxGO->ActiveSelf());
  EXPECT_TRUE(ui.isMaxStar);
  EXPECT_FALSE(ui.canEvolve);
  EXPECT_FALSE(ui.evolveBtn->button->interactable);
  EXPECT_EQ(Wallet().GetCrystal(), BigNumber::ZERO);
  // At the top Evolve refuses and nothing more is spent.
  Wallet().ChangeCrystal(BigNumber(100000));
  ui.Evolve();
  EXPECT_EQ(HeroOf(HeroName::MAGE).GetStar(), 5);
  EXPECT_EQ(Wallet().GetCrystal(), BigNumber(100000));
}

}  // namespace
}  // namespace detail_test

namespace detail_test {
namespace {

// A damaged hero record (a star past the top, skill levels past 3): the
// screen opens on the clamped values and asks for nothing out of range.
TEST_F(DetailTest, ADamagedRecordOpensOnClampedValues) {
  driver = game_test::StartGame(dir);
  SeedFiles({{HeroName::ARCHER, 0}}, 100000);
  PersistantHeroData record = RuntimeStorage::ReadData<PersistantHeroData>(DataPersistantType::HERO_DATA);
  HeroDataStruct* archer = record.GetHeroStructBuyName(HeroName::ARCHER);
  archer->star = 9;
  archer->skillTree.assign(HeroDataStruct::kSkillCount, 7);
  RuntimeStorage::SaveData(DataPersistantType::HERO_DATA, record);
  driver->Boot(GameScenes::kMain);
  ASSERT_TRUE(driver->StepUntil(
      [] { return HeroManager::Instance() && HeroManager::Instance()->FindHero(HeroName::ARCHER); }, 60 * 10));
  Open(HeroName::ARCHER);
  EXPECT_EQ(HeroOf(HeroName::ARCHER).GetStar(), 5);
  EXPECT_TRUE(Screen().isMaxStar);
  EXPECT_FALSE(Screen().cardObj->ActiveSelf());
  Screen().ActiveSkillTab();
  driver->Step(2);
  for (int i = 0; i < SkillTreeUIControl::kSkills; ++i) EXPECT_EQ(Tree().skillLevel[static_cast<size_t>(i)], 3) << i;
  Tree().toggle->IsTurnOn = true;
  HeroOf(HeroName::ARCHER).SetSkillPoint(1);
  Tree().PressSkillUIEvent(2);
  EXPECT_EQ(HeroOf(HeroName::ARCHER).skillTree->GetLevel(2), 3) << "no level past the top";
  EXPECT_EQ(HeroOf(HeroName::ARCHER).GetSkillPoint(), 1);
}

}  // namespace
}  // namespace detail_test

#include "game/heroes/equipment/equipment_manager.h"
#include "game/heroes/equipment/item_icons.h"
#include "game/heroes/inventory/inventory_popup.h"
#include "game/heroes/inventory/item_popup.h"

namespace detail_test {
namespace {

// A slot with a free item to wear shows its dot and opens the inventory; a
// worn item (worn before the screen is first shown) shows its picture and
// opens the item's popup.
TEST_F(DetailTest, SlotsShowWhatCanBeWornAndOpenTheEquipmentPopups) {
  Start({{HeroName::ARCHER, 0}}, 0);
  auto own = [](int slot) -> Item& {
    const ItemSO* kind = nullptr;
    for (const ItemSO& so : EquipmentManager::Instance()->catalogue->itemSOs)
      if (so.slotIndex == slot) kind = &so;
    EXPECT_NE(kind, nullptr) << "a kind for slot " << slot;
    RuntimeStorage::AddItemToInventory(*kind, Hero::ItemLinks());
    return RuntimeStorage::persistantInventoryData().GetAllItemBySlotIndex(slot).back();
  };
  own(0);
  HeroOf(HeroName::ARCHER).EquipItemToHero(own(1));
  Open(HeroName::ARCHER);
  HeroDetailUI& ui = Screen();
  EquipmentUI& weapon = *ui.itemInfos[0];
  EquipmentUI& armor = *ui.itemInfos[1];
  EXPECT_EQ(weapon.notiCanvas->alpha, 1) << "a free weapon fits";
  EXPECT_EQ(ui.itemNoti->alpha, 1);
  EXPECT_FALSE(weapon.isAttached);
  EXPECT_TRUE(armor.isAttached);
  EXPECT_EQ(armor.notiCanvas->alpha, 0) << "a worn slot has no dot";
  EXPECT_EQ(armor.border->sprite, armor.borderImgs[1]);
  EXPECT_TRUE(armor.icon->Owner().ActiveSelf());
  EXPECT_NE(armor.icon->Owner().GetComponentInChildren<ItemIcon>(), nullptr) << "the worn item's picture";

  driver->Press(std::string(kScreen) + "/ItemPanel/Slots/Slot0");
  driver->StepSeconds(0.6f);
  auto& inventory = driver->Get<InventoryPopup>("Canvas/PopupCanvas/InventoryPopup");
  EXPECT_TRUE(inventory.IsOpen());
  inventory.TurnoffPopup();
  driver->StepSeconds(0.8f);
  driver->Press(std::string(kScreen) + "/ItemPanel/Slots/Slot1");
  driver->StepSeconds(0.6f);
  EXPECT_TRUE(driver->Get<ItemPopup>("Canvas/PopupCanvas/ItemPopup").IsOpen());
}

}  // namespace
}  // namespace detail_test

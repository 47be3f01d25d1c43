// Levelling from a hero row in each upgrade mode, and hiring: from a row,
// and a second hero through the add-hero area and the select-hero popup.
#include "game/battle/weapon/weapon_manager.h"
#include "game/core/balance/formulas.h"
#include "game/heroes/hero_ui_tab_control.h"
#include "tests/game_battle/herotab/herotab_fixture.h"

namespace herotab_test {
namespace {

// The per-level prices of `count` levels from `level`, added one by one.
BigNumber LevelPrices(int level, int count) {
  // For level 3 and count 2 this is the price at level 3 plus the price at level 4. A count of 0
  // gives zero.
  BigNumber total = BigNumber::ZERO;
  for (int i = 0; i < count; ++i) total = total + Formulas::FormulaCostPerLevelUpHero(level + i);
  return total;
}

struct ModeCase {
  const char* name;
  UpgradeMode mode;
  bool many;  // buys every level the gold pays for
};

// The same Archer goes through all the modes, so the levels add up: 1 to 2 with "one", 2 to 27
// with "ten", and 27 to 52 with "max".
TEST_F(HeroTabTest, LevellingInEachModeSpendsTheGoldExactly) {
  BootTab();
  Hire(HeroName::ARCHER);
  const ModeCase cases[] = {
      {"one", UpgradeMode::ONE_TIME, false}, {"ten", UpgradeMode::TEN_TIME, true}, {"max", UpgradeMode::MAX_TIME, true}};
  for (const ModeCase& c : cases) {
    SCOPED_TRACE(c.name);
    Hero& archer = HeroOf(HeroName::ARCHER);
    // Read before the click, because both the expected cost and the expected new level count from
    // it.
    const int level = archer.GetLevel();
    // Gold for 25 levels and a little: a row's "ten" is not capped at 10.
    const BigNumber gold = LevelPrices(level, 25) + BigNumber(1);
    // The mode is set before the gold because the gold event is what makes the row count its
    // levels again. In the other order the row would still hold the previous mode's count.
    StaticVariable::UpgradeTime() = c.mode;
    SetGold(gold);
    HeroUIElem& row = Row(HeroName::ARCHER);
    const int levels = c.many ? 25 : 1;
    const BigNumber cost = LevelPrices(level, levels);
    ASSERT_EQ(row.upgradeData.count, levels);
    EXPECT_EQ(row.textUpgrade->text, c.many ? "UPGRADE x25" : "UPGRADE");
    // This only ties the label to the row's own total. That the total is the right price is proved
    // by the wallet check after the click.
    EXPECT_EQ(row.textCoinRequired->text, row.upgradeData.total.ToString() + " <sprite=0>");
    ASSERT_TRUE(Shown(row.btnUpgrade));
    EXPECT_FLOAT_EQ(row.btnNoti->alpha, 1);
    Click(row.btnUpgrade.Get());
    EXPECT_EQ(archer.GetLevel(), level + levels);
    EXPECT_EQ(Wallet().gold, gold - cost) << "exactly the price of the levels bought";
    EXPECT_EQ(row.levelText->text, "LV" + std::to_string(level + levels));
    // No frame is stepped after the click, so the saved record must follow the level within the
    // purchase itself.
    EXPECT_EQ(RuntimeStorage::persistantHeroData().GetHeroStructBuyName(HeroName::ARCHER)->level, level + levels);
  }
}

// From the row's first refresh after a mode switch (the next gold change)
// it shows and buys that mode's levels: the levels the gold pays for, one
// by one at the per-level prices.
TEST_F(HeroTabTest, AfterAModeSwitchTheRowShowsAndBuysTheModesLevels) {
  BootTab();
  Hire(HeroName::ARCHER);
  struct Case {
    UpgradeMode mode;
    int goldForLevels;  // gold exactly for this many levels' per-level prices
    int expectLevels;
  };
  // The gold has no slack here: a total even slightly above the summed prices would cost the row a
  // level. Only the first case leaves a remainder, the price of the second level; the others must
  // end at zero. The Archer keeps its levels from case to case, going from 1 to 22.
  const Case cases[] = {
      {UpgradeMode::ONE_TIME, 2, 1}, {UpgradeMode::TEN_TIME, 1, 1}, {UpgradeMode::TEN_TIME, 2, 2},
      {UpgradeMode::TEN_TIME, 3, 3}, {UpgradeMode::MAX_TIME, 2, 2},  {UpgradeMode::MAX_TIME, 12, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << static_cast<int>(c.mode) << ", gold for " << c.goldForLevels);
    Hero& archer = HeroOf(HeroName::ARCHER);
    const int level = archer.GetLevel();
    const BigNumber gold = LevelPrices(level, c.goldForLevels);
    const BigNumber cost = LevelPrices(level, c.expectLevels);
    StaticVariable::UpgradeTime() = c.mode;
    SetGold(gold);
    HeroUIElem& row = Row(HeroName::ARCHER);
    ASSERT_EQ(row.upgradeData.count, c.expectLevels);
    // Exact equality, so the row's total has to match the sum of the single prices without a
    // rounding difference.
    EXPECT_EQ(row.upgradeData.total, cost);
    EXPECT_EQ(row.textCoinRequired->text, cost.ToString() + " <sprite=0>");
    ASSERT_TRUE(Shown(row.btnUpgrade));
    Click(row.btnUpgrade.Get());
    EXPECT_EQ(archer.GetLevel(), level + c.expectLevels);
    EXPECT_EQ(Wallet().gold, gold - cost);
  }
}

TEST_F(HeroTabTest, WithoutGoldTheRowShowsTheRedOneLevelPrice) {
  BootTab();
  Hire(HeroName::ARCHER);
  // Even in the mode that buys the most, a row that can pay for nothing falls back to the price of
  // one level and a label without a count.
  StaticVariable::UpgradeTime() = UpgradeMode::MAX_TIME;
  SetGold(BigNumber(0));
  HeroUIElem& row = Row(HeroName::ARCHER);
  const BigNumber one = Formulas::FormulaCostPerLevelUpHero(HeroOf(HeroName::ARCHER).GetLevel());
  EXPECT_FALSE(Shown(row.btnUpgrade));
  ASSERT_TRUE(Shown(row.btnLostMoney));
  EXPECT_EQ(row.btnLostMoney->Child(0)->GetComponent<lb::Text>()->text,
            "Upgrade\n<color=red>" + one.ToString() + "</color> <sprite=0>");
  EXPECT_EQ(row.textUpgrade->text, "UPGRADE");
  EXPECT_FLOAT_EQ(row.btnNoti->alpha, 0);
}

TEST_F(HeroTabTest, ARefusedSpendBuysNoLevel) {
  BootTab();
  Hire(HeroName::ARCHER);
  StaticVariable::UpgradeTime() = UpgradeMode::MAX_TIME;
  // One percent above the five-level total, so that rounding cannot tip the count down to four.
  SetGold(Formulas::GetCostTotalHeroUpgrade(5, 1) * BigNumber(1.01f));
  HeroUIElem& row = Row(HeroName::ARCHER);
  ASSERT_EQ(row.upgradeData.count, 5);
  // The gold drops behind the row's back (no change event): the press is
  // still offered, and the wallet must refuse it.
  Wallet().gold = BigNumber(1);
  // Called directly and not through the button. The row still holds the five levels from its last
  // refresh, so the refusal has to come from the wallet.
  row.UpLevelHero();
  // The refusal is complete: no smaller number of levels is bought, and the one gold left is
  // untouched.
  EXPECT_EQ(HeroOf(HeroName::ARCHER).GetLevel(), 1);
  EXPECT_EQ(Wallet().gold, BigNumber(1));
  EXPECT_TRUE(driver->LogContains("Gold not enough"));
  EXPECT_TRUE(Shown(row.btnLostMoney)) << "the row reloads with the real gold";
}

TEST_F(HeroTabTest, HireFromARowPaysTheKindsPriceAndSavesTheGold) {
  BootTab();
  const BigNumber price = Manager().GetHeroCost(HeroName::ASSASSIN);
  // The 5 on top is what must remain, which shows that exactly the price was taken.
  SetGold(price + BigNumber(5));
  HeroUIElem& row = Row(HeroName::ASSASSIN);
  ASSERT_TRUE(Shown(row.btnHire));
  EXPECT_FLOAT_EQ(row.btnNoti->alpha, 1);
  Click(row.btnHire.Get());
  // The gold goes at the click, while the hero needs the time stepped below to arrive in battle.
  EXPECT_EQ(Wallet().gold, BigNumber(5));
  driver->StepSeconds(2);
  Hero& assassin = HeroOf(HeroName::ASSASSIN);
  EXPECT_EQ(assassin.GetLevel(), 1);
  EXPECT_FALSE(Shown(row.btnHire));
  // Which of the two shows depends on whether the remaining 5 gold pays for the next level, and
  // that is not the point here.
  EXPECT_TRUE(Shown(row.btnUpgrade) || Shown(row.btnLostMoney));
  EXPECT_EQ(RuntimeStorage::persistantLevelData()->GetCoinTotal(), BigNumber(5))
      << "a gold change through ChangeMoney schedules the progress save";
}

// Gold equal to the hire price hires; gold a hair below it, whose label
// reads the same, is refused and looks unaffordable.
TEST_F(HeroTabTest, TheHireButtonTellsTheTruthAtThePrice) {
  BootTab();
  const BigNumber price = Manager().GetHeroCost(HeroName::ASSASSIN);
  struct Case {
    const char* name;
    BigNumber gold;
    bool hires;
  };
  // The refused case has to come first: once the Assassin is hired, the row no longer offers the
  // hire button.
  const Case cases[] = {{"a hair below", price * BigNumber(0.99999f), false}, {"equal", price, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Checks the premise that both amounts read the same on screen, so the button's look is the
    // only hint of the difference.
    EXPECT_EQ(c.gold.ToString(), price.ToString());
    SetGold(c.gold);
    HeroUIElem& row = Row(HeroName::ASSASSIN);
    ASSERT_TRUE(Shown(row.btnHire));
    EXPECT_FLOAT_EQ(row.btnNoti->alpha, c.hires ? 1.0f : 0.0f);
    // Sprite 1 is the affordable look, sprite 0 the unaffordable one.
    EXPECT_EQ(row.btnHire->GetComponent<lb::Image>()->sprite, row.sprHideButton[c.hires ? 1 : 0]);
    // Click throws on a disabled button, so the button must stay pressable in both cases and the
    // purchase itself must do the refusing.
    Click(row.btnHire.Get());
    EXPECT_EQ(Wallet().gold, c.hires ? BigNumber::ZERO : c.gold);
    // No time passes after the click, so a hired hero may still be on its way; either state counts
    // as hired.
    EXPECT_EQ(Manager().IsArriving(HeroName::ASSASSIN) || Manager().GetHeroBattleByID(HeroName::ASSASSIN), c.hires);
  }
}

// A level bought that leaves the gold below the next price takes the tab
// badge away in that frame (the dragon's price is out of reach here).
TEST_F(HeroTabTest, APurchaseThatLeavesTooLittleGoldTurnsTheBadgeOffAtOnce) {
  BootTab();
  Hire(HeroName::ARCHER);
  // The badge also looks at the dragon's price. With 1e30 that is never affordable here, so only
  // the hero rows can light the badge.
  auto* dragon = driver->Scenes().Active()->CreateObject("Dragon")->AddComponent<WeaponManager>();
  dragon->costLevelUp = BigNumber(1e30f);
  lb::SceneObject* menuButton = lb::CreateUiObject("HeroButton", &tab.list->Owner());
  HeroTabNotification* badge = HeroTabBuilder::BuildTabBadge(*menuButton, tab);
  // The badge is added after the boot, so it gets frames of its own to start before the gold event
  // is sent.
  driver->Step(2);
  StaticVariable::UpgradeTime() = UpgradeMode::ONE_TIME;
  Hero& archer = HeroOf(HeroName::ARCHER);
  const BigNumber price = Formulas::FormulaCostPerLevelUpHero(archer.GetLevel());
  // Twice the current price leaves one price after the purchase. That is too little for the next,
  // dearer level, as the assertion after the click confirms.
  SetGold(price + price);
  ASSERT_FLOAT_EQ(badge->heroTabNoti->alpha, 1);
  HeroUIElem& row = Row(HeroName::ARCHER);
  // No frame is stepped between this click and the checks, which is what proves that row and badge
  // change at once.
  Click(row.btnUpgrade.Get());
  ASSERT_TRUE(Wallet().gold < Formulas::FormulaCostPerLevelUpHero(archer.GetLevel()));
  EXPECT_TRUE(Shown(row.btnLostMoney));
  EXPECT_FLOAT_EQ(row.btnNoti->alpha, 0);
  EXPECT_FLOAT_EQ(badge->heroTabNoti->alpha, 0);
}

TEST_F(HeroTabTest, VampireFromItsRowStartsWithTwoStars) {
  // Without the pack the row would show the Vampire's lock and no hire button, so the click below
  // would not be possible.
  StaticVariable::SavePlayerPref(StaticVariable::buyStarterPack, 1);
  BootTab();
  SetGold(BigNumber(1.0, 9));
  HeroUIElem& row = Row(HeroName::VAMPIRE);
  // The row holds five stars to light, however many the hero owns.
  EXPECT_EQ(row.starSetup->stars.size(), 5u);
  Click(row.btnHire.Get());
  driver->StepSeconds(2);
  EXPECT_EQ(HeroOf(HeroName::VAMPIRE).GetStar(), 2);
}

TEST_F(HeroTabTest, SecondHeroThroughTheAddHeroAreaAndTheSelectHeroPopup) {
  // The add-hero area shows from stage 13, and this is decided at the start, so the stage is saved
  // before the boot.
  SetSavedStage(13);
  BootTab();
  Hire(HeroName::ARCHER);
  ASSERT_EQ(Manager().slotCount, 1);
  // The argument is the number of the hero being added, counted from 1: with one slot filled, the
  // next costs CoinBuyAddHero(2), and after this purchase the panel shows CoinBuyAddHero(3).
  const BigNumber price = Formulas::CoinBuyAddHero(2);
  SetGold(price + BigNumber(3));
  HeroUITabControl& panel = tab.tab.Get();
  EXPECT_EQ(panel.coinBuyHeroText->text, price.ToString() + " <sprite=0>");
  EXPECT_FLOAT_EQ(panel.addHeroNoti->alpha, 1);

  Click(*panel.GetAddHeroBtn());
  driver->Step(2);
  SelectHeroPopup& select = tab.selectHero.Get();
  ASSERT_TRUE(select.IsOpen());
  // The Archer fights from slot 0; the others wait in the available list.
  ASSERT_EQ(select.selectedList[0]->ChildCount(), 1u);
  EXPECT_EQ(select.selectedList[0]->Child(0)->GetComponent<PrestigeHeroItem>()->Kind(), HeroName::ARCHER);
  // A hero in the line-up must not be offered a second time.
  EXPECT_EQ(AvailableButton(HeroName::ARCHER), nullptr);
  PrestigeHeroItem* mage = AvailableButton(HeroName::MAGE);
  ASSERT_NE(mage, nullptr);
  Click(mage->Owner());
  driver->Step(2);

  HeroInfoPopup& card = tab.heroInfo.Get();
  ASSERT_TRUE(card.IsOpen());
  EXPECT_EQ(card.nameHero->text, "MAGE");
  EXPECT_EQ(card.buyCoinText->text, price.ToString() + " <sprite=0>") << "the next slot's price, for any kind";
  // The text is attacks per second, one divided by the cooldown: 1 / 2 = 0.50.
  EXPECT_EQ(card.speedText->text, "0.50") << "cooldown 2 s";
  EXPECT_TRUE(card.canBuyHero);
  Click(card.buyBtn->Owner());
  EXPECT_EQ(Wallet().gold, BigNumber(3));
  EXPECT_FALSE(card.buyBtn->interactable) << "one purchase per showing";
  // Gives both popups time to close and the Mage time to arrive.
  driver->StepSeconds(2);
  EXPECT_FALSE(card.IsOpen());
  EXPECT_FALSE(select.IsOpen());
  Hero& hired = HeroOf(HeroName::MAGE);
  EXPECT_EQ(hired.GetLevel(), 1);
  EXPECT_EQ(hired.GetStar(), 0);
  EXPECT_EQ(Manager().slotCount, 2);
  EXPECT_FALSE(Shown(Row(HeroName::MAGE).btnHire));
  EXPECT_EQ(panel.coinBuyHeroText->text, Formulas::CoinBuyAddHero(3).ToString() + " <sprite=0>");
  EXPECT_EQ(RuntimeStorage::persistantLevelData()->GetCoinTotal(), BigNumber(3));
}

TEST_F(HeroTabTest, AKeptRecordKeepsItsLevelAndStarsWhenBoughtAgain) {
  // A record from before a prestige: no longer bought, but with level 7 and two stars. It is
  // prepared before the boot, so the scene starts with it.
  HeroDataStruct& kept = SavedHero(HeroName::GUNNER, -1, 7, false);
  kept.star = 2;
  kept.isPrestige = true;
  kept.isBuyed = false;
  BootTab();
  SetGold(BigNumber(1.0, 6));
  OpenSelectHero();
  PrestigeHeroItem* gunner = AvailableButton(HeroName::GUNNER);
  ASSERT_NE(gunner, nullptr);
  EXPECT_EQ(gunner->data.star, 2) << "the stars kept from the prestige";
  Click(gunner->Owner());
  driver->Step(2);
  HeroInfoPopup& card = tab.heroInfo.Get();
  // The call fills hp and dmg for level 7 with two stars; only hp is compared.
  BigNumber hp, dmg;
  Formulas::CalculateHeroInfo(7, hp, BigNumber(100), dmg, BigNumber(10), 2);
  EXPECT_EQ(card.hpText->text, hp.ToString()) << "the card shows the level the hire gives";
  Click(card.buyBtn->Owner());
  driver->StepSeconds(2);
  // A kind without a record starts at level 1 with no stars, as the Mage does above. Here both
  // values must come from the kept record.
  EXPECT_EQ(HeroOf(HeroName::GUNNER).GetLevel(), 7);
  EXPECT_EQ(HeroOf(HeroName::GUNNER).GetStar(), 2);
}

TEST_F(HeroTabTest, FullLineUpOffersNoBuyOrHire) {
  BootTab();
  // Five heroes fill the line-up, so the large amount of gold set below must neither light the
  // add-hero badge nor open a way to hire.
  for (HeroName k : {HeroName::ARCHER, HeroName::ASSASSIN, HeroName::MAGE, HeroName::GUNNER, HeroName::SANTA})
    Hire(k);
  SavedHero(HeroName::NUN, -1, 3, false);
  SetGold(BigNumber(1.0, 9));
  HeroUITabControl& panel = tab.tab.Get();
  EXPECT_TRUE(panel.isFullHero);
  EXPECT_TRUE(Shown(panel.showHeroContainer));
  EXPECT_FLOAT_EQ(panel.addHeroNoti->alpha, 0);
  OpenSelectHero();
  Click(AvailableButton(HeroName::NUN)->Owner());
  driver->Step(2);
  EXPECT_TRUE(tab.heroInfo->IsOpen());
  // The card itself is open, so the button's own active flag is checked: it must be switched off,
  // not merely hidden along with a parent.
  EXPECT_FALSE(tab.heroInfo->hireBtn->Owner().ActiveSelf());
  // The Nun's record was written after the boot, so the row is reloaded to pick up her level 3 and
  // the queue button.
  Row(HeroName::NUN).LoadData();
  EXPECT_TRUE(Shown(Row(HeroName::NUN).btnQueue));
  EXPECT_EQ(Row(HeroName::NUN).levelText->text, "LV3");
}

TEST(HeroInfoText, SpeedHasTwoDecimalsAndGroupSeparators) {
  EXPECT_EQ(HeroInfoPopup::SpeedText(0.8f), "1.25");
  EXPECT_EQ(HeroInfoPopup::SpeedText(0.0008f), "1,250.00");
}

}  // namespace
}  // namespace herotab_test

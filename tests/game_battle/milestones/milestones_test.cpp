// Milestones in the running main scene: the sequence, the prices, what each
// kind changes in the fight, the re-application at start, the tab's unlock
// and the rows that sell the entries for gold.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "engine/platform/data_folder.h"
#include "game/battle/roster/hero_manager.h"
#include "game/battle/weapon/weapon_manager.h"
#include "game/core/balance/formulas.h"
#include "game/core/prefs/static_variable.h"
#include "game/core/storage/runtime_storage.h"
#include "game/goals/quest_manager.h"
#include "tests/game_battle/milestones/main_scene_fixture.h"

namespace milestones_test {
namespace {

using K = MileShortDescription;
using T = MileStoneType;

// An entry's stage is 10 + 20 x index, so index 12 gives 250 and index 79 gives 1590. Its price is
// the stage's gold drop divided by 40, times a growth factor that depends on the same stage.
TEST_F(MainSceneTest, EntriesOpenEveryTwentiethStageAndPriceByTheirStage) {
  ASSERT_TRUE(Start());
  struct Case {
    int index, level;
  } cases[] = {{0, 10}, {1, 30}, {12, 250}, {13, 270}, {79, 1590}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    EXPECT_EQ(MileStoneRegister::LevelOf(c.index), c.level);
    // The exponent stops at 250: indices 13 and 79 use the same power as index 12.
    const float growth = std::pow(1.07f, static_cast<float>(std::min(c.level, 250)));
    EXPECT_EQ(MileStoneRegister::GetCost(c.index),
              Formulas::GoldDropFromAStage(c.level) / BigNumber(40) * BigNumber(growth));
  }
  // From stage 250 on only the stage's gold still grows the price.
  const double step = (MileStoneRegister::GetCost(13) / MileStoneRegister::GetCost(12)).ToDouble();
  const double gold = (Formulas::GoldDropFromAStage(270) / Formulas::GoldDropFromAStage(250)).ToDouble();
  // Stages 250 and 270 share the factor 1.07^250, so it cancels out and the price ratio equals the
  // gold ratio. The tolerance is relative to that ratio.
  EXPECT_NEAR(step, gold, gold * 1e-5);
  EXPECT_GT(MileStoneRegister::GetCost(1), MileStoneRegister::GetCost(0));
  // Every row got its entry's stage and price.
  ASSERT_EQ(Manager().mileStoneItemUIs.size(), RuntimeStorage::mileStoneRegister().MileStoneAdd.size());
  EXPECT_EQ(Row(3).level, 70);
  EXPECT_EQ(Row(3).cost, MileStoneRegister::GetCost(3));
}

TEST_F(MainSceneTest, TheSequenceIsDrawnOnceFromTheKindsAndKeptForGood) {
  ASSERT_TRUE(Start());
  auto asset = std::make_shared<MileStoneStatic>();
  // The last two numbers of an item are its step and its total, and total / step is the number of
  // entries: 50 / 10 = 5 for the first and 20 / 5 = 4 for the second, 9 together.
  asset->mileStoneStaticItems = {{T::HERO, K::HERO_BONUS_100_DAMAGE, "a", 0, 10, 50},
                                 {T::ENEMIES, K::ENEMY_REDUCE_30_HP, "b", 0, 5, 20},
                                 {T::GOLD, K::MONEY_100_FROM_ENEMY, "c", 0, 0, 40}};  // no step: no entries
  Manager().mileStoneStatic = asset;
  MileStoneRegister& reg = RuntimeStorage::mileStoneRegister();
  // The register must be empty for a new draw; a filled one is left as it is, as the second call
  // below shows.
  reg.MileStoneAdd.clear();
  Manager().CheckMileStoneRegister();
  ASSERT_EQ(reg.Count(), 9);
  // Which kind lands where is up to the draw, but the stage depends on the position alone: 10 for
  // the first entry, 170 for the ninth.
  for (int i = 0; i < 9; ++i) EXPECT_EQ(reg.MileStoneAdd[static_cast<size_t>(i)].level, 10 + 20 * i);
  EXPECT_EQ(reg.CountOf(T::HERO, K::HERO_BONUS_100_DAMAGE), 5);
  EXPECT_EQ(reg.CountOf(T::ENEMIES, K::ENEMY_REDUCE_30_HP), 4);
  const std::vector<MileStoneRegisterItem> drawn = reg.MileStoneAdd;

  Manager().CheckMileStoneRegister();
  EXPECT_EQ(reg.MileStoneAdd, drawn) << "a drawn sequence is never drawn again";
  // A second `Start` builds a new game on the same data folder, so the sequence can match only if
  // it was stored.
  ASSERT_TRUE(Start());
  EXPECT_EQ(RuntimeStorage::mileStoneRegister().MileStoneAdd, drawn) << "saved and read back on the next start";
}

// Each case measures a number the fight uses, buys one entry of the kind and measures again. The
// kind names are no guide to the amount: the kinds with 100 in their name add 10 percent here and
// those with 30 take off 3 percent.
TEST_F(MainSceneTest, EveryKindWithAFieldReachesWhatItChanges) {
  ASSERT_TRUE(Start({}, {HeroName::ARCHER}));
  auto archer = [] { return HeroManager::Instance()->FindHero(HeroName::ARCHER); };
  ASSERT_TRUE(driver->StepUntil([&] { return archer() && !EnemyManager::Instance()->enemies.empty(); }, 600));
  Hero& hero = *archer();
  const int stage = LevelManager::Instance()->stageCurrent;
  // Spawns a new enemy for each reading, so the bonus is seen on an enemy that appears after the
  // purchase, not on one already in the field.
  auto enemyGold = [&] {
    Enemy* any = EnemyManager::Instance()->enemies.front();
    Enemy& fresh = EnemyManager::Instance()->Spawn(any->enemyData, {5, -1});
    return fresh.goldDropBase.ToDouble();
  };
  auto enemyDps = [&] {
    BigNumber d;
    Formulas::FormulaDpsEnemy(d, stage, false);
    return d.ToDouble();
  };
  struct Case {
    const char* what;
    K kind;
    std::function<double()> number;
    double factor;  // the number after one purchase over the number before
    std::function<float()> field;
  } cases[] = {
      {"hero damage", K::HERO_BONUS_100_DAMAGE, [&] { return hero.dpsBase.ToDouble(); }, 1.1,
       [&] { return Bonus().heroIncreaseDamage; }},
      {"hero HP", K::HERO_100_HP, [&] { return hero.hpBase.ToDouble(); }, 1.1, [&] { return Bonus().heroIncreaseHP; }},
      {"enemy damage", K::ENENY_SLOW_30_SPEED, enemyDps, 0.97, [&] { return Bonus().enemyDecreaseDamage; }},
      {"enemy HP", K::ENEMY_REDUCE_30_HP, [&] { return Formulas::GetFormulaHpEnemy(stage, false).ToDouble(); }, 0.97,
       [&] { return Bonus().enemyDecreaseHP; }},
      {"dragon damage", K::AUTOTAP_BONUS_100_BASE_DAMAGE, [] { return WeaponManager::Instance()->damage.ToDouble(); },
       1.1, [&] { return Bonus().weaponIncreaseDamage; }},
      {"enemy gold", K::MONEY_100_FROM_ENEMY, enemyGold, 1.1, [&] { return Bonus().increaseGoldDrop; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const double before = c.number();
    const int at = FirstOf(c.kind);
    // `FirstOf` gives -1 when the sequence lacks the kind, and that would become a huge index in
    // the cast below, so the test has to stop here.
    ASSERT_GE(at, 0);
    // A price of zero keeps the wallet out of the test. `Upgrade` is called on the manager
    // directly, past the row's own checks of stage and gold.
    Manager().Upgrade(MileStoneStatic::GroupOf(c.kind), c.kind, BigNumber::ZERO,
                      RuntimeStorage::mileStoneRegister().MileStoneAdd[static_cast<size_t>(at)].level);
    EXPECT_GT(c.field(), 0.0f);
    // The ratio makes the check independent of the number's size, which depends on the hero, the
    // stage or the enemy that was picked.
    EXPECT_NEAR(c.number() / before, c.factor, 1e-4);
  }
  // The mystery kind raises the mystery bonus and leaves the enemies' gold.
  const float enemyBonus = Bonus().increaseGoldDrop;
  Manager().Upgrade(T::GOLD, K::MONEY_100_FROM_MYSTERY, BigNumber::ZERO, 10);
  EXPECT_FLOAT_EQ(Bonus().increaseGoldFromMystery, 0.1f);
  EXPECT_EQ(Bonus().increaseGoldDrop, enemyBonus);
  EXPECT_EQ(FormulaSources::Milestone().increaseGoldFromMystery, 0.1f) << "the live record is what the readers see";
}

TEST_F(MainSceneTest, HeroLevelsAreGrantedOnThePurchaseOnlyAndNotAgainAtTheNextStart) {
  auto archer = [] { return HeroManager::Instance()->FindHero(HeroName::ARCHER); };
  ASSERT_TRUE(Start({}, {HeroName::ARCHER}));
  ASSERT_TRUE(driver->StepUntil([&] { return archer() != nullptr; }, 600));
  const int level = archer()->GetLevel();
  // The kind belongs to the weapon group, yet what it raises is the level of the heroes, by two.
  Manager().Upgrade(T::WEAPON, K::AUTOTAP_BONUS_2_LEVEL, BigNumber::ZERO, 10);
  EXPECT_EQ(archer()->GetLevel(), level + 2);
  driver->Step(2);  // the hero keeps its level in its own record

  // No heroes are passed this time: naming one would write a fresh hero record over the stored
  // one, and the granted levels would be lost before the check.
  ASSERT_TRUE(Start());
  ASSERT_TRUE(driver->StepUntil([&] { return archer() != nullptr; }, 600));
  EXPECT_EQ(archer()->GetLevel(), level + 2) << "the start re-applies bonuses, never the granted levels";
  EXPECT_EQ(Bonus().weaponIncreaseDamage, 0.0f) << "the level kind has no bonus field";
}

// Covers the enemy that is already in the field when the purchase is made: its current HP drops by
// 3 percent at once, without waiting for the next spawn.
TEST_F(MainSceneTest, EnemyHpCutHitsEveryLivingEnemyAtOnce) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(driver->StepUntil([] { return !EnemyManager::Instance()->enemies.empty(); }, 600));
  Enemy* e = EnemyManager::Instance()->enemies.front();
  const double before = e->hpCurrent.ToDouble();
  Manager().Upgrade(T::ENEMIES, K::ENEMY_REDUCE_30_HP, BigNumber::ZERO, 10);
  EXPECT_NEAR(e->hpCurrent.ToDouble(), before * 0.97, before * 1e-4);
}

TEST_F(MainSceneTest, AStartSetsTheBonusesFromThePurchasesAndClampsWhatTheFileClaims) {
  ASSERT_TRUE(Start());
  Manager().Upgrade(T::HERO, K::HERO_BONUS_100_DAMAGE, BigNumber::ZERO, 10);
  Manager().Upgrade(T::HERO, K::HERO_BONUS_100_DAMAGE, BigNumber::ZERO, 30);
  // Purchases of one kind add up instead of multiplying: 10 percent twice is 0.2, not 0.21.
  EXPECT_FLOAT_EQ(Bonus().heroIncreaseDamage, 0.2f);
  ASSERT_TRUE(Start());
  EXPECT_FLOAT_EQ(Bonus().heroIncreaseDamage, 0.2f) << "set again from the record: 2 x 10 / 100";

  // A damaged file: more purchases than the sequence holds of the kind, a
  // negative count, and every entry counted as bought.
  const MileStoneRegister reg = RuntimeStorage::mileStoneRegister();
  // The sequence is drawn, so the number of entries of this kind is counted and not written down
  // as a constant.
  const int hpEntries = reg.CountOf(T::ENEMIES, K::ENEMY_REDUCE_30_HP);
  MileStoneRuntime bought;
  bought.mileStoneItemRutimes.push_back(MileStoneItemRutime(T::ENEMIES, K::ENEMY_REDUCE_30_HP, 999, 0));
  bought.mileStoneItemRutimes.push_back(MileStoneItemRutime(T::HERO, K::HERO_100_HP, -5, 0));
  bought.mileStoneItemRutimes.push_back(MileStoneItemRutime(T::WEAPON, K::AUTOTAP_BONUS_100_BASE_DAMAGE, 0, 0));
  RuntimeStorage::SaveData(DataPersistantType::MILE_STONE_DATA, bought);
  ASSERT_TRUE(Start()) << "the start runs to its end with no current entry";
  // The 999 claimed purchases are cut to the entries that exist, each worth 3 percent. With 4
  // entries in the sequence the field would be 4 x 3 / 100 = 0.12.
  EXPECT_FLOAT_EQ(Bonus().enemyDecreaseHP, static_cast<float>(hpEntries * 3) / 100.0f);
  EXPECT_EQ(Bonus().heroIncreaseHP, 0.0f);
  EXPECT_EQ(Bonus().weaponIncreaseDamage, 0.0f) << "no purchase recorded is not one purchase";
  // The index stands one past the last entry, so there is no current entry to hold; the rows are
  // built for the whole sequence all the same.
  EXPECT_EQ(Manager().index, reg.Count());
  EXPECT_FALSE(Manager().mileStoneRegisterItem.has_value());
  EXPECT_EQ(Manager().mileStoneItemUIs.size(), static_cast<size_t>(reg.Count()));
}

TEST_F(MainSceneTest, TheTabUnlocksOnceAtStage40AndStaysUnlocked) {
  ASSERT_TRUE(Start());
  QuestTabControl& tabs = InWindow<QuestTabControl>();
  // Both references belong to this run of the game. After the second `Start` below they are dead,
  // which is why the window is looked up again there.
  lb::SceneObject& lock = tabs.tabButtonComponents.at(1).gobLock.Get();
  // `SetStage` writes the stage and raises the event itself, so no waves have to be won.
  SetStage(39);
  EXPECT_TRUE(lock.ActiveSelf());
  EXPECT_FALSE(tabs.tabButtonComponents[1].btn->interactable);
  EXPECT_FALSE(StaticVariable::HasPlayerPref(StaticVariable::MILESTONE));
  SetStage(40);
  EXPECT_FALSE(lock.ActiveSelf());
  EXPECT_TRUE(tabs.tabButtonComponents[1].btn->interactable);
  EXPECT_EQ(StaticVariable::GetPlayerPref(StaticVariable::MILESTONE), 1);

  ASSERT_TRUE(Start());  // after a prestige the stage is low again
  // Makes sure the check after it means something: with the stage below 40, only the stored key
  // can keep the tab open.
  EXPECT_LT(LevelManager::Instance()->stageCurrent, 40);
  EXPECT_FALSE(InWindow<QuestTabControl>().tabButtonComponents.at(1).gobLock->ActiveSelf());
}

TEST_F(MainSceneTest, ARowSellsItsEntryForExactlyItsPriceOnceItsStageIsReached) {
  // The key is stored before the boot, so the tab counts as unlocked without reaching stage 40.
  ASSERT_TRUE(Start({StaticVariable::MILESTONE}));
  MilestoneTabComponent& page = InWindow<MilestoneTabComponent>("/PageMilestone");
  // Row 1 opens at 10 + 20 = 30, so stage 29 is one short.
  MileStoneItemUI& second = Row(1);
  SetStage(29);
  EXPECT_EQ(second.textDesciption->text, "Reach the stage 30 for <br>the next Milestiones");
  EXPECT_TRUE(second.btnNotUpgrade->ActiveSelf());
  EXPECT_FALSE(second.btnUpgrade->ActiveSelf());
  SetStage(30);
  EXPECT_EQ(second.textDesciption->text, Manager().mileStoneStatic->GetMileStoneStatic(
                                             second.mileStoneType, second.mileShortDescription).fullDescription);
  EXPECT_TRUE(second.btnUpgrade->ActiveSelf());

  // Row 0 opened at stage 10, which is already passed, so only gold can hold it back from here on.
  MileStoneItemUI& first = Row(0);
  const BigNumber price = first.cost;
  // One gold short turns the price on the button red; the exact price further down shows it
  // without the colour.
  SetGold(price - BigNumber(1));
  EXPECT_EQ(first.textButtonActive->text, "Upgrade<br><color=#E52828>" + price.ToString() + "</color><sprite=0>");
  // Calls the row's method directly, so the refusal has to come from the method and not from a
  // disabled button.
  first.Upgrade();
  EXPECT_FALSE(first.IsBought()) << "one gold short buys nothing";
  EXPECT_EQ(CoinSystem::Instance()->gold, price - BigNumber(1));

  SetGold(price);
  EXPECT_EQ(first.textButtonActive->text, "Upgrade\n" + price.ToString() + "<sprite=0>");
  SetGold(price);  // gold changes while affordable still leave one dot
  EXPECT_TRUE(page.DotShown());
  first.Upgrade();
  EXPECT_TRUE(first.IsBought());
  // The wallet held exactly the price, so a correct payment leaves nothing.
  EXPECT_EQ(CoinSystem::Instance()->gold, BigNumber::ZERO);
  EXPECT_TRUE(first.gobTick->ActiveSelf());
  EXPECT_FALSE(first.btnUpgrade->ActiveSelf());
  // The last sibling index is the child count minus one.
  EXPECT_EQ(first.Owner().SiblingIndex(), static_cast<int>(first.Owner().Parent()->ChildCount()) - 1)
      << "bought rows gather at the end";
  EXPECT_FALSE(page.DotShown()) << "the purchase clears the dot";
  // Read from the stored file and not from memory, which proves that the purchase was saved.
  EXPECT_EQ(RuntimeStorage::ReadData<MileStoneRuntime>(DataPersistantType::MILE_STONE_DATA).GetCurrentMileStone(), 1);
  EXPECT_EQ(StaticVariable::GetPlayerPref("first_upgrade_milestone"), 1);
  EXPECT_EQ(RuntimeStorage::dailyQuestRuntime().Get(QuestId::UPGRADE_4_MILESTONE)->progress, 1);
  first.Upgrade();
  EXPECT_EQ(RuntimeStorage::mileStoneRuntime().GetCurrentMileStone(), 1) << "a bought row sells nothing more";
}

}  // namespace
}  // namespace milestones_test

// Hiring, the line-up, taking heroes off the field and restoring the
// line-up from the save.
#include <algorithm>

#include "game/core/balance/default_value.h"
#include "game/core/balance/formula_sources.h"
#include "game/core/balance/formulas.h"
#include "game/core/prefs/static_variable.h"
#include "tests/game_battle/roster/roster_fixture.h"

namespace roster_test {
namespace {

// Compares each axis with an absolute tolerance of 0.001, since positions pass through float
// transforms and would rarely match exactly.
bool Near(lb::Vec2 a, lb::Vec2 b) { return std::abs(a.x - b.x) < 1e-3f && std::abs(a.y - b.y) < 1e-3f; }

TEST_F(RosterTest, LayoutPointsSitWhereTheBuilderPutsThemAndSetTheFloor) {
  Boot();
  std::vector<lb::Vec2> slots = Layout().GetHeroArrPos();
  // Asserted, not just expected: the loop below indexes five entries and must not run on a shorter
  // vector.
  ASSERT_EQ(slots.size(), 5u);
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(Near(slots[i], RosterSceneBuilder::kHeroSlots[i])) << "slot " << i;
  EXPECT_TRUE(Near(Layout().GetEnemyArrPos()[2], RosterSceneBuilder::kEnemyPoints[2]));
  EXPECT_TRUE(Near(Layout().GetWeaponPos(), RosterSceneBuilder::kWeaponPoint));
  EXPECT_NEAR(DefaultValue::Y_FLOOR_ONE(), RosterSceneBuilder::kEnemyPoints[0].y, 1e-3f);
  EXPECT_EQ(Manager().slots.size(), 5u) << "the manager takes the slot points at start-up";
}

TEST_F(RosterTest, FloorLineFollowsTheFirstEnemyPointUnlessItIsTooLow) {
  Boot();
  // A low point is replaced by a fixed floor, not clamped to the limit: -1.3 gives -0.66, which is
  // higher than the -0.8 that is still accepted as it is.
  struct Case {
    float y, floor;
  } cases[] = {{-0.8f, -0.8f}, {-1.3f, -0.66f}, {0.2f, 0.2f}};
  lb::RectTransform& first = Layout().enemyPos[0].Get();
  for (const Case& c : cases) {
    first.Owner().SetPosition({1, c.y});
    // Called again after each move so that the floor is worked out from the point's new height.
    Layout().SetFloorLine();
    EXPECT_NEAR(DefaultValue::Y_FLOOR_ONE(), c.floor, 1e-4f) << "enemy point at " << c.y;
  }
}

// GetHeroPos is not a plain getter: it marks the returned point as in use and makes GetID name it,
// so the order of calls matters. Here the points handed out are 0, then 1; the move swaps 0 for 3
// in the used list; then come 4, 0 and 2. With all five in use, asking for 3 returns 3 again.
TEST_F(RosterTest, SlotPositionsFallBackToThePointsNotInUse) {
  Boot();
  ConvertPoint& l = Layout();
  // The result is dropped because only the side effect is wanted: point 0 is now taken.
  l.GetHeroPos(0);
  EXPECT_EQ(l.GetID(), "HeroPos0");
  EXPECT_TRUE(Near(l.GetHeroPos(0), RosterSceneBuilder::kHeroSlots[1])) << "point 0 in use: the first free one";
  EXPECT_EQ(l.GetID(), "HeroPos1");
  l.ReplaceIDPosition("HeroPos3", "HeroPos0");  // a hero dragged from point 0 to point 3
  EXPECT_TRUE(Near(l.GetHeroPos(4), RosterSceneBuilder::kHeroSlots[4]));
  EXPECT_TRUE(Near(l.GetHeroPos(1), RosterSceneBuilder::kHeroSlots[0])) << "point 0 was given up by the move";
  EXPECT_TRUE(Near(l.GetHeroPos(1), RosterSceneBuilder::kHeroSlots[2]));
  EXPECT_TRUE(Near(l.GetHeroPos(3), RosterSceneBuilder::kHeroSlots[3])) << "all in use: the slot's own point";
  EXPECT_EQ(l.GetID(), "HeroPos3");
  // Taken after the list is full, so the next call shows that the fallback to a slot's own point
  // adds no duplicate entry.
  size_t used = l.DestroyPositions.size();
  l.GetHeroPos(2);
  EXPECT_EQ(l.DestroyPositions.size(), used) << "nothing added when every point is in use";
}

TEST_F(RosterTest, SlotQueries) {
  Boot();
  ConvertPoint& l = Layout();
  EXPECT_EQ(l.GetHeroSlotFree(), 0);
  // Fills slot i with the hero whose enum value is i. GUNNER is therefore found in slot 3, and
  // NUN, which is not among the first five values, gives -1.
  for (int i = 0; i < 5; ++i) l.SetupHeroToSlotFree(i, static_cast<HeroName>(i));
  EXPECT_EQ(l.GetHeroSlotFree(), -1);
  EXPECT_FALSE(l.CheckSlotFree());
  EXPECT_EQ(l.RemoveSlotByName(HeroName::GUNNER), 3);
  EXPECT_EQ(l.RemoveSlotByName(HeroName::NUN), -1);
  EXPECT_TRUE(l.CheckSlotFree(3));
  EXPECT_FALSE(l.CheckSlotFree(7)) << "a slot that does not exist is not free";
  EXPECT_EQ(l.GetHeroSlotFree(), 3);
  EXPECT_EQ(l.GetbyName("nowhere", nullptr), nullptr);
  // The lookup by name and the lookup by slot index must reach the same scene object.
  EXPECT_EQ(&l.GetbyName("HeroPos2", nullptr)->Owner(), &l.GetTranformBuySlot(2).Owner());
}

TEST_F(RosterTest, NewGameRestoresNothingAndPricesTheFirstSlot) {
  Boot();
  driver->StepSeconds(1);
  EXPECT_EQ(Manager().heroNumber, 0);
  EXPECT_EQ(Manager().slotCount, 0);
  // The price is asked for the number of the next slot, which is slotCount + 1: 1 with no slots
  // bought, and 3 once two heroes have been hired.
  EXPECT_EQ(Manager().GetCoinBuyNextHero(), Formulas::CoinBuyAddHero(1));
  EXPECT_EQ(StaticVariable::GetPlayerPref(StaticVariable::EQUIP_HERO_FIRST_TIME), 1);
}

TEST_F(RosterTest, HirePricesAreTheFixedTable) {
  Boot();
  struct Case {
    HeroName kind;
    double v;
    int m;
  } cases[] = {{HeroName::ARCHER, 8, 0},   {HeroName::ASSASSIN, 120, 0}, {HeroName::MAGE, 120, 1},
               {HeroName::GUNNER, 210, 2}, {HeroName::SANTA, 810, 2},    {HeroName::VAMPIRE, 6, 3},
               {HeroName::SUMMONER, 170, 3}, {HeroName::NUN, 450, 3},    {HeroName::ZEUS, 12, 4},
               {HeroName::CYBORG, 83, 5},  {HeroName::MONK, 35, 7},      {HeroName::THOR, 130, 9}};
  for (const Case& c : cases) {
    BigNumber cost = Manager().GetHeroCost(c.kind);
    // Both parts are compared, as v alone does not tell prices apart: ASSASSIN and MAGE share v =
    // 120 and differ only in m.
    EXPECT_EQ(cost.v, c.v) << HeroAssets::Key(c.kind);
    EXPECT_EQ(cost.m, c.m) << HeroAssets::Key(c.kind);
  }
}

TEST_F(RosterTest, HiresFillTheFreeSlotsInOrderAndWalkIn) {
  Boot();
  // Calls the manager directly because Hire would step two seconds and the walk-in would be over
  // before it could be observed.
  Manager().AddHeroAction(DataOf(HeroName::MAGE), 0);
  driver->StepSeconds(0.2f);
  Hero& mage = HeroOf(HeroName::MAGE);
  EXPECT_LT(mage.Owner().Position().x, RosterSceneBuilder::kHeroSlots[0].x - 2) << "enters from the left";
  driver->StepSeconds(2);
  EXPECT_TRUE(Near(mage.Owner().Position(), RosterSceneBuilder::kHeroSlots[0]));
  Hire(HeroName::ARCHER);

  EXPECT_EQ(HeroOf(HeroName::ARCHER).GetSlotIndex(), 1);
  EXPECT_EQ(Layout().heroPos[0].heroName, HeroName::MAGE);
  EXPECT_EQ(Layout().heroPos[1].heroName, HeroName::ARCHER);
  EXPECT_EQ(Manager().slotCount, 2);
  EXPECT_EQ(Manager().heroNumber, 2);
  EXPECT_EQ(Manager().GetHeroALive(), 2) << "both arrived";
  HeroDataStruct* rec = RuntimeStorage::persistantHeroData().GetHeroStructBuyName(HeroName::ARCHER);
  // Stops the test on a missing record, which the next lines dereference.
  ASSERT_NE(rec, nullptr);
  EXPECT_TRUE(rec->isHeroBattle);
  EXPECT_EQ(rec->slotIndex, 1);
  EXPECT_EQ(Manager().GetCoinBuyNextHero(), Formulas::CoinBuyAddHero(3));
  EXPECT_EQ(FormulaSources::HeroNumber(), 2);
}

TEST_F(RosterTest, TwoHiresInOneFrameGetTwoSlots) {
  Boot();
  // No frame runs between the two calls. If a slot were claimed only when the hero appears, both
  // hires would see slot 0 as free and end up on the same point.
  Manager().AddHeroAction(DataOf(HeroName::ARCHER), 0);
  Manager().AddHeroAction(DataOf(HeroName::ASSASSIN), 0);
  EXPECT_EQ(Layout().heroPos[0].heroName, HeroName::ARCHER) << "reserved before the template arrives";
  EXPECT_EQ(Layout().heroPos[1].heroName, HeroName::ASSASSIN);
  driver->StepSeconds(2);
  EXPECT_EQ(HeroOf(HeroName::ARCHER).GetSlotIndex(), 0);
  EXPECT_EQ(HeroOf(HeroName::ASSASSIN).GetSlotIndex(), 1);
  EXPECT_FALSE(Near(HeroOf(HeroName::ARCHER).Owner().Position(), HeroOf(HeroName::ASSASSIN).Owner().Position()));
  EXPECT_EQ(Manager().slotCount, 2);
}

TEST_F(RosterTest, AHireWithAFullLineUpIsBoughtButStaysOff) {
  Boot();
  // All five are queued in the same frame and take the five slots, which leaves none for THOR.
  for (HeroName k : {HeroName::ARCHER, HeroName::ASSASSIN, HeroName::MAGE, HeroName::GUNNER, HeroName::SANTA})
    Manager().AddHeroAction(DataOf(k), 0);
  driver->StepSeconds(2);
  Hire(HeroName::THOR);
  EXPECT_EQ(Manager().slotCount, 5);
  EXPECT_EQ(Manager().GetHeroBattleByID(HeroName::THOR), nullptr);
  // The purchase is still recorded: the hero has a record, but it is not marked as in battle.
  HeroDataStruct* thor = Manager().GetHeroBuyedByName(HeroName::THOR);
  ASSERT_NE(thor, nullptr);
  EXPECT_FALSE(thor->isHeroBattle);
  EXPECT_FALSE(Manager().CheckHeroBattle(HeroName::THOR));
  EXPECT_TRUE(Manager().CheckHeroBattle(HeroName::SANTA));
}

TEST_F(RosterTest, NewHireStartsAtLevelOneAndAKeptRecordKeepsWhatItHad) {
  HeroDataStruct& kept = SavedHero(HeroName::GUNNER, -1, 37, false);
  kept.star = 2;
  kept.isBuyed = false;  // kept through a prestige
  kept.isPrestige = true;
  Boot();
  Hire(HeroName::ARCHER, 1);
  // Star 0 is passed on purpose: the kept record's star 2 and level 37 must win over the arguments
  // of the hire, which only marks it as bought again.
  Hire(HeroName::GUNNER, 0);

  HeroDataStruct* archer = RuntimeStorage::persistantHeroData().GetHeroStructBuyName(HeroName::ARCHER);
  EXPECT_EQ(archer->level, 1);
  EXPECT_EQ(archer->star, 1) << "a new record takes the given star";
  EXPECT_EQ(HeroOf(HeroName::ARCHER).GetLevel(), 1);
  EXPECT_EQ(HeroOf(HeroName::ARCHER).GetStar(), 1);
  EXPECT_EQ(kept.level, 37);
  EXPECT_EQ(kept.star, 2);
  EXPECT_TRUE(kept.isBuyed);
  EXPECT_EQ(HeroOf(HeroName::GUNNER).GetLevel(), 37);
  EXPECT_EQ(HeroOf(HeroName::GUNNER).GetStar(), 2);
  // One record was added for the archer, and the gunner's was reused, not duplicated.
  EXPECT_EQ(RuntimeStorage::persistantHeroData().listHeroData.size(), 2u);
}

TEST_F(RosterTest, RemovingAHeroFreesItsSlotAndForgetsItEverywhere) {
  Boot();
  Hire(HeroName::ARCHER);
  Hire(HeroName::MAGE);
  Hero& archer = HeroOf(HeroName::ARCHER);
  // A copy, because the id is still needed as a map key after the hero has left the field.
  std::string dragId = archer.drag_id;
  // The hero has to be in the dead list and the drag map beforehand, or the checks that it is gone
  // from both would pass without proving anything.
  Kill(archer);
  ASSERT_EQ(Manager().heroDieList.size(), 1u);
  ASSERT_NE(Drag().HeroAt(dragId), nullptr);

  Manager().RemoveHeroFromBattle(HeroName::ARCHER);
  EXPECT_TRUE(Layout().CheckSlotFree(0));
  EXPECT_EQ(Manager().heroNumber, 1);
  EXPECT_EQ(Manager().GetHeroBattleByID(HeroName::ARCHER), nullptr);
  EXPECT_TRUE(Manager().heroDieList.empty()) << "not kept in the dead list";
  EXPECT_EQ(Drag().listHero.count(dragId), 0u) << "not kept in the drag map";
  EXPECT_FALSE(RuntimeStorage::persistantHeroData().GetHeroStructBuyName(HeroName::ARCHER)->isHeroBattle);
  EXPECT_EQ(FormulaSources::HeroDieCount(), 0);
  driver->Step();

  Manager().MoveHeroToBattle(HeroName::ARCHER);  // equipping an owned hero again
  driver->StepSeconds(2);
  EXPECT_EQ(HeroOf(HeroName::ARCHER).GetSlotIndex(), 0);
  // slotCount counts slots paid for, not heroes present: it stays 2 while heroNumber drops to 1 on
  // removal.
  EXPECT_EQ(Manager().slotCount, 2) << "re-equipping costs no slot";
  EXPECT_EQ(Drag().HeroAt(HeroOf(HeroName::ARCHER).drag_id), &HeroOf(HeroName::ARCHER));
}

TEST_F(RosterTest, RemovingAHireStillLoadingCallsItOff) {
  Boot();
  // No frame is stepped before the removal, so the hire is still pending when it is called off.
  Manager().AddHeroAction(DataOf(HeroName::ARCHER), 0);
  EXPECT_TRUE(Manager().IsArriving(HeroName::ARCHER));
  Manager().RemoveHeroFromBattle(HeroName::ARCHER);
  driver->StepSeconds(2);
  EXPECT_EQ(Manager().GetHeroBattleByID(HeroName::ARCHER), nullptr);
  EXPECT_TRUE(Layout().CheckSlotFree(0));
  // Searches the whole scene, since a hero object could exist without the manager knowing of it.
  EXPECT_EQ(driver->GetEngine().Scenes().FindComponent<Hero>(), nullptr) << "no hero object was made";
}

TEST_F(RosterTest, SavedLineUpComesBackInRosterOrderEachInItsSlot) {
  // Records must be in place before Boot, which restores them. They are saved as THOR, ARCHER,
  // SANTA, MAGE, so the expected order of ARCHER, MAGE, THOR cannot come from the save order.
  SavedHero(HeroName::THOR, 4, 12, true);
  SavedHero(HeroName::ARCHER, 2, 5, true);
  SavedHero(HeroName::SANTA, -1, 3, false);  // bought, off the field
  SavedHero(HeroName::MAGE, 0, 8, true);
  std::vector<HeroName> arrived;
  Boot();
  // Each step notes the kinds seen on the field for the first time. The wait ends at three because
  // SANTA is saved as off the field.
  ASSERT_TRUE(driver->StepUntil([&] {
    for (HeroName k : HeroManager::RosterOrder())
      if (Manager().GetHeroBattleByID(k) && std::find(arrived.begin(), arrived.end(), k) == arrived.end())
        arrived.push_back(k);
    return arrived.size() == 3;
  }));
  EXPECT_EQ(arrived, (std::vector<HeroName>{HeroName::ARCHER, HeroName::MAGE, HeroName::THOR}))
      << "one after another, in roster order";
  // Being known to the manager does not mean having arrived, so time is given for the last walk-in
  // before positions are compared.
  driver->StepSeconds(2);
  struct Case {
    HeroName kind;
    int slot, level;
  } cases[] = {{HeroName::ARCHER, 2, 5}, {HeroName::MAGE, 0, 8}, {HeroName::THOR, 4, 12}};
  for (const Case& c : cases) {
    Hero& h = HeroOf(c.kind);
    EXPECT_EQ(h.GetSlotIndex(), c.slot);
    EXPECT_EQ(h.GetLevel(), c.level);
    EXPECT_TRUE(Near(h.Owner().Position(), RosterSceneBuilder::kHeroSlots[c.slot]));
    EXPECT_EQ(Layout().heroPos[c.slot].heroName, c.kind);
    EXPECT_EQ(h.drag_id, "HeroPos" + std::to_string(c.slot));
  }
  EXPECT_EQ(Manager().GetHeroBattleByID(HeroName::SANTA), nullptr);
  EXPECT_EQ(Manager().slotCount, 3);
  EXPECT_EQ(Manager().GetHeroALive(), 3);
  // Only heroes on the field count: 5 + 8 + 12 = 25, with a minimum of 5. SANTA's level 3 would
  // change both figures.
  EXPECT_EQ(FormulaSources::TotalLevelAllHero(), 25);
  EXPECT_EQ(FormulaSources::LevelHeroMin(), 5);
}

// Heroes are placed one by one: ARCHER gets its saved slot 1; ASSASSIN finds 1 taken and gets 0,
// the first free; MAGE has -1 and gets 2, the next free.
TEST_F(RosterTest, RestoreGivesADamagedSlotTheFirstFreeOne) {
  SavedHero(HeroName::ARCHER, 1, 1, true);
  SavedHero(HeroName::ASSASSIN, 1, 1, true);  // the same slot twice
  SavedHero(HeroName::MAGE, -1, 1, true);     // in battle without a slot
  Boot();
  driver->StepSeconds(2);
  EXPECT_EQ(HeroOf(HeroName::ARCHER).GetSlotIndex(), 1);
  EXPECT_EQ(HeroOf(HeroName::ASSASSIN).GetSlotIndex(), 0);
  EXPECT_EQ(HeroOf(HeroName::MAGE).GetSlotIndex(), 2);
  EXPECT_EQ(Manager().heroNumber, 3);
}

TEST_F(RosterTest, FormulaReadersAreClearedWithTheManager) {
  Boot();
  Hire(HeroName::ARCHER);
  EXPECT_EQ(FormulaSources::HeroNumber(), 1);
  lb::Destroy(&Manager().Owner());
  driver->Step();
  // The readers can still be called once the manager is gone: with none installed, the hero count
  // reads as 0.
  EXPECT_EQ(FormulaSources::HeroNumber(), 0);
  EXPECT_FALSE(FormulaSources::Install().heroNumber);
  EXPECT_FALSE(FormulaSources::Install().levelHeroMin);
}

}  // namespace
}  // namespace roster_test

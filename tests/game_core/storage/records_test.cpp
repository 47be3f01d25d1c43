/*
 * Tests the save records in memory, without touching files. Each test builds a record or takes a
 * sample, drives it through its own methods and checks the state that results, including refused
 * calls, absent keys and bad positions. Several tests hold on to pointers or references into a
 * record while it grows, because callers may do the same. The log is shared state, so the card
 * test clears it before looking for a message.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/core/log.h"
#include "tests/game_core/storage/record_samples.h"

namespace storage_test {
namespace {

TEST(LevelRecord, NewRecordAndHighestStage) {
  PersistantLevelData d;
  EXPECT_EQ(d.GetStage(), 0);
  EXPECT_EQ(d.GetCoinTotal().v, 0);
  EXPECT_EQ(d.GetTimeplayed(), 0);
  EXPECT_EQ(d.GetMaxStageReached(), 0);
  EXPECT_EQ(d.GetWeaponData()._level, 1);
  EXPECT_EQ(d.GetWeaponData()._skillUsingIndex, 0);

  d.SetupData(25, BigNumber(1), 1.0f);
  // A timed call with a lower stage moves the current stage to 10 and leaves the highest at 25;
  // the next one, with 30, raises it.
  d.SetupData(10, BigNumber(2), 2.0f);
  EXPECT_EQ(d.GetStage(), 10);
  EXPECT_EQ(d.GetMaxStageReached(), 25);
  d.SetupData(30, BigNumber(3), 3.0f);
  EXPECT_EQ(d.GetMaxStageReached(), 30);
  d.SetupData(80, BigNumber(4));  // the prestige's start stage: highest stays
  EXPECT_EQ(d.GetStage(), 80);
  EXPECT_EQ(d.GetMaxStageReached(), 30);
  // The call without a time kept the 3.0 of the call before.
  EXPECT_EQ(d.GetTimeplayed(), 3.0f);

  d.SetWeaponData(9, 2);
  d.Reset();
  EXPECT_EQ(d.GetStage(), 0);
  EXPECT_EQ(d.GetMaxStageReached(), 0);
  EXPECT_EQ(d.GetCoinTotal().v, 0);
  // The weapon goes back to level 1, its starting level, not to 0.
  EXPECT_EQ(d.GetWeaponData()._level, 1);
  EXPECT_EQ(d.GetWeaponData()._skillUsingIndex, 0);
}

TEST(HeroRecord, RehiringAKindKeepsWhatItStored) {
  PersistantHeroData d;
  const std::array<int32_t, 7> tree{1, 2, 3, 0, 0, 0, 0};
  d.AddHeroToListData(HeroName::VAMPIRE, 2, 30, 3, tree, {}, 5);
  d.listHeroData[0].items = {1, -1, -1, 0};
  d.listHeroData[0].Prestige();
  EXPECT_EQ(d.GetStarPrestigeHero(HeroName::VAMPIRE), 3);
  // A kind that was never stored gives 0 stars, not an error.
  EXPECT_EQ(d.CheckStarHeroPrestige(HeroName::MONK), 0);

  const std::array<int32_t, 7> other{0, 0, 0, 0, 0, 0, 0};
  // Hiring a stored kind again reuses its entry and ignores the slot, level, star and tree passed
  // here. Star 3, the items and the prestige mark stay, while level, slot and tree go to their
  // starting values.
  d.AddHeroToListData(HeroName::VAMPIRE, 4, 99, 0, other, {}, 9);
  ASSERT_EQ(d.listHeroData.size(), 1u);
  const HeroDataStruct& h = d.listHeroData[0];
  EXPECT_TRUE(h.isBuyed);
  EXPECT_TRUE(h.isPrestige);
  EXPECT_EQ(h.level, 1);
  EXPECT_EQ(h.star, 3);
  EXPECT_EQ(h.slotIndex, -1);
  EXPECT_EQ(h.items, (lb::NrbfArray<int32_t>{1, -1, -1, 0}));
  EXPECT_EQ(h.skillTree, (lb::NrbfArray<int32_t>{1, 0, 0, 0, 0, 0, 0}));

  // h refers to the stored entry, so it shows this change.
  d.listHeroData[0].RemovePrestige();
  EXPECT_FALSE(h.isPrestige);
  EXPECT_EQ(d.GetStarPrestigeHero(HeroName::VAMPIRE), 0);
}

TEST(HeroRecord, QueriesFilterInStoredOrderAndEntriesKeepTheirAddress) {
  PersistantHeroData d = SampleHero();  // MAGE in battle, ARCHER prestiged, NUN hired
  // Taken before the list grows: the entry must still be at this address after the additions
  // below.
  HeroDataStruct* mage = d.GetHeroStructBuyName(HeroName::MAGE);
  const std::array<int32_t, 7> tree{1, 0, 0, 0, 0, 0, 0};
  for (int k = 0; k < 9; ++k)
    if (static_cast<HeroName>(k) != HeroName::MAGE && static_cast<HeroName>(k) != HeroName::ARCHER)
      d.AddHeroToListData(static_cast<HeroName>(k), -1, 1, 0, tree, {}, 0);
  EXPECT_EQ(d.GetHeroStructBuyName(HeroName::MAGE), mage);
  EXPECT_EQ(d.GetHeroStructBuyName(HeroName::ARCHER), &d.listHeroData[1]);
  EXPECT_EQ(d.GetHeroStructBuyName(HeroName::THOR), nullptr);

  std::vector<HeroDataStruct*> hired = d.GetData();
  ASSERT_EQ(hired.size(), 9u);
  EXPECT_EQ(hired[0], mage);
  // The prestiged ARCHER is left out, so NUN, stored third, comes second.
  EXPECT_EQ(hired[1]->heroName, HeroName::NUN);
  EXPECT_EQ(d.GetAllHeroBattle(), std::vector<HeroDataStruct*>{mage});

  const std::array<int32_t, 7> grown{1, 1, 1, 0, 0, 0, 0};
  const std::array<int32_t, 4> worn{2, -1, -1, -1};
  // Unlike hiring, ChangeInfo does take over the items it is given.
  mage->ChangeInfo(26, 3, grown, worn, 1);
  EXPECT_EQ(mage->level, 26);
  EXPECT_EQ(mage->skillTree, (lb::NrbfArray<int32_t>{1, 1, 1, 0, 0, 0, 0}));
  EXPECT_EQ(mage->items, (lb::NrbfArray<int32_t>{2, -1, -1, -1}));
}

TEST(HeroCardRecord, DecreaseIsRefusedWhenShort) {
  lb::Log::SetEcho(false);
  lb::Log::Clear();
  PersistantHeroCardData d;
  d.AddCard(HeroName::THOR, 3);
  // Five from three is refused as a whole: the count stays 3 and does not drop to 0.
  d.DecreaseCard(HeroName::THOR, 5);
  EXPECT_TRUE(lb::Log::Contains("This hero don't have enough card!", lb::LogLevel::Warning));
  EXPECT_EQ(d.GetCardByHeroName(HeroName::THOR), 3);
  // Cleared so that the next check cannot find the message of the first refusal.
  lb::Log::Clear();
  d.DecreaseCard(HeroName::ZEUS, 1);
  EXPECT_TRUE(lb::Log::Contains("This hero don't have enough card!"));
  // A refused decrease must not leave an entry behind for the kind.
  EXPECT_FALSE(d.heroCardDic.contains(HeroName::ZEUS));
  // Spending exactly what is there is allowed and ends at 0, which is also what a kind without an
  // entry gives.
  d.DecreaseCard(HeroName::THOR, 3);
  EXPECT_EQ(d.GetCardByHeroName(HeroName::THOR), 0);
  EXPECT_EQ(d.GetCardByHeroName(HeroName::NUN), 0);
}

TEST(InventoryRecord, SlotListsAndItemLookups) {
  PersistentInventoryData d;
  ASSERT_EQ(d.inventoryDic.size(), 4u);
  for (int slot = 0; slot < 4; ++slot) EXPECT_TRUE(d.GetAllItemBySlotIndex(slot).empty());

  Item loose(7);
  EXPECT_THROW(d.AddEquipmentToDic(&loose, nullptr), std::logic_error);  // no catalogue yet
  // Takes the slot from the last digit: 11, 21 and 1 all go to slot 1, while 7 names a slot that
  // does not exist.
  auto slotOf = [](int key) { return key % 10; };
  EXPECT_EQ(d.AddEquipmentToDic(nullptr, slotOf), nullptr);
  EXPECT_THROW(d.AddEquipmentToDic(&loose, slotOf), std::out_of_range);  // names slot 7
  Item first(11), second(21), third(1);
  // Returns the stored copy, not &first. The pointer is used again after two more additions, so
  // the list must not move its items.
  Item* p1 = d.AddEquipmentToDic(&first, slotOf);
  Item* p2 = d.AddEquipmentToDic(&second, slotOf);
  d.AddEquipmentToDic(&third, slotOf);
  EXPECT_EQ(d.GetIndexOfItemInDic(*p2), 1);
  EXPECT_EQ(d.GetIndexOfItemInDic(second), -1);  // by identity: the copy in the list counts
  EXPECT_EQ(d.GetItem(1, 0), p1);
  // Lookups answer a bad slot or position with null, whereas the changes further down throw.
  EXPECT_EQ(d.GetItem(1, 3), nullptr);
  EXPECT_EQ(d.GetItem(9, 0), nullptr);
  EXPECT_EQ(d.GetItem(1, -1), nullptr);

  d.SetStateAItem(*p1, ItemState::EQUIPED);
  d.SetStateAItem(1, 1, ItemState::EQUIPED);
  // With all three items worn none can be equipped; freeing the third below makes it one.
  d.SetStateAItem(1, 2, ItemState::EQUIPED);
  EXPECT_TRUE(d.GetAllItemCanEquipBySlotIndex(1).empty());
  d.SetStateAItem(1, 2, ItemState::UNEQUIP);
  EXPECT_EQ(d.GetAllItemCanEquipBySlotIndex(1).size(), 1u);
  d.UpgradeAItem(*p1);
  // Names the same item by slot and position, so with the call above its level is 2.
  d.UpgradeAItem(1, 0);
  EXPECT_EQ(p1->level, 2);
  // second is the caller's own item, not the one stored, so it is not found.
  EXPECT_THROW(d.SetStateAItem(second, ItemState::EQUIPED), std::out_of_range);
  EXPECT_THROW(d.UpgradeAItem(2, 0), std::out_of_range);
}

TEST(ArtifactRecord, LinesAndCount) {
  PersistantArtifactData d = SampleArtifact();
  EXPECT_EQ(d.GetArtifactTime(), 2);
  EXPECT_FLOAT_EQ(d.GetData()[0].list[1].value, 0.55f);
  // An upgrade for a line the artifact lacks is passed over, without adding a line or throwing.
  d.artifactList[1].UpgradeAArtifact(ArtifactType::GOLD_DROP, 1);  // no line of that kind
  EXPECT_FLOAT_EQ(d.artifactList[1].list[0].value, 0.25f);
  PersistantArtifactData taker;
  taker.SetupData(d);
  EXPECT_EQ(taker.GetArtifactTime(), 2);
}

TEST(QuestRecord, LookupsAndClear) {
  PersistentUserQuestDataRuntime d;
  EXPECT_EQ(d.timeCreate.ticks, 0);
  EXPECT_EQ(d.timeCreate.kind, lb::NrbfDateKind::Unspecified);
  EXPECT_FALSE(d.CheckExitsQuestFinish());
  d = SampleQuest();
  ASSERT_NE(d.Get(QuestId::SPIN_8_TIME), nullptr);
  EXPECT_EQ(d.Get(QuestId::SPIN_8_TIME)->progress, 10);
  EXPECT_EQ(d.Get(QuestId::None), nullptr);
  EXPECT_TRUE(d.CheckExitsQuestFinish());
  // This was the one claimable quest; one already claimed does not count as finished.
  d.Get(QuestId::HERO_LEVELUP_5_TIME)->status = DailyQuestRuntime::kClaimed;
  EXPECT_FALSE(d.CheckExitsQuestFinish());
  d.ClearAllQuest();
  EXPECT_TRUE(d.listDailyQuestRuntime.empty());
}

TEST(OtherRecord, ReadingANewStageInsertsZero) {
  PersistantOtherData d;
  EXPECT_EQ(d.GetData(40), 0);
  EXPECT_TRUE(d.bossStageDataDic.contains(40));
  d.SetData(40);
  // Works without a read first: stage 50 starts from nothing and ends at 1, as stage 40 does from
  // its 0.
  d.SetData(50);
  EXPECT_EQ(d.GetData(40), 1);
  EXPECT_EQ(d.GetData(50), 1);
}

}  // namespace
}  // namespace storage_test

/*
 * Builds filled records with set values for the storage tests. Each function starts from a default
 * record, changes it through the record's own calls or by writing fields, and returns it by value.
 * Dates are written out, not taken from the clock, because the tests build a sample more than once
 * and compare the bytes. Changing a value or the order of calls here also means changing the C#
 * side and the tests that quote the results.
 */
#pragma once
// One filled sample of every core save record, made by the records' own
// operations. records_interop.cs builds the same samples by the same steps,
// so the dictionaries' versions and bucket counts agree too.
#include <array>
#include <cstdint>
#include <utility>

#include "engine/platform/local_clock.h"
#include "game/core/storage/runtime_storage.h"
#include "game/core/wallet/shop_records.h"
#include "game/store/shop_pack_records.h"

namespace storage_test {

inline PersistantLevelData SampleLevel() {
  PersistantLevelData d;
  d.SetupData(37, BigNumber(12.5, 2), 3600.5f);
  // A lower stage and no play time: the record ends at stage 12 with highest stage 37, and the
  // time stays 3600.5.
  d.SetupData(12, BigNumber(3, 1));
  d.SetWeaponData(12, 2);
  return d;
}

inline PersistantHeroData SampleHero() {
  PersistantHeroData d;
  const std::array<int32_t, 7> mage{1, 2, 0, 3, 1, 0, 0};
  const std::array<int32_t, 7> fresh{1, 0, 0, 0, 0, 0, 0};
  d.AddHeroToListData(HeroName::MAGE, 0, 25, 2, mage, {}, 3);
  d.AddHeroToListData(HeroName::ARCHER, 1, 40, 1, fresh, {}, 0);
  d.AddHeroToListData(HeroName::NUN, 2, 7, 0, fresh, {}, 1);
  // Worn items are written straight to the entry, since a newly hired hero starts with -1 in all
  // four places.
  d.listHeroData[0].items = {0, -1, 2, -1};
  d.listHeroData[0].isHeroBattle = true;
  // Gives the sample one hero that is stored but no longer hired, which the hero query test counts
  // on.
  d.listHeroData[1].Prestige();
  return d;
}

inline PersistantHeroCardData SampleHeroCard() {
  PersistantHeroCardData d;
  d.AddCard(HeroName::MAGE, 5);
  d.AddCard(HeroName::ARCHER, 3);
  // MAGE has an entry by now, so the sample covers an update as well as an insert.
  d.AddCard(HeroName::MAGE, 2);
  d.DecreaseCard(HeroName::ARCHER, 1);
  return d;
}

inline Item MakeItem(int32_t dataIndex, int32_t level, ItemState state) {
  Item item(dataIndex);
  item.level = level;
  item.state = state;
  return item;
}

inline PersistentInventoryData SampleInventory() {
  PersistentInventoryData d;
  d.inventoryDic.at(0).push_back(MakeItem(3, 2, ItemState::EQUIPED));
  d.inventoryDic.at(0).push_back(MakeItem(4, 0, ItemState::UNEQUIP));
  // Slots 1 and 3 stay empty, so empty lists are written too.
  d.inventoryDic.at(2).push_back(MakeItem(11, 4, ItemState::EQUIPED));
  return d;
}

inline PersistantArtifactData SampleArtifact() {
  PersistantArtifactData d;
  d.AddArtifact(ArtifactDataEntity({{ArtifactType::GOLD_DROP, 0.1f}, {ArtifactType::ENEMY_HP, 0.05f}}, 10));
  d.AddArtifact(ArtifactDataEntity({{ArtifactType::WEAPON_GOLD_DROP_MYSTERY, 0.25f}}, 1));
  // Raises the second line of the first artifact from 0.05 to 0.55; the GOLD_DROP line keeps its
  // 0.1.
  d.artifactList[0].UpgradeAArtifact(ArtifactType::ENEMY_HP, 0.5f);
  return d;
}

inline PrestigeCoinData SamplePrestigeCoin() {
  PrestigeCoinData d;
  d.SetupData(BigNumber(7.25, 1), 450);
  return d;
}

inline PersistentUserQuestDataRuntime SampleQuest() {
  PersistentUserQuestDataRuntime d;
  d.timeCreate = {lb::LocalDateTime{2024, 5, 6}.Ticks(), lb::NrbfDateKind::Local};
  for (int32_t id = 1; id <= 7; ++id) {
    DailyQuestRuntime q;
    q.id = static_cast<QuestId>(id);
    q.progress = id * 2;
    // Just one quest, id 3, is claimable, so claiming it leaves nothing to collect. Progress is
    // twice the id, 10 for id 5.
    q.status = id == 3 ? DailyQuestRuntime::kClaimable : id == 5 ? DailyQuestRuntime::kClaimed : DailyQuestRuntime::kRunning;
    d.Add(q);
  }
  return d;
}

inline MileStoneRegister SampleMileStoneRegister() {
  MileStoneRegister d;
  const std::pair<MileStoneType, MileShortDescription> kinds[] = {
      {MileStoneType::HERO, MileShortDescription::HERO_BONUS_100_DAMAGE},
      {MileStoneType::GOLD, MileShortDescription::MONEY_100_FROM_ENEMY},
      {MileStoneType::ENEMIES, MileShortDescription::ENEMY_REDUCE_30_HP}};
  for (int i = 0; i < 3; ++i) d.MileStoneAdd.push_back({MileStoneRegister::LevelOf(i), kinds[i].first, kinds[i].second, 0});
  return d;
}

inline MileStoneRuntime SampleMileStoneRuntime() {
  MileStoneRuntime d;
  d.time = {lb::LocalDateTime{2024, 5, 6}.Ticks(), lb::NrbfDateKind::Local};
  // push_back hands back the new entry here, so its upgraded levels can be set in the same
  // statement.
  d.mileStoneItemRutimes
      .push_back(MileStoneItemRutime(MileStoneType::HERO, MileShortDescription::HERO_BONUS_100_DAMAGE, 2, 20))
      .levelsUpgraded = {10, 50};
  d.mileStoneItemRutimes
      .push_back(MileStoneItemRutime(MileStoneType::GOLD, MileShortDescription::MONEY_100_FROM_ENEMY, 1, 10))
      .levelsUpgraded = {30};
  return d;
}

inline PersistantOtherData SampleOther() {
  PersistantOtherData d;
  // Reading a stage inserts it with 0 and SetData adds one, so the record ends as 10:0, 20:2, 30:0
  // in that order.
  d.GetData(10);
  d.SetData(20);
  d.SetData(20);
  d.GetData(30);
  return d;
}

inline lb::NrbfDateTime SampleTime(int day, int hour, int minute) {
  return {lb::LocalDateTime{2024, 5, day, hour, minute, 0}.Ticks(), lb::NrbfDateKind::Local};
}

inline ShopSpinDataRuntime SampleShopSpin() {
  ShopSpinDataRuntime d;
  d.timeWatchVideo = SampleTime(1, 10, 0);
  d.energyTotal = BigNumber(7);
  d.recoverSpin = {SampleTime(1, 11, 30), 2};
  d.shopDataDynamics = {{ItemSpinID::X_3, 2}, {ItemSpinID::X_10, 0}, {ItemSpinID::X_15, 1}};
  return d;
}

inline ChestRuntime SampleShopChest() {
  ChestRuntime d;
  d.time = SampleTime(1, 10, 0);
  d.CreateNewData();
  // The index is not tested, so CreateNewData must have left at least two entries by now.
  d.chestRuntimeItems[1].timeBuy = 3;
  d.chestRuntimeItems[1].total = BigNumber(2);
  return d;
}

inline ShopGemDataRuntime SampleShopGem() {
  ShopGemDataRuntime d;
  d.time = SampleTime(1, 10, 0);
  d.CreateNewData();
  d.shopItemRuntimes[0].buyedTime = 2;
  return d;
}

inline ShopGoldRuntime SampleShopGold() {
  ShopGoldRuntime d;
  d.dateTime = SampleTime(2, 8, 15);
  d.goldPackRuntimes = {{PackGold::PACK1, 1}, {PackGold::PACK2, 0}, {PackGold::PACK3, 4}, {PackGold::PACK4, 0}};
  return d;
}

}  // namespace storage_test

/*
 * Tests the save layer against real files in the fixture's folder. A kind of record leads to a
 * logical name, and that name with the device id gives the file's name. SaveData writes a record
 * there as it stands; ReadData loads it, brings values into range, and falls back to defaults when
 * the file is absent or unreadable. The later tests change the records RuntimeStorage holds in
 * memory and then look at the file, to show that an operation has saved. NewEngine stands for a
 * new run of the game, which is when the device id is read again.
 */
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <set>
#include <functional>

#include "tests/game_core/storage/record_samples.h"
#include "tests/game_core/storage/storage_fixture.h"

namespace storage_test {
namespace {

using DT = DataPersistantType;

// Puts bytes in place without the save layer, so a test can plant content that SaveData would not
// write. An older file is cut to nothing first, and an empty vector gives an empty file.
void WriteRaw(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// --- file names ---------------------------------------------------------------

TEST_F(StorageTest, FileNameIsTheDigestOfDeviceAndLogicalNameInDecimalBytes) {
  // MD5("test-deviceLevelPersistantData.data") = 48 17 12 00 0f 77 5c 3c 99 2e 7f 63 5a b4 67 2c,
  // that is 72 23 18 0 15 119 92 60 153 46 127 99 90 180 103 44: no padding.
  EXPECT_EQ(RuntimeStorage::FileName("test-device", "LevelPersistantData.data"), "722318015119926015346127999018010344");
  // The quest file's logical name keeps its leading slash.
  EXPECT_EQ(RuntimeStorage::LogicalName(DT::QUEST_DATA), "/QuestPersistantData.data");
  // The length varies with the digest, 40 digits here and 36 for the level file, so no code may
  // count on one length.
  EXPECT_EQ(RuntimeStorage::FileName("test-device", "/QuestPersistantData.data"), "6097123961923068721181672111236520611030");
  EXPECT_EQ(RuntimeStorage::GetPath(DT::LEVEL_DATA), (dir / "722318015119926015346127999018010344").string());
  EXPECT_EQ(RuntimeStorage::GetPath(DT::QUEST_DATA), (dir / "6097123961923068721181672111236520611030").string());
}

TEST_F(StorageTest, EveryKindHasItsOwnFileAndValuesOutsideTheTableHaveNone) {
  std::set<std::string> paths;
  // A set drops duplicates, so 17 entries mean that no two kinds share a path.
  for (int i = 0; i < RuntimeStorage::kTypeCount; ++i) paths.insert(RuntimeStorage::GetPath(static_cast<DT>(i)));
  EXPECT_EQ(paths.size(), 17u);
  // Listed in the order of the enum, since the index is used as the kind. The spelling and the one
  // leading slash go into the digest: change a letter and the game no longer finds the saves
  // players have.
  const char* names[] = {"EquipmentPersistantData.data", "HeroPersistantData.data", "HeroCardPersistantData.data",
                         "PrestigePersistantData.data", "/QuestPersistantData.data", "ConfigPersistantData.data",
                         "LevelPersistantData.data", "ArtifactPersistantData.data", "ArchimentPersistantData.data",
                         "MerchantPersistantData.data", "ShopSpinPersistantData.data", "ShopChestPersistantData.data",
                         "ShopGoldPersistantData.data", "ShopGemPersistantData.data", "mileStonePersistantData.data",
                         "mileStoneRegisterPersistantData.data", "otherData.data"};
  for (int i = 0; i < RuntimeStorage::kTypeCount; ++i) {
    EXPECT_EQ(RuntimeStorage::LogicalName(static_cast<DT>(i)), names[i]) << i;
    EXPECT_EQ(RuntimeStorage::GetPath(static_cast<DT>(i)), (dir / RuntimeStorage::FileName("test-device", names[i])).string());
  }
  // 17 is one past the last kind. Values outside the table give an empty path.
  EXPECT_EQ(RuntimeStorage::GetPath(static_cast<DT>(17)), "");
  EXPECT_EQ(RuntimeStorage::GetPath(static_cast<DT>(-1)), "");
}

TEST_F(StorageTest, NamesAreFixedForTheRunAndDifferPerDevice) {
  std::string first = RuntimeStorage::GetPath(DT::HERO_DATA);
  // Has no effect until the next NewEngine, so a path cannot change in the middle of a run.
  setenv("LANTERNBRAWL_DEVICE_ID", "other-device", 1);
  EXPECT_EQ(RuntimeStorage::GetPath(DT::HERO_DATA), first);
  NewEngine();
  EXPECT_NE(RuntimeStorage::GetPath(DT::HERO_DATA), first);

  // A new device finds none of the old files and starts afresh; they stay.
  setenv("LANTERNBRAWL_DEVICE_ID", "test-device", 1);
  NewEngine();
  RuntimeStorage::SaveData(DT::PRESTIGE_DATA, SamplePrestigeCoin());
  setenv("LANTERNBRAWL_DEVICE_ID", "other-device", 1);
  NewEngine();
  EXPECT_EQ(RuntimeStorage::ReadData<PrestigeCoinData>(DT::PRESTIGE_DATA).gem, 0);
  // One is the first device's file, the other holds the defaults that the read saved for the new
  // device.
  EXPECT_EQ(Files().size(), 2u);
}

// --- round trip -----------------------------------------------------------------

struct Case {
  const char* name;
  DT type;
  std::function<std::vector<uint8_t>()> save;    // saves a record, returns its bytes
  std::function<std::vector<uint8_t>()> reread;  // reads it back through the layer and writes it again
};

// Pairs a kind with the record type stored in it. Nothing ties T to the type argument, so a wrong
// pair shows up only when the case runs. Both are captured by value, as the Case outlives this
// call.
template <class T>
Case Make(const char* name, DT type, std::function<T()> make) {
  return {name, type,
          [type, make] {
            T record = make();
            RuntimeStorage::SaveData(type, record);
            // The bytes come from the writer, not from the file, so the test has something
            // independent to compare the file with.
            return lb::NrbfWrite(record, RuntimeStorage::kLibrary);
          },
          [type] {
            T back = RuntimeStorage::ReadData<T>(type);
            // Saves what was read, so anything lost or altered in reading shows in the file as
            // well.
            RuntimeStorage::SaveData(type, back);
            return lb::NrbfWrite(back, RuntimeStorage::kLibrary);
          }};
}

// A sample and its default share one file. That works because a case saves its own record before
// it reads.
std::vector<Case> Cases() {
  return {
      Make<PersistantLevelData>("level", DT::LEVEL_DATA, SampleLevel),
      Make<PersistantLevelData>("level default", DT::LEVEL_DATA, [] { return PersistantLevelData(); }),
      Make<PersistantHeroData>("hero", DT::HERO_DATA, SampleHero),
      Make<PersistantHeroData>("hero default", DT::HERO_DATA, [] { return PersistantHeroData(); }),
      Make<PersistantHeroCardData>("cards", DT::HERO_CARD_DATA, SampleHeroCard),
      Make<PersistantHeroCardData>("cards default", DT::HERO_CARD_DATA, [] { return PersistantHeroCardData(); }),
      Make<PersistentInventoryData>("inventory", DT::EQUIPMENT_DATA, SampleInventory),
      Make<PersistentInventoryData>("inventory default", DT::EQUIPMENT_DATA, [] { return PersistentInventoryData(); }),
      Make<PersistantArtifactData>("artifacts", DT::ARTIFACT_DATA, SampleArtifact),
      Make<PersistantArtifactData>("artifacts default", DT::ARTIFACT_DATA, [] { return PersistantArtifactData(); }),
      Make<PrestigeCoinData>("wallet", DT::PRESTIGE_DATA, SamplePrestigeCoin),
      Make<PersistentUserQuestDataRuntime>("quests", DT::QUEST_DATA, SampleQuest),
      Make<PersistentUserQuestDataRuntime>("quests default", DT::QUEST_DATA, [] { return PersistentUserQuestDataRuntime(); }),
      Make<PersistantOtherData>("other", DT::OTHER_DATA, SampleOther),
      Make<PersistantOtherData>("other default", DT::OTHER_DATA, [] { return PersistantOtherData(); }),
  };
}

TEST_F(StorageTest, EveryRecordReadsBackAsWrittenAndWritesTheSameBytesAgain) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    std::vector<uint8_t> written = c.save();
    // Three comparisons: the first save against the writer, the record read back against the first
    // bytes, and the file after the second save. Equal bytes also cover details that a comparison
    // of values would pass over, such as the order of dictionary entries.
    EXPECT_EQ(FileBytes(c.type), written);
    std::vector<uint8_t> again = c.reread();
    EXPECT_EQ(again, written);
    EXPECT_EQ(FileBytes(c.type), written);
  }
  // Needed for the default cases: a failed read ends in defaults too, with the same bytes, and
  // only the log would tell.
  EXPECT_FALSE(lb::Log::Contains("unreadable"));
}

// Complements the byte comparison, which would still hold if a value were dropped on writing and
// came back as its default.
TEST_F(StorageTest, ReadBackKeepsTheValues) {
  RuntimeStorage::SaveData(DT::LEVEL_DATA, SampleLevel());
  PersistantLevelData level = RuntimeStorage::ReadData<PersistantLevelData>(DT::LEVEL_DATA);
  EXPECT_EQ(level.GetStage(), 12);
  // The highest stage and the play time come from the first SetupData call of the sample; stage
  // and coins come from the second.
  EXPECT_EQ(level.GetMaxStageReached(), 37);
  EXPECT_EQ(level.GetCoinTotal().v, 3);
  EXPECT_EQ(level.GetCoinTotal().m, 1);
  EXPECT_EQ(level.GetTimeplayed(), 3600.5f);
  EXPECT_EQ(level.GetWeaponData()._level, 12);
  EXPECT_EQ(level.GetWeaponData()._skillUsingIndex, 2);

  RuntimeStorage::SaveData(DT::HERO_DATA, SampleHero());
  PersistantHeroData heroes = RuntimeStorage::ReadData<PersistantHeroData>(DT::HERO_DATA);
  ASSERT_EQ(heroes.listHeroData.size(), 3u);
  EXPECT_EQ(heroes.listHeroData[2].heroName, HeroName::NUN);
  EXPECT_EQ(heroes.listHeroData[0].items, (lb::NrbfArray<int32_t>{0, -1, 2, -1}));
  EXPECT_EQ(heroes.listHeroData[0].skillTree, (lb::NrbfArray<int32_t>{1, 2, 0, 3, 1, 0, 0}));
  EXPECT_TRUE(heroes.listHeroData[1].isPrestige);

  RuntimeStorage::SaveData(DT::OTHER_DATA, SampleOther());
  PersistantOtherData other = RuntimeStorage::ReadData<PersistantOtherData>(DT::OTHER_DATA);
  std::vector<std::pair<int, int>> order;
  for (const auto& [stage, count] : other.bossStageDataDic) order.emplace_back(stage, count);
  // Compared as a list, because the order in which the stages were inserted must survive as well.
  EXPECT_EQ(order, (std::vector<std::pair<int, int>>{{10, 0}, {20, 2}, {30, 0}}));
}

// --- missing and unreadable files -------------------------------------------------

TEST_F(StorageTest, MissingFileGivesDefaultsSavedAtOnce) {
  ASSERT_TRUE(Files().empty());
  PersistantLevelData level = RuntimeStorage::ReadData<PersistantLevelData>(DT::LEVEL_DATA);
  EXPECT_EQ(level.GetStage(), 0);
  EXPECT_EQ(level.GetWeaponData()._level, 1);
  // No SaveData call has been made: the read itself wrote the defaults.
  EXPECT_EQ(FileBytes(DT::LEVEL_DATA), Bytes(PersistantLevelData()));

  PersistentInventoryData inventory = RuntimeStorage::ReadData<PersistentInventoryData>(DT::EQUIPMENT_DATA);
  EXPECT_EQ(inventory.inventoryDic.size(), 4u);
  EXPECT_EQ(FileBytes(DT::EQUIPMENT_DATA), Bytes(PersistentInventoryData()));
  EXPECT_EQ(Files().size(), 2u);
  // An absent file is the normal first start, so it is not reported as unreadable.
  EXPECT_FALSE(lb::Log::Contains("unreadable"));
}

TEST_F(StorageTest, UnreadableFileIsSetAsideAndLoggedBeforeDefaultsAreWritten) {
  std::vector<uint8_t> valid = Bytes(SampleLevel());
  struct Bad {
    const char* name;
    std::vector<uint8_t> bytes;
  };
  // The four ways to fail: bytes that are no stream, no bytes, a stream cut in half, and a sound
  // stream that holds a different record. The last one shows that the type is checked as well as
  // the format.
  const std::vector<Bad> bads = {
      {"garbage", {0xde, 0xad, 0xbe, 0xef, 0x00, 0x01, 0x02}},
      {"empty", {}},
      {"truncated", std::vector<uint8_t>(valid.begin(), valid.begin() + static_cast<long>(valid.size() / 2))},
      {"another record", Bytes(SamplePrestigeCoin())},
  };
  const std::string path = RuntimeStorage::GetPath(DT::LEVEL_DATA);
  // Read once and used in the expected name for every round, so the clock must stand still during
  // the loop.
  int64_t second = lb::LocalClock::Now().SecondsSince1970();
  for (const Bad& bad : bads) {
    SCOPED_TRACE(bad.name);
    // Removes the file set aside in the round before. All rounds use the same second, so the next
    // name would otherwise be taken and get a suffix.
    for (const auto& f : Files()) fs::remove(dir / f);
    lb::Log::Clear();
    WriteRaw(path, bad.bytes);

    PersistantLevelData level = RuntimeStorage::ReadData<PersistantLevelData>(DT::LEVEL_DATA);
    EXPECT_EQ(level.GetStage(), 0);
    EXPECT_EQ(FileBytes(DT::LEVEL_DATA), Bytes(PersistantLevelData()));
    std::string aside = path + ".unreadable-" + std::to_string(second);
    ASSERT_TRUE(fs::exists(aside));
    // The player's bytes are kept unchanged, even when there are none.
    EXPECT_EQ(lb::ReadFile(aside), bad.bytes);
    // The log entry names the new path, so the file can be found again.
    EXPECT_TRUE(lb::Log::Contains(aside, lb::LogLevel::Error));
  }
}

TEST_F(StorageTest, ASecondUnreadableFileInTheSameSecondKeepsTheFirstOneAside) {
  const std::string path = RuntimeStorage::GetPath(DT::PRESTIGE_DATA);
  const std::string aside = path + ".unreadable-" + std::to_string(lb::LocalClock::Now().SecondsSince1970());
  WriteRaw(path, {1, 2, 3});
  // Moves the first file aside and leaves defaults at the path, which the next write then
  // replaces.
  RuntimeStorage::ReadData<PrestigeCoinData>(DT::PRESTIGE_DATA);
  WriteRaw(path, {4, 5, 6});
  RuntimeStorage::ReadData<PrestigeCoinData>(DT::PRESTIGE_DATA);
  EXPECT_EQ(lb::ReadFile(aside), (std::vector<uint8_t>{1, 2, 3}));
  // The name with the plain second is taken, so the second file gets -2 and does not overwrite the
  // first.
  EXPECT_EQ(lb::ReadFile(aside + "-2"), (std::vector<uint8_t>{4, 5, 6}));
}

// --- indexes from saves -------------------------------------------------------------

TEST_F(StorageTest, HeroIndexesFromAFileAreBroughtIntoRange) {
  // Filled by hand, since the record's own methods would not produce these values. Saving keeps
  // them as they are; the correction takes place on reading.
  PersistantHeroData stored;
  HeroDataStruct& h = stored.listHeroData.emplace_back();
  h.heroName = HeroName::THOR;
  h.skillTree = {2, 9, -1, 3, 1};
  h.items = {-7, 3};
  h.slotIndex = 5;
  h.star = 9;
  HeroDataStruct& ok = stored.listHeroData.emplace_back();
  ok.heroName = HeroName::ZEUS;
  ok.skillTree = {1, 3, 3, 3, 0, 0, 2};
  ok.items = {1, -1, 0, 4};
  ok.slotIndex = 4;
  ok.star = 5;
  RuntimeStorage::SaveData(DT::HERO_DATA, stored);

  PersistantHeroData read = RuntimeStorage::ReadData<PersistantHeroData>(DT::HERO_DATA);
  const HeroDataStruct& t = read.listHeroData[0];
  // Skill steps are held to 0 through 3, so 9 becomes 3 and -1 becomes 0, and the five entries are
  // filled up to seven with 0.
  EXPECT_EQ(t.skillTree, (lb::NrbfArray<int32_t>{2, 3, 0, 3, 1, 0, 0}));
  // An item below -1 becomes -1, meaning none, and the list is filled up to four places with -1.
  EXPECT_EQ(t.items, (lb::NrbfArray<int32_t>{-1, 3, -1, -1}));
  // A slot out of range is not moved to the nearest one: 5 becomes -1, no slot. Slot 4 of the next
  // hero is accepted. Stars, by contrast, are held to the top value, so 9 becomes 5.
  EXPECT_EQ(t.slotIndex, -1);
  EXPECT_EQ(t.star, 5);
  // The warning gives the hero as a number; 9 is THOR, and 6, looked for below, is ZEUS.
  EXPECT_TRUE(lb::Log::Contains("kind 9", lb::LogLevel::Warning));
  // An entry in range is left exactly as it was.
  const HeroDataStruct& z = read.listHeroData[1];
  EXPECT_EQ(z.skillTree, ok.skillTree);
  EXPECT_EQ(z.items, ok.items);
  EXPECT_EQ(z.slotIndex, 4);
  EXPECT_FALSE(lb::Log::Contains("kind 6"));
}

TEST_F(StorageTest, InventoryFromAFileGetsItsFourSlotsAndItemsInRange) {
  PersistentInventoryData stored;
  // Leaves a file with three slots. Reading must put the fourth back as an empty list, because
  // callers use at() on all four.
  stored.inventoryDic.erase(3);
  // Level 9 is above the top level 4 and is held to it, while a state with no meaning becomes
  // UNEQUIP.
  stored.inventoryDic.at(1).push_back(MakeItem(5, 9, static_cast<ItemState>(7)));
  stored.inventoryDic.at(1).push_back(MakeItem(6, 3, ItemState::EQUIPED));
  RuntimeStorage::SaveData(DT::EQUIPMENT_DATA, stored);

  PersistentInventoryData read = RuntimeStorage::ReadData<PersistentInventoryData>(DT::EQUIPMENT_DATA);
  ASSERT_NE(read.inventoryDic.find(3), nullptr);
  EXPECT_TRUE(read.inventoryDic.at(3).empty());
  EXPECT_EQ(read.inventoryDic.at(1)[0].level, 4);
  EXPECT_EQ(read.inventoryDic.at(1)[0].state, ItemState::UNEQUIP);
  // Correcting one item leaves its neighbour in the same list alone.
  EXPECT_EQ(read.inventoryDic.at(1)[1].level, 3);
  EXPECT_EQ(read.inventoryDic.at(1)[1].state, ItemState::EQUIPED);
  EXPECT_TRUE(lb::Log::Contains("slot 3", lb::LogLevel::Warning));
}

// --- save operations ------------------------------------------------------------------

TEST_F(StorageTest, HeroOperationsSaveTheHeroRecord) {
  const std::array<int32_t, 7> tree{1, 0, 0, 0, 0, 0, 0};
  // Passed as worn items but not stored: a new hero starts with four times -1.
  const std::array<int32_t, 4> ignored{5, 5, 5, 5};
  RuntimeStorage::SavingDataWhenAddHero(HeroName::ARCHER, 0, 1, 2, tree, ignored, 0);
  RuntimeStorage::SavingDataWhenAddHero(HeroName::MAGE, 1, 1, 0, tree, ignored, 0);
  RuntimeStorage::SavingDataWhenAddHero(HeroName::GUNNER, 2, 1, 4, tree, ignored, 0);
  RuntimeStorage::persistantHeroData().SetupHeroToBattle(HeroName::MAGE);
  {
    // Looks at the file, not at memory. No save was called after SetupHeroToBattle, so the battle
    // mark got there by that call itself.
    auto saved = FileRecord<PersistantHeroData>(DT::HERO_DATA);
    ASSERT_EQ(saved.listHeroData.size(), 3u);
    EXPECT_EQ(saved.listHeroData[0].items, (lb::NrbfArray<int32_t>{-1, -1, -1, -1}));
    EXPECT_TRUE(saved.listHeroData[1].isHeroBattle);
  }
  // Moves every field away from its starting value, so that the reset below can be seen.
  for (HeroDataStruct& h : RuntimeStorage::persistantHeroData().listHeroData) {
    h.level = 50;
    h.skillTree = {1, 3, 2, 1, 0, 3, 1};
    h.skillPoint = 4;
    h.slotIndex = 3;
  }
  EXPECT_TRUE(RuntimeStorage::PrestigeHeroData());
  auto saved = FileRecord<PersistantHeroData>(DT::HERO_DATA);
  // The stars given at hiring, in the order of hiring. They are kept while level, slot, points and
  // tree start over.
  const int stars[] = {2, 0, 4};
  for (size_t i = 0; i < 3; ++i) {
    const HeroDataStruct& h = saved.listHeroData[i];
    EXPECT_TRUE(h.isPrestige);
    EXPECT_FALSE(h.isBuyed);
    EXPECT_FALSE(h.isHeroBattle);
    EXPECT_EQ(h.level, 1);
    EXPECT_EQ(h.slotIndex, -1);
    EXPECT_EQ(h.skillPoint, 0);
    EXPECT_EQ(h.star, stars[i]);
    EXPECT_EQ(h.skillTree, (lb::NrbfArray<int32_t>{1, 0, 0, 0, 0, 0, 0}));
  }
  // NUN was never hired, so taking her out of battle throws and does not pass silently.
  EXPECT_THROW(RuntimeStorage::persistantHeroData().RemoveHeroToBattle(HeroName::NUN), std::out_of_range);
}

TEST_F(StorageTest, CrystalAndGemsAreSavedWhenCredited) {
  RuntimeStorage::SavingDataWhenChangeCoinPrestige(BigNumber(2.5, 3), 120);
  auto saved = FileRecord<PrestigeCoinData>(DT::PRESTIGE_DATA);
  EXPECT_EQ(saved.GetGemData(), 120);
  EXPECT_EQ(saved.greenCrystal.v, 2.5);
  EXPECT_EQ(saved.greenCrystal.m, 3);
  // The credit went to the green crystal; the yellow one must not change with it.
  EXPECT_EQ(saved.GetYellowCrystalData().v, 0);
}

TEST_F(StorageTest, InventoryChangesRefreshTheHintsThenSave) {
  // A local type with nothing but dataIndex shows that AddItemToInventory needs no more than that
  // from an item's data.
  struct ItemData {
    int32_t dataIndex;
  };
  std::vector<size_t> itemsSeenByHints;
  InventoryLinks links;
  // Slot from the tens digit: 31 and 35 go to slot 3, 2 to slot 0 and 12 to slot 1.
  links.slotIndexOfData = [](int key) { return key / 10; };
  // Counts the stored items at the moment of the call, which proves that they are in the inventory
  // before the hints are worked out.
  links.refreshItemCanEquip = [&] {
    size_t n = 0;
    for (const auto& [slot, list] : RuntimeStorage::persistantInventoryData().inventoryDic) n += list.size();
    itemsSeenByHints.push_back(n);
  };
  const ItemData chest[] = {{31}, {2}, {35}};
  RuntimeStorage::AddItemToInventory(chest, links);
  // The same data, now through pointers. Adding it a second time gives a second item in slot 0,
  // not a higher count.
  std::vector<const ItemData*> pointers{&chest[1]};
  RuntimeStorage::AddItemToInventory(pointers, links);
  RuntimeStorage::AddItemToInventory(ItemData{12}, links);
  // One refresh per call, not per item: three items arrive at once, then one, then one.
  EXPECT_EQ(itemsSeenByHints, (std::vector<size_t>{3, 4, 5}));

  auto saved = FileRecord<PersistentInventoryData>(DT::EQUIPMENT_DATA);
  ASSERT_EQ(saved.inventoryDic.at(3).size(), 2u);
  EXPECT_EQ(saved.inventoryDic.at(3)[1].dataIndex, 35);
  EXPECT_EQ(saved.inventoryDic.at(3)[1].level, 0);
  EXPECT_EQ(saved.inventoryDic.at(3)[1].state, ItemState::UNEQUIP);
  EXPECT_EQ(saved.inventoryDic.at(0).size(), 2u);
  EXPECT_EQ(saved.inventoryDic.at(1)[0].dataIndex, 12);

  // A reference to the stored item, which the calls below may change by reference or by slot and
  // position.
  Item& worn = RuntimeStorage::persistantInventoryData().inventoryDic.at(3)[0];
  RuntimeStorage::ChangeStateAItem(worn, ItemState::EQUIPED, links);
  RuntimeStorage::UpgradeItem(3, 0, links);
  RuntimeStorage::UpgradeItem(worn, links);
  RuntimeStorage::ChangeStateAItem(0, 1, ItemState::EQUIPED, links);
  saved = FileRecord<PersistentInventoryData>(DT::EQUIPMENT_DATA);
  EXPECT_EQ(saved.inventoryDic.at(3)[0].state, ItemState::EQUIPED);
  // One upgrade by position and one by reference reached the same item.
  EXPECT_EQ(saved.inventoryDic.at(3)[0].level, 2);
  EXPECT_EQ(saved.inventoryDic.at(0)[1].state, ItemState::EQUIPED);
  // Three refreshes from adding and one from each of the four changes.
  EXPECT_EQ(itemsSeenByHints.size(), 7u);
  EXPECT_THROW(RuntimeStorage::UpgradeItem(2, 0, links), std::out_of_range);
}

TEST_F(StorageTest, CardArtifactAndQuestOperationsSave) {
  RuntimeStorage::persistantHeroCardData().AddCard(HeroName::SANTA, 3);
  // Refused, as there are only 3 cards, yet the file then holds the 3 that AddCard had left in
  // memory: saving does not depend on the decrease going through.
  RuntimeStorage::persistantHeroCardData().DecreaseCardAndSaving(HeroName::SANTA, 5);
  EXPECT_TRUE(lb::Log::Contains("This hero don't have enough card!"));
  EXPECT_EQ(FileRecord<PersistantHeroCardData>(DT::HERO_CARD_DATA).GetCardByHeroName(HeroName::SANTA), 3);

  ArtifactDataEntity& added = RuntimeStorage::SavingDataWhenAddArtifact(ArtifactDataEntity({{ArtifactType::GOLD_DROP, 0.1f}}, 1));
  // added refers to the stored artifact, so this changes the record in memory; the next call
  // brings it to the file.
  added.level = 2;
  RuntimeStorage::SavingDataWhenChangeArtifact();
  auto artifacts = FileRecord<PersistantArtifactData>(DT::ARTIFACT_DATA);
  ASSERT_EQ(artifacts.GetArtifactTime(), 1);
  EXPECT_EQ(artifacts.artifactList[0].level, 2);

  // With no quest file yet, loading creates one.
  RuntimeStorage::LoadDataUserQuest();
  EXPECT_TRUE(fs::exists(RuntimeStorage::GetPath(DT::QUEST_DATA)));
  RuntimeStorage::dailyQuestRuntime().Add(DailyQuestRuntime{});
  RuntimeStorage::SaveDataUserQuest();
  // Empties the list in memory, so the one quest found after loading can only have come from the
  // file.
  RuntimeStorage::dailyQuestRuntime().ClearAllQuest();
  RuntimeStorage::LoadDataUserQuest();
  EXPECT_EQ(RuntimeStorage::dailyQuestRuntime().listDailyQuestRuntime.size(), 1u);
}

TEST_F(StorageTest, DeleteDataRemovesOnlyThatFile) {
  RuntimeStorage::SaveData(DT::OTHER_DATA, SampleOther());
  // A second kind is saved so that the test can show its file surviving the deletion.
  RuntimeStorage::SaveData(DT::LEVEL_DATA, SampleLevel());
  RuntimeStorage::DeleteData(DT::OTHER_DATA);
  RuntimeStorage::DeleteData(DT::OTHER_DATA);  // already gone: nothing happens
  EXPECT_FALSE(fs::exists(RuntimeStorage::GetPath(DT::OTHER_DATA)));
  EXPECT_TRUE(fs::exists(RuntimeStorage::GetPath(DT::LEVEL_DATA)));
}

}  // namespace
}  // namespace storage_test

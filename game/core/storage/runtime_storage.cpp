/*
 * Ties the session's records to their save files. Each kind of data has a fixed logical name,
 * hashed with the device id into a file name in the data folder. The records and the cached paths
 * belong to the current GameSession, so the accessors follow whichever session is current. A
 * change is made to the record in memory first and the whole record is saved after it; equipment
 * changes also refresh the can-equip hints in between. SetAside renames an unreadable file, so
 * that a later save does not overwrite it.
 */
#include "game/core/storage/runtime_storage.h"

#include <array>
#include <filesystem>
#include <system_error>

#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/device_id.h"
#include "engine/platform/local_clock.h"
#include "engine/storage/atomic_file.h"
#include "engine/storage/md5.h"
#include "game/core/session/game_session.h"

namespace {

// The logical name of each kind's file, hashed with the device id into the
// file name: a name never changes, or the saves are lost.
constexpr auto kLogicalNames = lb::MakeEnumNames<DataPersistantType>({
    {"EquipmentPersistantData.data", DataPersistantType::EQUIPMENT_DATA},
    {"HeroPersistantData.data", DataPersistantType::HERO_DATA},
    {"HeroCardPersistantData.data", DataPersistantType::HERO_CARD_DATA},
    {"PrestigePersistantData.data", DataPersistantType::PRESTIGE_DATA},
    {"/QuestPersistantData.data", DataPersistantType::QUEST_DATA},
    {"ConfigPersistantData.data", DataPersistantType::CONFIG_DATA},
    {"LevelPersistantData.data", DataPersistantType::LEVEL_DATA},
    {"ArtifactPersistantData.data", DataPersistantType::ARTIFACT_DATA},
    {"ArchimentPersistantData.data", DataPersistantType::ARCHIMENT_DATA},
    {"MerchantPersistantData.data", DataPersistantType::MERCHANT_DATA},
    {"ShopSpinPersistantData.data", DataPersistantType::SHOP_SPIN_DATA},
    {"ShopChestPersistantData.data", DataPersistantType::SHOP_CHEST_DATA},
    {"ShopGoldPersistantData.data", DataPersistantType::SHOP_GOLD_DATA},
    {"ShopGemPersistantData.data", DataPersistantType::SHOP_GEM_DATA},
    {"mileStonePersistantData.data", DataPersistantType::MILE_STONE_DATA},
    {"mileStoneRegisterPersistantData.data", DataPersistantType::MILE_STONE_REGISTER_DATA},
    {"otherData.data", DataPersistantType::OTHER_DATA},
});
// A kind from 0 to kTypeCount - 1 that is added without a logical name stops the build here,
// instead of getting an empty path at run time.
static_assert(kLogicalNames.NamesEachOnce(DataPersistantType{0}, DataPersistantType{RuntimeStorage::kTypeCount - 1}));

GameSession::Records& Records() { return GameSession::Current().records; }

std::optional<std::array<std::string, RuntimeStorage::kTypeCount>>& Paths() { return Records().paths; }

}  // namespace

PersistentInventoryData& RuntimeStorage::persistantInventoryData() { return Records().persistantInventoryData; }
std::unique_ptr<PersistantLevelData>& RuntimeStorage::persistantLevelData() { return Records().persistantLevelData; }
PersistantHeroData& RuntimeStorage::persistantHeroData() { return Records().persistantHeroData; }
PersistantHeroCardData& RuntimeStorage::persistantHeroCardData() { return Records().persistantHeroCardData; }
PersistantArtifactData& RuntimeStorage::persistantArtifactData() { return Records().persistantArtifactData; }
PrestigeCoinData& RuntimeStorage::persistantCoinPrestigeData() { return Records().persistantCoinPrestigeData; }
PersistentUserQuestDataRuntime& RuntimeStorage::dailyQuestRuntime() { return Records().dailyQuestRuntime; }
PersistantOtherData& RuntimeStorage::persistantOtherData() { return Records().persistantOtherData; }
MileStoneRuntime& RuntimeStorage::mileStoneRuntime() { return Records().mileStoneRuntime; }
MileStoneRegister& RuntimeStorage::mileStoneRegister() { return Records().mileStoneRegister; }

std::string_view RuntimeStorage::LogicalName(DataPersistantType type) {
  return kLogicalNames.Name(type);
}

std::string RuntimeStorage::FileName(std::string_view deviceId, std::string_view logicalName) {
  std::string text(deviceId);
  text += logicalName;
  std::string name;
  // The 16 bytes are written in decimal without padding or separators: 7, 200, 15 become "720015".
  // The name is therefore 16 to 48 digits long, and any change to this format would leave existing
  // saves unfound.
  for (uint8_t b : lb::Md5(text)) name += std::to_string(b);
  return name;
}

std::string RuntimeStorage::GetPath(DataPersistantType type) {
  // A kind without a name leaves here, before it is used as an index; DeleteData takes the empty
  // path as nothing to do.
  if (LogicalName(type).empty()) return "";
  auto& paths = Paths();
  if (!paths) {
    // Folder and id are fetched before the cache is created, so if either throws, the cache stays
    // empty and the next call tries again.
    std::filesystem::path folder = lb::DataFolder::Path();
    std::string id = lb::DeviceId::Get();
    paths.emplace();
    // The logical name only feeds the hash, so the leading slash of the quest name never acts as a
    // path separator.
    for (const auto& [name, kind] : kLogicalNames)
      (*paths)[static_cast<size_t>(kind)] = (folder / FileName(id, name)).string();
  }
  return (*paths)[static_cast<size_t>(type)];
}

void RuntimeStorage::DeleteData(DataPersistantType type) {
  std::string path = GetPath(type);
  // Removing a file that does not exist is no error, so a kind never saved can be deleted too;
  // other failures throw.
  if (!path.empty()) std::filesystem::remove(path);
}

void RuntimeStorage::Write(const std::string& path, const std::vector<uint8_t>& bytes) {
  lb::WriteFileAtomic(path, bytes);
}

std::optional<std::vector<uint8_t>> RuntimeStorage::Read(const std::string& path) { return lb::ReadFile(path); }

void RuntimeStorage::SetAside(const std::string& path, const std::string& why) {
  std::string base = path + ".unreadable-" + std::to_string(lb::LocalClock::Now().SecondsSince1970());
  std::string aside = base;
  // Looks for a free name, since a rename can replace an existing file. A second file set aside in
  // the same second gets "-2", the next "-3".
  for (int n = 2; std::filesystem::exists(aside); ++n) aside = base + "-" + std::to_string(n);
  // A failed rename throws: defaults must never be written over the only copy.
  std::filesystem::rename(path, aside);
  lb::Log::Error("save file '" + path + "' is unreadable (" + why + "); kept as '" + aside +
                 "', starting it from defaults");
}

void RuntimeStorage::LoadDataUserQuest() {
  dailyQuestRuntime() = ReadData<PersistentUserQuestDataRuntime>(DataPersistantType::QUEST_DATA);
}

void RuntimeStorage::LoadDataUserMileStone() {
  mileStoneRuntime() = ReadData<MileStoneRuntime>(DataPersistantType::MILE_STONE_DATA);
  // Zero ticks is the default, so it marks a record that has not been stamped yet. The stamp is
  // saved at once, and later loads keep it.
  if (mileStoneRuntime().time.ticks == 0) {
    // A new record remembers when it was made.
    mileStoneRuntime().time = lb::NrbfDateTime{lb::LocalClock::Now().Ticks(), lb::NrbfDateKind::Local};
    SaveDataUserMileStone();
  }
}

void RuntimeStorage::LoadDataMileStoneRegister() {
  mileStoneRegister() = ReadData<MileStoneRegister>(DataPersistantType::MILE_STONE_REGISTER_DATA);
}

bool RuntimeStorage::SavingDataWhenPrestigeAction() {
  DeleteData(DataPersistantType::OTHER_DATA);
  // File and memory are reset together; with the old counts left in memory, the next save would
  // bring them back.
  persistantOtherData() = PersistantOtherData{};
  // The purchases are emptied in the record as read from the file, so the time stored there is
  // what gets saved again.
  mileStoneRuntime() = ReadData<MileStoneRuntime>(DataPersistantType::MILE_STONE_DATA);
  mileStoneRuntime().ClearMileStoneRuntime();
  return true;
}

void RuntimeStorage::InventoryChanged(const InventoryLinks& links) {
  if (links.refreshItemCanEquip) links.refreshItemCanEquip();
  // The whole inventory is written, so one call covers all changes made before it.
  SaveData(DataPersistantType::EQUIPMENT_DATA, persistantInventoryData());
}

void RuntimeStorage::AddItemsOfKinds(std::span<const int32_t> dataIndexes, const InventoryLinks& links) {
  // A key given twice adds two separate items. The hints and the save follow once, after the loop,
  // and also run for an empty span.
  for (int32_t key : dataIndexes) {
    Item item(key);
    persistantInventoryData().AddEquipmentToDic(&item, links.slotIndexOfData);
  }
  InventoryChanged(links);
}

void RuntimeStorage::ChangeStateAItem(int slotIndex, int itemIndex, ItemState state, const InventoryLinks& links) {
  // A position with no item throws here, before the hints or the file are touched.
  persistantInventoryData().SetStateAItem(slotIndex, itemIndex, state);
  InventoryChanged(links);
}

void RuntimeStorage::ChangeStateAItem(Item& item, ItemState state, const InventoryLinks& links) {
  persistantInventoryData().SetStateAItem(item, state);
  InventoryChanged(links);
}

void RuntimeStorage::UpgradeItem(int slotIndex, int itemIndex, const InventoryLinks& links) {
  persistantInventoryData().UpgradeAItem(slotIndex, itemIndex);
  InventoryChanged(links);
}

void RuntimeStorage::UpgradeItem(Item& item, const InventoryLinks& links) {
  // Takes the stored item itself; a copy is not found by identity and throws before the save.
  persistantInventoryData().UpgradeAItem(item);
  InventoryChanged(links);
}

void RuntimeStorage::SavingDataWhenAddHero(HeroName heroName, int heroSlot, int heroLevel, int heroStar,
                                           std::span<const int32_t> heroSkillTree,
                                           std::span<const int32_t> heroIndex, int heroSkillPoints) {
  persistantHeroData().AddHeroToListData(heroName, heroSlot, heroLevel, heroStar, heroSkillTree, heroIndex,
                                       heroSkillPoints);
  SavingDataHero();
}

bool RuntimeStorage::PrestigeHeroData() {
  // Counted once before the loop, because the hired list shrinks with every round. With four hired
  // and the size asked anew each time, the loop would end after two.
  size_t bought = persistantHeroData().GetData().size();
  for (size_t n = 0; n < bought; ++n) {
    // Prestige clears isBuyed, so each round finds the next hired entry.
    for (HeroDataStruct& h : persistantHeroData().listHeroData) {
      if (h.isBuyed) {
        h.Prestige();
        break;
      }
    }
  }
  SavingDataHero();
  return true;
}

void RuntimeStorage::SavingDataWhenChangeCoinPrestige(const BigNumber& greenCrystal, int gem) {
  // Both values are new balances, not amounts to add; the yellow crystals stay as they are.
  persistantCoinPrestigeData().SetupData(greenCrystal, gem);
  SaveData(DataPersistantType::PRESTIGE_DATA, persistantCoinPrestigeData());
}

ArtifactDataEntity& RuntimeStorage::SavingDataWhenAddArtifact(ArtifactDataEntity newArtifact) {
  // The argument is moved from, so callers go on with the returned reference to the stored
  // artifact. Changes made through it need a save of their own.
  ArtifactDataEntity& added = persistantArtifactData().AddArtifact(std::move(newArtifact));
  SavingDataWhenChangeArtifact();
  return added;
}

#pragma once
// The save layer: one file per kind of record in the app's data folder,
// named after the device and the record's logical name. Records are written
// whole (MS-NRBF, through an atomic replace, so a crash leaves the old or the
// new file) and held by the game session for as long as its engine runs.
#include <concepts>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <ranges>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/storage/nrbf.h"
#include "game/core/balance/big_number.h"
#include "game/core/storage/artifact_data.h"
#include "game/core/storage/hero_data.h"
#include "game/core/storage/inventory_data.h"
#include "game/core/storage/level_data.h"
#include "game/core/storage/milestone_data.h"
#include "game/core/storage/other_data.h"
#include "game/core/storage/prestige_coin_data.h"
#include "game/core/storage/quest_data.h"
#include "game/core/storage/save_enums.h"

enum class DataPersistantType : int32_t {
  EQUIPMENT_DATA = 0,
  HERO_DATA = 1,
  HERO_CARD_DATA = 2,
  PRESTIGE_DATA = 3,
  QUEST_DATA = 4,
  CONFIG_DATA = 5,  // has a name but no record; never written
  LEVEL_DATA = 6,
  ARTIFACT_DATA = 7,
  ARCHIMENT_DATA = 8,
  MERCHANT_DATA = 9,
  SHOP_SPIN_DATA = 10,
  SHOP_CHEST_DATA = 11,
  SHOP_GOLD_DATA = 12,
  SHOP_GEM_DATA = 13,
  MILE_STONE_DATA = 14,
  MILE_STONE_REGISTER_DATA = 15,
  OTHER_DATA = 16,
};

class RuntimeStorage {
 public:
  static constexpr const char* kLibrary = "LanternBrawl, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
  static constexpr int kTypeCount = 17;

  // The loaded records, held by the running engine's game session. The
  // level record is absent until it is first read; a later scene keeps the
  // one in memory.
  static PersistentInventoryData& persistantInventoryData();
  static std::unique_ptr<PersistantLevelData>& persistantLevelData();
  static PersistantHeroData& persistantHeroData();
  static PersistantHeroCardData& persistantHeroCardData();
  static PersistantArtifactData& persistantArtifactData();
  static PrestigeCoinData& persistantCoinPrestigeData();
  static PersistentUserQuestDataRuntime& dailyQuestRuntime();
  static PersistantOtherData& persistantOtherData();
  static MileStoneRuntime& mileStoneRuntime();
  static MileStoneRegister& mileStoneRegister();

  // The logical name of a kind ("" outside the table).
  static std::string_view LogicalName(DataPersistantType type);
  // The file name of a logical name on a device: the MD5 digest of the id
  // followed by the name, its 16 bytes as decimal numbers one after another.
  static std::string FileName(std::string_view deviceId, std::string_view logicalName);
  // The full path of a kind's file, "" outside the table. Names are worked
  // out once, on first use.
  static std::string GetPath(DataPersistantType type);

  // The record in the kind's file; a missing or unreadable file gives a new
  // record with its defaults, saved at once. An unreadable file is first
  // renamed aside ("<name>.unreadable-<seconds since 1970>") and logged.
  template <class T> static T ReadData(DataPersistantType type) { return ReadDataExist<T>(GetPath(type)); }
  template <class T> static T ReadDataExist(const std::string& path);
  // Writes the record whole. A failure (no space, no access) throws.
  template <class T> static bool SaveData(DataPersistantType type, const T& data) { return SaveData(GetPath(type), data); }
  template <class T> static bool SaveData(const std::string& path, const T& data);
  static void DeleteData(DataPersistantType type);

  static void LoadDataUserQuest();
  static void SaveDataUserQuest() { SaveData(DataPersistantType::QUEST_DATA, dailyQuestRuntime()); }
  static void SavingDataHero() { SaveData(DataPersistantType::HERO_DATA, persistantHeroData()); }
  static void SavingDataWhenChangeArtifact() { SaveData(DataPersistantType::ARTIFACT_DATA, persistantArtifactData()); }
  static void SavingDataArtifact() { SavingDataWhenChangeArtifact(); }
  static void LoadDataUserMileStone();
  static void SaveDataUserMileStone() { SaveData(DataPersistantType::MILE_STONE_DATA, mileStoneRuntime()); }
  static void LoadDataMileStoneRegister();
  static void SaveDataMileStoneRegister() { SaveData(DataPersistantType::MILE_STONE_REGISTER_DATA, mileStoneRegister()); }
  // The prestige's part of the save layer: the other-data record starts
  // anew and the milestone purchases are forgotten (the sequence stays).
  // Read from the file, so it holds whether or not a milestone manager has
  // loaded the record; running it twice changes nothing.
  static bool SavingDataWhenPrestigeAction();

  // One new owned item per item data (anything with a `dataIndex`, or a
  // pointer to it), in order, each in its slot's list; then saves. Every
  // inventory change rebuilds the caller's can-equip hints before it saves.
  template <class ItemData>
    requires requires(const ItemData& d) { { d.dataIndex } -> std::convertible_to<int32_t>; }
  static void AddItemToInventory(const ItemData& itemData, const InventoryLinks& links) {
    int32_t key = itemData.dataIndex;
    AddItemsOfKinds(std::span(&key, 1), links);
  }
  template <std::ranges::input_range R>
  static void AddItemToInventory(const R& itemDatas, const InventoryLinks& links) {
    std::vector<int32_t> keys;
    for (const auto& d : itemDatas) {
      if constexpr (std::is_pointer_v<std::remove_cvref_t<decltype(d)>>) keys.push_back(d->dataIndex);
      else keys.push_back(d.dataIndex);
    }
    AddItemsOfKinds(keys, links);
  }
  static void ChangeStateAItem(int slotIndex, int itemIndex, ItemState state, const InventoryLinks& links);
  static void ChangeStateAItem(Item& item, ItemState state, const InventoryLinks& links);
  static void UpgradeItem(int slotIndex, int itemIndex, const InventoryLinks& links);
  static void UpgradeItem(Item& item, const InventoryLinks& links);

  static void SavingDataWhenAddHero(HeroName heroName, int heroSlot, int heroLevel, int heroStar,
                                    std::span<const int32_t> heroSkillTree, std::span<const int32_t> heroIndex,
                                    int heroSkillPoints);
  // Every hired hero's entry is reset for the next run; saves.
  static bool PrestigeHeroData();
  // The crystal balance and the gems, saved on every change of either.
  static void SavingDataWhenChangeCoinPrestige(const BigNumber& greenCrystal, int gem);
  static ArtifactDataEntity& SavingDataWhenAddArtifact(ArtifactDataEntity newArtifact);

 private:
  static void AddItemsOfKinds(std::span<const int32_t> dataIndexes, const InventoryLinks& links);
  static void InventoryChanged(const InventoryLinks& links);
  static void Write(const std::string& path, const std::vector<uint8_t>& bytes);
  static std::optional<std::vector<uint8_t>> Read(const std::string& path);
  static void SetAside(const std::string& path, const std::string& why);
};

template <class T>
T RuntimeStorage::ReadDataExist(const std::string& path) {
  try {
    if (std::optional<std::vector<uint8_t>> bytes = Read(path)) {
      T data = lb::NrbfRead<T>(*bytes);
      if constexpr (requires(T& t) { t.ClampLoaded(); }) data.ClampLoaded();
      return data;
    }
  } catch (const std::exception& e) {
    SetAside(path, e.what());
  }
  T fresh{};
  SaveData(path, fresh);
  return fresh;
}

template <class T>
bool RuntimeStorage::SaveData(const std::string& path, const T& data) {
  Write(path, lb::NrbfWrite(data, kLibrary));
  return true;
}

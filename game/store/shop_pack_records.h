#pragma once
// The purchase counters of the gem packs ("ShopGemPersistantData.data") and
// of the gold packs ("ShopGoldPersistantData.data"). Only the free gem pack
// is ever counted, for the lifetime of the save; the first gold pack's count
// starts again on each new local date.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/storage/nrbf.h"
#include "game/core/balance/formulas.h"
#include "game/core/wallet/item_rewarded.h"
#include "game/store/shop_static.h"

constexpr lb::NrbfInfo NrbfInfoOf(PackGold) { return {.name = "PackGold"}; }

// Never stored as anything but NONE.
enum class SaleOff : int32_t { NONE = 0, SALEOFF_10 = 1, SALEOFF_30 = 2, SALEOFF_70 = 3 };
constexpr lb::NrbfInfo NrbfInfoOf(SaleOff) { return {.name = "SaleOff"}; }
enum class Bonus : int32_t { NONE = 0, BONUS_10 = 1, BONUS_30 = 2, BONUS_70 = 3 };
constexpr lb::NrbfInfo NrbfInfoOf(Bonus) { return {.name = "Bonus"}; }

class ShopItemRuntime {
 public:
  static constexpr lb::NrbfInfo nrbf{.name = "ShopItemRuntime"};
  PackGem packGem = PackGem::NONE;
  int32_t buyedTime = 0;
  SaleOff saleOff = SaleOff::NONE;
  Bonus bonus = Bonus::NONE;
  static void NrbfMembers(auto& f, auto& self) {
    f("packGem", self.packGem);
    f("buyedTime", self.buyedTime);
    f("saleOff", self.saleOff);
    f("bonus", self.bonus);
  }

  ShopItemRuntime() = default;
  explicit ShopItemRuntime(PackGem pack) : packGem(pack) {}
  void AddBuyTime() { buyedTime += 1; }
};

class ShopGemDataRuntime {
 public:
  static constexpr lb::NrbfInfo nrbf{.name = "ShopGemDataRuntime"};
  lb::NrbfDateTime time;  // when the record was made; never read
  lb::StableList<ShopItemRuntime> shopItemRuntimes;
  static void NrbfMembers(auto& f, auto& self) {
    f("time", self.time);
    f("shopItemRuntimes", self.shopItemRuntimes);
  }

  ShopGemDataRuntime();
  // Seeds freepack, tinypack, smallpack, mediumpack, ultimatepack at 0; the
  // caller saves.
  void CreateNewData();
  // A copy of the first entry of the pack, or a NONE entry (not added).
  ShopItemRuntime GetShopItemRuntime(PackGem pack) const;
  // Counts one purchase on every entry of the pack; the caller saves.
  void AddBuyTime(PackGem pack);
};

struct GoldPackRuntime {
  static constexpr lb::NrbfInfo nrbf{.name = "GoldPackRuntime", .form = lb::NrbfForm::Struct};
  PackGold pack = PackGold::NONE;
  int32_t buyTime = 0;
  static void NrbfMembers(auto& f, auto& self) {
    f("pack", self.pack);
    f("buyTime", self.buyTime);
  }
};

class ShopGoldRuntime {
 public:
  static constexpr lb::NrbfInfo nrbf{.name = "ShopGoldRuntime"};
  lb::NrbfDateTime dateTime;  // the last daily check
  std::vector<GoldPackRuntime> goldPackRuntimes;
  static void NrbfMembers(auto& f, auto& self) {
    f("dateTime", self.dateTime);
    f("goldPackRuntimes", self.goldPackRuntimes);
  }

  ShopGoldRuntime();
  // Seeds PACK1..PACK4 at 0; the caller saves.
  void CreateNewData();
  // On a new local date: the first pack's count starts again. Does not save:
  // the next purchase writes the reset.
  void CheckShopGold();
  // The first entry of the pack, or {NONE, 0}.
  GoldPackRuntime GetUserGoldDataRuntime(PackGold pack) const;
  // Replaces the first entry of the pack; nothing when none has it.
  void UpdatePack(PackGold pack, GoldPackRuntime value);
  // A gold pack bought: counted, its gold shown in the reward popup (credited
  // when confirmed); saves.
  void UpdateShopData(PackGold pack, const ShowRewardPopup& showReward);
};

// The loaded records, held by the game session; the shop manager loads them.
class ShopPackRecords {
 public:
  static std::unique_ptr<ShopGoldRuntime>& shopGoldRunTime();
  static std::unique_ptr<ShopGemDataRuntime>& shopGemDataRuntime();
  // Read the file; an empty record is seeded and saved at once. A gold
  // record that already existed runs its daily check.
  static ShopGoldRuntime& LoadDataUserShopGold();
  static ShopGemDataRuntime& LoadDataUserShopGem();
  static void SaveDataUserShopGold();
  static void SaveDataUserShopGem();
};

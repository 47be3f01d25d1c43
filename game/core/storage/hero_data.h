#pragma once
// The hero record: one entry per hero kind ever hired, in order of first
// hire. Entries are never removed, and live heroes and screens hold them by
// reference, so they sit in a StableList.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/storage/nrbf.h"
#include "game/core/storage/persistant_data_common.h"
#include "game/core/storage/save_enums.h"

class Hero;

class HeroDataStruct {
 public:
  static constexpr int kSkillCount = 7;
  static constexpr int kItemSlots = 4;
  static constexpr int kMaxSkillLevel = 3;
  static constexpr int kBattleSlots = 5;
  static constexpr int kMaxStar = 5;

  static constexpr lb::NrbfInfo nrbf{.name = "HeroDataStruct"};
  HeroName heroName = HeroName::ARCHER;
  int32_t slotIndex = -1;  // battle slot 0-4, -1 none
  int32_t level = 1;
  int32_t star = 0;
  lb::NrbfArray<int32_t> skillTree = lb::NrbfArray<int32_t>(kSkillCount, 0);
  // Per equipment slot, the position of the worn item in that slot's
  // inventory list; -1 empty.
  lb::NrbfArray<int32_t> items = {-1, -1, -1, -1};
  int32_t skillPoint = 0;
  bool isPrestige = false;
  bool isBuyed = true;
  bool isHeroBattle = false;
  static void NrbfMembers(auto& f, auto& self) {
    f("heroName", self.heroName);
    f("slotIndex", self.slotIndex);
    f("level", self.level);
    f("star", self.star);
    f("skillTree", self.skillTree);
    f("items", self.items);
    f("skillPoint", self.skillPoint);
    f("isPrestige", self.isPrestige);
    f("isBuyed", self.isBuyed);
    f("isHeroBattle", self.isHeroBattle);
  }

  void ChangeInfo(int level, int star, std::span<const int32_t> skillTree, std::span<const int32_t> items, int skillPoint);
  // Back to the start of a run; stars and worn items stay.
  void Prestige();
  void RemovePrestige();
  void MoveHeroToBattle() { isHeroBattle = true; }

  // Brings the indexes a file may hold into range (a damaged or edited file
  // must not index past the skill tree, the item slots or the battle slots).
  void ClampLoaded();
};

class PersistantHeroData : public PersistantDataCommon<Hero, std::vector<HeroDataStruct*>> {
 public:
  static constexpr lb::NrbfInfo nrbf{.name = "PersistantHeroData"};
  lb::StableList<HeroDataStruct> listHeroData;
  static void NrbfMembers(auto& f, auto& self) { f("listHeroData", self.listHeroData); }

  // The hired entries, in stored order.
  std::vector<HeroDataStruct*> GetData() override;
  void SetupData(Hero&) override {}
  // The hired entries that stand in a battle slot, in stored order.
  std::vector<HeroDataStruct*> GetAllHeroBattle();
  // The first entry of that kind, hired or not; null when none.
  HeroDataStruct* GetHeroStructBuyName(HeroName heroName);

  // A kind hired before only becomes hired again, with what it kept; a new
  // kind gets a new entry. `heroIndex` is not used: a new hero wears nothing.
  void AddHeroToListData(HeroName heroName, int heroSlot, int heroLevel, int heroStar,
                         std::span<const int32_t> heroSkillTree, std::span<const int32_t> heroIndex, int heroSkillPoints);

  // Both save the hero record; the kind must have an entry.
  void SetupHeroToBattle(HeroName heroName);
  void RemoveHeroToBattle(HeroName heroName);

  int GetStarPrestigeHero(HeroName name) const;
  int CheckStarHeroPrestige(HeroName _name) const { return GetStarPrestigeHero(_name); }

  void ClampLoaded();

 private:
  HeroDataStruct& Existing(HeroName heroName);
};

// Cards owned per hero kind, spent by evolving.
class PersistantHeroCardData {
 public:
  static constexpr lb::NrbfInfo nrbf{.name = "PersistantHeroCardData"};
  lb::OrderedMap<HeroName, int32_t> heroCardDic;
  static void NrbfMembers(auto& f, auto& self) { f("heroCardDic", self.heroCardDic); }

  // Does not save; callers save once they are done.
  void AddCard(HeroName heroName, int cardNumber);
  // Refused with a log line when the kind has fewer cards than asked.
  void DecreaseCard(HeroName heroName, int cardConsume);
  // Saves even after a refusal.
  void DecreaseCardAndSaving(HeroName heroName, int cardConsume);
  void SavingData();
  int GetCardByHeroName(HeroName heroName) const;
};

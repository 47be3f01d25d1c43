/*
 * Edits, queries and repairs the hero records and the card counts kept per hero kind. Records are
 * found by kind, and flags decide which queries see them: a hero that is not bought stays in the
 * list but drops out of GetData and GetAllHeroBattle. The battle setters and DecreaseCardAndSaving
 * write to storage; the other edits change memory only, so their callers must save.
 */
#include "game/core/storage/hero_data.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/log.h"
#include "game/core/storage/runtime_storage.h"

void HeroDataStruct::ChangeInfo(int level_, int star_, std::span<const int32_t> skillTree_,
                                std::span<const int32_t> items_, int skillPoint_) {
  level = level_;
  star = star_;
  skillTree.assign(skillTree_.begin(), skillTree_.end());
  items.assign(items_.begin(), items_.end());
  skillPoint = skillPoint_;
}

// Resets progress but leaves star and items alone: a level 40 hero with 3 stars becomes level 1,
// still with 3 stars and just its first skill, at level 1. Clearing isBuyed hides it until
// AddHeroToListData sets the flag again.
void HeroDataStruct::Prestige() {
  slotIndex = -1;
  level = 1;
  skillTree.assign(kSkillCount, 0);
  skillTree[0] = 1;
  isHeroBattle = false;
  skillPoint = 0;
  isPrestige = true;
  isBuyed = false;
}

void HeroDataStruct::RemovePrestige() {
  isPrestige = false;
  slotIndex = -1;
}

// Brings a loaded record into range and logs all its repairs in one warning. Levels and stars go
// to the nearest bound, so star -2 becomes 0, while bad positions become -1, meaning none, rather
// than landing in some other slot.
void HeroDataStruct::ClampLoaded() {
  std::string what;
  auto note = [&what](const std::string& s) { what += (what.empty() ? "" : ", ") + s; };
  if (skillTree.size() != kSkillCount) {
    note("skill tree of " + std::to_string(skillTree.size()) + " levels");
    // Keeps the levels already there: a short tree is filled with zeros and a long one loses its
    // tail.
    skillTree.resize(kSkillCount, 0);
  }
  for (int32_t& l : skillTree) {
    if (l < 0 || l > kMaxSkillLevel) {
      note("skill level " + std::to_string(l));
      l = std::clamp(l, 0, kMaxSkillLevel);
    }
  }
  if (items.size() != kItemSlots) {
    note(std::to_string(items.size()) + " item slots");
    items.resize(kItemSlots, -1);
  }
  for (int32_t& i : items) {
    if (i < -1) {
      note("item position " + std::to_string(i));
      i = -1;
    }
  }
  if (slotIndex < -1 || slotIndex >= kBattleSlots) {
    note("battle slot " + std::to_string(slotIndex));
    slotIndex = -1;
  }
  if (star < 0 || star > kMaxStar) {
    note("star " + std::to_string(star));
    star = std::clamp(star, 0, kMaxStar);
  }
  if (!what.empty())
    lb::Log::Warning("hero record of kind " + std::to_string(static_cast<int>(heroName)) + " held " + what + "; set in range");
}

// The pointers lead into listHeroData itself, so changes made through them change the stored
// records.
std::vector<HeroDataStruct*> PersistantHeroData::GetData() {
  std::vector<HeroDataStruct*> out;
  for (HeroDataStruct& h : listHeroData)
    if (h.isBuyed) out.push_back(&h);
  return out;
}

std::vector<HeroDataStruct*> PersistantHeroData::GetAllHeroBattle() {
  std::vector<HeroDataStruct*> out;
  for (HeroDataStruct& h : listHeroData)
    if (h.isBuyed && h.isHeroBattle) out.push_back(&h);
  return out;
}

HeroDataStruct* PersistantHeroData::GetHeroStructBuyName(HeroName heroName) {
  for (HeroDataStruct& h : listHeroData)
    if (h.heroName == heroName) return &h;
  return nullptr;
}

void PersistantHeroData::AddHeroToListData(HeroName heroName, int heroSlot, int heroLevel, int heroStar,
                                           std::span<const int32_t> heroSkillTree, std::span<const int32_t>,
                                           int heroSkillPoints) {
  // A kind has one record. Buying it again only restores the flag; the level, star and skills
  // passed in are ignored in favour of the kept ones.
  if (HeroDataStruct* kept = GetHeroStructBuyName(heroName)) {
    kept->isBuyed = true;
    return;
  }
  HeroDataStruct h;
  h.heroName = heroName;
  h.slotIndex = heroSlot;
  h.level = heroLevel;
  h.star = heroStar;
  h.skillTree.assign(heroSkillTree.begin(), heroSkillTree.end());
  h.skillPoint = heroSkillPoints;
  listHeroData.push_back(std::move(h));
}

// For callers that need the record to exist: an unknown kind throws, so the battle setters stop
// before saving anything.
HeroDataStruct& PersistantHeroData::Existing(HeroName heroName) {
  if (HeroDataStruct* h = GetHeroStructBuyName(heroName)) return *h;
  throw std::out_of_range("no hero record of kind " + std::to_string(static_cast<int>(heroName)));
}

void PersistantHeroData::SetupHeroToBattle(HeroName heroName) {
  Existing(heroName).isHeroBattle = true;
  RuntimeStorage::SavingDataHero();
}

void PersistantHeroData::RemoveHeroToBattle(HeroName heroName) {
  Existing(heroName).isHeroBattle = false;
  RuntimeStorage::SavingDataHero();
}

// Gives 0 both for a missing record and for one not marked as prestiged, whatever its star.
int PersistantHeroData::GetStarPrestigeHero(HeroName name) const {
  for (const HeroDataStruct& h : listHeroData)
    if (h.heroName == name && h.isPrestige) return h.star;
  return 0;
}

void PersistantHeroData::ClampLoaded() {
  for (HeroDataStruct& h : listHeroData) h.ClampLoaded();
}

void PersistantHeroCardData::AddCard(HeroName heroName, int cardNumber) {
  if (const int32_t* have = heroCardDic.find(heroName)) heroCardDic.insert_or_assign(heroName, *have + cardNumber);
  else heroCardDic.try_emplace(heroName, cardNumber);
}

// All or nothing: with 5 cards held, asking for 8 logs a warning and leaves 5, while asking for 5
// leaves an entry of 0. The caller gets no result, so it must check the count beforehand if it
// matters.
void PersistantHeroCardData::DecreaseCard(HeroName heroName, int cardConsume) {
  const int32_t* have = heroCardDic.find(heroName);
  if (!have || *have < cardConsume) {
    lb::Log::Warning("This hero don't have enough card!");
    return;
  }
  heroCardDic.insert_or_assign(heroName, *have - cardConsume);
}

// Saves even when the decrease was refused; the record is then written unchanged.
void PersistantHeroCardData::DecreaseCardAndSaving(HeroName heroName, int cardConsume) {
  DecreaseCard(heroName, cardConsume);
  SavingData();
}

void PersistantHeroCardData::SavingData() { RuntimeStorage::SaveData(DataPersistantType::HERO_CARD_DATA, *this); }

int PersistantHeroCardData::GetCardByHeroName(HeroName heroName) const {
  const int32_t* have = heroCardDic.find(heroName);
  return have ? *have : 0;
}

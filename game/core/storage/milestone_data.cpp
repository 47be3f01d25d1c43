/*
 * Shuffles the milestone sequence, prices its entries by position and keeps a tally of purchases.
 * Sequence and tally are separate records: a purchase is added to the tally under its type and
 * kind, and the sequence is not touched. The shuffle, UpdateMilestone and ClearMileStoneRuntime
 * each save their own record at once, so callers need no save afterwards.
 */
#include "game/core/storage/milestone_data.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/random.h"
#include "game/core/balance/formulas.h"
#include "game/core/storage/runtime_storage.h"

void MileStoneRegister::MixMileStoneRegister() {
  // A stream of its own, seeded from the game's without drawing from it:
  // the one-off draw of a player's sequence leaves the fights' draws as
  // they would be without it.
  lb::Rng rng(lb::Random::Game().State() ^ 0x6d696c6573746f6eULL);
  std::vector<MileStoneRegisterItem> left = std::move(MileStoneAdd);
  std::vector<MileStoneRegisterItem> mixed;
  mixed.reserve(left.size());
  // Each round moves one of the remaining entries over, so every entry appears once in the result.
  // Only its level changes: the first drawn gets 10, the second 30, the third 50.
  for (int i = 0; !left.empty(); ++i) {
    const int pick = rng.Range(0, static_cast<int>(left.size()));
    MileStoneRegisterItem item = left[static_cast<size_t>(pick)];
    item.level = LevelOf(i);
    mixed.push_back(item);
    left.erase(left.begin() + pick);
  }
  MileStoneAdd = std::move(mixed);
  RuntimeStorage::SaveData(DataPersistantType::MILE_STONE_REGISTER_DATA, *this);
}

const MileStoneRegisterItem* MileStoneRegister::GetMileStoneRegisterByIndex(int index) const {
  if (index < 0 || index >= Count()) return nullptr;
  return &MileStoneAdd[static_cast<size_t>(index)];
}

BigNumber MileStoneRegister::GetCost(int index) {
  const int level = LevelOf(index);
  // Position 2 has level 50, so growth is about 29.5 and the price about 0.74 times that stage's
  // gold. From position 12, level 250, growth stays fixed and only the stage's gold still moves
  // the price.
  const float growth = std::pow(1.07f, static_cast<float>(std::min(level, 250)));
  return Formulas::GoldDropFromAStage(level) / BigNumber(40) * BigNumber(growth);
}

int MileStoneRegister::CountOf(MileStoneType type, MileShortDescription kind) const {
  return static_cast<int>(std::count_if(MileStoneAdd.begin(), MileStoneAdd.end(), [&](const MileStoneRegisterItem& e) {
    return e.mileStoneTypeSelected == type && e.mileShortDescriptionSelected == kind;
  }));
}

bool MileStoneItemRutime::Has(int level) const {
  return std::find(levelsUpgraded.begin(), levelsUpgraded.end(), level) != levelsUpgraded.end();
}

int MileStoneRuntime::GetCurrentMileStone() const {
  // Summed in 64 bits and capped, so large counts from a file cannot overflow the int.
  int64_t sum = 0;
  for (const MileStoneItemRutime& e : mileStoneItemRutimes) sum += e.buyedTime;
  return static_cast<int>(std::min<int64_t>(sum, std::numeric_limits<int>::max()));
}

const MileStoneItemRutime* MileStoneRuntime::Find(MileStoneType type, MileShortDescription kind) const {
  for (const MileStoneItemRutime& e : mileStoneItemRutimes)
    if (e.mileStoneType == type && e.shortDescription == kind) return &e;
  return nullptr;
}

MileStoneItemRutime MileStoneRuntime::GetMileStoneItemRutime(MileStoneType type, MileShortDescription kind) const {
  if (const MileStoneItemRutime* e = Find(type, kind)) return *e;
  return MileStoneItemRutime(type, kind, 0, 0);
}

void MileStoneRuntime::UpdateMilestone(MileStoneType type, MileShortDescription kind, int value, int level) {
  // The cast only lets this non-const method reuse the const search; the element itself is not
  // const.
  if (auto* e = const_cast<MileStoneItemRutime*>(Find(type, kind))) {
    e->buyedTime += 1;
    e->value += value;
    e->levelsUpgraded.push_back(level);
  } else {
    MileStoneItemRutime& added = mileStoneItemRutimes.push_back(MileStoneItemRutime(type, kind, 1, value));
    added.levelsUpgraded.push_back(level);
  }
  RuntimeStorage::SaveData(DataPersistantType::MILE_STONE_DATA, *this);
}

void MileStoneRuntime::ClearMileStoneRuntime() {
  // Only the purchases go; the record's time stays.
  mileStoneItemRutimes.clear();
  RuntimeStorage::SaveData(DataPersistantType::MILE_STONE_DATA, *this);
}

void MileStoneRuntime::ClampLoaded() {
  // A negative count would otherwise lower the total in GetCurrentMileStone.
  for (MileStoneItemRutime& e : mileStoneItemRutimes) e.buyedTime = std::max(e.buyedTime, 0);
}

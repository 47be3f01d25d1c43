/*
 * Turns the daily-quest and achievement data into checked rows, finds rows by key and builds the
 * quest reward label. Both assets work alike: Register hands Load to the asset system, Find
 * fetches the loaded result, and LoadFile runs the same Load straight on a file. The rows are
 * filled once in Load and read through pointers into the asset's own list, so a caller must keep
 * the asset alive while using one.
 */
#include <set>
#include <stdexcept>
#include <utility>

#include "engine/assets/asset_lookup.h"
#include "game/goals/archiment_data.h"
#include "game/core/balance/big_number.h"
#include "game/core/ui/widgets/game_text_sprites.h"
#include "game/goals/daily_quest_static.h"

// --- Daily quests ------------------------------------------------------------

int DailyQuestData::RewardSpriteIndex() const {
  // By the icons' order in the texts, not by the currency's number: a
  // crystal reward must not show the energy icon.
  switch (currencyReward) {
    case Currency::GOLD: return GameTextSprites::GOLD;
    case Currency::CRYSTAL: return GameTextSprites::CRYSTAL;
    case Currency::ENERGY: return GameTextSprites::ENERGY;
    default: return GameTextSprites::GEM;
  }
}

// The index must match the icon order of the texts: a reward of 20 energy gives "20<sprite=1>".
std::string DailyQuestData::RewardText() const {
  return BigNumber(reward).ToString() + "<sprite=" + std::to_string(RewardSpriteIndex()) + ">";
}

// The first match wins, so a later row repeating one of the first seven kinds is never returned
// here.
const DailyQuestData* DailyQuestStatic::GetDailyQuestById(QuestId id) const {
  for (const DailyQuestData& d : dailyQuests)
    if (d.id == id) return &d;
  return nullptr;
}

DailyQuestStatic DailyQuestStatic::Load(const lb::DataNode& root) {
  DailyQuestStatic s;
  std::vector<lb::DataNode> rows = root.Array("dailyQuests", kDailyQuestCount);
  // Kinds met among the first seven rows. Seven rows without a repeat, drawn from seven allowed
  // kinds, leave none missing.
  std::set<QuestId> seen;
  for (size_t i = 0; i < rows.size(); ++i) {
    const lb::DataNode& n = rows[i];
    DailyQuestData d;
    // The node is kept apart from its value so that a repeated kind can be reported on this very
    // field.
    lb::DataNode id = n["id"];
    d.id = id.AsEnum(kQuestKindNames);
    // The first seven rows become the day's list: one of each kind.
    if (i < kDailyQuestCount && !seen.insert(d.id).second) id.Fail("the kind is already among the first seven rows");
    d.title = n.String("title");
    d.targetValue = n.Int("targetValue", 1);
    d.reward = n.Int("reward", 0);
    d.currencyReward = n.Enum("currencyReward", kCurrencyNames);
    s.dailyQuests.push_back(std::move(d));
  }
  return s;
}

DailyQuestStatic DailyQuestStatic::LoadFile(const std::string& path) {
  // The parsed json lives in this frame for as long as Load reads it; the rows returned own their
  // strings.
  lb::Json json = lb::ReadDataFile(path);
  return Load(lb::DataNode(json, path));
}

void DailyQuestStatic::Register(lb::Assets& assets) {
  assets.RegisterFile<DailyQuestStatic>("DailyQuestStatic", kFile, &DailyQuestStatic::Load);
}

std::shared_ptr<const DailyQuestStatic> DailyQuestStatic::Find() { return lb::FindLoadedAsset<DailyQuestStatic>(kKey); }

// --- Achievements ------------------------------------------------------------

const ArchimentData* ArchimentDataStatic::GetByType(const ArchimentTypeAndLevel& key) const {
  // Both parts of the key must match. Rows past the first 36 that repeat a kind and tier are
  // hidden by the earlier one.
  for (const ArchimentData& d : listArchimentData)
    if (d.archimentType == key.archimentType && d.archimentLevel == key.archimentLevel) return &d;
  return nullptr;
}

ArchimentDataStatic ArchimentDataStatic::Load(const lb::DataNode& root) {
  // 12 kinds times 3 tiers, 36 rows, the same product the manager uses when it seeds an empty
  // record.
  constexpr size_t kSeeded = kArchimentTypeCount * kArchimentTierCount;
  ArchimentDataStatic s;
  std::vector<lb::DataNode> rows = root.Array("listArchimentData", kSeeded);
  // Holds pairs, since a kind may come back with another tier: PASS_LEVEL first and PASS_LEVEL
  // second are both accepted.
  std::set<std::pair<ArchimentType, ArchimentLevel>> seen;
  for (size_t i = 0; i < rows.size(); ++i) {
    const lb::DataNode& n = rows[i];
    ArchimentData d;
    d.archimentType = n.Enum("archimentType", kArchimentKindNames);
    lb::DataNode level = n["archimentLevel"];
    d.archimentLevel = level.AsEnum(kArchimentTierNames);
    // The first 36 rows seed the record: every kind and tier exactly once.
    if (i < kSeeded && !seen.insert({d.archimentType, d.archimentLevel}).second)
      level.Fail("this kind and tier is already among the first 36 rows");
    d.title = n.String("title");
    d.description = n.String("description");
    // With a target of at least 1, a freshly seeded tier at progress 0 is never already complete.
    d.target = n.Int("target", 1);
    d.rewardValue = n.Int("rewardValue", 0);
    d.currencyReward = n.Enum("currencyReward", kCurrencyNames);
    d.armorial = n.String("armorial");
    d.icon = n.String("icon");
    s.listArchimentData.push_back(std::move(d));
  }
  return s;
}

ArchimentDataStatic ArchimentDataStatic::LoadFile(const std::string& path) {
  lb::Json json = lb::ReadDataFile(path);
  return Load(lb::DataNode(json, path));
}

void ArchimentDataStatic::Register(lb::Assets& assets) {
  assets.RegisterFile<ArchimentDataStatic>("ArchimentDataStatic", kFile, &ArchimentDataStatic::Load);
}

// Looks up by kKey, which is kFile without its extension, so the two constants have to change
// together.
std::shared_ptr<const ArchimentDataStatic> ArchimentDataStatic::Find() {
  return lb::FindLoadedAsset<ArchimentDataStatic>(kKey);
}

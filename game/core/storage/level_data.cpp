/*
 * Writes the progress record in memory only; the SetupData overloads differ in how much of it they
 * replace.
 */
#include "game/core/storage/level_data.h"

#include <algorithm>

void PersistantLevelData::SetupData(int stage, const BigNumber& gold, float timeplayed) {
  levelData._gold = gold;
  levelData._stage = stage;
  levelData.timeplayed = timeplayed;
  // With 40 as the highest stage, stage 35 leaves it at 40 and stage 41 raises it to 41.
  levelData.maxStageReached = std::max(levelData.maxStageReached, stage);
}

void PersistantLevelData::SetupData(int stage, const BigNumber& gold) {
  levelData._gold = gold;
  levelData._stage = stage;
}

// Time played, highest stage and weapon keep the values they have here.
void PersistantLevelData::SetupData(PersistantLevelData& data) {
  levelData._stage = data.levelData._stage;
  levelData._gold = data.levelData._gold;
}

void PersistantLevelData::AddCoin(const BigNumber& val) { levelData._gold = levelData._gold + val; }

void PersistantLevelData::SetWeaponData(int level, int skillIndex) {
  weaponData._level = level;
  weaponData._skillUsingIndex = skillIndex;
}

void PersistantLevelData::Reset() {
  levelData = LevelDataStruct{};
  weaponData = WeaponStruct{};
}

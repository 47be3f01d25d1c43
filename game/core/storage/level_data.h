#pragma once
// The progress record: stage, gold, time played, the highest stage of this
// run, and the tap weapon's level and chosen skill.
#include <cstdint>

#include "engine/storage/nrbf.h"
#include "game/core/balance/big_number.h"
#include "game/core/storage/persistant_data_common.h"

class PersistantLevelData : public PersistantDataCommon<PersistantLevelData, int> {
 public:
  struct LevelDataStruct {
    static constexpr lb::NrbfInfo nrbf{.name = "PersistantLevelData+LevelDataStruct", .form = lb::NrbfForm::Struct};
    int32_t _stage = 0;
    BigNumber _gold;
    float timeplayed = 0;  // seconds
    int32_t maxStageReached = 0;
    static void NrbfMembers(auto& f, auto& self) {
      f("_stage", self._stage);
      f("_gold", self._gold);
      f("timeplayed", self.timeplayed);
      f("maxStageReached", self.maxStageReached);
    }
  };

  struct WeaponStruct {
    static constexpr lb::NrbfInfo nrbf{.name = "PersistantLevelData+WeaponStruct", .form = lb::NrbfForm::Struct};
    int32_t _level = 1;
    int32_t _skillUsingIndex = 0;
    static void NrbfMembers(auto& f, auto& self) {
      f("_level", self._level);
      f("_skillUsingIndex", self._skillUsingIndex);
    }
  };

  static constexpr lb::NrbfInfo nrbf{.name = "PersistantLevelData"};
  LevelDataStruct levelData;
  WeaponStruct weaponData;
  static void NrbfMembers(auto& f, auto& self) {
    f("levelData", self.levelData);
    f("weaponData", self.weaponData);
  }

  // Progress of a wave or a spend: raises the highest stage when passed.
  void SetupData(int stage, const BigNumber& gold, float timeplayed);
  // The start of a new run after prestige: the highest stage stays.
  void SetupData(int stage, const BigNumber& gold);
  // Takes stage and gold from another record.
  void SetupData(PersistantLevelData& data) override;
  int GetData() override { return 0; }

  int GetStage() const { return levelData._stage; }
  BigNumber GetCoinTotal() const { return levelData._gold; }
  float GetTimeplayed() const { return levelData.timeplayed; }
  int GetMaxStageReached() const { return levelData.maxStageReached; }
  void AddCoin(const BigNumber& val);

  void SetWeaponData(int level, int skillIndex);
  WeaponStruct GetWeaponData() const { return weaponData; }

  void Reset();
};

#pragma once
// Per boss stage, the lost fights before its first win (read for the stage
// analytics).
#include <cstdint>

#include "engine/storage/nrbf.h"

class PersistantOtherData {
 public:
  static constexpr lb::NrbfInfo nrbf{.name = "PersistantOtherData"};
  lb::OrderedMap<int32_t, int32_t> bossStageDataDic;
  static void NrbfMembers(auto& f, auto& self) { f("bossStageDataDic", self.bossStageDataDic); }

  // The stage's count; a stage without one gets 0 (in memory only).
  int GetData(int stage) { return bossStageDataDic.try_emplace(stage, 0); }
  void SetData(int stage);
};

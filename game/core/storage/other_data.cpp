/*
 * Adds one to a stage's count, starting at 1 without one.
 */
#include "game/core/storage/other_data.h"

void PersistantOtherData::SetData(int stage) {
  if (const int32_t* count = bossStageDataDic.find(stage)) bossStageDataDic.insert_or_assign(stage, *count + 1);
  else bossStageDataDic.try_emplace(stage, 1);
}

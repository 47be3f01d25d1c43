/*
 * Each query prefers its bound callback, falls back to the saved level record, and answers zero
 * when that record is null.
 */
#include "game/heroes/artifacts/artifact_links.h"

#include "game/core/storage/runtime_storage.h"

int ArtifactLinks::StageNow() const {
  if (stageCurrent) return stageCurrent();
  const auto& level = RuntimeStorage::persistantLevelData();
  return level ? level->GetStage() : 0;
}

float ArtifactLinks::TimePlayed() const {
  if (timePlayed) return timePlayed();
  const auto& level = RuntimeStorage::persistantLevelData();
  return level ? level->GetTimeplayed() : 0.0f;
}

/*
 * Raises one effect line of an owned artifact by an amount.
 */
#include "game/core/storage/artifact_data.h"

void ArtifactDataEntity::UpgradeAArtifact(ArtifactType type, float val) {
  for (ArtifactDataRuntime& line : list) {
    if (line.artifactType == type) {
      line.value += val;
      return;
    }
  }
}

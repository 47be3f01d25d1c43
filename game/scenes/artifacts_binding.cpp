/*
 * Feeds the artifact screens the current stage and time played from a live stage loop; a null
 * level leaves both links unset, and a loop gone later reads as zero.
 */
#include "game/scenes/artifacts_binding.h"

#include "game/battle/level/level_manager.h"

namespace GameScenes {

ArtifactLinks ArtifactLinksFor(LevelManager* level) {
  ArtifactLinks links;
  if (!level) return links;
  lb::Ref<LevelManager> stage(level);
  links.stageCurrent = [stage] { return stage ? stage->stageCurrent : 0; };
  links.timePlayed = [stage] { return stage ? stage->timeplayed : 0.0f; };
  return links;
}

void BindArtifacts(const ArtifactRefs& artifacts, LevelManager* level) {
  ArtifactBuilder::SetLinks(artifacts, ArtifactLinksFor(level));
}

}  // namespace GameScenes

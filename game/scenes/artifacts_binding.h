#pragma once
// The artifact screens' links: the stage loop's stage and time played.
#include "game/heroes/artifacts/artifact_builder.h"

class LevelManager;

namespace GameScenes {

// The links of a scene with a stage loop (none: they stay unbound and read
// the saved level record).
ArtifactLinks ArtifactLinksFor(LevelManager* level);
// Binds the artifact tab and the prestige popup of the main scene.
void BindArtifacts(const ArtifactRefs& artifacts, LevelManager* level);

}  // namespace GameScenes

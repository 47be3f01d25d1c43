#pragma once
// The artifact screens as an editor would place them: the manager, the
// artifact tab's page (prestige button, add button and the cards), the
// prestige popup, and the cinematic on the effect camera's artifact canvas.
//
//   ArtifactRefs refs = ArtifactBuilder::Build(managers, artifactTabContent, popupCanvas);
//   ArtifactBuilder::BuildCinematic(artifactCanvas);   // in the effect-camera scene
//   ArtifactBuilder::SetLinks(refs, links);
//
// Objects: "ArtifactTab/Header/ButtonPrestige" (with "Lock" and "Text"),
// "ArtifactTab/Scroll/Content" (the cards, then "ButtonAddArtifact" with
// "TextFirst", "TextUnlock", "Price/TextPrice"), a card's "Icon", "Level",
// "Info0".."Info4" and "ButtonUpgrade"; "PrestigePopup" with
// "ComonPopup/Main/TextTime", "TextStage", "TextReward", "TextLock",
// "ButtonPrestige", "ButtonVideo".
#include "engine/core/scene_object.h"
#include "engine/core/template.h"
#include "game/heroes/artifacts/artifact_cinematic.h"
#include "game/heroes/artifacts/artifact_manager.h"
#include "game/heroes/artifacts/artifact_tab.h"
#include "game/heroes/artifacts/prestige_popup.h"

struct ArtifactRefs {
  lb::Ref<ArtifactManager> manager;
  lb::Ref<ArtifactUITabControl> tab;
  lb::Ref<PrestigePopup> prestige;
};

namespace ArtifactBuilder {
// The manager on `managers`, the tab's page stretched over `tabContent`,
// the prestige popup under `popupCanvas` (inactive).
ArtifactRefs Build(lb::SceneObject& managers, lb::SceneObject& tabContent, lb::SceneObject& popupCanvas);
// The cinematic under the artifact canvas of the effect-camera scene.
ArtifactEffectCanvasControl* BuildCinematic(lb::SceneObject& artifactCanvas);
void SetLinks(const ArtifactRefs& refs, const ArtifactLinks& links);
// The card template (one artifact).
const lb::TemplatePtr& CardTemplate();
// The picture of a group at a level band ("artifact_icon_<group>_<band>").
std::string IconName(ArtifactOf group, int band);
}  // namespace ArtifactBuilder

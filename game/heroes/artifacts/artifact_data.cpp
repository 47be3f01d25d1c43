/*
 * Reads the artifact kinds from JSON into an ArtifactDatabase, checking each entry for a unique
 * kind, a positive upgradeInfo and a maxInfo above baseInfo. LoadFile and the asset registration
 * both go through Load, while Find looks up an already loaded copy.
 */
#include "game/heroes/artifacts/artifact_data.h"

#include <set>

#include "engine/assets/asset_lookup.h"
#include "engine/assets/assets.h"
#include "engine/core/engine.h"

ArtifactDatabase ArtifactDatabase::Load(const lb::DataNode& root) {
  ArtifactDatabase db;
  std::set<ArtifactType> seen;
  for (const lb::DataNode& n : root.Array("artifacts", 1)) {
    ArtifactData d;
    lb::DataNode kind = n["artifactType"];
    d.artifactType = kind.AsEnum(kArtifactTypeNames);
    // Kinds are looked up by their first entry: a second would never be read.
    if (!seen.insert(d.artifactType).second) kind.Fail("the kind is listed twice");
    d.infoText = n.String("infoText");
    d.description = n.Has("description") ? n.String("description", true) : std::string();
    d.baseInfo = n.Float("baseInfo", 0);
    d.upgradeInfo = n.Float("upgradeInfo", 0);
    // Written as a negated comparison so that NaN fails too; upgradeInfo <= 0 would let it
    // through.
    if (!(d.upgradeInfo > 0)) n["upgradeInfo"].Fail("must be above 0");
    d.maxInfo = n.Float("maxInfo", 0);
    // Equal values fail as well: baseInfo 5 needs a maxInfo above 5.
    if (!(d.maxInfo > d.baseInfo)) n["maxInfo"].Fail("must be above baseInfo");
    db.artifacts.push_back(std::move(d));
  }
  return db;
}

ArtifactDatabase ArtifactDatabase::LoadFile(const std::string& path) {
  lb::Json json = lb::ReadDataFile(path);
  return Load(lb::DataNode(json, path));
}

void ArtifactDatabase::Register(lb::Assets& assets) {
  assets.RegisterFile<ArtifactDatabase>("ArtifactDatabase", kFile, &ArtifactDatabase::Load);
}

std::shared_ptr<const ArtifactDatabase> ArtifactDatabase::Find() {
  return lb::FindLoadedAsset<ArtifactDatabase>(kKey);
}

#pragma once
// Owned artifacts in order of purchase; each carries its effect lines.
#include <cstdint>
#include <vector>

#include "engine/storage/nrbf.h"
#include "game/core/storage/persistant_data_common.h"
#include "game/core/storage/save_enums.h"

// One effect line of an artifact.
struct ArtifactDataRuntime {
  static constexpr lb::NrbfInfo nrbf{.name = "ArtifactDataRuntime", .form = lb::NrbfForm::Struct};
  ArtifactType artifactType = ArtifactType::HERO_BASE_DAMAGE;
  float value = 0;
  static void NrbfMembers(auto& f, auto& self) {
    f("artifactType", self.artifactType);
    f("value", self.value);
  }
};

class ArtifactDataEntity {
 public:
  static constexpr lb::NrbfInfo nrbf{.name = "ArtifactDataEntity"};
  std::vector<ArtifactDataRuntime> list;  // lines in the order they were gained
  int32_t level = 0;
  static void NrbfMembers(auto& f, auto& self) {
    f("list", self.list);
    f("level", self.level);
  }

  ArtifactDataEntity() = default;
  ArtifactDataEntity(std::vector<ArtifactDataRuntime> list_, int level_) : list(std::move(list_)), level(level_) {}
  // Adds to the first line of that kind; nothing when it has none.
  void UpgradeAArtifact(ArtifactType type, float val);
};

class PersistantArtifactData
    : public PersistantDataCommon<PersistantArtifactData, lb::StableList<ArtifactDataEntity>&> {
 public:
  static constexpr lb::NrbfInfo nrbf{.name = "PersistantArtifactData"};
  lb::StableList<ArtifactDataEntity> artifactList;
  static void NrbfMembers(auto& f, auto& self) { f("artifactList", self.artifactList); }

  lb::StableList<ArtifactDataEntity>& GetData() override { return artifactList; }
  // Takes over the other record's list.
  void SetupData(PersistantArtifactData& data) override { artifactList = std::move(data.artifactList); }
  ArtifactDataEntity& AddArtifact(ArtifactDataEntity data) { return artifactList.push_back(std::move(data)); }
  // The number of artifacts owned; the next one's price depends on it.
  int GetArtifactTime() const { return static_cast<int>(artifactList.size()); }
};
